/*
 * Supplies the scene builders and the callback recorder that the physics tests share. Make creates
 * a named object with a Recorder, and Ball and Cell add the collider, with a body only for the
 * ball. During a step each callback becomes one text line in the log the test passed in, and Count
 * then looks for exact lines. Object names are the only identity in those lines, so they should
 * differ within a test.
 */
#pragma once
// Small scene pieces for the physics tests: a recorder of contact callbacks and object builders.

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RelativeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "support/Harness.h"

namespace physics_test {

using namespace engine;

// Writes "<self> enter|exit|hit <other>" for each callback into a shared log.
class Recorder final : public Component {
  public:
    // Borrowed from the test, which must keep it alive while callbacks can arrive. With null
    // nothing is written, but the other two fields are still updated.
    std::vector<std::string>* log = nullptr;
    bool worldWasLocked = false;
    void OnTriggerEnter2D(Collider2D& other) override { Note("enter", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("exit", other); }
    void OnCollisionEnter2D(Collision2D& c) override {
        last = c;
        Note("hit", *c.collider);
    }
    Collision2D last;

  private:
    void Note(const char* what, Collider2D& other) {
        worldWasLocked = worldWasLocked || PhysicsSystem::Get().world().IsLocked();
        if (log) log->push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
    }
};

// The recorder goes on first, so it hears an event before components the test adds later.
inline GameObject& Make(const std::string& name, Vector2 at, std::vector<std::string>* log = nullptr) {
    GameObject& go = CreateGameObject(name);
    go.transform().setPosition(at);
    go.AddComponent<Recorder>().log = log;
    return go;
}

// A dynamic ball without gravity, optionally a trigger.
inline Rigidbody2D& Ball(GameObject& go, float radius, bool trigger = false) {
    auto& rb = go.AddComponent<Rigidbody2D>();
    rb.setGravityScale(0);
    auto& c = go.AddComponent<CircleCollider2D>();
    c.setRadius(radius);
    // A ball that is itself a trigger gets trigger callbacks from solid cells too.
    c.setIsTrigger(trigger);
    return rb;
}

// Without a Rigidbody2D the cell stays where it was placed.
inline CircleCollider2D& Cell(GameObject& go, float radius, bool trigger = true) {
    auto& c = go.AddComponent<CircleCollider2D>();
    c.setRadius(radius);
    c.setIsTrigger(trigger);
    return c;
}

inline int Count(const std::vector<std::string>& log, const std::string& line) {
    int n = 0;
    for (auto& l : log) n += l == line;
    return n;
}

}  // namespace physics_test
