/*
 * Tests a weighted prize wheel in two layers: the pure function that maps a roll to an index, and
 * the component that turns the transform over time and reports start and end through callbacks.
 * The fixture counts starts and collects the labels of finished spins, so a refused spin shows up
 * as unchanged counters. Time moves only through explicit steps, and random picks are made
 * repeatable by seeding the shared generator first.
 */
#include "engine/ui/PrizeWheel.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "support/Harness.h"

using namespace engine;

namespace {

TEST(PrizeWheelPick, RollLandsInTheRunningSumOfPositiveWeights) {
    struct Case {
        std::vector<float> weights;
        float roll;
        int index;
    };
    // The roll is scaled by the sum of positive weights. For 1, 1, 2 the sum is 4, so 0.25 reaches
    // 1, which already belongs to index 1. Negative weights count as zero, a roll of 1 stays on
    // the last positive weight, and -1 means nothing can be won.
    const std::vector<Case> cases = {
        {{1, 1, 2}, 0.f, 0},    {{1, 1, 2}, 0.24f, 0}, {{1, 1, 2}, 0.25f, 1}, {{1, 1, 2}, 0.49f, 1},
        {{1, 1, 2}, 0.5f, 2},   {{1, 1, 2}, 1.f, 2},   {{0, 3, 0}, 0.f, 1},   {{0, 3, 0}, 1.f, 1},
        {{2, -5, 2}, 0.5f, 2},  {{4, 0}, 1.f, 0},      {{0, 0}, 0.5f, -1},    {{}, 0.5f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "roll " << c.roll << " over " << c.weights.size() << " weights");
        EXPECT_EQ(PrizeWheel::PickIndex(c.weights, c.roll), c.index);
    }
}

class PrizeWheelTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        wheel = &CreateGameObject("Wheel").AddComponent<PrizeWheel>();
        // The weights 6, 3, 1 and 0 add up to 10, giving expected shares of 0.6, 0.3, 0.1 and
        // none.
        wheel->pieces = {{"A", 1, 6}, {"B", 2, 3}, {"C", 3, 1}, {"Never", 4, 0}};
        wheel->onSpinStart = [this] { ++starts; };
        wheel->onSpinEnd = [this](const PrizeWheelPiece& p) { ends.push_back(p.label); };
    }
    PrizeWheel* wheel = nullptr;
    int starts = 0;
    std::vector<std::string> ends;
};

TEST_F(PrizeWheelTest, SeededPicksFollowTheWeightsAndRepeat) {
    wheel->spinDuration = 0;  // each spin ends at once
    auto draw = [&](uint32_t seed) {
        Random::InitState(seed);
        std::vector<int> picks;
        for (int i = 0; i < 4000; ++i) {
            EXPECT_TRUE(wheel->Spin());
            picks.push_back(wheel->chosenIndex());
        }
        return picks;
    };
    const std::vector<int> first = draw(99);
    std::array<int, 4> counts{};
    for (int i : first) ++counts[static_cast<size_t>(i)];
    EXPECT_NEAR(counts[0] / 4000.0, 0.6, 0.03);
    EXPECT_NEAR(counts[1] / 4000.0, 0.3, 0.03);
    EXPECT_NEAR(counts[2] / 4000.0, 0.1, 0.02);
    EXPECT_EQ(counts[3], 0);
    EXPECT_EQ(draw(99), first);
    EXPECT_NE(draw(100), first);
    // Three draws of 4000 spins each; a zero duration must still fire both callbacks once per
    // spin.
    EXPECT_EQ(starts, 12000);
    EXPECT_EQ(ends.size(), 12000u);
}

TEST_F(PrizeWheelTest, SpinTurnsClockwiseWithItsEaseAndStopsOnTheChosenSlice) {
    wheel->spinDuration = 1;
    wheel->extraTurns = 2;
    wheel->spinEase = Ease::OutQuart;
    wheel->transform().setLocalEulerZ(100);
    ASSERT_TRUE(wheel->SpinTo(2));
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(wheel->isSpinning());
    // Slice 2 of 4 is centred under the pointer at 225 degrees: from 100 down by two turns and 235.
    const float from = 100, to = 100 - 720 - 235;
    float previous = from;
    // Steps of 1/64 are exact in binary, so 63 of them stop just short of one second and frame 32
    // is exactly halfway. OutQuart is at 0.9375 there, which puts the angle near -795, so it must
    // not be wrapped to 0..360 during the spin.
    for (int frame = 1; frame < 64; ++frame) {
        Step(1, 1.0f / 64);
        const float angle = wheel->transform().localEulerZ();
        EXPECT_LE(angle, previous) << frame;
        previous = angle;
        if (frame == 32) {
            EXPECT_NEAR(angle, from + (to - from) * EaseValue(Ease::OutQuart, 0.5f), 0.01f);
        }
    }
    EXPECT_TRUE(ends.empty());
    Step(1, 1.0f / 64);
    ASSERT_EQ(ends, std::vector<std::string>{"C"});
    EXPECT_FALSE(wheel->isSpinning());
    EXPECT_FLOAT_EQ(wheel->transform().localEulerZ(), 225);
    EXPECT_EQ(wheel->PieceUnderPointer(), 2);
}

TEST_F(PrizeWheelTest, RefusesToSpinWhileSpinningOrWithNothingToWin) {
    wheel->spinDuration = 0.5f;
    Random::InitState(3);
    ASSERT_TRUE(wheel->Spin());
    const int chosen = wheel->chosenIndex();
    Step(1, 0.125f);
    EXPECT_FALSE(wheel->Spin());
    EXPECT_FALSE(wheel->SpinTo(0));
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(wheel->chosenIndex(), chosen);
    EXPECT_TRUE(logs.Contains("already spinning"));
    // With the earlier step this makes 0.625 s, past the 0.5 s spin.
    Step(4, 0.125f);
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_EQ(wheel->PieceUnderPointer(), chosen);
    EXPECT_TRUE(wheel->Spin());  // free again once stopped

    for (auto& p : wheel->pieces) p.weight = 0;
    // One second lets the second spin finish, so the next refusals come from the zero weights and
    // the index outside the four pieces, not from a running spin.
    Step(8, 0.125f);
    EXPECT_FALSE(wheel->Spin());
    EXPECT_FALSE(wheel->SpinTo(7));
    EXPECT_EQ(starts, 2);
}

}  // namespace
