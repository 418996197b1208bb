#pragma once
// The seven-day login calendar's saved state ("dailyLogin.dat"): one record per day and the current
// day. currentDay is 0 until the first new day, then 1..7 naming the record at index currentDay - 1.

#include <cstdint>
#include <vector>

#include "game/frame/SaveRecord.h"

namespace hexfall {

class DailyLoginData final {
public:
    static constexpr int kDays = 7;

    DailyLoginData() = default;
    explicit DailyLoginData(std::int32_t dayId) : id(dayId) {}

    std::int32_t Id() const { return id; }
    bool IsClaimed() const { return isClaimed; }
    bool IsUnlocked() const { return isUnlocked; }

    void UnlockDailyLogin() { isUnlocked = true; }
    void ClaimDailyLogin() { isClaimed = true; }
    void ResetDailyLogin() { isClaimed = isUnlocked = false; }

    // Saved fields, in this order.
    std::int32_t id = 0;
    bool isClaimed = false;
    bool isUnlocked = false;
};

class DailyLoginDataCollection final {
public:
    // Seven locked, unclaimed days with ids 1..7, no day started.
    DailyLoginDataCollection();

    std::int32_t CurrentDay() const { return currentDay; }
    // The record of day 1..7, or nullptr for any other day.
    DailyLoginData* Day(int day);
    const DailyLoginData* Day(int day) const;

    // Advances to the next day, starting the week again (all days cleared) after day 7, and unlocks it.
    void NewDay();
    // Marks the day claimed (logged); a day outside 1..7 is logged and changes nothing.
    void ClaimReward(int day);

    // Saved fields, in this order.
    std::vector<DailyLoginData> DailyLoginDataList;
    std::int32_t currentDay = 0;
};

void to_json(ordered_json& j, const DailyLoginData& d);
void from_json(const ordered_json& j, DailyLoginData& d);
void to_json(ordered_json& j, const DailyLoginDataCollection& c);
// Throws (the file then counts as unreadable) unless the text holds seven day records and a current
// day in 0..7: anything else would send the calendar past its list.
void from_json(const ordered_json& j, DailyLoginDataCollection& c);

}  // namespace hexfall
