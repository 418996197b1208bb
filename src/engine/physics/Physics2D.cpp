/*
 * Answers overlap queries against the physics world and keeps the table of layer names behind the
 * masks that filter them. Each query builds a shape and its enclosing box in world coordinates,
 * then hands both to one shared routine that flushes pending collider changes, collects candidates
 * and keeps those passing the mask and the exact test. Gravity is read from and written to the
 * world directly, with no copy held here.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {
namespace {
using LayerNames = std::array<std::string, LayerMask::kLayerCount>;

LayerNames DefaultLayers() {
    LayerNames n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
}

// Names set by the game are cleared between tests like any other static state.
LayerNames& Layers() {
    // The initializer runs once, on first use, and registers the reset along with the defaults.
    // The reset assigns to the same object, so references to the table stay valid.
    static LayerNames names = [] {
        RegisterStaticReset([] { Layers() = DefaultLayers(); });
        return DefaultLayers();
    }();
    return names;
}

bool InMask(const Collider2D& c, int mask) {
    const int layer = c.gameObject().layer();
    // The range check comes before the shift, since shifting by a negative or too large count is
    // undefined. Layer 5 tests bit 1 << 5 = 32.
    return layer >= 0 && layer < LayerMask::kLayerCount && (mask & (1 << layer)) != 0;
}

// Broad phase (fat boxes) first, then an exact test per candidate.
template <class Test>
std::vector<Collider2D*> Query(const b2AABB& box, int mask, Test&& exact) {
    PhysicsSystem& sys = PhysicsSystem::Get();
    // Flushing before the query lets colliders changed since the last step take part with their
    // current shape.
    sys.Flush();
    struct Gather final : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* f) override {
            found.push_back(f);
            // Returning true asks Box2D to continue; false would end the search at the first
            // candidate.
            return true;
        }
    } gather;
    sys.world().QueryAABB(&gather, box);
    std::vector<Collider2D*> out;
    for (b2Fixture* f : gather.found) {
        Collider2D* c = PhysicsSystem::ColliderOf(f);
        if (c && InMask(*c, mask) && exact(*f)) out.push_back(c);
    }
    return out;
}

// Box2D keeps a thin skin around polygons; a query reports only what is really inside.
bool ShapesOverlap(const b2Shape& query, const b2Fixture& f) {
    // The query shape already holds world coordinates, so it gets the identity transform and only
    // the fixture is moved by its body.
    const b2Transform identity(b2Vec2_zero, b2Rot(0));
    const b2Transform& xf = f.GetBody()->GetTransform();
    if (f.GetType() == b2Shape::e_polygon) {
        // The skin is removed on a copy, because the fixture's own shape is still used by the
        // simulation. Circles skip this: their radius is the shape itself.
        b2PolygonShape bare = *static_cast<const b2PolygonShape*>(f.GetShape());
        bare.m_radius = 0;
        return b2TestOverlap(&query, 0, &bare, 0, identity, xf);
    }
    return b2TestOverlap(&query, 0, f.GetShape(), 0, identity, xf);
}
}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
    // Unnamed slots hold empty strings, so without this check an empty name would match the first
    // of them, slot 3 by default.
    if (name.empty()) return -1;
    const auto& n = Layers();
    for (int i = 0; i < kLayerCount; ++i)
        if (n[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return "";
    return Layers()[static_cast<size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) return;
    Layers()[static_cast<size_t>(layer)] = std::move(name);
}

int LayerMask::GetMask(std::initializer_list<std::string> names) {
    int mask = 0;
    for (const auto& name : names)
        if (int l = NameToLayer(name); l >= 0) mask |= 1 << l;
    return mask;
}

Vector2 Physics2D::gravity() {
    const b2Vec2 g = PhysicsSystem::Get().world().GetGravity();
    return {g.x, g.y};
}

void Physics2D::setGravity(Vector2 g) {
    PhysicsSystem::Get().world().SetGravity({g.x, g.y});
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    const b2Vec2 p(point.x, point.y);
    b2AABB box;
    box.lowerBound = p;
    // A box of zero size is enough here, as it still meets every broad phase box containing the
    // point.
    box.upperBound = p;
    return Query(box, layerMask, [&](const b2Fixture& f) { return f.TestPoint(p); });
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    auto all = OverlapPointAll(point, layerMask);
    // The first hit follows the order in which the broad phase reported fixtures, not distance or
    // drawing order.
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask) {
    b2CircleShape circle;
    circle.m_p.Set(center.x, center.y);
    circle.m_radius = std::max(radius, 0.f);
    b2AABB box;
    box.lowerBound.Set(center.x - circle.m_radius, center.y - circle.m_radius);
    box.upperBound.Set(center.x + circle.m_radius, center.y + circle.m_radius);
    return Query(box, layerMask, [&](const b2Fixture& f) { return ShapesOverlap(circle, f); });
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees,
                                                  int layerMask) {
    // Zero or negative sizes are raised to a sliver, so the polygon keeps a positive area and
    // valid edge normals.
    const float hx = std::max(size.x * 0.5f, b2_linearSlop), hy = std::max(size.y * 0.5f, b2_linearSlop);
    b2PolygonShape shape;
    shape.SetAsBox(hx, hy, {center.x, center.y}, angleDegrees * Mathf::Deg2Rad);
    // The radius is cleared before the box is computed, keeping the skin out of both the candidate
    // search and the exact test.
    shape.m_radius = 0;
    b2AABB box;
    shape.ComputeAABB(&box, b2Transform(b2Vec2_zero, b2Rot(0)), 0);
    return Query(box, layerMask, [&](const b2Fixture& f) { return ShapesOverlap(shape, f); });
}

}  // namespace engine
