#pragma once
// RectTransform: the box of a UI object, laid out inside its parent's box.
//
// Mapping to Transform: a RectTransform is a Component added next to the object's Transform. The
// Transform stays the owner of the hierarchy (parent, children, sibling order) and lends its
// localScale (scaling the box about its pivot, children included) and localEulerZ (drawing only).
// Position and size come from the RectTransform alone; the Transform's localPosition is not used by UI.
//
// Units: anchoredPosition and sizeDelta are canvas units (reference pixels); a root Canvas maps them
// to screen pixels by its scale factor. World corners and screen points are screen pixels, bottom-left
// origin, y up (an overlay canvas's world space is the screen).

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A box on the screen and how many screen pixels one canvas unit covers inside it.
struct RectFrame {
    Rect rect{};          // screen pixels
    Vector2 scale{1, 1};  // screen pixels per canvas unit (canvas scale times local scales)
};

class RectTransform final : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};  // 0..1 of the parent's box
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};    // 0..1 of this box
    Vector2 anchoredPosition{};   // pivot offset from the anchor reference point, canvas units
    Vector2 sizeDelta{100, 100};  // size beyond the anchors' span, canvas units

    // Stretches to the parent's box with no margin.
    void StretchToParent();
    // Size in canvas units (before this object's local scale).
    Vector2 size() const;
    // The box in canvas units relative to the pivot (x, y is the bottom-left corner).
    Rect rect() const;
    // Screen box and scale of this object, through every parent (a root Canvas is the whole screen).
    RectFrame frame() const;
    // Corners in screen pixels: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // True when the screen point lies in the box (edges included).
    bool ContainsScreenPoint(Vector2 screen) const;
    // Pivot position in screen pixels; setting it moves anchoredPosition to match.
    Vector2 position() const;
    void setPosition(Vector2 screen);

    // The object's RectTransform, added when missing.
    static RectTransform& Of(GameObject& go);

private:
    // The frame of the parent box this one is laid out in.
    RectFrame ParentFrame() const;
};

// Frame of an object: its RectTransform's, else its parent's (a plain object passes the box through).
RectFrame FrameOf(const GameObject& go);

}  // namespace engine
