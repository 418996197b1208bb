/*
 * Makes a smooth curve through a list of points and walks it at nearly even speed. The constructor
 * samples the curve and records the running distance; At turns a fraction of the length into a
 * distance and interpolates between the samples around it. Distances are straight chords, so
 * higher resolution evens out the speed.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>

namespace engine {
namespace {

// Gives p1 at u = 0 and p2 at u = 1; p0 and p3 only bend the curve between them.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float u) {
    const float u2 = u * u;
    const float u3 = u2 * u;
    return (p1 * 2.f + (p2 - p0) * u + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * u2 +
            (p1 * 3.f - p0 - p2 * 3.f + p3) * u3) *
           0.5f;
}

}  // namespace

CatmullRomPath::CatmullRomPath(std::vector<Vector3> points, int resolution) : points_(std::move(points)) {
    if (points_.size() < 2) return;
    resolution = std::max(resolution, 1);
    const int segments = static_cast<int>(points_.size()) - 1;
    // Four points at resolution 10 give 3 * 10 + 1 = 31 samples.
    samples_.reserve(static_cast<size_t>(segments * resolution + 1));
    samples_.push_back({0, 0.f, 0.f});
    Vector3 previous = points_.front();
    float distance = 0;
    for (int s = 0; s < segments; ++s) {
        for (int i = 1; i <= resolution; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(resolution);
            const Vector3 p = OnSegment(s, u);
            distance += Vector3::Distance(previous, p);
            samples_.push_back({s, u, distance});
            previous = p;
        }
    }
}

Vector3 CatmullRomPath::OnSegment(int segment, float u) const {
    const int last = static_cast<int>(points_.size()) - 1;
    // Clamping repeats the end points as the missing outer neighbours.
    auto at = [&](int i) { return points_[static_cast<size_t>(std::clamp(i, 0, last))]; };
    return CatmullRom(at(segment - 1), at(segment), at(segment + 1), at(segment + 2), u);
}

Vector3 CatmullRomPath::At(float fraction) const {
    if (points_.empty()) return {};
    // A single point, or points that all coincide, has no length to divide.
    if (samples_.size() < 2 || length() <= 0) return fraction >= 1 ? points_.back() : points_.front();
    if (fraction <= 0) return points_.front();
    if (fraction >= 1) return points_.back();
    const float want = fraction * length();
    auto hi = std::lower_bound(samples_.begin(), samples_.end(), want,
                               [](const Sample& s, float d) { return s.distance < d; });
    if (hi == samples_.begin()) return points_.front();
    if (hi == samples_.end()) return points_.back();
    const Sample& a = *(hi - 1);
    const Sample& b = *hi;
    const float span = b.distance - a.distance;
    // For samples at distances 2 and 4, a want of 3 gives k = 0.5.
    const float k = span > 0 ? (want - a.distance) / span : 0.f;
    // Both samples lie on one segment, except where b opens the next one (a.u is then 1 of the previous).
    if (a.segment == b.segment) return OnSegment(b.segment, Mathf::Lerp(a.u, b.u, k));
    // The previous segment's end is this one's u = 0, so interpolation starts there.
    return OnSegment(b.segment, Mathf::Lerp(0.f, b.u, k));
}

}  // namespace engine
