/*
 * Moves one achievement through its milestones with two separate indices: currentMilestone is the
 * next to unlock and currentRewardIndex the next to claim, so unlocking can run ahead of claiming.
 * Progress changes lead to UnlockCurrent, which sets the flag that a claim later requires. Both
 * indices stop at the last milestone instead of running past it, so isCompleted and the claimed
 * flag, not the index, show that the end was reached.
 */
#include "game/rewards/Achievement.h"

#include <algorithm>

#include "game/Common.h"

namespace hexfall {

Achievement::Achievement(const AchievementSO& so)
    : id(so.id),
      description(so.description),
      vietnameseDes(so.VIDescription),
      type(so.type),
      milestones(so.milestones),
      progress(so.progress),
      currentMilestone(so.currentMilestone),
      currentRewardIndex(so.currentRewardIndex),
      isCompleted(so.isCompleted),
      achievementSprite(so.achivementSprite) {}

const AchievementMilestone* Achievement::At(int index) const {
    // With no milestones LastIndex is -1, so every index yields null and the callers fall back to
    // 0, null or no action.
    if (index < 0 || index > LastIndex()) return nullptr;
    return &milestones[static_cast<size_t>(index)];
}

std::int32_t Achievement::AchievementCap() const {
    const AchievementMilestone* m = At(currentMilestone);
    return m ? m->Goal() : 0;
}

std::shared_ptr<const engine::Sprite> Achievement::RewardSprite() const {
    const AchievementMilestone* m = At(currentRewardIndex);
    return m ? m->RewardSprite() : nullptr;
}

std::int32_t Achievement::RewardAmount() const {
    const AchievementMilestone* m = At(currentRewardIndex);
    return m ? m->RewardAmount() : 0;
}

void Achievement::UnlockCurrent() {
    // The index isn't checked here; callers must first have got a milestone from At.
    milestones[static_cast<size_t>(currentMilestone)].UnlockMilestone();
    ++currentMilestone;
    if (currentMilestone <= LastIndex()) return;
    // With three milestones, unlocking index 2 moves it to 3, so it returns to 2 and the record
    // completes. Progress is then capped at the last goal.
    currentMilestone = LastIndex();
    isCompleted = true;
    progress = std::min(progress, milestones.back().Goal());
}

void Achievement::AddProgress(std::int32_t amount) {
    if (isCompleted) return;
    Debug::Log("Add progress " + std::to_string(amount) + " for " + description);
    progress += amount;
    const AchievementMilestone* m = At(currentMilestone);
    // With goals 10 and 20, adding 25 to 0 unlocks only the first milestone; the second waits for
    // the next call.
    if (!m || progress < m->Goal()) return;
    Debug::Log("Unlock Achievement " + std::to_string(id) + " " + description);
    UnlockCurrent();
}

void Achievement::ChangeData(std::int32_t value) {
    if (isCompleted) return;
    progress = value;
    // With goals 10, 20 and 30, a value of 25 unlocks two milestones and stops at index 2. A lower
    // value later reduces progress but locks nothing again.
    while (!isCompleted) {
        const AchievementMilestone* m = At(currentMilestone);
        if (!m || progress < m->Goal()) break;
        UnlockCurrent();
    }
}

bool Achievement::CanClaimReward() const {
    const AchievementMilestone* m = At(currentRewardIndex);
    return m && m->IsUnlocked() && !m->IsClaimed();
}

void Achievement::ClaimAchievementReward() {
    const AchievementMilestone* m = At(currentRewardIndex);
    if (!m || !m->IsUnlocked()) {
        Debug::Log("Current Milestone Reward is not unlocked");
        return;
    }
    // The last milestone keeps the claim index, so a second claim would pay its reward again.
    if (m->IsClaimed()) {
        Debug::Log("Current Milestone Reward is already claimed");
        return;
    }
    Debug::Log(std::to_string(id) + " claim rewards");
    milestones[static_cast<size_t>(currentRewardIndex)].ClaimReward();
    if (currentRewardIndex < LastIndex()) ++currentRewardIndex;
}

void Achievement::GetData(const AchievementDTO& dto) {
    progress = dto.progress;
    currentMilestone = dto.currentMilestone;
    currentRewardIndex = dto.currentRewardIndex;
    // Milestones without a saved entry keep the flags they had from the definition.
    const size_t n = std::min(milestones.size(), dto.milestoneDTOs.size());
    for (size_t i = 0; i < n; ++i) {
        milestones[i].isClaimed = dto.milestoneDTOs[i].isClaimed;
        milestones[i].isUnlocked = dto.milestoneDTOs[i].isUnlocked;
    }
    isCompleted = dto.isCompleted;
    // A damaged file must not point past the milestones the definition has.
    const int last = std::max(0, LastIndex());
    if (currentMilestone < 0 || currentMilestone > last || currentRewardIndex < 0 ||
        currentRewardIndex > last) {
        Debug::LogWarning("Achievement " + std::to_string(id) +
                          ": saved milestone index out of range, clamped");
        // With three milestones a saved index of 7 becomes 2. For an empty list last is 0, because
        // std::clamp needs an upper bound not below the lower one.
        currentMilestone = std::clamp(currentMilestone, 0, last);
        currentRewardIndex = std::clamp(currentRewardIndex, 0, last);
    }
}

}  // namespace hexfall
