/*
 * Checks how a Rigidbody2D, its colliders and a RelativeJoint2D behave when the world is stepped
 * at a fixed rate. Each test builds objects, sets values, steps, and compares positions or
 * velocities with figures worked out by hand. Many also check that the transform and the body
 * agree, whichever of the two was changed. Some changes show at once and others only after the
 * next step, so the place of each Step call matters.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using BodyTest = testing_support::EngineTest;
// 50 steps make one second, so a speed in metres per second equals the distance expected after
// Step(50, kStep).
constexpr float kStep = 0.02f;

TEST_F(BodyTest, GravityScaleMultipliesTheFall) {
    // Free fall over 1 s of 0.02 s steps with semi-implicit Euler: v = g*s*t exactly.
    for (float scale : {0.f, 1.f, 4.f}) {
        SCOPED_TRACE(scale);
        GameObject& go = CreateGameObject("ball");
        auto& rb = go.AddComponent<Rigidbody2D>();
        go.AddComponent<CircleCollider2D>();
        rb.setGravityScale(scale);
        Step(50, kStep);
        // For scale 4 this is 9.81 * 4 * 0.02 * 50, or 39.24 m/s downwards.
        EXPECT_NEAR(rb.velocity().y, -9.81f * scale, 1e-3f);
        EXPECT_EQ(go.transform().position().y, rb.position().y);
        Destroy(go);
        // Lets the removal go through before the next scale puts a new ball in the same place.
        Step(1, kStep);
    }
}

TEST_F(BodyTest, ValuesSetBeforeTheBodyExistsApplyWhenItWakes) {
    GameObject& go = CreateGameObject("queued");
    // Switched off before the components are added, so the values below are set while there is no
    // body to take them.
    go.SetActive(false);
    auto& rb = go.AddComponent<Rigidbody2D>();
    go.AddComponent<CircleCollider2D>().setIsTrigger(true);
    rb.setGravityScale(0);
    rb.setVelocity({2, 0});
    rb.setBullet(true);
    // An inactive object must not move in spite of its velocity, so x is still 0 when it wakes.
    Step(5, kStep);
    EXPECT_EQ(go.transform().position().x, 0);
    go.SetActive(true);
    Step(50, kStep);
    // 2 m/s for 1 s. The exact 0 for y shows that the gravity scale set earlier was applied as
    // well.
    EXPECT_NEAR(go.transform().position().x, 2, 1e-3f);
    EXPECT_EQ(go.transform().position().y, 0);
    EXPECT_TRUE(rb.bullet());
}

TEST_F(BodyTest, KinematicBodyMovesByItsVelocityAndIgnoresGravity) {
    GameObject& go = CreateGameObject("mover");
    auto& rb = go.AddComponent<Rigidbody2D>();
    rb.setBodyType(RigidbodyType2D::Kinematic);
    rb.setVelocity({3, -1});
    Step(50, kStep);  // 1 s
    EXPECT_NEAR(go.transform().position().x, 3, 1e-3f);
    EXPECT_NEAR(go.transform().position().y, -1, 1e-3f);
    EXPECT_TRUE(rb.isKinematic());
}

TEST_F(BodyTest, TransformMovedByGameCodeMovesTheBodyBeforeTheNextStep) {
    GameObject& parent = CreateGameObject("catapult");
    GameObject& go = CreateGameObject("ball", &parent.transform());
    auto& rb = go.AddComponent<Rigidbody2D>();
    rb.setGravityScale(0);
    go.AddComponent<CircleCollider2D>().setRadius(0.4f);
    Step(1, kStep);
    // Only the parent is moved, yet the child's world position changes, and the body has to follow
    // that.
    parent.transform().setPosition({5, 7});  // the ball rides on its parent
    Step(1, kStep);
    EXPECT_NEAR(rb.position().x, 5, 1e-5f);
    EXPECT_NEAR(rb.position().y, 7, 1e-5f);
    // The collider is found at the new place too, so the physics shapes moved and not just the
    // reported position.
    EXPECT_EQ(Physics2D::OverlapPoint({5, 7}), go.GetComponent<Collider2D>());
    // The other direction needs no step: setting the body's position or rotation shows in the
    // transform at once.
    rb.setPosition({-1, 2});
    EXPECT_EQ(go.transform().position().x, -1);
    rb.setRotation(30);
    EXPECT_NEAR(go.transform().eulerZ(), 30, 1e-4f);
}

TEST_F(BodyTest, ImpulseChangesVelocityByImpulseOverMass) {
    GameObject& go = CreateGameObject("ball");
    auto& rb = go.AddComponent<Rigidbody2D>();
    go.AddComponent<CircleCollider2D>();
    rb.setGravityScale(0);
    rb.setMass(2);
    Step(1, kStep);
    // An impulse acts at once, with no step in between: 4 / 2 kg adds 2 m/s.
    rb.AddForce({4, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb.velocity().x, 2, 1e-5f);
    rb.AddForce({100, 0});  // 100 N for one 0.02 s step on 2 kg: +1 m/s
    Step(1, kStep);
    EXPECT_NEAR(rb.velocity().x, 3, 1e-4f);
}

TEST_F(BodyTest, FrozenAxesHoldAndMovePositionArrivesInOneStep) {
    GameObject& go = CreateGameObject("ball");
    auto& rb = go.AddComponent<Rigidbody2D>();
    go.AddComponent<CircleCollider2D>();
    // Gravity is still on, so y staying at exactly 0 comes from the frozen axis alone.
    rb.setConstraints(RigidbodyConstraints2D::FreezePositionY | RigidbodyConstraints2D::FreezeRotation);
    rb.setVelocity({1, 0});
    Step(50, kStep);
    EXPECT_EQ(rb.position().y, 0);
    EXPECT_NEAR(rb.position().x, 1, 1e-3f);

    GameObject& k = CreateGameObject("kinematic");
    auto& kb = k.AddComponent<Rigidbody2D>();
    kb.setIsKinematic(true);
    // The second move covers about 34 m in 0.02 s, or some 1,700 m/s, and still has to land on its
    // target.
    for (Vector2 target : {Vector2{1, 1.5f}, Vector2{20, 30}}) {  // a long move is beyond one step's reach
        SCOPED_TRACE(target.x);
        kb.MovePosition(target);
        Step(1, kStep);
        EXPECT_NEAR(k.transform().position().x, target.x, 1e-4f);
        EXPECT_NEAR(k.transform().position().y, target.y, 1e-4f);
        EXPECT_EQ(kb.velocity(), Vector2{}) << "the move leaves no velocity behind";
    }
}

// A field ball: gravity 1, mass 1, joint with maximum force 500, torque 1000, correction 1.
RelativeJoint2D& FieldBall(GameObject& go) {
    auto& rb = go.AddComponent<Rigidbody2D>();
    rb.setGravityScale(1);
    rb.setMass(1);
    go.AddComponent<CircleCollider2D>().setRadius(0.5f);
    auto& j = go.AddComponent<RelativeJoint2D>();
    j.setMaxForce(500);
    j.setMaxTorque(1000);
    j.setCorrectionFactor(1);
    // The joint belongs to go, so the reference is good only while that object lives.
    return j;
}

TEST_F(BodyTest, RelativeJointHoldsItsBodyAndPullsItBackToTheAnchor) {
    GameObject& go = CreateGameObject("ball");
    go.transform().setPosition({2, 3});
    auto& joint = FieldBall(go);
    Step(50, kStep);
    EXPECT_TRUE(joint.isActive());
    EXPECT_NEAR(go.transform().position().x, 2, 1e-2f);
    EXPECT_NEAR(go.transform().position().y, 3, 1e-2f) << "held against gravity";
    // The offset was never set by the test: the joint took it from where the ball stood, x = 2.
    EXPECT_NEAR(joint.linearOffset().x, 2, 1e-6f);

    // Moves the ball but not the joint's target, which stays at (2, 3).
    go.transform().setPosition({2.5f, 4});  // knocked out of place by game code
    Step(1, kStep);
    const float afterOne = go.transform().position().y;
    // The two bounds together say that the ball moved towards y = 3 but did not get there in a
    // single step.
    EXPECT_LT(afterOne, 4);
    EXPECT_GT(afterOne, 3.01f) << "pulled, not teleported";
    Step(100, kStep);
    EXPECT_NEAR(go.transform().position().x, 2, 1e-2f);
    EXPECT_NEAR(go.transform().position().y, 3, 1e-2f);
}

TEST_F(BodyTest, DisabledJointStopsPullingAndEnabledAgainHoldsWhereTheBodyIs) {
    GameObject& go = CreateGameObject("ball");
    auto& joint = FieldBall(go);
    Step(5, kStep);
    joint.setEnabled(false);
    EXPECT_FALSE(joint.isActive());
    Step(50, kStep);  // 1 s of free fall: about 4.9 m
    const float fallen = go.transform().position().y;
    // The bound leaves room below the computed fall and still rules out a joint that goes on
    // holding the ball near 0.
    EXPECT_LT(fallen, -4.5f);

    joint.setEnabled(true);
    Step(50, kStep);
    EXPECT_TRUE(joint.isActive());
    // The first target was at y = 0, several metres above. A tolerance of 0.5 therefore tells a
    // joint that holds the fallen pose from one that pulls the ball back up.
    EXPECT_NEAR(go.transform().position().y, fallen, 0.5f) << "a new joint takes the pose it is made at";
}

TEST_F(BodyTest, DisabledRigidbodyLeavesItsCollidersOnAStaticBody) {
    GameObject& go = CreateGameObject("ball");
    auto& rb = go.AddComponent<Rigidbody2D>();
    auto& c = go.AddComponent<CircleCollider2D>();
    Step(1, kStep);
    EXPECT_EQ(c.attachedRigidbody(), &rb);
    // Takes effect on later steps: the collider loses its rigidbody but stays in the world, so a
    // point query at its position still finds it.
    rb.setEnabled(false);
    Step(10, kStep);
    EXPECT_EQ(c.attachedRigidbody(), nullptr);
    EXPECT_TRUE(c.OverlapPoint(go.transform().position()));
    // After one step the same collider belongs to the same rigidbody again, without being added
    // anew.
    rb.setEnabled(true);
    Step(1, kStep);
    EXPECT_EQ(c.attachedRigidbody(), &rb);
}

}  // namespace
}  // namespace physics_test
