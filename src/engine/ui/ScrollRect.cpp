/*
 * Moves a content box inside a view by drag, fling, spring-back and scrollbars, all by changing
 * the content's anchoredPosition. A drag places the content from where pointer and content stood
 * at its start; LateUpdate measures the velocity meanwhile and, after release, uses it to glide or
 * to spring back from beyond an edge. LateUpdate also compares the position with the last frame's
 * and, if it differs, updates the bars and raises the change event. Edges are compared in the
 * viewport's canvas units.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine {
namespace {

// Resistance past an edge: the result grows ever more slowly and stays below viewSize. With a view
// of 100, pulling 100 too far gives (1 - 1 / 1.55) * 100, about 35.5; the sign follows the pull.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.f : 1.f);
}

// A critically damped spring towards target, reaching it in about smoothTime seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when smoothTime is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime, x = omega * dt;
    float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // Stops an overshoot: once the step has passed the target, it lands on it with zero velocity.
    // This divides by dt, so callers must pass a positive one.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}

float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

void ScrollRect::Awake() {
    EnsureUiSystems();
    MaskViewport();
}

void ScrollRect::setViewport(RectTransform* rt) {
    viewport_ = rt;
    MaskViewport();
}

void ScrollRect::MaskViewport() {
    // Without a viewport this object's own box is the view. Only a mask added here is remembered
    // and later removed; one found on the box is left alone.
    GameObject& target = viewport_ ? viewport_->gameObject() : gameObject();
    if (addedMask_ && &addedMask_->gameObject() != &target) {
        // Off at once: the old box must not clip the content for the rest of this frame.
        addedMask_->setEnabled(false);
        Destroy(*addedMask_);
        addedMask_ = nullptr;
    }
    if (!target.GetComponent<RectMask2D>()) addedMask_ = &target.AddComponent<RectMask2D>();
}

RectTransform* ScrollRect::viewport() const {
    if (viewport_) return viewport_.get();
    return GetComponent<RectTransform>();
}

Vector2 ScrollRect::Scale() const {
    RectTransform* vp = viewport();
    Vector2 s = vp ? vp->frame().scale : Vector2{1, 1};
    // Callers divide by this, so a zero axis becomes 1.
    return {s.x != 0 ? s.x : 1, s.y != 0 ? s.y : 1};
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    RectTransform* vp = viewport();
    if (!vp) return {};
    Rect r = vp->frame().rect;
    Vector2 s = Scale();
    return {{r.x / s.x, r.y / s.y}, {(r.x + r.width) / s.x, (r.y + r.height) / s.y}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    if (!content_) return {};
    Rect r = content_->frame().rect;
    // Uses the viewport's scale, not the content's own, so that these edges can be compared with
    // those of ViewBounds.
    Vector2 s = Scale();
    Bounds b{{r.x / s.x, r.y / s.y}, {(r.x + r.width) / s.x, (r.y + r.height) / s.y}};
    Bounds v = ViewBounds();
    // A content smaller than the view behaves as if it filled it, around its pivot.
    for (int a = 0; a < 2; ++a) {
        float size = At(b.max, a) - At(b.min, a), view = At(v.max, a) - At(v.min, a);
        if (size >= view) continue;
        float pivot = At(content_->pivot, a);
        // For a view of 400, a content of 300 and pivot 1, the excess of 100 all goes below min,
        // so the content's upper edge decides where it rests.
        float excess = view - size;
        At(b.min, a) -= excess * pivot;
        At(b.max, a) += excess * (1 - pivot);
    }
    return b;
}

// The correction that would bring the content back to the view's edges after moving by delta; zero
// when no correction is needed.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    if (movementType == MovementType::Unrestricted || !content_) return offset;
    Bounds v = ViewBounds(), c = ContentBounds();
    for (int a = 0; a < 2; ++a) {
        if (a == 0 ? !horizontal : !vertical) continue;
        float mn = At(c.min, a) + At(delta, a), mx = At(c.max, a) + At(delta, a);
        // With a view of 0..100, content moved to 10..210 gives minOffset -10 and is pulled back
        // by 10. The padded content is at least as large as the view, so a gap cannot open at both
        // ends.
        float minOffset = At(v.min, a) - mn, maxOffset = At(v.max, a) - mx;
        if (minOffset < -0.001f)
            At(offset, a) = minOffset;
        else if (maxOffset > 0.001f)
            At(offset, a) = maxOffset;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 p) {
    if (!content_) return;
    if (!horizontal) p.x = content_->anchoredPosition.x;
    if (!vertical) p.y = content_->anchoredPosition.y;
    content_->anchoredPosition = p;
}

Vector2 ScrollRect::normalizedPosition() const {
    Vector2 out{};
    if (!content_) return out;
    Bounds v = ViewBounds(), c = ContentBounds();
    for (int a = 0; a < 2; ++a) {
        // A view of 0..100 over content of -50..250 hides 200 with a shift of 50, giving 0.25.
        // When nothing is hidden the division is skipped and the answer is 0 or 1.
        float hidden = (At(c.max, a) - At(c.min, a)) - (At(v.max, a) - At(v.min, a));
        float shift = At(v.min, a) - At(c.min, a);
        At(out, a) = std::fabs(hidden) < 1e-4f ? (shift > 0.001f ? 1.f : 0.f) : shift / hidden;
    }
    return out;
}

void ScrollRect::SetNormalized(int axis, float value) {
    if (!content_) return;
    Bounds v = ViewBounds(), c = ContentBounds();
    float hidden = (At(c.max, axis) - At(c.min, axis)) - (At(v.max, axis) - At(v.min, axis));
    // The inverse of normalizedPosition: value 0.25 with 200 hidden puts the content's min 50
    // below the view's. It writes the position directly, so it also moves an axis whose dragging
    // is off, and value is not clamped.
    float wantMin = At(v.min, axis) - value * hidden;
    Vector2 p = content_->anchoredPosition;
    At(p, axis) += wantMin - At(c.min, axis);
    content_->anchoredPosition = p;
}

void ScrollRect::setNormalizedPosition(Vector2 p) {
    SetNormalized(0, p.x);
    SetNormalized(1, p.y);
}

void ScrollRect::OnPointerDown(PointerEventData&) {
    // A press stops the fling so the content can be caught.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content_) return;
    Vector2 s = Scale();
    pointerStart_ = {e.position.x / s.x, e.position.y / s.y};
    contentStart_ = content_->anchoredPosition;
    dragging_ = true;
    onBeginDrag.Invoke(e);
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !content_) return;
    Vector2 s = Scale();
    Vector2 cursor{e.position.x / s.x, e.position.y / s.y};
    // Measured from the start of the drag rather than summed from deltas, so rubber-band
    // resistance does not build up from event to event.
    Vector2 pos = contentStart_ + (cursor - pointerStart_);
    Vector2 offset = CalculateOffset(pos - content_->anchoredPosition);
    pos = pos + offset;
    if (movementType == MovementType::Elastic) {
        Bounds v = ViewBounds();
        for (int a = 0; a < 2; ++a)
            if (At(offset, a) != 0)
                At(pos, a) = At(pos, a) - RubberDelta(At(offset, a), At(v.max, a) - At(v.min, a));
    }
    SetContentPosition(pos);
    onDrag.Invoke(e);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (!dragging_) return;
    dragging_ = false;
    onEndDrag.Invoke(e);
}

void ScrollRect::LateUpdate() {
    if (!content_) return;
    float dt = Time::unscaledDeltaTime;
    // The spring and the velocity measurement divide by dt.
    if (dt <= 0) return;
    Vector2 offset = CalculateOffset({});
    if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 pos = content_->anchoredPosition;
        for (int a = 0; a < 2; ++a) {
            // Each axis chooses for itself: beyond an edge the spring takes over the current
            // velocity, elsewhere inertia lets it fade.
            if (movementType == MovementType::Elastic && At(offset, a) != 0) {
                float speed = At(velocity_, a);
                At(pos, a) = SmoothDamp(At(pos, a), At(pos, a) + At(offset, a), speed, elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                At(velocity_, a) = speed;
            } else if (inertia) {
                // decelerationRate is the share of speed left after one second, whatever the frame
                // rate: at 0.25, half a second leaves half.
                At(velocity_, a) *= std::pow(decelerationRate, dt);
                if (std::fabs(At(velocity_, a)) < 1) At(velocity_, a) = 0;
                At(pos, a) += At(velocity_, a) * dt;
            } else {
                At(velocity_, a) = 0;
            }
        }
        // Inertia may have stepped past an edge in this frame, so the new position is corrected
        // before it is stored.
        if (movementType == MovementType::Clamped)
            pos = pos + CalculateOffset(pos - content_->anchoredPosition);
        SetContentPosition(pos);
    }
    // Blends in the speed of this frame's movement to smooth out jitter: a dt of 0.02 weighs it by
    // 0.2, and 0.1 or more replaces the old value. The first frame has no earlier position to
    // measure from.
    if (dragging_ && inertia && hasPrev_) {
        Vector2 now = (content_->anchoredPosition - prevPosition_) * (1 / dt);
        velocity_ = velocity_ + (now - velocity_) * std::min(1.f, dt * 10);
    }
    if (!horizontal) velocity_.x = 0;
    if (!vertical) velocity_.y = 0;
    // Comparing once per frame merges several moves into one event and also catches moves made by
    // scrollbars or outside code.
    if (!hasPrev_ || content_->anchoredPosition != prevPosition_) {
        SyncScrollbars();
        onValueChanged.Invoke(normalizedPosition());
    }
    prevPosition_ = content_->anchoredPosition;
    hasPrev_ = true;
}

void ScrollRect::SyncScrollbars() {
    // While this is set FromScrollbar ignores the bars, so writing their values cannot move the
    // content back through the listeners.
    syncing_ = true;
    Vector2 n = normalizedPosition();
    Bounds v = ViewBounds(), c = ContentBounds();
    auto ratio = [&](int a) {
        float cs = At(c.max, a) - At(c.min, a);
        // The handle's share of the bar: a view of 100 over content of 400 gives 0.25, and empty
        // content fills the bar.
        return cs > 0 ? Mathf::Clamp01((At(v.max, a) - At(v.min, a)) / cs) : 1.f;
    };
    if (hbar_) {
        hbar_->setSize(ratio(0));
        hbar_->setValue(n.x);
    }
    if (vbar_) {
        vbar_->setSize(ratio(1));
        vbar_->setValue(n.y);
    }
    syncing_ = false;
}

void ScrollRect::FromScrollbar(int axis, float v) {
    if (syncing_) return;
    SetNormalized(axis, v);
}

void ScrollRect::setHorizontalScrollbar(Scrollbar* s) {
    // The old bar must lose its listener first, or it would go on moving this content. Passing
    // null just detaches it.
    if (hbar_) hbar_->onValueChanged.RemoveListener(this, "scroll");
    hbar_ = s;
    if (s) s->onValueChanged.AddListener(this, "scroll", [this](float v) { FromScrollbar(0, v); });
}

void ScrollRect::setVerticalScrollbar(Scrollbar* s) {
    if (vbar_) vbar_->onValueChanged.RemoveListener(this, "scroll");
    vbar_ = s;
    if (s) s->onValueChanged.AddListener(this, "scroll", [this](float v) { FromScrollbar(1, v); });
}

}  // namespace engine
