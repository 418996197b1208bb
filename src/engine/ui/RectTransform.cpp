/*
 * Resolves UI boxes to screen pixels by recursion: frame() asks ParentFrame(), which asks
 * FrameOf() for the parent, until a root canvas or the top of the hierarchy yields the whole
 * screen. Each call walks the chain again and stores nothing, so changed anchors, scales or
 * parents count at once. The scale carried in each frame turns canvas units into pixels.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
RectFrame ScreenFrame(float scale) {
    return {{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())},
            {scale, scale}};
}
}  // namespace

RectFrame FrameOf(const GameObject& go) {
    if (auto* rt = go.GetComponent<RectTransform>()) return rt->frame();
    if (auto* canvas = go.GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
        return ScreenFrame(canvas->scaleFactor());
    if (Transform* p = go.transform().parent()) return FrameOf(p->gameObject());
    return ScreenFrame(1);
}

void RectTransform::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {};
    sizeDelta = {};
}

RectFrame RectTransform::ParentFrame() const {
    if (Transform* p = transform().parent()) return FrameOf(p->gameObject());
    return ScreenFrame(1);
}

Vector2 RectTransform::size() const {
    RectFrame pf = ParentFrame();
    auto span = [](float lo, float hi, float parent, float s) {
        return s != 0 ? (hi - lo) * parent / s : 0.f;
    };
    // The anchors' share of the parent is in pixels, so it is divided back into units: full
    // stretch in an 800 pixel parent at scale 2 with sizeDelta -20 gives 380.
    return {span(anchorMin.x, anchorMax.x, pf.rect.width, pf.scale.x) + sizeDelta.x,
            span(anchorMin.y, anchorMax.y, pf.rect.height, pf.scale.y) + sizeDelta.y};
}

Rect RectTransform::rect() const {
    Vector2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

RectFrame RectTransform::frame() const {
    // A root canvas is driven by the screen, whatever its own values say.
    if (auto* canvas = GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
        return ScreenFrame(canvas->scaleFactor());
    RectFrame pf = ParentFrame();
    const Rect& p = pf.rect;
    Vector2 aMin{p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height};
    Vector2 aMax{p.x + anchorMax.x * p.width, p.y + anchorMax.y * p.height};
    // The reference point lies between the anchors at the pivot's fraction: anchors at 100 and 300
    // pixels with pivot 0.25 give 150.
    Vector2 ref{aMin.x + (aMax.x - aMin.x) * pivot.x, aMin.y + (aMax.y - aMin.y) * pivot.y};
    Vector2 at{ref.x + anchoredPosition.x * pf.scale.x, ref.y + anchoredPosition.y * pf.scale.y};
    Vector3 ls = transform().localScale();
    // The absolute value gives a mirrored object the same box as an unmirrored one.
    Vector2 local{std::fabs(ls.x), std::fabs(ls.y)};
    Vector2 sz{(aMax.x - aMin.x + sizeDelta.x * pf.scale.x) * local.x,
               (aMax.y - aMin.y + sizeDelta.y * pf.scale.y) * local.y};
    // The pivot point stays fixed while local scale grows or shrinks the box around it; children
    // inherit that scale.
    return {{at.x - pivot.x * sz.x, at.y - pivot.y * sz.y, sz.x, sz.y},
            {pf.scale.x * local.x, pf.scale.y * local.y}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect r = frame().rect;
    return {Vector3{r.x, r.y, 0}, Vector3{r.x, r.y + r.height, 0}, Vector3{r.x + r.width, r.y + r.height, 0},
            Vector3{r.x + r.width, r.y, 0}};
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    return frame().rect.Contains(screen);
}

Vector2 RectTransform::position() const {
    Rect r = frame().rect;
    return {r.x + pivot.x * r.width, r.y + pivot.y * r.height};
}

void RectTransform::setPosition(Vector2 screen) {
    RectFrame pf = ParentFrame();
    Vector2 now = position();
    // Moves by the difference on screen, in the parent's units: 30 pixels at scale 2 add 15. An
    // axis with zero scale stays as it is.
    if (pf.scale.x != 0) anchoredPosition.x += (screen.x - now.x) / pf.scale.x;
    if (pf.scale.y != 0) anchoredPosition.y += (screen.y - now.y) / pf.scale.y;
}

RectTransform& RectTransform::Of(GameObject& go) {
    if (auto* rt = go.GetComponent<RectTransform>()) return *rt;
    return go.AddComponent<RectTransform>();
}

}  // namespace engine
