/*
 * Steps a login calendar through a week of day records and converts it to and from JSON. The
 * constructor makes the records in id order, so day n sits at index n - 1, and Day applies that
 * rule for every lookup by day number. NewDay and ClaimReward both go through Day, so a number
 * outside the list reaches no record.
 */
#include "game/rewards/DailyLoginData.h"

#include <string>

#include "game/Common.h"

namespace hexfall {

DailyLoginDataCollection::DailyLoginDataCollection() {
    DailyLoginDataList.reserve(DailyLoginData::kDays);
    for (int day = 1; day <= DailyLoginData::kDays; ++day) DailyLoginDataList.emplace_back(day);
}

DailyLoginData* DailyLoginDataCollection::Day(int day) {
    if (day < 1 || day > static_cast<int>(DailyLoginDataList.size())) return nullptr;
    return &DailyLoginDataList[static_cast<size_t>(day - 1)];
}

const DailyLoginData* DailyLoginDataCollection::Day(int day) const {
    // The non-const overload writes nothing, so the cast only reuses its range check.
    return const_cast<DailyLoginDataCollection*>(this)->Day(day);
}

void DailyLoginDataCollection::NewDay() {
    // From 7 the counter becomes 8, passes kDays and wraps to 1 with the whole week cleared; from
    // 0 it becomes 1 and nothing is cleared.
    ++currentDay;
    if (currentDay > DailyLoginData::kDays) {
        currentDay = 1;
        for (DailyLoginData& d : DailyLoginDataList) d.ResetDailyLogin();
    }
    if (DailyLoginData* d = Day(currentDay)) d->UnlockDailyLogin();
}

// Does not ask whether the day is current or unlocked; DailyLoginDataController::CanClaim decides
// that beforehand.
void DailyLoginDataCollection::ClaimReward(int day) {
    Debug::Log("Claim daily login reward: day " + std::to_string(day));
    DailyLoginData* d = Day(day);
    if (!d) {
        Debug::LogWarning("Daily login: no day " + std::to_string(day) + " to claim");
        return;
    }
    d->ClaimDailyLogin();
}

void to_json(ordered_json& j, const DailyLoginData& d) {
    j = ordered_json{{"id", d.id}, {"isClaimed", d.isClaimed}, {"isUnlocked", d.isUnlocked}};
}

void from_json(const ordered_json& j, DailyLoginData& d) {
    RequireObject(j, "DailyLoginData");
    ReadField(j, "id", d.id);
    ReadField(j, "isClaimed", d.isClaimed);
    ReadField(j, "isUnlocked", d.isUnlocked);
}

void to_json(ordered_json& j, const DailyLoginDataCollection& c) {
    j = ordered_json{{"DailyLoginDataList", c.DailyLoginDataList}, {"currentDay", c.currentDay}};
}

void from_json(const ordered_json& j, DailyLoginDataCollection& c) {
    RequireObject(j, "DailyLoginDataCollection");
    ReadField(j, "DailyLoginDataList", c.DailyLoginDataList);
    ReadField(j, "currentDay", c.currentDay);
    // With a list of five records, day 6 would find no record to unlock or claim.
    if (c.DailyLoginDataList.size() != static_cast<size_t>(DailyLoginData::kDays))
        throw std::runtime_error("dailyLogin.dat holds " + std::to_string(c.DailyLoginDataList.size()) +
                                 " day records, not 7");
    if (c.currentDay < 0 || c.currentDay > DailyLoginData::kDays)
        throw std::runtime_error("dailyLogin.dat names current day " + std::to_string(c.currentDay));
}

}  // namespace hexfall
