#pragma once
// SkinEvent: skin events.
// Static channel; listeners are cleared by engine::ResetStatics().

#include "game/frame/EventPayloads.h"

namespace hexfall {

class SkinEvent final {
  public:
    SkinEvent() = delete;

    // No payload: a skin was equipped.
    static Event<>& OnNewSkinEquip() { return _onNewSkinEquip; }

  private:
    static Event<> _onNewSkinEquip;
    static void ClearListeners();
    static const bool resetRegistered_;
};

}  // namespace hexfall
