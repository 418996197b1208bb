#pragma once
// Achievement definitions: AchievementMilestone (a goal and its reward) and AchievementSO (one long-running
// goal with one to three milestones), read from assets/data/Achievement/*.json.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Sprite.h"
#include "game/frame/GameTypes.h"
#include "game/rewards/RewardSO.h"

namespace hexfall {

class AchievementMilestone final {
public:
    std::int32_t Goal() const { return goal; }
    bool IsUnlocked() const { return isUnlocked; }
    bool IsClaimed() const { return isClaimed; }
    // The reward's icon, or nullptr without a reward.
    std::shared_ptr<const engine::Sprite> RewardSprite() const;
    // The reward's amount, 0 without a reward.
    std::int32_t RewardAmount() const;

    void UnlockMilestone() { isUnlocked = true; }
    // Marks the milestone claimed, then claims its reward (nothing more without one).
    void ClaimReward();

    std::int32_t goal = 0;
    bool isUnlocked = false;
    bool isClaimed = false;
    std::shared_ptr<const RewardSO> reward;
};

class AchievementSO final {
public:
    // The most milestones a definition may have: the saved entry holds exactly this many.
    static constexpr int kMaxMilestones = 3;

    std::int32_t Id() const { return id; }
    const std::string& Description() const { return description; }
    const std::string& VIDescriptionText() const { return VIDescription; }
    AchievementType Type() const { return type; }
    const std::vector<AchievementMilestone>& Milestones() const { return milestones; }
    std::int32_t Progress() const { return progress; }
    std::int32_t CurrentMilestone() const { return currentMilestone; }
    std::int32_t CurrentRewardIndex() const { return currentRewardIndex; }
    bool IsCompleted() const { return isCompleted; }
    const std::shared_ptr<const engine::Sprite>& AchivementSprite() const { return achivementSprite; }

    std::int32_t id = 0;
    std::string description;
    std::string VIDescription;
    AchievementType type = AchievementType::PassLevel;
    std::vector<AchievementMilestone> milestones;
    // The starting state a run-time record copies before the saved state replaces it.
    std::int32_t progress = 0;
    std::int32_t currentMilestone = 0;
    std::int32_t currentRewardIndex = 0;
    bool isCompleted = false;
    std::shared_ptr<const engine::Sprite> achivementSprite;
};

// Reads the definitions in file order (files sorted by name; each an object, an array of objects, or an
// object whose "achievementSos" is such an array). Rewards are named by id in the reward catalogue.
// A definition with no milestone or more than three, a repeated id or a broken file is logged and skipped;
// an unknown reward id is logged and leaves that milestone without a reward.
std::vector<std::shared_ptr<const AchievementSO>> LoadAchievementSOs(
    const std::string& folder = "data/Achievement");

// One definition from its JSON object; nullptr (logged) when it cannot be used. `where` names the source.
std::shared_ptr<const AchievementSO> ReadAchievementSO(const nlohmann::json& j, const std::string& where);

}  // namespace hexfall
