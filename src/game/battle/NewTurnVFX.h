#pragma once
// NewTurnVFX: the banner text that slides in to the centre, holds, and slides out mirrored while fading,
// at the end of every boss action. A banner still moving snaps back and starts again.

#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Common.h"

namespace hexfall {

class NewTurnVFX final : public Component {
public:
    Ref<RectTransform> rectTransform;  // its own anchored rectangle
    Ref<Text> newTurn;                 // its own text
    Vector3 initialPos{};              // the authored anchored position, z 0
    Vector3 endPos{};                  // initialPos mirrored horizontally, z 0
    Color initialColor = Color::white();

    static constexpr float kMoveInSeconds = 0.2f;
    static constexpr float kHoldSeconds = 0.3f;
    static constexpr float kMoveOutSeconds = 0.2f;
    static constexpr float kFadeSeconds = 0.1f;

    // Takes the rectangle, the text and the authored position and colour (the scene builder calls it
    // once the banner is laid out; wake does it when nobody did).
    void TakeAuthoredValues();
    // Listener of OnBossActionEnd: resets, then plays the 0.7 s slide; resets again at its end.
    void PlayVFX();

protected:
    void Awake() override;

private:
    void ResetBanner();
    SequenceHandle slide_;
    bool taken_ = false;
};

}  // namespace hexfall
