/*
 * Drives the physics system in fixed 0.02 s frames and checks which contact callbacks reach which
 * components, and with what data. Tests that count events give their objects a Recorder, which
 * appends lines to a log owned by the test; they then step and count exact lines. Small local
 * components act from inside a handler, where they disable, destroy, turn solid or add systems,
 * and the checks after the step show what the rest of the dispatch still delivered. Expected
 * counts follow from start position, speed and summed radii, so changing one of these means
 * recomputing the others.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using ContactTest = testing_support::EngineTest;
constexpr float kStep = 0.02f;  // one fixed step per frame

// The ball touches the cell while their centres are less than 0.4 + 0.5 = 0.9 apart, so the run
// from x = -2 to x = 2 holds one entry near -0.9 and one exit near 0.9. The ball's lines count
// double because two recorders on it write to the same log.
TEST_F(ContactTest, TriggerEnterFiresOncePerEntryForBothObjectsAfterTheStep) {
    std::vector<std::string> log;
    GameObject& ball = Make("ball", {-2, 0}, &log);
    Rigidbody2D& rb = Ball(ball, 0.4f);
    ball.AddComponent<Recorder>().log = &log;  // a second component on the same object hears it too
    GameObject& cell = Make("cell", {0, 0}, &log);
    Cell(cell, 0.5f);

    rb.setVelocity({2, 0});
    Step(100, kStep);  // 4 m: through the cell and out the other side
    EXPECT_EQ(Count(log, "ball enter cell"), 2);
    EXPECT_EQ(Count(log, "cell enter ball"), 1);
    EXPECT_EQ(Count(log, "ball exit cell"), 2);
    EXPECT_EQ(Count(log, "cell exit ball"), 1);
    // The flag latches in every recorded callback, so false here means that none of this
    // recorder's handlers ran while Box2D had its world locked. Handlers depend on that to change
    // bodies and colliders directly.
    EXPECT_FALSE(ball.GetComponent<Recorder>()->worldWasLocked);

    // Coming back is a new entry.
    log.clear();
    rb.setVelocity({-2, 0});
    Step(100, kStep);
    EXPECT_EQ(Count(log, "cell enter ball"), 1);
    EXPECT_EQ(Count(log, "cell exit ball"), 1);
}

// The probe reads both positions inside the handler, because a comparison after the step would
// also pass if the transform were written only after dispatch. At 0.1 units a step the ball goes
// from -1 to 1, crossing the 0.7 touch distance once.
TEST_F(ContactTest, HandlersSeeTheBodyPoseAlreadyWrittenToTheTransform) {
    struct Probe final : Component {
        Vector2 seenTransform, seenBody;
        int calls = 0;
        void OnTriggerEnter2D(Collider2D&) override {
            ++calls;
            seenTransform = transform().position();
            seenBody = GetComponent<Rigidbody2D>()->position();
        }
    };
    GameObject& ball = CreateGameObject("ball");
    ball.transform().setPosition({-1, 0});
    Rigidbody2D& rb = Ball(ball, 0.4f);
    auto& probe = ball.AddComponent<Probe>();
    GameObject& cell = CreateGameObject("cell");
    Cell(cell, 0.3f);
    rb.setVelocity({5, 0});
    Step(20, kStep);
    ASSERT_EQ(probe.calls, 1);
    EXPECT_EQ(probe.seenTransform, probe.seenBody);
}

// The ball rests inside the cell for the whole test, so each event comes from switching the sensor
// and not from movement. Enabling it again counts as a new entry even though nothing has moved.
TEST_F(ContactTest, DisabledColliderStopsActingAndComesBackWhenEnabled) {
    std::vector<std::string> log;
    GameObject& ball = Make("ball", {0, 0}, &log);
    Ball(ball, 0.4f);
    GameObject& cell = Make("cell", {0, 0}, &log);
    auto& sensor = Cell(cell, 0.5f);
    Step(1, kStep);
    ASSERT_EQ(Count(log, "ball enter cell"), 1);

    sensor.setEnabled(false);
    log.clear();
    Step(5, kStep);
    EXPECT_TRUE(log.empty()) << "switching off reports no exit and no new contact";
    // The point 0.45 above the centre lies outside the ball's radius of 0.4 but inside the cell's
    // 0.5, so only the cell could be found there.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0.45f}), nullptr)
        << "the ball is 0.4 wide, the cell no longer there";
    EXPECT_FALSE(sensor.OverlapPoint({0, 0}));

    sensor.setEnabled(true);
    Step(1, kStep);
    EXPECT_EQ(Count(log, "ball enter cell"), 1);
    EXPECT_TRUE(sensor.OverlapPoint({0, 0.45f}));
}

TEST_F(ContactTest, ColliderSwitchedOffByAHandlerGetsNoFurtherEventsOfThatStep) {
    struct Switcher final : Component {
        void OnTriggerEnter2D(Collider2D& other) override { other.setEnabled(false); }
    };
    std::vector<std::string> log;
    GameObject& ball = Make("ball", {0, 0}, &log);
    Ball(ball, 0.4f);
    // Components on one object are called in the order they were added: the recorder from Make
    // logs the entry first, then this one disables the cell's collider. The cell's own callback is
    // still due at that moment and must be dropped, which gives the counts 1 and 0.
    ball.AddComponent<Switcher>();  // runs before the cell's recorder hears of the ball
    GameObject& cell = Make("cell", {0, 0}, &log);
    Cell(cell, 0.5f);
    Step(1, kStep);
    EXPECT_EQ(Count(log, "ball enter cell"), 1);
    EXPECT_EQ(Count(log, "cell enter ball"), 0);
}

TEST_F(ContactTest, TurningATriggerSolidMidFlightDropsItsPendingEntries) {
    // The shot ball becomes solid when it reaches its cell; later cells on the same path are not entered.
    struct Lander final : Component {
        void OnTriggerEnter2D(Collider2D&) override {
            GetComponent<CircleCollider2D>()->setIsTrigger(false);
            GetComponent<Rigidbody2D>()->setVelocity({});
        }
    };
    std::vector<std::string> log;
    GameObject& ball = Make("ball", {0, 0}, &log);
    Rigidbody2D& rb = Ball(ball, 0.4f, true);
    ball.AddComponent<Lander>();
    // 60 units/s is 1.2 per step, so the second step sweeps from y = 1.2 to 2.4. With summed radii
    // 0.7 and a side offset of 0.6, contact begins about 0.36 below a cell's centre: near at 1.24,
    // far at 1.64. Both entries belong to the same step, so the second is already pending when the
    // first handler runs.
    rb.setVelocity({0, 60});
    Cell(Make("near", {0.6f, 1.6f}, &log), 0.3f, false);
    Cell(Make("far", {-0.6f, 2.0f}, &log), 0.3f, false);
    Step(3, kStep);
    EXPECT_EQ(Count(log, "ball enter near"), 1);
    EXPECT_EQ(Count(log, "ball enter far"), 0);
}

// The ball's centre has to fall from 2 to 1, where its radius of 0.5 meets the floor's top at 0.5.
// That takes 0.2 s or 10 steps, well inside the 30 that run.
TEST_F(ContactTest, CollisionEnterCarriesTheOtherSideVelocityAndPoints) {
    std::vector<std::string> log;
    GameObject& ball = Make("ball", {0, 2}, &log);
    Rigidbody2D& rb = Ball(ball, 0.5f);
    GameObject& floor = Make("floor", {0, 0}, &log);
    floor.AddComponent<BoxCollider2D>().setSize({10, 1});
    rb.setVelocity({0, -5});
    Step(30, kStep);
    ASSERT_EQ(Count(log, "ball hit floor"), 1);
    ASSERT_EQ(Count(log, "floor hit ball"), 1);
    const Collision2D& seen = ball.GetComponent<Recorder>()->last;
    EXPECT_EQ(seen.gameObject, &floor);
    EXPECT_EQ(seen.rigidbody, nullptr);
    // Relative velocity is the other side's minus the receiver's own: 0 - (-5) = 5 for the ball.
    EXPECT_NEAR(seen.relativeVelocity.y, 5, 0.5f) << "the floor comes up at the ball";
    ASSERT_GE(seen.contactCount(), 1);
    EXPECT_NEAR(seen.contacts[0].point.y, 0.5f, 0.05f);
    EXPECT_NEAR(seen.contacts[0].normal.y, 1, 1e-4f) << "normal points toward the receiver";
    const Collision2D& floorSaw = floor.GetComponent<Recorder>()->last;
    // The floor has no Rigidbody2D, so the ball saw null above, while the floor is handed the
    // ball's body. The normal flips sign with the receiver in the same way.
    EXPECT_EQ(floorSaw.rigidbody, &rb);
    EXPECT_NEAR(floorSaw.contacts[0].normal.y, -1, 1e-4f);
}

TEST_F(ContactTest, DestroyingAnObjectMidContactIsSafe) {
    struct Killer final : Component {
        void OnTriggerEnter2D(Collider2D& other) override { Destroy(other.gameObject()); }
    };
    std::vector<std::string> log;
    GameObject& ball = Make("ball", {0, 0}, &log);
    Ball(ball, 0.4f);
    GameObject& cell = Make("cell", {0, 0}, &log);
    Cell(cell, 0.5f);
    cell.AddComponent<Killer>();
    Step(1, kStep);  // the ball is gone at the end of this frame, inside the sensor
    EXPECT_EQ(Count(log, "cell enter ball"), 1);
    log.clear();
    Step(3, kStep);
    // No exit is reported for the destroyed ball, neither at its removal nor in the later steps.
    EXPECT_TRUE(log.empty());

    // And the other way round: the sensor goes while a ball sits in it and another flies through.
    GameObject& second = Make("second", {-2, 0}, &log);
    // At 1 unit per step the first frame ends at x = -1, still 0.1 short of the 0.9 touch
    // distance. The cell is gone after that frame, so the remaining steps cross empty space.
    Ball(second, 0.4f).setVelocity({50, 0});
    Destroy(cell);
    Step(5, kStep);
    EXPECT_EQ(Count(log, "second enter cell"), 0);
}

TEST_F(ContactTest, HandlerMayBringInANewEngineSystem) {
    // A landing ball typically starts the first tween of the level: a system added during dispatch.
    struct Extra final : EngineSystem {
        int steps = 0;
        void FixedStep(float) override { ++steps; }
    };
    struct Starter final : Component {
        void OnTriggerEnter2D(Collider2D&) override {
            // These additions happen while the FixedStep pass is still running, so that pass has
            // to cope with systems joining it. The entry fires in the first of the three steps,
            // and a count of 3 is reached only if the new system also runs in that one.
            for (int i = 0; i < 8; ++i) App::Current()->AddSystem<Extra>();
        }
    };
    GameObject& ball = CreateGameObject("ball");
    Ball(ball, 0.4f);
    ball.AddComponent<Starter>();
    Cell(CreateGameObject("cell"), 0.5f);
    Step(3, kStep);
    ASSERT_NE(app().GetSystem<Extra>(), nullptr);
    EXPECT_EQ(app().GetSystem<Extra>()->steps, 3) << "a system added during a pass joins that pass";
}

TEST_F(ContactTest, ChildColliderRidesOnTheParentBodyAndBothObjectsHearIt) {
    std::vector<std::string> log;
    GameObject& ball = Make("ball", {0, -2}, &log);
    Rigidbody2D& rb = ball.AddComponent<Rigidbody2D>();
    rb.setGravityScale(0);
    GameObject& hitbox = CreateGameObject("hitbox", &ball.transform());
    // The child has no body of its own and starts at world y = -1. One second at 2 units/s carries
    // it to y = 1, the cell's centre, if it follows the parent's body.
    hitbox.transform().setLocalPosition({0, 1});
    hitbox.AddComponent<Recorder>().log = &log;
    auto& box = hitbox.AddComponent<BoxCollider2D>();
    box.setSize({0.2f, 0.2f});
    box.setIsTrigger(true);
    Cell(Make("cell", {0, 1}, &log), 0.3f);
    rb.setVelocity({0, 2});
    Step(50, kStep);
    EXPECT_EQ(box.attachedRigidbody(), &rb);
    EXPECT_EQ(Count(log, "hitbox enter cell"), 1);
    EXPECT_EQ(Count(log, "ball enter cell"), 1) << "the body's object hears its child's contacts";
    EXPECT_EQ(Count(log, "cell enter hitbox"), 1);
    EXPECT_NEAR(hitbox.transform().position().y, 1, 1e-3f);
}

TEST_F(ContactTest, LoadingAnotherSceneLeavesNoBodiesBehind) {
    SceneManager::Register("Board", [](Scene&) {
        // The null log keeps the recorders silent, since this scene is only used for counting
        // bodies and joints.
        std::vector<std::string>* none = nullptr;
        GameObject& ball = Make("ball", {0, 0}, none);
        Ball(ball, 0.4f);
        ball.AddComponent<RelativeJoint2D>();
        Cell(Make("cell", {0, 0}, none), 0.5f);
    });
    SceneManager::Register("Empty", [](Scene&) {});
    app().world().LoadSceneNow("Board");
    Step(2, kStep);
    // The reference is taken once and read again after the scene change, so the b2World itself
    // must outlive the scene. Only the ground body may remain in it.
    b2World& world = PhysicsSystem::Get().world();
    EXPECT_EQ(world.GetBodyCount(), 3);  // ground, ball, cell
    EXPECT_EQ(world.GetJointCount(), 1);
    SceneManager::LoadScene("Empty");
    Step(2, kStep);
    EXPECT_EQ(world.GetBodyCount(), 1);
    EXPECT_EQ(world.GetJointCount(), 0);
}

}  // namespace
}  // namespace physics_test
