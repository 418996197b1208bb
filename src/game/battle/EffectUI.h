#pragma once
// EffectUI: one effect icon of the battle HUD, with the turns left and the stack count. It pops in
// (scale 0 -> expand -> normal) while its effect lives and pops out (-> expand -> 0, then hidden)
// once the turns or stacks run out. A new animation always kills the one still running first.

#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Common.h"

namespace hexfall {

class EffectUI final : public Component {
public:
    Ref<Text> txtTurn;                 // turns left
    Ref<Text> txtStack;                // stack count (the crit stage for the crit icon)
    Ref<RectTransform> rectTransform;  // its own, taken at wake
    float expandScale = 1.2f;
    float normalScale = 1.0f;
    float expandDuration = 0.3f;  // seconds
    float shrinkDuration = 0.3f;  // seconds

    // Writes both numbers; plays the exit animation when either is 0 or less, else the entry one.
    void UpdateUI(int turns, int stacks);
    // Shows the icon from scale 0: out-back to expandScale, then in-back to normalScale.
    void PlayEntryAnimation();
    // From the current scale: out-back to expandScale, in-back to 0, then hides the icon.
    void PlayExitAnimation();
    // Hides at once (and stops any animation).
    void HideUI();

protected:
    void Awake() override;

private:
    void KillAnimation();
    SequenceHandle animation_;
};

}  // namespace hexfall
