/*
 * Turns pages by shifting currentPage and targetPos together: Next and Previous move both by one
 * page, start a tween toward the new target and then raise onPageChanged. A finished drag ends in
 * one of these two or, when too short, in MovePage alone. Every move goes through MoveTo, which
 * holds the one running tween.
 */
#include "game/menu/SwipController.h"

#include <cmath>

#include "engine/render/RenderSystem.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/UiTweens.h"

namespace hexfall {

void SwipController::Awake() {
    currentPage = 1;
    if (levelPagesRect) {
        const Vector2 at = levelPagesRect->anchoredPosition;
        targetPos = {at.x, at.y, 0};
    }
    // Divided in whole numbers: a screen 1000 pixels wide gives 66.
    dragThreshould = static_cast<float>(Screen::width() / 15);
    targetPos = pageStep * 0.5f * 1.f;
    MoveTo(Ease::InOutQuad);
}

void SwipController::Next() {
    if (currentPage >= maxPage) return;
    currentPage += 1;
    targetPos = targetPos + pageStep;
    MovePage();
    onPageChanged.Invoke(currentPage);
}

void SwipController::Previous() {
    if (currentPage <= 0) return;
    currentPage -= 1;
    targetPos = targetPos - pageStep;
    MovePage();
    onPageChanged.Invoke(currentPage);
}

void SwipController::MovePage() { MoveTo(tweenType); }

void SwipController::UpdateTargetPos() { targetPos = pageStep * static_cast<float>(currentPage); }

void SwipController::MoveTo(Ease ease) {
    // A quick second turn would otherwise leave two tweens writing the same anchored position.
    move_.Kill();
    if (!levelPagesRect) {
        Debug::LogWarning("SwipController: no strip to move");
        return;
    }
    move_ = TweenAnchorPos(*levelPagesRect, {targetPos.x, targetPos.y}, tweenTime).SetEase(ease);
}

void SwipController::OnEndDrag(PointerEventData& e) {
    const float dx = e.position.x - e.pressPosition.x;
    // A drag of exactly the threshold does not turn the page.
    if (std::fabs(dx) > dragThreshould) {
        if (e.position.x > e.pressPosition.x)
            Previous();
        else
            Next();
    } else {
        MovePage();
    }
}

}  // namespace hexfall
