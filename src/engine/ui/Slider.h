#pragma once
// Slider: a value between minValue and maxValue (whole numbers when wholeNumbers), set by code or by
// pressing and dragging along its box from left (min) to right (max). The fill rect's right anchor
// follows the normalised value. onValueChanged is raised when the value actually changes.

#include "engine/core/Object.h"
#include "engine/event/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    void Awake() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // Changing a bound re-clamps the value (and raises onValueChanged when it moves).
    void setMinValue(float v);
    void setMaxValue(float v);
    bool wholeNumbers() const { return whole_; }
    void setWholeNumbers(bool v);

    float value() const { return value_; }
    // Clamped to the bounds (rounded when wholeNumbers); raises onValueChanged when it changes.
    void setValue(float v);
    // Same, without raising onValueChanged.
    void SetValueWithoutNotify(float v);
    // 0..1 between the bounds.
    float normalizedValue() const;
    void setNormalizedValue(float t);

    RectTransform* fillRect() const { return fill_.get(); }
    void setFillRect(RectTransform* rt);

    Event<float> onValueChanged;

private:
    void Set(float v, bool notify);
    float Sanitize(float v) const;
    void UpdateVisuals();
    void SetFromPointer(Vector2 screen);

    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
    Ref<RectTransform> fill_;
};

}  // namespace engine
