#pragma once
// DailyMissionDataController: the manager of the daily missions. It loads "dailyMisison.dat" into the
// missions at start-up, counts the board's reports, pays claimed missions and the all-missions bonus,
// resets everything on a new day, and writes the file after every change.
// Kept across scenes; made in the loading scene (or by the first lookup).

#include <cstdint>
#include <memory>
#include <vector>

#include "game/frame/Singleton.h"
#include "game/rewards/DailyMissionData.h"
#include "game/rewards/DailyMissionDataSO.h"

namespace hexfall {

class DailyMissionDataController final : public Singleton<DailyMissionDataController> {
public:
    static constexpr const char* kTypeName = "DailyMissionDataController";

    // Replaces the authored lists; call before the manager is enabled (tests).
    void SetDefinitions(DailyMissionDefinitions definitions);
    // The missions, in page order.
    const std::vector<std::shared_ptr<DailyMissionDataSO>>& Data() const { return dailyMissionDatas; }
    // The all-missions bonus.
    const std::vector<std::shared_ptr<const RewardSO>>& DailyMissionReward() const {
        return dailyMissionReward;
    }
    bool IsDailyMissionRewardClaimed() const { return dailyMissionDataCollection.isRewardClaimed; }
    const DailyMissionDataCollection& Collection() const { return dailyMissionDataCollection; }
    // True when every mission is completed (false without missions).
    bool AllMissionsCompleted() const;

    // The first mission with that id, or nullptr.
    DailyMissionDataSO* GetDailyMissionDataSO(std::int32_t id) const;
    // Adds to every mission of that kind (listener of OnUpdateMissionData); a kind no mission has
    // changes and writes nothing.
    void UpdateMissionData(DailyMissionType type, int amount);
    // Adds to that mission unless it is completed, copies it to its record and writes the file.
    void UpdateMissionData(std::int32_t id, int amount);
    // Pays a completed, unclaimed mission (listener of OnClaimMissionReward); other claims are logged and
    // pay nothing. The record is copied and the file written either way.
    void ClaimMissionReward(int id);
    // Pays the bonus once, when every mission is completed (listener of OnClaimDailyMissionReward);
    // other claims are logged and change nothing.
    void ClaimDailyMissionReward();
    // A new day (listener of OnNewDay): every mission and the bonus open again with 0 progress.
    void OnNewDay();

    void LoadData();
    void SaveData();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void AddListeners();
    void RemoveListeners();

    DailyMissionDataCollection dailyMissionDataCollection;
    std::vector<std::shared_ptr<DailyMissionDataSO>> dailyMissionDatas;
    std::vector<std::shared_ptr<const RewardSO>> dailyMissionReward;
    bool definitionsSet_ = false;
    bool live_ = false;  // the registered manager (a duplicate never counts)
};

}  // namespace hexfall
