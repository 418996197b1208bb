/*
 * Keeps a number within two bounds and draws it as the fill's width. Value, bound and rounding
 * changes pass through Set, which sanitizes, updates the fill and then notifies. Pointer input
 * becomes a fraction of the track, then a value between the bounds, and takes the same path.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::Awake() {
    Selectable::Awake();
    UpdateVisuals();
}

float Slider::Sanitize(float v) const {
    if (std::isnan(v)) v = min_;
    // Bounds may be given in reverse: min 10 and max 0 still clamp to 0..10.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = Mathf::Clamp(v, lo, hi);
    if (whole_) v = std::round(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    v = Sanitize(v);
    if (v == value_) {
        // The fill can move though the value stays: 5 fills half of 0..10, but a quarter once max
        // becomes 20.
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::setValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::setMinValue(float v) {
    min_ = v;
    Set(value_, true);
}

void Slider::setMaxValue(float v) {
    max_ = v;
    Set(value_, true);
}

void Slider::setWholeNumbers(bool v) {
    whole_ = v;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    // Equal bounds would divide by zero, so they read as 0. Reversed bounds work: 7.5 between min
    // 10 and max 0 gives 0.25.
    return max_ == min_ ? 0.f : Mathf::Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::setNormalizedValue(float t) {
    setValue(Mathf::Lerp(min_, max_, Mathf::Clamp01(t)));
}

void Slider::setFillRect(RectTransform* rt) {
    fill_ = rt;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    if (!fill_) return;
    fill_->anchorMin = {0, fill_->anchorMin.y};
    fill_->anchorMax = {normalizedValue(), fill_->anchorMax.y};
}

void Slider::SetFromPointer(Vector2 screen) {
    // The fill's parent is the track the value is read against; without a fill, the slider's own box.
    RectTransform* area = nullptr;
    if (fill_)
        if (Transform* p = fill_->transform().parent()) area = p->gameObject().GetComponent<RectTransform>();
    if (!area) area = GetComponent<RectTransform>();
    if (!area) return;
    Rect r = area->frame().rect;
    if (r.width <= 0) return;
    // A pointer at 150 on a 200-wide track starting at 100 gives 0.25, which is 2.5 for bounds
    // 0..10, or 3 with whole numbers.
    setNormalizedValue((screen.x - r.x) / r.width);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

}  // namespace engine
