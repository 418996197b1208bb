#pragma once
// Tweens of UI values, each a value tween whose target is the component it changes, so destroying the
// component (or its object) stops the tween silently and KillTweensOf(component) finds it.
// Positions are anchoredPosition in canvas units; durations in seconds.

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;

TweenHandle TweenAnchorPos(RectTransform& rt, Vector2 to, float duration);
// One axis; the other is left to whoever else moves it.
TweenHandle TweenAnchorPosX(RectTransform& rt, float x, float duration);
TweenHandle TweenAnchorPosY(RectTransform& rt, float y, float duration);
// A graphic's colour alpha, or every channel.
TweenHandle TweenFade(Graphic& g, float alpha, float duration);
TweenHandle TweenColor(Graphic& g, Color to, float duration);
// A canvas group's alpha.
TweenHandle TweenFade(CanvasGroup& group, float alpha, float duration);

}  // namespace engine
