/*
 * Shows one effect icon's numbers and runs its pop-in and pop-out. Both animations share one
 * handle and stop the previous sequence before they start, so at most one drives the scale.
 */
#include "game/battle/EffectUI.h"

#include <string>

#include "engine/tween/Tweening.h"

namespace hexfall {

void EffectUI::Awake() {
    rectTransform = gameObject().GetComponent<RectTransform>();
}

void EffectUI::UpdateUI(int turns, int stacks) {
    // Either text may be unset; the other is still written and the animation still plays.
    if (Text* t = txtTurn.get()) t->setText(std::to_string(turns));
    if (Text* t = txtStack.get()) t->setText(std::to_string(stacks));
    if (turns <= 0 || stacks <= 0)
        PlayExitAnimation();
    else
        PlayEntryAnimation();
}

void EffectUI::KillAnimation() {
    // Without this a pop-out still running would hide an icon that has just popped in again.
    if (animation_.IsActive()) animation_.Kill();
    animation_ = {};
}

void EffectUI::PlayEntryAnimation() {
    KillAnimation();
    // The exit animation leaves the object inactive, so it is switched on before the new sequence
    // starts.
    gameObject().SetActive(true);
    Transform& t = transform();
    t.setLocalScale({0, 0, 0});
    animation_ = CreateSequence()
                     .Append(TweenScale(t, expandScale, expandDuration).SetEase(Ease::OutBack))
                     .Append(TweenScale(t, normalScale, shrinkDuration).SetEase(Ease::InBack));
}

void EffectUI::PlayExitAnimation() {
    KillAnimation();
    Transform& t = transform();
    // The scale is not reset here, so an exit that cuts into an entry continues from the size
    // reached.
    animation_ = CreateSequence()
                     .Append(TweenScale(t, expandScale, expandDuration).SetEase(Ease::OutBack))
                     .Append(TweenScale(t, 0.0f, shrinkDuration).SetEase(Ease::InBack));
    // Hiding waits for the end of both steps, 0.6 seconds with the default durations. The callback
    // holds its own Ref and tests it before use.
    animation_.OnComplete([self = Ref<EffectUI>(this)] {
        if (self) self->gameObject().SetActive(false);
    });
}

void EffectUI::HideUI() {
    KillAnimation();
    gameObject().SetActive(false);
}

}  // namespace hexfall
