#pragma once
// PhysicsSystem: the Box2D world of the loaded scene, stepped once per fixed step. Engine-internal: game
// code uses Rigidbody2D, the colliders, RelativeJoint2D and Physics2D.
//
// One fixed step: pending fixtures/joints are built, Transforms moved by game code move their bodies, the
// world steps, body poses go back to the Transforms, fast bodies are swept against triggers, then the
// contacts buffered during the step are dispatched. Box2D callbacks only record; the world is never
// changed inside one.
//
// Swept triggers: Box2D gives sensors no continuous collision, so a ball flying 1.2 m per step can jump
// over a cell trigger. After the step every dynamic body that moved more than a quarter of its smallest
// shape (or every step when flagged bullet) is cast from its old to its new position against the trigger
// fixtures near its path; a trigger crossed but not touched at either end reports Enter then Exit, and the
// crossings of the step are dispatched in the order met along the path. Box2D itself tests trigger overlap
// on the poses at the start of its step, so a trigger still touched at the end of a path is reported by
// Box2D one step later, after the crossings before it.

#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics2D.h"

namespace engine {

class Collider2D;
class RelativeJoint2D;
class Rigidbody2D;

class PhysicsSystem final : public EngineSystem {
  public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    // The current App's physics system, added on first use. Requires a live App.
    static PhysicsSystem& Get();
    // The current App's physics system if one was added, else nullptr (for teardown paths).
    static PhysicsSystem* Find();

    void FixedStep(float dt) override;
    // Builds pending fixtures and joints and moves bodies to Transforms moved by game code. Called before
    // each step and before each query.
    void Flush();

    b2World& world() { return *world_; }
    b2Body* ground() { return ground_; }

    void Register(Collider2D& c);
    void Unregister(Collider2D& c);
    void Register(Rigidbody2D& rb);
    void Unregister(Rigidbody2D& rb);
    void Register(RelativeJoint2D& j);
    void Unregister(RelativeJoint2D& j);

    // Removes a collider's fixture (and its own static body); safe outside a step only.
    void DropFixture(Collider2D& c);
    // Makes the body for an enabled Rigidbody2D; colliders under it rebuild onto it.
    void CreateBody(Rigidbody2D& rb);
    void DestroyBody(Rigidbody2D& rb);
    void DropJoint(RelativeJoint2D& j);

    // Collider of a fixture (fixture user data).
    static Collider2D* ColliderOf(const b2Fixture* f);

    struct Event {
        enum class Kind { TriggerEnter, TriggerExit, CollisionEnter } kind;
        Ref<Collider2D> a, b;
        uint32_t genA = 0, genB = 0;
        const b2Fixture* fa = nullptr;  // identity during the sweep only; never dereferenced later
        const b2Fixture* fb = nullptr;
        float order = 0;               // position along a swept path (0..1); 0 for plain contacts
        Vector2 normal;                // a -> b
        Vector2 velocityA, velocityB;  // at the first contact point
        std::vector<Vector2> points;
        std::vector<float> separations;
    };
    // Called by the contact listener during the step.
    void Record(Event e) { events_.push_back(std::move(e)); }
    bool stepping() const { return stepping_; }

  private:
    class Listener;
    class Goodbye;
    void InstallListener();
    void BuildFixture(Collider2D& c);
    void BuildJoint(RelativeJoint2D& j);
    void SyncBodiesFromTransforms();
    void PrepareMoves(float dt);
    void SyncTransformsFromBodies();
    void SweepFastBodies();
    void Dispatch();

    struct SweepStart {
        b2Body* body;
        b2Vec2 position;
        bool bullet;
    };

    std::unique_ptr<b2World> world_;
    std::unique_ptr<b2ContactListener> listener_;
    std::unique_ptr<b2DestructionListener> goodbye_;
    b2Body* ground_ = nullptr;
    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<RelativeJoint2D*> joints_;
    std::vector<Event> events_;
    std::vector<SweepStart> sweepStarts_;
    bool stepping_ = false;
};

}  // namespace engine
