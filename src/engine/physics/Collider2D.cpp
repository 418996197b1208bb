/*
 * Keeps a collider's settings and tells the physics system when its fixture no longer matches
 * them. Setters only mark the collider dirty and raise its generation; the fixture itself is
 * rebuilt later, when the system flushes. Geometry is computed from the live transform, while
 * point tests go through the fixture and so flush first.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void Collider2D::OnEnable() {
    PhysicsSystem::Get().Register(*this);
    MarkDirty();
}

void Collider2D::OnDisable() {
    // Events recorded earlier carry the old generation, so raising it makes delivery discard them.
    ++generation_;
    if (PhysicsSystem* sys = PhysicsSystem::Find()) {
        sys->DropFixture(*this);
        sys->Unregister(*this);
    }
}

void Collider2D::MarkDirty() {
    dirty_ = true;
    ++generation_;
}

void Collider2D::setOffset(Vector2 o) {
    if (o == offset_) return;
    offset_ = o;
    MarkDirty();
}

void Collider2D::setIsTrigger(bool value) {
    if (value == isTrigger_) return;
    isTrigger_ = value;
    MarkDirty();
}

void CircleCollider2D::setRadius(float r) {
    if (r == radius_) return;
    radius_ = std::max(r, 0.f);
    MarkDirty();
}

void BoxCollider2D::setSize(Vector2 s) {
    if (s == size_) return;
    size_ = {std::max(s.x, 0.f), std::max(s.y, 0.f)};
    MarkDirty();
}

Collider2D::Placement Collider2D::placement() const {
    const Transform& t = transform();
    const Vector3 scale = t.lossyScale();
    const float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
    Placement p;
    p.circle = isCircle();
    p.center = t.TransformPoint(offset_);
    p.angle = t.eulerZ();
    // A circle stays a circle under uneven scale: radius 0.5 at scale (2, -3) becomes 0.5 * 3 =
    // 1.5.
    p.radius = localRadius() * std::max(sx, sy);
    p.halfSize = {localSize().x * 0.5f * sx, localSize().y * 0.5f * sy};
    return p;
}

Bounds2D Collider2D::bounds() const {
    const Placement p = placement();
    if (p.circle) return {p.center, {2 * p.radius, 2 * p.radius}};
    const float r = p.angle * Mathf::Deg2Rad;
    const float c = std::fabs(std::cos(r)), s = std::fabs(std::sin(r));
    // Projects the rotated half extents onto the world axes. Half size (2, 1) at 90 degrees has c
    // = 0 and s = 1, giving a full size of (2, 4).
    return {p.center, {2 * (c * p.halfSize.x + s * p.halfSize.y), 2 * (s * p.halfSize.x + c * p.halfSize.y)}};
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    if (!isActiveAndEnabled()) return false;
    PhysicsSystem::Get().Flush();
    return fixture_ && fixture_->GetBody()->IsEnabled() && fixture_->TestPoint({point.x, point.y});
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // An existing fixture answers from its body; before one is built, the nearest enabled body is
    // searched for from this object upwards.
    if (fixture_) return reinterpret_cast<Rigidbody2D*>(fixture_->GetBody()->GetUserData().pointer);
    for (const Transform* t = &transform(); t; t = t->parent())
        for (Rigidbody2D* rb : t->gameObject().GetComponents<Rigidbody2D>())
            if (rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

}  // namespace engine
