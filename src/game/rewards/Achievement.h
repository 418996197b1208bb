#pragma once
// Achievement: the run-time record of one definition. Its progress moves by adds (destroyed and dropped
// balls, hits) or sets (levels passed, full-star levels); a milestone unlocks when the progress reaches
// its goal, and rewards are claimed milestone by milestone, in order.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/rewards/AchievementData.h"
#include "game/rewards/AchievementSO.h"

namespace hexfall {

class Achievement final {
public:
    Achievement() = default;
    // A copy of the definition's texts, milestones and starting state.
    explicit Achievement(const AchievementSO& so);

    // The goal of the milestone at currentMilestone.
    std::int32_t AchievementCap() const;
    // Sprite and amount of the reward of the milestone at currentRewardIndex.
    std::shared_ptr<const engine::Sprite> RewardSprite() const;
    std::int32_t RewardAmount() const;

    // Adds to the progress and unlocks at most the current milestone. Ignored once completed.
    void AddProgress(std::int32_t amount);
    // Sets the progress and unlocks every milestone the value reaches. Ignored once completed.
    void ChangeData(std::int32_t value);
    // Claims the reward of the milestone at currentRewardIndex when it is unlocked and not yet claimed
    // (otherwise logs and changes nothing), then moves the index on unless it is the last.
    void ClaimAchievementReward();
    // True when the milestone at currentRewardIndex is unlocked and not yet claimed.
    bool CanClaimReward() const;
    // Takes the saved state (numbers, completion, milestone flags); indices out of range are clamped.
    void GetData(const AchievementDTO& dto);

    std::int32_t id = 0;
    std::string description;
    std::string vietnameseDes;
    AchievementType type = AchievementType::PassLevel;
    std::vector<AchievementMilestone> milestones;
    std::int32_t progress = 0;
    std::int32_t currentMilestone = 0;
    std::int32_t currentRewardIndex = 0;
    bool isCompleted = false;
    std::shared_ptr<const engine::Sprite> achievementSprite;

private:
    int LastIndex() const { return static_cast<int>(milestones.size()) - 1; }
    // Unlocks the current milestone and advances; past the last one the record completes.
    void UnlockCurrent();
    const AchievementMilestone* At(int index) const;
};

}  // namespace hexfall
