// Trails: one sample per frame of movement, points age out after time seconds of game time.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/TrailRenderer.h"
#include "engine/time/Time.h"
#include "support/WorldHarness.h"

using namespace engine;

namespace {

// Moves its object by step world units every frame.
class Mover final : public Component {
public:
    void Update() override { transform().Translate(step); }
    Vector3 step{0.25f, 0, 0};
};

class TrailRendererTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        BuildScene([this](Scene&) {
            auto& go = CreateGameObject("Ball");
            mover = &go.AddComponent<Mover>();
            trail = &go.AddComponent<TrailRenderer>();
            trail->time = 0.5f;
        });
    }
    Mover* mover = nullptr;
    TrailRenderer* trail = nullptr;
};

TEST_F(TrailRendererTest, KeepsOnlyPointsYoungerThanItsTime) {
    // At 0.125 s a frame, a point sampled four frames ago is exactly 0.5 s old and stays; a fifth goes.
    const int expected[] = {1, 2, 3, 4, 5, 5, 5};
    for (int want : expected) {
        Step(1, 0.125f);
        EXPECT_EQ(trail->positionCount(), want);
    }
    EXPECT_FLOAT_EQ(trail->GetPosition(0).x, 0.25f * 3);  // oldest kept: frame 3 of 7
    EXPECT_FLOAT_EQ(trail->GetPosition(4).x, 0.25f * 7);
}

TEST_F(TrailRendererTest, StoppingEmissionLetsTheTrailAgeOut) {
    Step(6, 0.125f);
    trail->emitting = false;
    const int expected[] = {4, 3, 2, 1, 0};
    for (int want : expected) {
        Step(1, 0.125f);
        EXPECT_EQ(trail->positionCount(), want);
    }
}

TEST_F(TrailRendererTest, AStillObjectAddsNoPointsAndClearEmpties) {
    mover->step = {};
    Step(3, 0.125f);
    EXPECT_EQ(trail->positionCount(), 1);
    mover->step = {0, 1, 0};
    Step(2, 0.125f);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    Step(1, 0.125f);
    EXPECT_EQ(trail->positionCount(), 1);
}

TEST_F(TrailRendererTest, PausedGameTimeFreezesTheTrail) {
    Step(3, 0.125f);
    Time::timeScale = 0;
    mover->step = {};
    Step(20, 0.125f);
    EXPECT_EQ(trail->positionCount(), 3);
    Time::timeScale = 1;
}

TEST_F(TrailRendererTest, ColourRunsFromTheNewestPointToTheOldest) {
    trail->colorGradient = Gradient::Between({1, 1, 1, 1}, {1, 1, 1, 0});
    trail->startWidth = 0.25f;
    trail->endWidth = 0;
    Step(5, 0.125f);  // points aged 0, 0.125, ..., 0.5
    auto calls = DrawsOf(DrawKind::Geometry);
    ASSERT_EQ(calls.size(), 1u);
    const auto& v = calls[0].vertices;
    ASSERT_EQ(v.size(), 16u);
    EXPECT_FLOAT_EQ(v[0].color.a, 1.f);    // at the object
    EXPECT_FLOAT_EQ(v[2].color.a, 0.75f);  // one frame old
    EXPECT_FLOAT_EQ(v[15].color.a, 0.f);   // as old as the trail's time
    EXPECT_NEAR(std::fabs(v[1].position.y - v[0].position.y), 24, 1e-3f);
    EXPECT_NEAR(v[0].position.x, 270 + 96 * 1.25f, 1e-3f);
}

}  // namespace
