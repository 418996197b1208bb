/*
 * Draws a list of points as a wide, coloured and optionally textured line. Draw takes the points
 * in world units, measures the length up to each one, and from that share of the total derives
 * width, colour and texture coordinate. The points then go to AppendLineMesh in pixels, and the
 * finished mesh goes to the backend. WorldPoints also feeds bounds, so the box and the drawing
 * agree on where the points are.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineMesh.h"
#include "engine/render/ScreenMap.h"

namespace engine {
namespace {
// Edits copies of the key lists and puts them back through SetKeys. The end key keeps its time, so
// a first key at 0.3 stays there and its colour holds from 0 to 0.3. With a single key both ends
// are that key, and setting one changes both.
void ReplaceEndKeys(Gradient& g, Color c, bool last) {
    auto colors = g.colorKeys();
    auto alphas = g.alphaKeys();
    const float time = last ? 1.f : 0.f;
    if (colors.empty()) colors.push_back({c, time});
    if (alphas.empty()) alphas.push_back({c.a, time});
    (last ? colors.back() : colors.front()).color = c;
    (last ? alphas.back() : alphas.front()).alpha = c.a;
    g.SetKeys(std::move(colors), std::move(alphas));
}
}  // namespace

void LineRenderer::setPositionCount(int count) {
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge size.
    positions_.resize(static_cast<size_t>(std::max(count, 0)));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) return;
    positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::setStartColor(Color c) {
    ReplaceEndKeys(colorGradient, c, false);
}
void LineRenderer::setEndColor(Color c) {
    ReplaceEndKeys(colorGradient, c, true);
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
    if (useWorldSpace) return positions_;
    std::vector<Vector3> out;
    out.reserve(positions_.size());
    for (const Vector3& p : positions_) out.push_back(transform().TransformPoint(p));
    return out;
}

void LineRenderer::Draw(RenderBackend& backend, const Camera& cam) {
    if (positions_.size() < 2) return;
    const std::vector<Vector3> world = WorldPoints();
    std::vector<float> along(world.size(), 0.f);
    for (size_t i = 1; i < world.size(); ++i)
        along[i] = along[i - 1] + Vector2::Distance(world[i - 1], world[i]);
    const float length = along.back();
    // With all points in one place there is no length to divide by below, so nothing is drawn.
    if (length <= 0) return;

    const float ppu = cam.pixelsPerUnit();
    const ScreenMap toScreen(cam);
    std::vector<LinePoint> points;
    points.reserve(world.size());
    for (size_t i = 0; i < world.size(); ++i) {
        const float t = along[i] / length;
        // For points at x = 0, 3 and 10, the middle one has t = 0.3. With textureScale.x 0.5 and
        // no offset its u is 1.5 when tiled and 0.15 when stretched.
        const float base = textureMode == LineTextureMode::Tile ? along[i] : t;
        points.push_back({toScreen(world[i]), Mathf::Lerp(startWidth, endWidth, t) * ppu,
                          colorGradient.Evaluate(t), base * textureScale.x + textureOffset.x});
    }
    // AppendLineMesh only adds to the mesh, so the previous draw's triangles have to be removed
    // first.
    mesh_.vertices.clear();
    mesh_.indices.clear();
    // Texture fields are written even without a texture, so that one set for an earlier draw does
    // not linger in the reused mesh.
    mesh_.texture = texture_ ? texture_->texturePath : std::string();
    mesh_.textureWidth = texture_ ? texture_->width : 0;
    mesh_.textureHeight = texture_ ? texture_->height : 0;
    AppendLineMesh(points, texture_ != nullptr, {textureOffset.y, textureScale.y + textureOffset.y}, mesh_);
    backend.DrawGeometry(mesh_);
}

Bounds LineRenderer::bounds() const {
    const std::vector<Vector3> world = WorldPoints();
    // A line without points still has a place: an empty box at the object's position.
    if (world.empty()) return {transform().position(), {}};
    Vector3 lo = world.front(), hi = lo;
    for (const Vector3& p : world) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    return {(lo + hi) * 0.5f, hi - lo};
}

}  // namespace engine
