/*
 * Works out where graphics may draw by walking from an object up through its parents and
 * overlapping the screen boxes of the active masks. Nothing is cached, so each call follows the
 * current layout.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RectMask2D::Awake() {
    RectTransform::Of(gameObject());
    EnsureUiSystems();
}

Rect RectMask2D::screenRect() const {
    return FrameOf(gameObject()).rect;
}

Rect IntersectRects(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Boxes that only touch count as empty; the zero size keeps every further overlap empty too.
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

std::optional<Rect> ClipRectOf(const GameObject& go) {
    std::optional<Rect> clip;
    for (const Transform* t = &go.transform(); t; t = t->parent()) {
        auto* mask = t->gameObject().GetComponent<RectMask2D>();
        if (!mask || !mask->isActiveAndEnabled()) continue;
        Rect r = mask->screenRect();
        clip = clip ? IntersectRects(*clip, r) : r;
    }
    return clip;
}

}  // namespace engine
