#pragma once
// ScrollRect: drags a content box inside a viewport (the scroll view's own box unless set).
// Positions are the content's anchoredPosition, in canvas units of the viewport.
//   drag      the content follows the pointer on the enabled axes (horizontal, vertical); onBeginDrag,
//             onDrag and onEndDrag carry the pointer data (pressPosition is where the press began)
//   release   with inertia the content keeps its velocity, which decays by decelerationRate per second
//             (velocity *= rate^dt) and stops below 1 unit/s
//   bounds    Elastic lets the content be pulled past the edges with resistance and springs it back
//             over about `elasticity` seconds; Clamped never lets it past; Unrestricted has no bounds
// normalizedPosition is 0..1 per axis: 0 left / bottom edge of the content showing, 1 right / top.
// onValueChanged is raised with it in the frame the content moved. Runs in LateUpdate on real time.
// The viewport is masked: a RectMask2D is added to it when it has none (and moved along with
// setViewport), so the content never shows outside the view.

#include "engine/core/Object.h"
#include "engine/event/Event.h"
#include "engine/ui/PointerEvents.h"

#include "engine/core/Component.h"

namespace engine {

class RectMask2D;
class RectTransform;
class Scrollbar;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect final : public Component,
                         public IPointerDownHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    void Awake() override;
    void LateUpdate() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* rt) { content_ = rt; }
    // The visible box; the scroll view's own when unset.
    RectTransform* viewport() const;
    // Uses rt as the view (nullptr: the scroll view's own box) and masks it.
    void setViewport(RectTransform* rt);
    // Scrollbars kept in step with the position (dragging them scrolls the content).
    void setHorizontalScrollbar(Scrollbar* s);
    void setVerticalScrollbar(Scrollbar* s);

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second

    // Canvas units per second.
    Vector2 velocity() const { return velocity_; }
    void setVelocity(Vector2 v) { velocity_ = v; }
    bool dragging() const { return dragging_; }
    // Stops any movement (velocity to zero).
    void StopMovement() { velocity_ = {}; }

    Vector2 normalizedPosition() const;
    void setNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
    void setVerticalNormalizedPosition(float v) { SetNormalized(1, v); }

    Event<Vector2> onValueChanged;
    Event<const PointerEventData&> onBeginDrag, onDrag, onEndDrag;

private:
    struct Bounds {
        Vector2 min{}, max{};
    };
    // View and content boxes in the viewport's canvas units (content stretched to the view if smaller).
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    Vector2 Scale() const;
    // How far the content, moved by delta, must go back to sit inside the view.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 p);
    void SetNormalized(int axis, float v);
    void SyncScrollbars();
    void FromScrollbar(int axis, float v);
    // Gives the viewport a mask when it has none; drops the one added for an earlier viewport.
    void MaskViewport();

    Ref<RectTransform> content_, viewport_;
    Ref<Scrollbar> hbar_, vbar_;
    Ref<RectMask2D> addedMask_;  // the mask this scroll view added, if any
    Vector2 velocity_{};
    Vector2 pointerStart_{}, contentStart_{}, prevPosition_{};
    bool dragging_ = false;
    bool hasPrev_ = false;
    bool syncing_ = false;
};

}  // namespace engine
