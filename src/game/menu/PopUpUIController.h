#pragma once
// The opening and closing animation every popup panel shares: a scale overshoot when the panel is
// shown, a shrink to nothing before it is switched off. Runs on unscaled time, so a popup still opens
// and closes while the game's time is stopped.

#include <nlohmann/json_fwd.hpp>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/Common.h"

namespace hexfall {

class PopUpUIController final : public Component {
public:
    Ease moveType = Ease::OutSine;
    Vector3 size{1.2f, 1.2f, 1};  // the overshoot scale reached before settling at 1
    float durationOn = 0.2f;      // seconds to reach `size`
    float durationOff = 0.2f;     // seconds to shrink to nothing
    // Switched off once closed; none means this component's own object.
    Ref<GameObject> objectToTurnOff;

    // Takes "moveType" (an ease name), "size" ([x, y, z]), "durationOn" and "durationOff" from an
    // authored config object; missing or mistyped values keep the defaults (a mistyped one is logged).
    void Configure(const nlohmann::json& config);

    // Scales from the current scale to `size`, then to 1 over 0.2 s.
    void OnEnable() override;
    // The close button's action: shrinks to (0, 0, 1), then switches the object off and puts the scale
    // back to what it was when the close began.
    void OnTurnOff();

    static constexpr float kSettleDuration = 0.2f;

private:
    // One scale tween at a time: a new open or close first kills the running one.
    void KillScale();
    TweenHandle scaleTween_;
};

}  // namespace hexfall
