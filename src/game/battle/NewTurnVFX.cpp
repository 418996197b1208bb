/*
 * Plays the new-turn banner as one tween sequence each time the boss's action ends. The authored
 * position and colour are captured once, and each run starts from them and returns to them, so
 * they must be read before the banner first moves.
 */
#include "game/battle/NewTurnVFX.h"

#include "engine/tween/Tweening.h"
#include "engine/ui/UiTweens.h"
#include "game/frame/BossEvent.h"

namespace hexfall {

void NewTurnVFX::TakeAuthoredValues() {
    rectTransform = gameObject().GetComponent<RectTransform>();
    newTurn = gameObject().GetComponent<Text>();
    if (RectTransform* rt = rectTransform.get()) {
        initialPos = {rt->anchoredPosition.x, rt->anchoredPosition.y, 0};
        // Only x is negated: a banner authored at x -800 leaves at 800, at the same height.
        endPos = {-rt->anchoredPosition.x, rt->anchoredPosition.y, 0};
    }
    if (Text* t = newTurn.get()) initialColor = t->color();
    taken_ = true;
}

void NewTurnVFX::Awake() {
    if (!taken_) TakeAuthoredValues();
    BossEvent::OnBossActionEnd().AddListener(this, &NewTurnVFX::PlayVFX);
}

void NewTurnVFX::ResetBanner() {
    if (RectTransform* rt = rectTransform.get()) rt->anchoredPosition = {initialPos.x, initialPos.y};
    if (Text* t = newTurn.get()) t->setColor(initialColor);
}

void NewTurnVFX::PlayVFX() {
    // The slide still running would keep writing over the reset.
    if (slide_.IsActive()) slide_.Kill();
    slide_ = {};
    ResetBanner();
    RectTransform* rt = rectTransform.get();
    Text* text = newTurn.get();
    if (!rt || !text) return;
    slide_ = CreateSequence()
                 .Append(TweenAnchorPos(*rt, {0, 0}, kMoveInSeconds).SetEase(Ease::OutSine))
                 .AppendInterval(kHoldSeconds)
                 .Append(TweenAnchorPos(*rt, {endPos.x, endPos.y}, kMoveOutSeconds))
                 .Join(TweenFade(*text, 0.0f, kFadeSeconds).SetEase(Ease::InCubic));
    // The handle is tested because the banner may be gone when the sequence completes.
    slide_.OnComplete([self = Ref<NewTurnVFX>(this)] {
        if (self) self->ResetBanner();
    });
}

}  // namespace hexfall
