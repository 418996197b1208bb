/*
 * Converts assigned values and pointer positions into a clamped 0..1 value and shows it through
 * the handle's anchors. Pointer events reach SetFromPointer, which calls setValue; both value
 * setters meet in Set, which moves the handle before raising the event. Listeners therefore see
 * the value and handle already in step.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Scrollbar::Awake() {
    Selectable::Awake();
    UpdateVisuals();
}

bool Scrollbar::vertical() const {
    return direction_ == ScrollbarDirection::BottomToTop || direction_ == ScrollbarDirection::TopToBottom;
}

bool Scrollbar::reversed() const {
    return direction_ == ScrollbarDirection::RightToLeft || direction_ == ScrollbarDirection::TopToBottom;
}

void Scrollbar::Set(float v, bool notify) {
    // NaN never compares equal, so the equality test below could not recognise it as unchanged.
    if (std::isnan(v)) v = 0;
    v = Mathf::Clamp01(v);
    if (v == value_) {
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::setValue(float v) {
    Set(v, true);
}

void Scrollbar::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Scrollbar::setSize(float s) {
    size_ = std::isnan(s) ? 0 : Mathf::Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::setDirection(ScrollbarDirection d) {
    direction_ = d;
    UpdateVisuals();
}

void Scrollbar::setHandleRect(RectTransform* rt) {
    handle_ = rt;
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    if (!handle_) return;
    // The handle travels over the part it does not cover: value 0.25 with size 0.2 gives start
    // 0.2.
    float start = value_ * (1 - size_);
    // Mirrors the handle within the track: start 0.2 with size 0.2 becomes 0.6, so it spans 0.6 to
    // 0.8.
    if (reversed()) start = 1 - size_ - start;
    int axis = vertical() ? 1 : 0;
    Vector2 mn = handle_->anchorMin, mx = handle_->anchorMax;
    (axis ? mn.y : mn.x) = start;
    (axis ? mx.y : mx.x) = start + size_;
    (axis ? mn.x : mn.y) = 0;
    (axis ? mx.x : mx.y) = 1;
    handle_->anchorMin = mn;
    handle_->anchorMax = mx;
}

void Scrollbar::SetFromPointer(Vector2 screen) {
    RectTransform* area = nullptr;
    if (handle_)
        if (Transform* p = handle_->transform().parent())
            area = p->gameObject().GetComponent<RectTransform>();
    if (!area) area = GetComponent<RectTransform>();
    if (!area) return;
    Rect r = area->frame().rect;
    float length = vertical() ? r.height : r.width;
    float free = length * (1 - size_);
    // A handle filling the track has nowhere to move, and dividing by free would fail.
    if (free <= 0) return;
    // The handle's middle follows the pointer.
    float along = (vertical() ? screen.y - r.y : screen.x - r.x) - length * size_ / 2;
    // With a 200-wide track at x 100 and size 0.2, a pointer at 200 gives 80 / 160 = 0.5. Results
    // beyond the ends are clamped in Set.
    float v = along / free;
    setValue(reversed() ? 1 - v : v);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

}  // namespace engine
