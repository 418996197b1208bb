/*
 * Fronts a Box2D body with settings that outlive it. The body exists from OnEnable to OnDisable;
 * setters write def_ and also the live body, while getters for motion and pose ask the body first,
 * because stepping changes it without updating def_. Angles are degrees here and radians in Box2D.
 * MovePosition and MoveRotation only store a target, which the next fixed step of PhysicsSystem
 * turns into motion.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {
namespace {
constexpr float kMinMass = 1e-4f;

b2BodyType ToBox2D(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}
}  // namespace

void Rigidbody2D::OnEnable() {
    PhysicsSystem& sys = PhysicsSystem::Get();
    sys.Register(*this);
    sys.CreateBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (PhysicsSystem* sys = PhysicsSystem::Find()) {
        // DestroyBody also saves the current velocity into def_, ready for the next OnEnable.
        sys->DestroyBody(*this);
        sys->Unregister(*this);
    }
}

void Rigidbody2D::ApplyType() {
    if (!body_) return;
    body_->SetType(ToBox2D(def_.type));
    // SetType makes Box2D recompute mass from the fixtures, so the set mass has to follow it.
    ApplyMass();
}

// Box2D derives mass from fixture density; the game sets it per body, so the derived inertia is rescaled.
void Rigidbody2D::ApplyMass() {
    if (!body_ || def_.type != RigidbodyType2D::Dynamic) return;
    // Starts again from the fixture densities, since an earlier call has replaced the derived
    // values.
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    const float m = std::max(def_.mass, kMinMass);
    const float c2 = b2Dot(md.center, md.center);
    // Box2D gives inertia about the body origin, but only the part about the centre of mass scales
    // with mass. With derived mass 2, centre 1 m out and I = 2.5, the central part is 0.5; a set
    // mass of 4 doubles it to 1, and moving back to the origin gives 1 + 4 * 1 = 5.
    float centralI = md.I - md.mass * c2;
    if (md.mass > 0) centralI *= m / md.mass;
    md.mass = m;
    // Zero central inertia, as with fixed rotation or no fixtures, stays zero, which Box2D takes
    // as a body that torque cannot turn.
    md.I = centralI > 0 ? centralI + m * c2 : 0;
    body_->SetMassData(&md);
}

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
    if (def_.type == type) return;
    def_.type = type;
    ApplyType();
}

void Rigidbody2D::setIsKinematic(bool value) {
    // Passing false always selects Dynamic, even for a body that was Static.
    setBodyType(value ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

Vector2 Rigidbody2D::velocity() const {
    if (!body_) return def_.velocity;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vector2 v) {
    def_.velocity = v;
    if (body_) {
        body_->SetLinearVelocity({v.x, v.y});
        if (v.x != 0 || v.y != 0) body_->SetAwake(true);
    }
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : def_.angularVelocity;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    def_.angularVelocity = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::setGravityScale(float s) {
    def_.gravityScale = s;
    if (body_) {
        body_->SetGravityScale(s);
        body_->SetAwake(true);
    }
}

void Rigidbody2D::setMass(float m) {
    // Zero and negative masses are raised to kMinMass, so the body keeps a positive mass.
    def_.mass = std::max(m, kMinMass);
    ApplyMass();
}

void Rigidbody2D::setDrag(float d) {
    def_.drag = d;
    if (body_) body_->SetLinearDamping(d);
}

void Rigidbody2D::setAngularDrag(float d) {
    def_.angularDrag = d;
    if (body_) body_->SetAngularDamping(d);
}

void Rigidbody2D::setConstraints(int c) {
    def_.constraints = c;
    if (body_) {
        // Box2D knows only the rotation lock and recomputes mass when it changes. Position freezes
        // are enforced by PhysicsSystem before and after each step.
        body_->SetFixedRotation((c & RigidbodyConstraints2D::FreezeRotation) != 0);
        ApplyMass();
    }
}

void Rigidbody2D::setSimulated(bool value) {
    def_.simulated = value;
    if (body_) body_->SetEnabled(value);
}

void Rigidbody2D::setBullet(bool value) {
    def_.bullet = value;
    if (body_) body_->SetBullet(value);
}

Vector2 Rigidbody2D::position() const {
    if (!body_) return transform().position();
    b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

void Rigidbody2D::setPosition(Vector2 p) {
    Transform& t = transform();
    t.setPosition({p.x, p.y, t.position().z});
    if (body_) {
        body_->SetTransform({p.x, p.y}, body_->GetAngle());
        body_->SetAwake(true);
        // Marks the new position as agreed, so Flush does not send it again. syncedAngle_ is left
        // alone, so a rotation written straight to the Transform still reaches the body.
        syncedPosition_ = t.position();
    }
}

float Rigidbody2D::rotation() const {
    return body_ ? body_->GetAngle() * Mathf::Rad2Deg : transform().eulerZ();
}

void Rigidbody2D::setRotation(float degrees) {
    Transform& t = transform();
    t.setEulerZ(degrees);
    if (body_) {
        body_->SetTransform(body_->GetPosition(), degrees * Mathf::Deg2Rad);
        syncedAngle_ = t.eulerZ();
    }
}

// A later call before the step replaces the target.
void Rigidbody2D::MovePosition(Vector2 p) {
    hasMoveTarget_ = true;
    moveTarget_ = p;
}

void Rigidbody2D::MoveRotation(float degrees) {
    hasRotateTarget_ = true;
    rotateTarget_ = degrees;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    // Without a live dynamic body the force is dropped, not kept for later.
    if (!body_ || def_.type != RigidbodyType2D::Dynamic) return;
    // An impulse changes velocity at once: 6 on mass 2 adds 3 m/s. A force acts over the next
    // step: 6 on mass 2 with dt = 0.02 adds 0.06 m/s before damping.
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else
        body_->ApplyForceToCenter({force.x, force.y}, true);
}

bool Rigidbody2D::IsAwake() const {
    return body_ && body_->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

}  // namespace engine
