/*
 * Awake derives the two ends of the swing from the rest position; each enable starts an endless
 * tween between them, which disabling kills.
 */
#include "game/menu/ArrowUiVFX.h"

#include "engine/ui/UiTweens.h"

namespace hexfall {

void ArrowUiVFX::Awake() {
    rectTransform = &RectTransform::Of(gameObject());
    const Vector2 rest = rectTransform->anchoredPosition;
    initialPos = {rest.x, rest.y, 0};
    startPos = initialPos - Vector3{0, kReach, 0};
    targetPos = initialPos + Vector3{0, kReach, 0};
}

void ArrowUiVFX::OnDisable() {
    moveTween.Kill();
    moveTween = {};
}

void ArrowUiVFX::PlayVFX() {
    moveTween.Kill();
    moveTween = {};
    if (!rectTransform) return;
    // Yoyo alternates the direction of each loop, so starting at the lower end makes every pass
    // cover the full 2.8 units.
    rectTransform->anchoredPosition = {startPos.x, startPos.y};
    moveTween = TweenAnchorPos(*rectTransform, {targetPos.x, targetPos.y}, kHalfSwing)
                    .SetEase(Ease::InOutSine)
                    .SetLoops(-1, LoopType::Yoyo);
}

}  // namespace hexfall
