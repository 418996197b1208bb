#pragma once
// PlayerHUDController and BossHUDController: the bar groups of the two sides. Each feeds its own three
// bars from its side's BossUIEvent channels while enabled: listeners are added on enable and removed
// on disable, so a group switched off stops listening and one switched on again listens once more.

#include "game/Common.h"
#include "game/battle/HudBars.h"

namespace hexfall {

// The six bar channels of one side.
struct HudChannels {
    Event<float>& healthSetUp;
    Event<float>& healthUpdate;
    Event<float>& shieldSetUp;
    Event<float>& shieldUpdate;
    Event<float>& manaSetUp;
    Event<float>& manaUpdate;
};

class HUDBarsController : public Component {
public:
    // Authored; a missing one is looked up among this object's children at wake.
    Ref<HealthBarController> healthBarController;
    Ref<ShieldBarController> shieldBarController;
    Ref<ManaBarController> manaBarController;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // The side's channels.
    virtual HudChannels Channels() const = 0;
};

class PlayerHUDController final : public HUDBarsController {
protected:
    HudChannels Channels() const override;
};

class BossHUDController final : public HUDBarsController {
protected:
    HudChannels Channels() const override;
};

}  // namespace hexfall
