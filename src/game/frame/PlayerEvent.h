#pragma once
// PlayerEvent: board event about the hero's shot.
// Static channel; listeners are cleared by engine::ResetStatics().

#include "game/frame/EventPayloads.h"

namespace hexfall {

class PlayerEvent final {
  public:
    PlayerEvent() = delete;

    // Payload: the balls destroyed.
    static Event<const std::vector<Ball*>&>& OnBallAreaDestroyed() { return _onBallAreaDestroyed; }

  private:
    static Event<const std::vector<Ball*>&> _onBallAreaDestroyed;
    static void ClearListeners();
    static const bool resetRegistered_;
};

}  // namespace hexfall
