#pragma once
// WorldRenderer: base of every component drawn in world space (sprites, and later lines, trails,
// particles). The RenderSystem draws them by sorting layer, then sorting order, then creation order.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;
class RenderBackend;

// An axis-aligned box in world units.
struct Bounds {
    Vector3 center{};
    Vector3 size{};
    Vector3 min() const { return center - size * 0.5f; }
    Vector3 max() const { return center + size * 0.5f; }
    Vector3 extents() const { return size * 0.5f; }
    bool Contains(Vector3 p) const {
        Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
    }
};

class WorldRenderer : public Component {
public:
    void Awake() override;
    // Draws this renderer through cam; called only while active and enabled.
    virtual void Draw(RenderBackend& backend, const Camera& cam) = 0;
    // World box covering what is drawn.
    virtual Bounds bounds() const = 0;

    std::string sortingLayerName = "Default";  // a name of the SortingLayers table
    int sortingOrder = 0;                      // higher draws later (on top) inside the layer
};

}  // namespace engine
