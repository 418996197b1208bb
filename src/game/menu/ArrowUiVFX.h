#pragma once
// A bobbing arrow: its anchored position swings between 1.4 canvas units below and above its rest place,
// without end, restarted each time it is shown.

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/Common.h"

namespace hexfall {

class ArrowUiVFX final : public Component {
public:
    Ref<RectTransform> rectTransform;
    Vector3 initialPos{}, startPos{}, targetPos{};  // anchored positions (z unused)
    TweenHandle moveTween;

    static constexpr float kReach = 1.4f;     // canvas units either side of the rest place
    static constexpr float kHalfSwing = 0.6f;  // seconds from one end to the other

    // Takes the rest place from the authored anchored position (before the first play).
    void Awake() override;
    void OnEnable() override { PlayVFX(); }
    void OnDisable() override;
    // Restarts the bobbing from the lower end (a running move is killed first).
    void PlayVFX();
};

}  // namespace hexfall
