#pragma once
// DailyMissionEvent: daily mission progress and claims.
// Static channel; listeners are cleared by engine::ResetStatics().

#include "game/frame/EventPayloads.h"

namespace hexfall {

class DailyMissionEvent final {
  public:
    DailyMissionEvent() = delete;

    // Payload: an amount to add to that kind.
    static Event<DailyMissionType, int>& OnUpdateMissionData() { return _onUpdateMissionData; }
    // Payload: the mission id.
    static Event<int>& OnClaimMissionReward() { return _onClaimMissionReward; }
    // No payload: the bonus for all missions.
    static Event<>& OnClaimDailyMissionReward() { return _onClaimDailyMissionReward; }

  private:
    static Event<DailyMissionType, int> _onUpdateMissionData;
    static Event<int> _onClaimMissionReward;
    static Event<> _onClaimDailyMissionReward;
    static void ClearListeners();
    static const bool resetRegistered_;
};

}  // namespace hexfall
