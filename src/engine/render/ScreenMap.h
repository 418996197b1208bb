#pragma once
// The world-to-screen mapping of an orthographic camera taken once per draw: renderers that place many
// points (lines, trails, particles) map each with two multiply-adds instead of a full camera query.

#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace engine {

struct ScreenMap {
    explicit ScreenMap(const Camera& cam) {
        const Vector3 o = cam.WorldToScreenPoint({0, 0, 0});
        origin = {o.x, o.y};
        scale = {cam.WorldToScreenPoint({1, 0, 0}).x - o.x, cam.WorldToScreenPoint({0, 1, 0}).y - o.y};
    }
    // Screen pixels of a world point (z ignored).
    Vector2 operator()(Vector3 world) const {
        return {origin.x + world.x * scale.x, origin.y + world.y * scale.y};
    }

    Vector2 origin;  // screen pixels of the world origin
    Vector2 scale;   // pixels per world unit along x and y
};

}  // namespace engine
