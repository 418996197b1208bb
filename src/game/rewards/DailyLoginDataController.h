#pragma once
// DailyLoginDataController: owns the login calendar's record ("dailyLogin.dat"). It reads (and at once
// rewrites) the file whenever it is enabled, advances a day on OnNewDay and marks a day claimed on
// OnClaimDailyReward, writing the file after each. Kept across scenes; it must exist before the menu
// raises OnNewDay at its start.

#include "game/frame/Singleton.h"
#include "game/rewards/DailyLoginData.h"

namespace hexfall {

class DailyLoginDataController final : public Singleton<DailyLoginDataController> {
public:
    static constexpr const char* kTypeName = "DailyLoginDataController";

    hexfall::DailyLoginDataCollection& DailyLoginDataCollection() { return dailyLoginCollection; }

    // Reads "dailyLogin.dat" (a fresh record, written at once, when missing, unreadable or invalid).
    void LoadData();
    // Writes "dailyLogin.dat"; false when it could not be written (logged).
    bool SaveData();
    // The listener of OnNewDay: the next day, saved.
    void OnNewDay();
    // The listener of OnClaimDailyReward: marks the day claimed and saves, when CanClaim(day); a refused
    // claim is logged and changes nothing.
    void OnClaimDailyReward(int day);
    // True when day is the current day, unlocked and not yet claimed.
    bool CanClaim(int day) const;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    hexfall::DailyLoginDataCollection dailyLoginCollection;
};

}  // namespace hexfall
