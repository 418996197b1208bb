/*
 * Builds tweens for UI components from a getter, a setter, an end value and a duration. Each
 * function binds the tween to the component it changes and returns the resulting handle. Graphics
 * go through color() and setColor, while rects and canvas groups have their fields written
 * directly.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Each lambda holds a raw pointer: the tween's target is that same component, so the tween system stops
// the tween before it could run on a destroyed one.

TweenHandle TweenAnchorPos(RectTransform& rt, Vector2 to, float duration) {
    RectTransform* p = &rt;
    return TweenValue<Vector2>([p] { return p->anchoredPosition; },
                               [p](Vector2 v) { p->anchoredPosition = v; }, to, duration)
        .SetTarget(rt);
}

TweenHandle TweenAnchorPosX(RectTransform& rt, float x, float duration) {
    RectTransform* p = &rt;
    // Reads and writes only x, leaving y free to be changed by code or by a TweenAnchorPosY
    // running at the same time.
    return TweenValue<float>([p] { return p->anchoredPosition.x; },
                             [p](float v) { p->anchoredPosition.x = v; }, x, duration)
        .SetTarget(rt);
}

TweenHandle TweenAnchorPosY(RectTransform& rt, float y, float duration) {
    RectTransform* p = &rt;
    return TweenValue<float>([p] { return p->anchoredPosition.y; },
                             [p](float v) { p->anchoredPosition.y = v; }, y, duration)
        .SetTarget(rt);
}

TweenHandle TweenFade(Graphic& g, float alpha, float duration) {
    Graphic* p = &g;
    // This picks the overload taking a getter and setter, so the function does not call itself.
    // The getter supplies the whole color, because a Graphic's alpha is set here as part of it.
    return TweenFade([p] { return p->color(); }, [p](Color c) { p->setColor(c); }, alpha, duration)
        .SetTarget(g);
}

TweenHandle TweenColor(Graphic& g, Color to, float duration) {
    Graphic* p = &g;
    return TweenColor([p] { return p->color(); }, [p](Color c) { p->setColor(c); }, to, duration)
        .SetTarget(g);
}

TweenHandle TweenFade(CanvasGroup& group, float alpha, float duration) {
    CanvasGroup* p = &group;
    // The group's alpha is a plain float, so it can be tweened without going through a color.
    return TweenValue<float>([p] { return p->alpha; }, [p](float a) { p->alpha = a; }, alpha, duration)
        .SetTarget(group);
}

}  // namespace engine
