#pragma once
// CatmullRomPath: a curve through every given point, walked at even speed along its length.

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class CatmullRomPath final {
public:
    CatmullRomPath() = default;
    // Passes through each of `points` in order (two or more; one point gives a still path). The end
    // tangents use the end points themselves. `resolution`: samples per segment measuring the length.
    CatmullRomPath(std::vector<Vector3> points, int resolution);

    // The point at `fraction` (0..1) of the length from the first point.
    Vector3 At(float fraction) const;
    float length() const { return samples_.empty() ? 0.f : samples_.back().distance; }
    // The point of segment `segment` (0-based) at parameter u (0..1).
    Vector3 OnSegment(int segment, float u) const;

private:
    struct Sample {
        int segment;
        float u;
        float distance;  // along the curve from the first point
    };
    std::vector<Vector3> points_;
    std::vector<Sample> samples_;
};

}  // namespace engine
