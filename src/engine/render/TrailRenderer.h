#pragma once
// TrailRenderer: a line left behind a moving object. While emitting, the object's world position is
// sampled once per frame (LateUpdate, scaled game time) whenever it has moved; a point older than time
// seconds is dropped. Width and colour run from the newest point (0) to a point time seconds old (1), so
// a trail fades as it ages even when its object stands still.

#include <deque>
#include <memory>
#include <vector>

#include "engine/render/Gradient.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

class TrailRenderer final : public WorldRenderer {
public:
    void LateUpdate() override;
    void Draw(RenderBackend& backend, const Camera& cam) override;
    // World box around the kept points.
    Bounds bounds() const override;

    // Drops every point; the trail starts again from the object's next sample.
    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }
    // Kept point i, oldest first.
    Vector3 GetPosition(int index) const;

    float time = 5;        // seconds a point lives
    float startWidth = 1;  // world units at the newest point
    float endWidth = 1;    // world units at a point time seconds old
    Gradient colorGradient;
    bool emitting = true;  // false: no new points, the kept ones still age out

private:
    struct Point {
        Vector3 position;
        float born;  // Time::time when sampled
    };
    void Expire();
    std::deque<Point> points_;
    GeometryDraw mesh_;
};

}  // namespace engine
