// Contacts: recorded by the Box2D listener during the step, completed by the trigger sweep of fast bodies,
// then delivered to the components of both objects once the world is unlocked.

#include <box2d/b2_distance.h>

#include <algorithm>
#include <functional>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {
using Kind = PhysicsSystem::Event::Kind;
using PairKey = std::pair<const b2Fixture*, const b2Fixture*>;

PairKey KeyOf(const b2Fixture* a, const b2Fixture* b) {
    return a < b ? PairKey{a, b} : PairKey{b, a};
}
struct PairHash {
    size_t operator()(const PairKey& k) const {
        const size_t h = std::hash<const void*>()(k.first);
        return h ^ (std::hash<const void*>()(k.second) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
    }
};

Vector2 V(b2Vec2 v) {
    return {v.x, v.y};
}

// Fixtures touching f by Box2D's current contacts (one walk of the body's contact list).
void TouchingOthers(const b2Fixture* f, std::vector<const b2Fixture*>& out) {
    out.clear();
    for (const b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next) {
        const b2Contact* c = e->contact;
        if (!c->IsTouching()) continue;
        if (c->GetFixtureA() == f) out.push_back(c->GetFixtureB());
        if (c->GetFixtureB() == f) out.push_back(c->GetFixtureA());
    }
}

// Half the smallest extent of a body's shapes: below a quarter of it per step nothing can be skipped.
float SmallestExtent(const b2Body* body) {
    float smallest = 1e9f;
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, b2Transform(b2Vec2_zero, b2Rot(0)), 0);
        const b2Vec2 e = box.GetExtents();
        smallest = std::min({smallest, e.x, e.y});
    }
    return smallest;
}

class Gather final : public b2QueryCallback {
  public:
    explicit Gather(std::vector<b2Fixture*>& out) : out_(out) {}
    bool ReportFixture(b2Fixture* f) override {
        out_.push_back(f);
        return true;
    }

  private:
    std::vector<b2Fixture*>& out_;
};

bool Valid(const PhysicsSystem::Event& e) {
    return e.a && e.b && e.a->isActiveAndEnabled() && e.b->isActiveAndEnabled() &&
           e.a->generation() == e.genA && e.b->generation() == e.genB;
}
}  // namespace

// Records only; the world stays untouched until the step is over.
class PhysicsSystem::Listener final : public b2ContactListener {
  public:
    explicit Listener(PhysicsSystem& sys) : sys_(sys) {}

    void BeginContact(b2Contact* contact) override {
        Event e;
        if (!Fill(contact, e)) return;
        const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
        e.kind = trigger ? Kind::TriggerEnter : Kind::CollisionEnter;
        if (!trigger) {
            b2WorldManifold wm;
            contact->GetWorldManifold(&wm);
            const int n = contact->GetManifold()->pointCount;
            e.normal = V(wm.normal);
            for (int i = 0; i < n; ++i) {
                e.points.push_back(V(wm.points[i]));
                e.separations.push_back(wm.separations[i]);
            }
            const b2Body* ba = contact->GetFixtureA()->GetBody();
            const b2Body* bb = contact->GetFixtureB()->GetBody();
            const b2Vec2 at = n > 0 ? wm.points[0] : ba->GetWorldCenter();
            e.velocityA = V(ba->GetLinearVelocityFromWorldPoint(at));
            e.velocityB = V(bb->GetLinearVelocityFromWorldPoint(at));
        }
        sys_.Record(std::move(e));
    }

    void EndContact(b2Contact* contact) override {
        if (!(contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor())) return;
        Event e;
        if (!Fill(contact, e)) return;
        e.kind = Kind::TriggerExit;
        sys_.Record(std::move(e));
    }

  private:
    // Contacts ended by a fixture or body removed from game code (outside the step) are not exits.
    bool Fill(b2Contact* contact, Event& e) {
        if (!sys_.stepping()) return false;
        Collider2D* a = ColliderOf(contact->GetFixtureA());
        Collider2D* b = ColliderOf(contact->GetFixtureB());
        if (!a || !b) return false;
        e.a = a;
        e.b = b;
        e.genA = a->generation();
        e.genB = b->generation();
        e.fa = contact->GetFixtureA();
        e.fb = contact->GetFixtureB();
        return true;
    }
    PhysicsSystem& sys_;
};

void PhysicsSystem::InstallListener() {
    listener_ = std::make_unique<Listener>(*this);
    world_->SetContactListener(listener_.get());
}

void PhysicsSystem::SweepFastBodies() {
    // Only bodies that moved far enough to skip a shape need the cast.
    std::erase_if(sweepStarts_, [](const SweepStart& start) {
        const b2Vec2 move = start.body->GetPosition() - start.position;
        const float reach = 0.25f * SmallestExtent(start.body);
        return move.LengthSquared() == 0 || (!start.bullet && move.LengthSquared() <= reach * reach);
    });
    if (sweepStarts_.empty()) return;
    std::unordered_set<PairKey, PairHash> crossed;
    std::vector<b2Fixture*> near;
    std::vector<const b2Fixture*> touching;
    for (const SweepStart& start : sweepStarts_) {
        b2Body* body = start.body;
        const b2Vec2 move = body->GetPosition() - start.position;
        const b2Rot rot(body->GetAngle());
        const b2Transform from(start.position, rot);
        const b2Transform to(body->GetPosition(), rot);
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            b2AABB a, b;
            f->GetShape()->ComputeAABB(&a, from, 0);
            f->GetShape()->ComputeAABB(&b, to, 0);
            a.Combine(b);
            near.clear();
            Gather gather(near);
            world_->QueryAABB(&gather, a);
            TouchingOthers(f, touching);
            for (b2Fixture* g : near) {
                if (g->GetBody() == body || !(f->IsSensor() || g->IsSensor())) continue;
                if (!ColliderOf(f) || !ColliderOf(g)) continue;
                // Box2D tests trigger overlap on the poses at the start of its step, so a touching
                // contact means "inside where this path begins"; it reports the end pose next step.
                if (std::find(touching.begin(), touching.end(), g) != touching.end()) continue;
                if (crossed.count(KeyOf(f, g))) continue;
                b2ShapeCastInput in;
                in.proxyA.Set(g->GetShape(), 0);
                in.transformA = g->GetBody()->GetTransform();
                in.proxyB.Set(f->GetShape(), 0);
                in.transformB = from;
                in.translationB = move;
                b2ShapeCastOutput hit;
                if (!b2ShapeCast(&hit, &in)) continue;
                if (b2TestOverlap(g->GetShape(), 0, f->GetShape(), 0, in.transformA, to)) continue;
                // Crossed between two steps: entered at hit.lambda, left where the reverse cast meets it.
                in.transformB = to;
                in.translationB = -move;
                b2ShapeCastOutput back;
                const float leave = b2ShapeCast(&back, &in) ? 1 - back.lambda : hit.lambda;
                crossed.insert(KeyOf(f, g));
                Event enter;
                enter.kind = Kind::TriggerEnter;
                enter.a = ColliderOf(f);
                enter.b = ColliderOf(g);
                enter.genA = enter.a->generation();
                enter.genB = enter.b->generation();
                enter.fa = f;
                enter.fb = g;
                enter.order = hit.lambda;
                Event exit = enter;
                exit.kind = Kind::TriggerExit;
                exit.order = std::max(leave, hit.lambda);
                events_.push_back(std::move(enter));
                events_.push_back(std::move(exit));
            }
        }
    }
    if (crossed.empty()) return;
    std::stable_sort(events_.begin(), events_.end(),
                     [](const Event& x, const Event& y) { return x.order < y.order; });
}

namespace {
// Components of the collider's object, and of the body's object when the body sits on a parent.
std::vector<Ref<Component>> Receivers(Collider2D& self) {
    std::vector<Ref<Component>> out;
    for (Component* c : self.gameObject().GetComponents<Component>()) out.emplace_back(c);
    if (Rigidbody2D* rb = self.attachedRigidbody(); rb && &rb->gameObject() != &self.gameObject())
        for (Component* c : rb->gameObject().GetComponents<Component>()) out.emplace_back(c);
    return out;
}

void Deliver(const PhysicsSystem::Event& e, bool toA) {
    if (!Valid(e)) return;  // the other side's handlers may have switched a collider off
    Collider2D& self = toA ? *e.a : *e.b;
    Collider2D& other = toA ? *e.b : *e.a;
    Collision2D collision;
    if (e.kind == Kind::CollisionEnter) {
        collision.collider = &other;
        collision.otherCollider = &self;
        collision.gameObject = &other.gameObject();
        collision.rigidbody = other.attachedRigidbody();
        collision.relativeVelocity = toA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
        const Vector2 normal = toA ? -e.normal : e.normal;  // toward the receiver
        for (size_t i = 0; i < e.points.size(); ++i)
            collision.contacts.push_back({e.points[i], normal, e.separations[i]});
    }
    for (const Ref<Component>& r : Receivers(self)) {
        if (!Valid(e)) return;
        Component* c = r.get();
        if (!c) continue;
        switch (e.kind) {
            case Kind::TriggerEnter:
                c->OnTriggerEnter2D(other);
                break;
            case Kind::TriggerExit:
                c->OnTriggerExit2D(other);
                break;
            case Kind::CollisionEnter:
                c->OnCollisionEnter2D(collision);
                break;
        }
    }
}
}  // namespace

void PhysicsSystem::Dispatch() {
    std::vector<Event> events;
    events.swap(events_);
    for (const Event& e : events) {
        Deliver(e, true);  // skipped when a collider was destroyed, disabled or rebuilt since the step
        Deliver(e, false);
    }
}

}  // namespace engine
