#pragma once
// AchievementEvent: achievement progress and claims.
// Static channel; listeners are cleared by engine::ResetStatics().

#include "game/frame/EventPayloads.h"

namespace hexfall {

class AchievementEvent final {
  public:
    AchievementEvent() = delete;

    // Payload: an amount to add to that kind.
    static Event<AchievementType, int>& OnUpdateAchievement() { return _onUpdateAchievement; }
    // Payload: the achievement id.
    static Event<int>& OnClaimAchievementReward() { return _onClaimAchievementReward; }
    // Payload: a value to set for that kind.
    static Event<AchievementType, int>& OnChangeAchievementData() { return _onChangeAchievementData; }

  private:
    static Event<AchievementType, int> _onUpdateAchievement;
    static Event<int> _onClaimAchievementReward;
    static Event<AchievementType, int> _onChangeAchievementData;
    static void ClearListeners();
    static const bool resetRegistered_;
};

}  // namespace hexfall
