/*
 * Keeps a time-ordered queue of world positions and turns it into a line mesh for the backend.
 * LateUpdate drops old points before it appends the current position. Draw and bounds only read
 * the queue, so they see it as the last LateUpdate or Clear left it.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineMesh.h"
#include "engine/render/ScreenMap.h"
#include "engine/time/Time.h"

namespace engine {

// New points go to the back, so the oldest is in front and the loop can stop at the first one
// still young enough.
void TrailRenderer::Expire() {
    const float now = Time::time;
    while (!points_.empty() && now - points_.front().born > time) points_.pop_front();
}

void TrailRenderer::LateUpdate() {
    Expire();
    if (!emitting) return;
    const Vector3 at = transform().position();
    if (points_.empty() || !(points_.back().position == at)) points_.push_back({at, Time::time});
}

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return points_[static_cast<size_t>(index)].position;
}

void TrailRenderer::Draw(RenderBackend& backend, const Camera& cam) {
    // A line needs two points, and a time of 0 would divide by zero below.
    if (points_.size() < 2 || time <= 0) return;
    const float ppu = cam.pixelsPerUnit();
    const ScreenMap toScreen(cam);
    const float now = Time::time;
    std::vector<LinePoint> line;
    line.reserve(points_.size());
    // Newest first, so the gradient's 0 end sits at the object.
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) {
        // With time 5, a point born 2 seconds ago gets t 0.4; widths 1 to 0 then give 0.6 world
        // units, times ppu.
        const float t = Mathf::Clamp01((now - it->born) / time);
        line.push_back({toScreen(it->position), Mathf::Lerp(startWidth, endWidth, t) * ppu,
                        colorGradient.Evaluate(t), 0});
    }
    mesh_.vertices.clear();
    mesh_.indices.clear();
    AppendLineMesh(line, false, {}, mesh_);
    backend.DrawGeometry(mesh_);
}

Bounds TrailRenderer::bounds() const {
    if (points_.empty()) return {transform().position(), {}};
    Vector3 lo = points_.front().position, hi = lo;
    for (const Point& p : points_) {
        lo = {std::min(lo.x, p.position.x), std::min(lo.y, p.position.y), std::min(lo.z, p.position.z)};
        hi = {std::max(hi.x, p.position.x), std::max(hi.y, p.position.y), std::max(hi.z, p.position.z)};
    }
    return {(lo + hi) * 0.5f, hi - lo};
}

}  // namespace engine
