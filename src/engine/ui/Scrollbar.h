#pragma once
// Scrollbar: a handle sliding along a track. value (0..1) is where the handle sits, size (0..1) how much
// of the track it covers; direction says which end value 0 is at. Pressing the track or dragging moves
// the handle under the pointer. The handle rect's anchors follow value and size.

#include "engine/core/Object.h"
#include "engine/event/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Scrollbar final : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    void Awake() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

    float value() const { return value_; }
    // Clamped to 0..1; raises onValueChanged when it changes.
    void setValue(float v);
    void SetValueWithoutNotify(float v);
    float size() const { return size_; }
    // Clamped to 0..1.
    void setSize(float s);
    ScrollbarDirection direction() const { return direction_; }
    void setDirection(ScrollbarDirection d);

    RectTransform* handleRect() const { return handle_.get(); }
    // The handle; its parent is the sliding area.
    void setHandleRect(RectTransform* rt);

    Event<float> onValueChanged;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(Vector2 screen);
    bool vertical() const;
    bool reversed() const;

    float value_ = 0, size_ = 0.2f;
    ScrollbarDirection direction_ = ScrollbarDirection::LeftToRight;
    Ref<RectTransform> handle_;
};

}  // namespace engine
