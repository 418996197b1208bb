/*
 * Turns a polyline into triangles with width. AppendLineMesh thins out the points, works out a
 * left and a right edge position for each one left, and passes each neighbouring pair to Segment.
 * Segment emits one quad, or for a textured line a grid of quads cut at whole texture coordinates,
 * and Quad appends them to the output. The working buffers are thread_local to avoid allocating
 * per line, and each is refilled before it is read.
 */
#include "engine/render/LineMesh.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Far more cuts than any sane texture scale needs; a runaway scale draws stretched, not forever.
constexpr int kMaxCuts = 512;

// Unit vector to the left of the direction of travel, with y pointing up: going along (1, 0) gives
// (0, 1).
Vector2 Perpendicular(Vector2 from, Vector2 to) {
    Vector2 d = (to - from).normalized();
    return {-d.y, d.x};
}

// Fractions 0..1 of the way from a to b at which the value crosses a whole number, with 0 and 1.
void Cuts(float a, float b, std::vector<float>& out) {
    out.clear();
    out.push_back(0);
    const float lo = std::min(a, b), hi = std::max(a, b);
    if (hi > lo) {
        // Starts strictly above lo and stops before hi, since the ends are already covered by 0
        // and 1. From a = 0.25 to b = 2.5 the crossings at 1 and 2 give the fractions 0, 0.33,
        // 0.78, 1.
        const float first = std::floor(lo) + 1;
        for (float k = first; k < hi && static_cast<int>(out.size()) <= kMaxCuts; k += 1) {
            out.push_back((k - a) / (b - a));
        }
        // When the value falls from a to b, the loop yields its fractions in descending order;
        // reversing all but the leading 0 makes them ascend, as Segment needs.
        if (b < a) std::reverse(out.begin() + 1, out.end());
    }
    out.push_back(1);
}

struct Corners {
    Vector2 right0, left0, right1, left1;
    Color c0, c1;
    float u0, u1;
};

void Quad(GeometryDraw& out, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // Indices are offset by the vertices already present, so lines can be appended to a mesh that
    // has content.
    const int base = static_cast<int>(out.vertices.size());
    out.vertices.push_back(a);
    out.vertices.push_back(b);
    out.vertices.push_back(c);
    out.vertices.push_back(d);
    for (int i : {0, 1, 2, 0, 2, 3}) out.indices.push_back(base + i);
}

void Segment(const Corners& k, bool textured, LineAcross across, GeometryDraw& out) {
    if (!textured) {
        Quad(out, {k.right0, k.c0, {}}, {k.left0, k.c0, {}}, {k.left1, k.c1, {}}, {k.right1, k.c1, {}});
        return;
    }
    thread_local std::vector<float> along, side;
    Cuts(k.u0, k.u1, along);
    Cuts(across.v0, across.v1, side);
    auto at = [&](float s, float w) {
        return Vector2::Lerp(Vector2::Lerp(k.right0, k.left0, w), Vector2::Lerp(k.right1, k.left1, w), s);
    };
    for (size_t i = 0; i + 1 < along.size(); ++i) {
        const float s0 = along[i], s1 = along[i + 1];
        // The whole part is taken from the middle of the piece because its ends may lie exactly on
        // whole numbers. A piece from u = 1 to 2 has middle 1.5 and base 1, so it maps to 0..1;
        // flooring its far end would give 2.
        const float ubase = std::floor(Mathf::Lerp(k.u0, k.u1, (s0 + s1) / 2));
        const Color c0 = Color::Lerp(k.c0, k.c1, s0), c1 = Color::Lerp(k.c0, k.c1, s1);
        const float ua = Mathf::Lerp(k.u0, k.u1, s0) - ubase, ub = Mathf::Lerp(k.u0, k.u1, s1) - ubase;
        for (size_t j = 0; j + 1 < side.size(); ++j) {
            const float w0 = side[j], w1 = side[j + 1];
            const float vbase = std::floor(Mathf::Lerp(across.v0, across.v1, (w0 + w1) / 2));
            const float va = Mathf::Lerp(across.v0, across.v1, w0) - vbase;
            const float vb = Mathf::Lerp(across.v0, across.v1, w1) - vbase;
            Quad(out, {at(s0, w0), c0, {ua, va}}, {at(s0, w1), c0, {ua, vb}}, {at(s1, w1), c1, {ub, vb}},
                 {at(s1, w0), c1, {ub, va}});
        }
    }
}
}  // namespace

void AppendLineMesh(const std::vector<LinePoint>& input, bool textured, LineAcross across,
                    GeometryDraw& out) {
    thread_local std::vector<LinePoint> pts;
    pts.clear();
    // The distance is measured to the last point kept, so tiny steps add up until one counts.
    // Near-duplicates must go because they give no usable direction for Perpendicular.
    for (const LinePoint& p : input)
        if (pts.empty() || (p.position - pts.back().position).sqrMagnitude() > 1e-4f) pts.push_back(p);
    const size_t n = pts.size();
    if (n < 2) return;

    thread_local std::vector<Vector2> left, right;
    left.resize(n);
    right.resize(n);
    for (size_t i = 0; i < n; ++i) {
        Vector2 m;
        float scale = 1;
        if (i == 0) {
            m = Perpendicular(pts[0].position, pts[1].position);
        } else if (i == n - 1) {
            m = Perpendicular(pts[n - 2].position, pts[n - 1].position);
        } else {
            const Vector2 a = Perpendicular(pts[i - 1].position, pts[i].position);
            const Vector2 b = Perpendicular(pts[i].position, pts[i + 1].position);
            m = (a + b).normalized();
            if (m == Vector2{}) {
                m = a;  // the line doubles back on itself
            } else {
                // The dot product is the cosine of half the turn, so dividing by it keeps the
                // line's width constant through the join. A 90 degree turn gives 1 / 0.707 = 1.41;
                // the cap of 2 is reached at 120 degrees.
                scale = 1 / std::max(Vector2::Dot(m, a), 0.5f);
            }
        }
        const Vector2 off = m * (pts[i].width * 0.5f * scale);
        left[i] = pts[i].position + off;
        right[i] = pts[i].position - off;
    }
    // Neighbouring segments use the same left and right positions at their common point, which
    // leaves no gap at the join.
    for (size_t i = 0; i + 1 < n; ++i) {
        Corners k{right[i],     left[i],          right[i + 1], left[i + 1],
                  pts[i].color, pts[i + 1].color, pts[i].u,     pts[i + 1].u};
        Segment(k, textured, across, out);
    }
}

}  // namespace engine
