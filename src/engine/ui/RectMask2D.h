#pragma once
// RectMask2D: clips every graphic on its object and below it to the object's box. Nested masks
// intersect. A clipped graphic draws only inside the box (through the backend's clip rectangle) and
// catches the pointer only inside it. Graphics outside the subtree (a dropdown list raised to the root
// canvas) are not clipped.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

class RectMask2D final : public Component {
public:
    // Adds the RectTransform when missing and the UI systems.
    void Awake() override;
    // The box clipped to, in screen pixels (bottom-left origin); read at draw and raycast time.
    Rect screenRect() const;
};

// The overlap of two boxes; an empty box (zero width or height) when they do not meet.
Rect IntersectRects(const Rect& a, const Rect& b);

// Where graphics on go may draw: the overlap of the boxes of every active, enabled RectMask2D on go and
// above it, in screen pixels; nullopt when no mask applies.
std::optional<Rect> ClipRectOf(const GameObject& go);

}  // namespace engine
