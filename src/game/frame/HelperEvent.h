#pragma once
// HelperEvent: booster events.
// Static channel; listeners are cleared by engine::ResetStatics().

#include "game/frame/EventPayloads.h"

namespace hexfall {

class HelperEvent final {
  public:
    HelperEvent() = delete;

    // Payload: the booster button pressed.
    static Event<HelperBtn*>& OnHelperActivated() { return _onHelperActivated; }
    // No payload: the booster ended.
    static Event<>& OnHelperDeactivated() { return _onHelperDeactivated; }
    // Payload: the booster ball that reached its cell.
    static Event<Ball*>& OnHelperBallCollided() { return _onHelperBallCollided; }
    // No payload: a booster ball was shot.
    static Event<>& OnHelperBallShooted() { return _onHelperBallShooted; }
    // Payload: the booster ball made.
    static Event<Ball*>& OnHelperBallGenerated() { return _onHelperBallGenerated; }
    // No payload: every target of the booster is gone.
    static Event<>& OnAllHelperTargetDestroyed() { return _onAllHelperTargetDestroyed; }

  private:
    static Event<HelperBtn*> _onHelperActivated;
    static Event<> _onHelperDeactivated;
    static Event<Ball*> _onHelperBallCollided;
    static Event<> _onHelperBallShooted;
    static Event<Ball*> _onHelperBallGenerated;
    static Event<> _onAllHelperTargetDestroyed;
    static void ClearListeners();
    static const bool resetRegistered_;
};

}  // namespace hexfall
