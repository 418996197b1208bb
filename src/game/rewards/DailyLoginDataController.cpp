/*
 * Ties the login calendar to its save file and to two UI events. Enabling loads the record before
 * the listeners are added, so an event works on loaded state. From then on an accepted event first
 * changes the record in memory and then writes it out. The day buttons ask CanClaim before they
 * raise a claim, and the listener asks it again.
 */
#include "game/rewards/DailyLoginDataController.h"

#include <string>

#include "game/frame/GameConst.h"
#include "game/frame/SaveSystem.h"
#include "game/frame/UIEvent.h"

namespace hexfall {

void DailyLoginDataController::OnEnable() {
    LoadData();
    SaveData();
    UIEvent::OnClaimDailyReward().AddListener(this, &DailyLoginDataController::OnClaimDailyReward);
    UIEvent::OnNewDay().AddListener(this, &DailyLoginDataController::OnNewDay);
}

void DailyLoginDataController::OnDestroy() {
    UIEvent::OnClaimDailyReward().RemoveListener(this, &DailyLoginDataController::OnClaimDailyReward);
    UIEvent::OnNewDay().RemoveListener(this, &DailyLoginDataController::OnNewDay);
}

void DailyLoginDataController::LoadData() {
    SaveSystem::LoadData(GameConst::DAILY_LOGIN_FILE, dailyLoginCollection);
}

bool DailyLoginDataController::SaveData() {
    return SaveSystem::SaveData(GameConst::DAILY_LOGIN_FILE, dailyLoginCollection);
}

void DailyLoginDataController::OnNewDay() {
    dailyLoginCollection.NewDay();
    SaveData();
}

bool DailyLoginDataController::CanClaim(int day) const {
    // Day gives nullptr for 0 or 8, so the pointer is tested first. While the current day is still
    // 0, days 1 to 7 fail the comparison and 0 has no record, so nothing can be claimed.
    const DailyLoginData* d = dailyLoginCollection.Day(day);
    return d && day == dailyLoginCollection.CurrentDay() && d->IsUnlocked() && !d->IsClaimed();
}

void DailyLoginDataController::OnClaimDailyReward(int day) {
    // Only today's reward can be taken, once: a missed or repeated claim would pay twice.
    if (!CanClaim(day)) {
        Debug::LogWarning("Daily login: day " + std::to_string(day) + " cannot be claimed (current day " +
                          std::to_string(dailyLoginCollection.CurrentDay()) + ")");
        return;
    }
    dailyLoginCollection.ClaimReward(day);
    SaveData();
}

}  // namespace hexfall
