/*
 * Start remembers where each bar rests, and Update uses the scroll velocity to choose between the
 * resting and the hidden target for all three. Every frame replaces the running tweens with new
 * ones that begin at the current positions, so a change of direction halfway needs no special
 * handling.
 */
#include "game/menu/HomeController.h"

#include "engine/tween/Tweening.h"
#include "engine/ui/UiTweens.h"

namespace hexfall {

void HomeController::Start() {
    if (TopElement) lastTopPos = TopElement->anchoredPosition;
    if (LeftElement) lastLeftPos = LeftElement->anchoredPosition;
    if (RightElement) lastRightPos = RightElement->anchoredPosition;
}

void HomeController::Update() {
    // A missing scroll view never moves, so the bars stay in place.
    const Vector2 v = scrollRect ? scrollRect->velocity() : Vector2{};
    // Compares the squared length, which saves a square root: the 1e-10 limit corresponds to a
    // speed of 0.00001.
    const bool resting = v.x * v.x + v.y * v.y < 1e-10f;
    // Each frame's move starts where the bar is now and replaces the previous frame's.
    auto move = [](TweenHandle& handle, Ref<RectTransform>& bar, auto&& start) {
        handle.Kill();
        if (bar) handle = start(*bar).SetEase(Ease::Linear);
    };
    if (resting) {
        move(topMove_, TopElement, [&](RectTransform& r) { return TweenAnchorPos(r, lastTopPos, kMoveSeconds); });
        move(leftMove_, LeftElement, [&](RectTransform& r) { return TweenAnchorPos(r, lastLeftPos, kMoveSeconds); });
        move(rightMove_, RightElement,
             [&](RectTransform& r) { return TweenAnchorPos(r, lastRightPos, kMoveSeconds); });
    } else {
        // Each bar leaves along one axis only, y for the top and x for the sides, while the return
        // above restores both coordinates.
        move(topMove_, TopElement, [](RectTransform& r) { return TweenAnchorPosY(r, kTopHiddenY, kMoveSeconds); });
        move(leftMove_, LeftElement,
             [](RectTransform& r) { return TweenAnchorPosX(r, kLeftHiddenX, kMoveSeconds); });
        move(rightMove_, RightElement,
             [](RectTransform& r) { return TweenAnchorPosX(r, kRightHiddenX, kMoveSeconds); });
    }
}

}  // namespace hexfall
