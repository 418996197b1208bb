/*
 * Checks the overlap queries, collider bounds, layer names and masks, and the gravity setting. The
 * query tests place shapes a few hundredths inside or outside a boundary, so an answer taken from
 * bounding boxes alone would differ from the expected one. Results are compared as sorted name
 * lists, which leaves the order of the hits open.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using QueryTest = testing_support::EngineTest;

// Sorting removes the dependence on hit order, but duplicates stay, so a collider returned twice
// fails the comparison.
std::vector<std::string> Names(std::vector<Collider2D*> found) {
    std::vector<std::string> out;
    for (auto* c : found) out.push_back(c->gameObject().name());
    std::sort(out.begin(), out.end());
    return out;
}

// The firework's box: 2 wide, 36 long, turned 45 degrees, centred 18 units ahead of the ball.
TEST_F(QueryTest, RotatedBoxReturnsExactlyTheCollidersInside) {
    const float a = 45 * Mathf::Deg2Rad;
    const Vector2 up{-std::sin(a), std::cos(a)};     // the box's long axis
    const Vector2 across{std::cos(a), std::sin(a)};  // its short axis
    const Vector2 center = up * 18;
    // Offsets are given in the box's own frame, whose half sizes are 18 along and 1 aside. A
    // circle is inside when its nearest edge gets there: 1.25 - 0.3 = 0.95 reaches in, 1.35 - 0.3
    // = 1.05 does not. For cornerGap the corner is 0.25 away on both axes, or 0.354 in a straight
    // line, more than the radius of 0.3.
    struct Place {
        const char* name;
        float along, aside, radius;
        bool inside;
    };
    // Box2D's broad-phase boxes are 0.1 fatter than the shapes: the "just" cases sit in that margin.
    const Place places[] = {
        {"centre", 0, 0, 0.3f, true},
        {"edgeTouch", 5, 1.25f, 0.3f, true},     // reaches 0.05 into the box
        {"justOutside", 5, 1.35f, 0.3f, false},  // 0.05 outside the long side
        {"pastTheEnd", 18.35f, 0, 0.3f, false},  // 0.05 past the far end
        {"nearTheEnd", 18.25f, 0, 0.3f, true},
        {"cornerGap", 18.25f, 1.25f, 0.3f, false},  // outside near the corner, inside both broad boxes
        {"farAway", 0, 4, 0.3f, false},
    };
    for (const Place& p : places) {
        GameObject& go = CreateGameObject(p.name);
        go.setTag("Cell");
        go.transform().setPosition(center + up * p.along + across * p.aside);
        Cell(go, p.radius);
    }
    GameObject& box = CreateGameObject("boxInside");
    box.transform().setPosition(center - up * 10);
    box.AddComponent<BoxCollider2D>().setSize({0.5f, 0.5f});
    GameObject& boxOut = CreateGameObject("boxJustOutside");
    boxOut.transform().setPosition(center - up * 10 + across * 1.3f);
    boxOut.AddComponent<BoxCollider2D>().setSize({0.5f, 0.5f});  // 0.05 outside with an axis-aligned box...
    // Lying flat, the square reaches 0.25 across and stops at 1.05, outside the side at 1.
    // Unturned, its corner would reach 0.354 and end at 0.946, inside the box, so this case
    // depends on the collider's rotation being used.
    boxOut.transform().setEulerZ(45);                            // ...turned to lie flat against the side

    std::vector<std::string> expected{"boxInside"};
    for (const Place& p : places)
        if (p.inside) expected.push_back(p.name);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll(center, {2, 36}, 45)), expected);
}

TEST_F(QueryTest, PointAndCircleQueriesTestTheRealShapes) {
    GameObject& ball = CreateGameObject("ball");
    Cell(ball, 0.5f, false);
    GameObject& box = CreateGameObject("box");
    box.transform().setPosition({3, 0});
    box.transform().setEulerZ(45);
    box.AddComponent<BoxCollider2D>().setSize({1, 1});

    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.49f, 0})), std::vector<std::string>{"ball"});
    // The point is 0.509 from the centre, just over the radius of 0.5.
    EXPECT_EQ(Physics2D::OverlapPoint({0.36f, 0.36f}), nullptr)
        << "inside the circle's box, outside the circle";
    // The turned box covers points whose x and y offsets add up to at most 0.707. Here they add up
    // to 0.9, although each is below the unturned half size of 0.5.
    EXPECT_EQ(Physics2D::OverlapPoint({3.45f, 0.45f}), nullptr) << "corner of the unturned box";
    EXPECT_NE(Physics2D::OverlapPoint({3.7f, 0}), nullptr) << "the turned box reaches 0.707";
    // From (1.5, 0) the circle's edge is 1.0 away, the turned box's corner 0.793.
    EXPECT_TRUE(Physics2D::OverlapCircleAll({1.5f, 0}, 0.75f).empty());
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({1.5f, 0}, 0.85f)), std::vector<std::string>{"box"});
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({1.5f, 0}, 1.05f)),
              (std::vector<std::string>{"ball", "box"}));
    EXPECT_TRUE(box.GetComponent<Collider2D>()->OverlapPoint({3, 0.7f}));

    const Bounds2D b = box.GetComponent<Collider2D>()->bounds();
    EXPECT_NEAR(b.size.x, std::sqrt(2.f), 1e-5f);
    EXPECT_NEAR(b.center.x, 3, 1e-6f);
    // The new scale has to show in the bounds at once, with no step in between: radius 0.5 times 2
    // gives a size of 2.
    ball.transform().setLocalScale({2, 2, 1});
    EXPECT_EQ(ball.GetComponent<Collider2D>()->bounds().size, (Vector2{2, 2}));
}

TEST_F(QueryTest, LayerMaskFiltersAndLayerNamesAreSettable) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("FallingBall"), -1);
    LayerMask::SetLayerName(8, "FallingBall");
    LayerMask::SetLayerName(9, "HelperBall");
    EXPECT_EQ(LayerMask::NameToLayer("FallingBall"), 8);
    EXPECT_EQ(LayerMask::LayerToName(9), "HelperBall");
    // An unknown name adds no bit, so "Nope" leaves the mask at 256 + 512 = 768. Were its index of
    // -1 used as a shift, the mask would be wrong.
    EXPECT_EQ(LayerMask::GetMask({"FallingBall", "HelperBall", "Nope"}), (1 << 8) | (1 << 9));

    GameObject& plain = CreateGameObject("plain");
    Cell(plain, 0.5f);
    GameObject& falling = CreateGameObject("falling");
    falling.setLayer(LayerMask::NameToLayer("FallingBall"));
    Cell(falling, 0.5f);
    // Without a mask argument both layers are searched. The plain object was never given a layer
    // and is found through "Default", bit 0.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (std::vector<std::string>{"falling", "plain"}));
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0}, LayerMask::GetMask({"FallingBall"}))),
              std::vector<std::string>{"falling"});
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1, LayerMask::GetMask({"Default"}))),
              std::vector<std::string>{"plain"});
}

// Layer names are global state. This shows a leak only when it runs after the test above in the
// same process.
TEST_F(QueryTest, LayerNamesStartFreshInEachTest) {
    EXPECT_EQ(LayerMask::NameToLayer("FallingBall"), -1);
}

TEST_F(QueryTest, GravityIsSettable) {
    EXPECT_EQ(Physics2D::gravity(), (Vector2{0, -9.81f}));
    // The body keeps its default gravity scale, so a velocity of exactly zero after ten steps can
    // only come from the global setting.
    Physics2D::setGravity({0, 0});
    GameObject& go = CreateGameObject("ball");
    auto& rb = go.AddComponent<Rigidbody2D>();
    Step(10, 0.02f);
    EXPECT_EQ(rb.velocity(), Vector2{});
}

}  // namespace
}  // namespace physics_test
