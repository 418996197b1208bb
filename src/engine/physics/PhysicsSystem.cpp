/*
 * Ties engine components to Box2D objects and carries poses both ways around each step. A
 * Rigidbody2D gets its body at once through CreateBody, while fixtures and joints wait for Flush,
 * which builds those still dirty or without a handle. Box2D user data points back to the component
 * and the component keeps the raw handle, so whichever side goes first must clear the other's
 * pointer. The synced pose on a component is the last one on which Transform and body agreed; a
 * Transform that differs from it counts as moved from outside and overrides the body.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RelativeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kDefaultFriction = 0.4f;

b2Vec2 B2(Vector2 v) {
    return {v.x, v.y};
}

// Counts an object as under itself, so colliders on the Rigidbody2D's own object match as well as
// those on its descendants.
bool IsUnder(const Transform& child, const Transform& ancestor) {
    for (const Transform* t = &child; t; t = t->parent())
        if (t == &ancestor) return true;
    return false;
}
}  // namespace

// Bodies destroyed by Box2D take their fixtures and joints along: clear the components' handles.
class PhysicsSystem::Goodbye final : public b2DestructionListener {
  public:
    // Box2D calls this only for joints that go down with a body, not for an explicit DestroyJoint,
    // which is why DropJoint clears the handle itself. The same split holds for fixtures and
    // DropFixture.
    void SayGoodbye(b2Joint* joint) override {
        if (auto* j = reinterpret_cast<RelativeJoint2D*>(joint->GetUserData().pointer)) j->joint_ = nullptr;
    }
    void SayGoodbye(b2Fixture* fixture) override {
        if (Collider2D* c = ColliderOf(fixture)) {
            c->fixture_ = nullptr;
            // Flush passes over colliders that are not dirty, so without this mark one that lost
            // its fixture with a body would never get another.
            c->MarkDirty();
        }
    }
};

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {
    goodbye_ = std::make_unique<Goodbye>();
    world_->SetDestructionListener(goodbye_.get());
    InstallListener();
    // A default body definition is static, at the origin and unrotated. As the first body of each
    // motor joint it makes joint offsets equal to world coordinates.
    b2BodyDef gd;
    ground_ = world_->CreateBody(&gd);
}

// Members are destroyed in reverse order, both listeners before world_, so the world has to drop
// its raw pointers to them first.
PhysicsSystem::~PhysicsSystem() {
    world_->SetDestructionListener(nullptr);
    world_->SetContactListener(nullptr);
}

PhysicsSystem& PhysicsSystem::Get() {
    App* app = App::Current();
    assert(app && "physics needs a running App");
    if (auto* s = app->GetSystem<PhysicsSystem>()) return *s;
    return app->AddSystem<PhysicsSystem>();
}

PhysicsSystem* PhysicsSystem::Find() {
    App* app = App::Current();
    return app ? app->GetSystem<PhysicsSystem>() : nullptr;
}

Collider2D* PhysicsSystem::ColliderOf(const b2Fixture* f) {
    return f ? reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer) : nullptr;
}

// The flag makes a repeated call harmless: a second entry would have the same collider visited
// twice in each pass.
void PhysicsSystem::Register(Collider2D& c) {
    if (!c.registered_) colliders_.push_back(&c);
    c.registered_ = true;
}
void PhysicsSystem::Unregister(Collider2D& c) {
    std::erase(colliders_, &c);
    c.registered_ = false;
}
void PhysicsSystem::Register(Rigidbody2D& rb) {
    if (std::find(bodies_.begin(), bodies_.end(), &rb) == bodies_.end()) bodies_.push_back(&rb);
}
void PhysicsSystem::Unregister(Rigidbody2D& rb) {
    std::erase(bodies_, &rb);
}
void PhysicsSystem::Register(RelativeJoint2D& j) {
    if (!j.registered_) joints_.push_back(&j);
    j.registered_ = true;
}
void PhysicsSystem::Unregister(RelativeJoint2D& j) {
    std::erase(joints_, &j);
    j.registered_ = false;
}

// Does nothing when a body exists. The start velocity comes from def_, where DestroyBody left the
// last one, so motion survives disabling and enabling the component.
void PhysicsSystem::CreateBody(Rigidbody2D& rb) {
    if (rb.body_) return;
    const Transform& t = rb.transform();
    const Rigidbody2D::Def& d = rb.def_;
    b2BodyDef bd;
    bd.type = d.type == RigidbodyType2D::Static      ? b2_staticBody
              : d.type == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                     : b2_dynamicBody;
    bd.position = B2(t.position());
    bd.angle = t.eulerZ() * Mathf::Deg2Rad;
    bd.linearVelocity = B2(d.velocity);
    bd.angularVelocity = d.angularVelocity * Mathf::Deg2Rad;
    bd.gravityScale = d.gravityScale;
    bd.linearDamping = d.drag;
    bd.angularDamping = d.angularDrag;
    bd.fixedRotation = (d.constraints & RigidbodyConstraints2D::FreezeRotation) != 0;
    bd.bullet = d.bullet;
    bd.enabled = d.simulated;
    bd.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = world_->CreateBody(&bd);
    // Recording the pose just used keeps the next Flush from taking it for an outside move.
    rb.syncedPosition_ = t.position();
    rb.syncedAngle_ = t.eulerZ();
    rb.ApplyMass();
    // Colliders at or below this object move onto the new body.
    for (Collider2D* c : colliders_)
        if (IsUnder(c->transform(), t)) c->MarkDirty();
}

void PhysicsSystem::DestroyBody(Rigidbody2D& rb) {
    if (!rb.body_) return;
    // Velocity has to be read before the body is destroyed; def_ then serves the getters and the
    // next CreateBody.
    const b2Vec2 v = rb.body_->GetLinearVelocity();
    rb.def_.velocity = {v.x, v.y};
    rb.def_.angularVelocity = rb.body_->GetAngularVelocity() * Mathf::Rad2Deg;
    world_->DestroyBody(rb.body_);  // fixtures and joints on it say goodbye and rebuild elsewhere
    rb.body_ = nullptr;
    for (Collider2D* c : colliders_)
        if (IsUnder(c->transform(), rb.transform())) c->MarkDirty();
}

void PhysicsSystem::DropFixture(Collider2D& c) {
    // A collider without a Rigidbody2D owns a static body holding just its fixture, so destroying
    // that body is enough. On a shared body only the fixture may go.
    if (c.ownBody_) {
        world_->DestroyBody(c.ownBody_);
        c.ownBody_ = nullptr;
    } else if (c.fixture_) {
        b2Body* body = c.fixture_->GetBody();
        body->DestroyFixture(c.fixture_);
        // DestroyFixture makes Box2D recompute the mass from the remaining densities, so the mass
        // set by the game must be applied again.
        if (auto* rb = reinterpret_cast<Rigidbody2D*>(body->GetUserData().pointer)) rb->ApplyMass();
    }
    c.fixture_ = nullptr;
}

void PhysicsSystem::BuildFixture(Collider2D& c) {
    DropFixture(c);
    // Cleared after DropFixture, not before: destroying the collider's own body in there reaches
    // SayGoodbye, which calls MarkDirty on this same collider.
    c.dirty_ = false;
    // The nearest Rigidbody2D with a live body on the collider's object or a parent carries it.
    Rigidbody2D* rb = nullptr;
    // Walks upward from the collider's own object and stops at the first live body. A disabled
    // Rigidbody2D has none and is passed over, so the collider may attach to one further up.
    for (const Transform* t = &c.transform(); t && !rb; t = t->parent())
        for (Rigidbody2D* candidate : t->gameObject().GetComponents<Rigidbody2D>())
            if (candidate->body_) {
                rb = candidate;
                break;
            }
    b2Body* body = rb ? rb->body_ : nullptr;
    const Transform& t = c.transform();
    if (!body) {
        b2BodyDef bd;
        bd.type = b2_staticBody;
        bd.position = B2(t.position());
        bd.angle = t.eulerZ() * Mathf::Deg2Rad;
        c.ownBody_ = world_->CreateBody(&bd);
        c.syncedPosition_ = t.position();
        c.syncedAngle_ = t.eulerZ();
        body = c.ownBody_;
        rb = nullptr;
    }
    const Collider2D::Placement p = c.placement();
    // The placement is in world space but Box2D wants shapes in body space, so the body's position
    // and rotation are taken out. With the body at (2, 1) turned 90 degrees, a centre at (2, 3)
    // becomes (2, 0), and a collider angle of 120 degrees becomes 30.
    const b2Vec2 localCenter = b2MulT(body->GetTransform(), B2(p.center));
    const float localAngle = p.angle * Mathf::Deg2Rad - body->GetAngle();

    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef fd;
    // Equal density weights the fixtures of a body by area, which settles its centre of mass and
    // the spread of inertia; ApplyMass then scales the total to the set mass.
    fd.density = 1;
    fd.friction = kDefaultFriction;
    fd.isSensor = c.isTrigger_;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    if (p.circle) {
        circle.m_p = localCenter;
        circle.m_radius = p.radius;
        fd.shape = &circle;
    } else {
        // A degenerate box cannot form a polygon; keep it a sliver instead.
        const float hx = std::max(p.halfSize.x, b2_linearSlop), hy = std::max(p.halfSize.y, b2_linearSlop);
        box.SetAsBox(hx, hy, localCenter, localAngle);
        fd.shape = &box;
    }
    // CreateFixture clones the shape, so the shapes and the definition can live on the stack. It
    // also recomputes the body's mass, hence the ApplyMass after it.
    c.fixture_ = body->CreateFixture(&fd);
    if (rb) rb->ApplyMass();
}

void PhysicsSystem::DropJoint(RelativeJoint2D& j) {
    if (!j.joint_) return;
    world_->DestroyJoint(j.joint_);
    j.joint_ = nullptr;
}

void PhysicsSystem::BuildJoint(RelativeJoint2D& j) {
    auto* rb = j.GetComponent<Rigidbody2D>();
    // Leaves joint_ null when there is no live body, so each later Flush tries again.
    if (!rb || !rb->body_) return;
    b2MotorJointDef jd;
    jd.Initialize(ground_, rb->body_);
    // Initialize has filled the definition with the body's present pose relative to the ground. A
    // body at (3, 2) turned 90 degrees gives offsets (3, 2) and 90, which are written back so that
    // the getters report them.
    if (j.autoConfigureOffset_) {
        j.linearOffset_ = {jd.linearOffset.x, jd.linearOffset.y};
        j.angularOffset_ = jd.angularOffset * Mathf::Rad2Deg;
    } else {
        jd.linearOffset = B2(j.linearOffset_);
        jd.angularOffset = j.angularOffset_ * Mathf::Deg2Rad;
    }
    jd.maxForce = j.maxForce_;
    jd.maxTorque = j.maxTorque_;
    jd.correctionFactor = j.correctionFactor_;
    jd.userData.pointer = reinterpret_cast<uintptr_t>(&j);
    j.joint_ = world_->CreateJoint(&jd);
    rb->body_->SetAwake(true);
}

void PhysicsSystem::Flush() {
    // Bodies must be in place before fixtures are built, since BuildFixture measures against the
    // body's pose. If a body's object moves from x = 0 to 5 with a new collider at x = 6, the
    // local offset is 1; measured against the old pose it would be 6 and end up at x = 11.
    SyncBodiesFromTransforms();
    for (size_t i = 0; i < colliders_.size(); ++i)
        if (colliders_[i]->dirty_) BuildFixture(*colliders_[i]);
    for (RelativeJoint2D* j : joints_)
        if (!j->joint_) BuildJoint(*j);
}

void PhysicsSystem::SyncBodiesFromTransforms() {
    for (Rigidbody2D* rb : bodies_) {
        if (!rb->body_) continue;
        const Transform& t = rb->transform();
        const Vector3 pos = t.position();
        const float angle = t.eulerZ();
        // Exact comparison works because the stored pose was itself read from the Transform.
        // Skipping equal poses leaves a resting body asleep.
        if (pos == rb->syncedPosition_ && angle == rb->syncedAngle_) continue;
        rb->body_->SetTransform(B2(pos), angle * Mathf::Deg2Rad);
        rb->body_->SetAwake(true);
        rb->syncedPosition_ = pos;
        rb->syncedAngle_ = angle;
    }
    for (Collider2D* c : colliders_) {
        if (!c->ownBody_) continue;
        const Transform& t = c->transform();
        const Vector3 pos = t.position();
        const float angle = t.eulerZ();
        if (pos == c->syncedPosition_ && angle == c->syncedAngle_) continue;
        c->ownBody_->SetTransform(B2(pos), angle * Mathf::Deg2Rad);
        c->syncedPosition_ = pos;
        c->syncedAngle_ = angle;
    }
}

// MovePosition/MoveRotation become the velocity that reaches the target in this step; frozen axes are held.
void PhysicsSystem::PrepareMoves(float dt) {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        if (!b || b->GetType() == b2_staticBody) continue;
        // Kept so that SyncTransformsFromBodies can undo the velocity that a move target puts in
        // for this one step.
        rb->savedVelocity_ = {b->GetLinearVelocity().x, b->GetLinearVelocity().y};
        rb->savedAngular_ = b->GetAngularVelocity();
        b2Vec2 v = b->GetLinearVelocity();
        if (rb->hasMoveTarget_) {
            const b2Vec2 d = B2(rb->moveTarget_) - b->GetPosition();
            // Box2D caps a step's travel; a longer move is a jump.
            if (d.LengthSquared() > 0.8f * b2_maxTranslationSquared) {
                b->SetTransform(B2(rb->moveTarget_), b->GetAngle());
                v.SetZero();
            } else {
                // A target 1 m away with dt = 0.02 gives 50 m/s, and the body meets contacts on
                // the way instead of appearing at the end.
                v = (1.f / dt) * d;
            }
        }
        if (rb->def_.constraints & RigidbodyConstraints2D::FreezePositionX) v.x = 0;
        if (rb->def_.constraints & RigidbodyConstraints2D::FreezePositionY) v.y = 0;
        b->SetLinearVelocity(v);
        if (rb->hasRotateTarget_)
            b->SetAngularVelocity((rb->rotateTarget_ * Mathf::Deg2Rad - b->GetAngle()) / dt);
        if (rb->hasMoveTarget_ || rb->hasRotateTarget_) b->SetAwake(true);
    }
}

void PhysicsSystem::SyncTransformsFromBodies() {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        if (!b || b->GetType() == b2_staticBody || !b->IsEnabled()) continue;
        const int frozen = rb->def_.constraints;
        b2Vec2 p = b->GetPosition();
        b2Vec2 v = b->GetLinearVelocity();
        bool held = false;
        if (frozen & RigidbodyConstraints2D::FreezePositionX) {
            // Contacts can still push a body along a frozen axis during the step, so that
            // coordinate goes back to the last synced value.
            p.x = rb->syncedPosition_.x;
            v.x = 0;
            held = true;
        }
        if (frozen & RigidbodyConstraints2D::FreezePositionY) {
            p.y = rb->syncedPosition_.y;
            v.y = 0;
            held = true;
        }
        if (held) {
            b->SetTransform(p, b->GetAngle());
            b->SetLinearVelocity(v);
        }
        // Without this a body moved by MovePosition would fly on at the speed made up for the
        // move. Targets last one step and are cleared below.
        if (rb->hasMoveTarget_) b->SetLinearVelocity(B2(rb->savedVelocity_));
        if (rb->hasRotateTarget_) b->SetAngularVelocity(rb->savedAngular_);
        rb->hasMoveTarget_ = rb->hasRotateTarget_ = false;
        Transform& t = rb->transform();
        t.setPosition({p.x, p.y, t.position().z});
        t.setEulerZ(b->GetAngle() * Mathf::Rad2Deg);
        // Read back from the Transform rather than copied from the body, so rounding or another
        // form of the angle does not look like an outside move next time.
        rb->syncedPosition_ = t.position();
        rb->syncedAngle_ = t.eulerZ();
    }
}

void PhysicsSystem::FixedStep(float dt) {
    // PrepareMoves divides by dt, so a zero step must not get there.
    if (dt <= 0) return;
    Flush();
    PrepareMoves(dt);
    sweepStarts_.clear();
    // Starts are taken after PrepareMoves, so a long MovePosition jump is already behind the body
    // and is not swept as a path.
    for (Rigidbody2D* rb : bodies_)
        if (b2Body* b = rb->body_; b && b->GetType() == b2_dynamicBody && b->IsEnabled() && b->IsAwake())
            sweepStarts_.push_back({b, b->GetPosition(), b->IsBullet()});
    stepping_ = true;
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    stepping_ = false;
    // Comes before the sweep because it puts frozen axes back, which changes where a body's path
    // ends.
    SyncTransformsFromBodies();
    SweepFastBodies();
    // Runs last, when the world is no longer stepping and Transforms hold the new poses.
    Dispatch();
}

}  // namespace engine
