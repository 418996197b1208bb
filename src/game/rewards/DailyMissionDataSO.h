#pragma once
// DailyMissionDataSO: one authored daily mission (texts, goal, kind, rewards) that also carries the
// mission's live state while the app runs (loaded from "dailyMisison.dat" at start-up).
// The manager's authored lists (missions in page order, the all-missions bonus) are read from
// assets/data/DailyMission/*.json.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/frame/GameTypes.h"
#include "game/rewards/RewardSO.h"

namespace hexfall {

class DailyMissionDataSO final {
public:
    std::int32_t Id() const { return id; }
    const std::string& Description() const { return description; }
    const std::string& VietnameseDescription() const { return vietnameseDescription; }
    std::int32_t Goal() const { return goal; }
    std::int32_t Progress() const { return progress; }
    bool IsCompleted() const { return isCompleted; }
    bool IsClaimed() const { return isClaimed; }
    DailyMissionType Type() const { return type; }
    const std::vector<std::shared_ptr<const RewardSO>>& Reward() const { return rewards; }

    // Grants every reward in order (empty entries skipped) and marks the mission claimed, when it is
    // completed and not yet claimed; otherwise logs and grants nothing. True when it granted.
    bool ClaimMissionReward();

    std::int32_t id = 0;
    std::string description;
    std::string vietnameseDescription;
    std::int32_t goal = 0;
    std::int32_t progress = 0;
    bool isCompleted = false;
    bool isClaimed = false;
    DailyMissionType type = DailyMissionType::PassLevel;
    std::vector<std::shared_ptr<const RewardSO>> rewards;
};

// The mission manager's authored values.
struct DailyMissionDefinitions {
    std::vector<std::shared_ptr<DailyMissionDataSO>> dailyMissionDatas;
    std::vector<std::shared_ptr<const RewardSO>> dailyMissionReward;
};

// One mission from its JSON object (rewards named by id in the reward catalogue; unknown ids logged
// and left out). Throws when the object has no integer "id".
std::shared_ptr<DailyMissionDataSO> ReadDailyMissionDataSO(const nlohmann::json& j, const std::string& where);

// Reads every file of the folder: objects with "dailyMissionDatas" (missions, in page order) and/or
// "dailyMissionReward" (bonus reward ids). Fresh objects each call. Broken entries and repeated ids are
// logged and left out.
DailyMissionDefinitions LoadDailyMissionDefinitions(const std::string& folder = "data/DailyMission");

}  // namespace hexfall
