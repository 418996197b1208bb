#pragma once
// Builds the triangles of a wide polyline in screen pixels (used by LineRenderer and TrailRenderer).
// Joins are mitred (capped at twice the half width, so a sharp turn does not spike). A textured line is
// cut at every whole texture coordinate, so a tiled or scrolled texture repeats although backends clamp.

#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

struct LinePoint {
    Vector2 position{};  // screen pixels
    float width = 1;     // pixels
    Color color = Color::white();
    float u = 0;  // texture coordinate along the line (any value; whole numbers are texture seams)
};

// Texture coordinate across the line: v0 on the right-hand side, v1 on the left (seen along the line).
struct LineAcross {
    float v0 = 0, v1 = 1;
};

// Appends the triangles of points to out. Consecutive points closer than a hundredth of a pixel count as
// one. Nothing is added for fewer than two distinct points.
void AppendLineMesh(const std::vector<LinePoint>& points, bool textured, LineAcross across,
                    GeometryDraw& out);

}  // namespace engine
