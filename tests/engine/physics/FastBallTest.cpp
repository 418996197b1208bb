#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

// The shot's flight: every frame the ball's velocity is set to 60 units/s straight up.
class Flight final : public Component {
  public:
    Vector2 velocity{0, 60};
    void Update() override { GetComponent<Rigidbody2D>()->setVelocity(velocity); }
};

struct FastCase {
    float dt;
    float cellRadius;
    float side;  // sideways distance of the cell centre from the path
};

class FastBallTest : public testing_support::EngineTest, public ::testing::WithParamInterface<FastCase> {};

// Physics steps put the ball at y = 0, 1.2, 2.4, ...; each cell sits between two of them, far enough to
// the side that the ball overlaps it at neither end of the step.
TEST_P(FastBallTest, HitsCellTriggersBetweenStepsInPathOrder) {
    const FastCase c = GetParam();
    std::vector<std::string> log;
    GameObject& ball = Make("ball", {0, 0}, &log);
    Ball(ball, 0.4f, true);
    ball.AddComponent<Flight>();
    // Made far first, so Box2D's own order would be the wrong one.
    Cell(Make("far", {-c.side, 2.0f}, &log), c.cellRadius);
    Cell(Make("near", {c.side, 1.6f}, &log), c.cellRadius);
    Cell(Make("later", {c.side, 4.2f}, &log), c.cellRadius);
    Cell(Make("landing", {0, 6.0f}, &log), c.cellRadius);  // the ball stops on it at a step's end

    const int frames = static_cast<int>(0.2f / c.dt) + 2;  // 10 physics steps or more: 12 m
    Step(frames, c.dt);
    ASSERT_GT(ball.transform().position().y, 8);

    std::vector<std::string> enters;
    for (auto& l : log)
        if (l.rfind("ball enter", 0) == 0) enters.push_back(l);
    EXPECT_EQ(enters, (std::vector<std::string>{"ball enter near", "ball enter far", "ball enter later",
                                                "ball enter landing"}));
    for (const char* cell : {"near", "far", "later", "landing"}) {
        SCOPED_TRACE(cell);
        EXPECT_EQ(Count(log, std::string(cell) + " enter ball"), 1);
        EXPECT_EQ(Count(log, std::string(cell) + " exit ball"), 1);
        EXPECT_EQ(Count(log, std::string("ball exit ") + cell), 1);
    }
}

TEST_P(FastBallTest, MissesCellsOffThePath) {
    const FastCase c = GetParam();
    std::vector<std::string> log;
    GameObject& ball = Make("ball", {0, 0}, &log);
    Ball(ball, 0.4f, true);
    ball.AddComponent<Flight>();
    Cell(Make("aside", {0.4f + c.cellRadius + 0.02f, 1.8f}, &log), c.cellRadius);
    Step(static_cast<int>(0.2f / c.dt) + 2, c.dt);
    EXPECT_TRUE(log.empty());
}

INSTANTIATE_TEST_SUITE_P(FramesAndCells, FastBallTest,
                         ::testing::Values(FastCase{0.05f, 0.3f, 0.6f}, FastCase{1.f / 144, 0.3f, 0.6f},
                                           FastCase{0.05f, 0.5f, 0.85f}, FastCase{1.f / 144, 0.5f, 0.85f}),
                         [](const ::testing::TestParamInfo<FastCase>& info) {
                             return std::string(info.param.dt > 0.04f ? "At20fps" : "At144fps") + "Radius" +
                                    (info.param.cellRadius < 0.4f ? "0_3" : "0_5");
                         });

TEST(FastBallGeometry, CellsOfTheTableAreSkippedByPlainSteps) {
    // Guard of the table above: at every step end the ball is clear of each cell.
    for (float side : {0.6f, 0.85f}) {
        const float reach = side == 0.6f ? 0.7f : 0.9f;
        for (float cy : {1.6f, 2.0f, 4.2f})
            for (int k = 0; k < 8; ++k) {
                const float dy = 1.2f * static_cast<float>(k) - cy;
                EXPECT_GT(std::sqrt(side * side + dy * dy), reach) << side << " " << cy << " " << k;
            }
    }
}

}  // namespace
}  // namespace physics_test
