// The frame clock as seen from Update: scaled and real time, frame count, the long-frame cap.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "support/Harness.h"
#include "support/Probe.h"

using namespace engine;

namespace {

// Drives the engine frame by frame with chosen step lengths and records what components observe.
// One test takes a snapshot of the clock inside Update and compares it with values worked out by
// hand; the other counts the pause notifications that reach components.
class Clock : public testing_support::EngineTest {
  protected:
    testing_support::CallList calls;  // outlives the App, which probes record into until TearDown
};

TEST_F(Clock, UpdateSeesScaledAndRealTime) {
    auto& p = CreateGameObject("clock").AddComponent<testing_support::Probe>(calls, "c");
    struct Seen {
        float dt, udt, t, ut;
        int frame;
        // Floats are compared exactly, which works because the uncapped steps are binary fractions
        // such as 0.125 and 0.0625 that add without rounding.
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    p.onUpdate = [&] {
        seen.push_back(
            {Time::deltaTime, Time::unscaledDeltaTime, Time::time, Time::unscaledTime, Time::frameCount});
    };
    Step(1, 0.125f);
    Time::timeScale = 0.5f;
    // At half scale the 0.25 step advances scaled time by 0.125, to 0.25, and real time by the
    // full 0.25, to 0.375.
    Step(1, 0.25f);
    Time::timeScale = 0;
    Step(1, 0.0625f);
    Time::timeScale = 1;
    Step(1, 2.f);  // a stall is cut to maximumDeltaTime
    const float cap = Time::maximumDeltaTime;
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], (Seen{0.125f, 0.125f, 0.125f, 0.125f, 0}));
    EXPECT_EQ(seen[1], (Seen{0.125f, 0.25f, 0.25f, 0.375f, 1}));
    EXPECT_EQ(seen[2], (Seen{0, 0.0625f, 0.25f, 0.4375f, 2}));
    // The cap applies to the real clock as well as the scaled one, so both advance by the same
    // amount.
    EXPECT_EQ(seen[3], (Seen{cap, cap, 0.25f + cap, 0.4375f + cap, 3}));
    // Update saw frames 0 to 3, so the counter moves on after Update.
    EXPECT_EQ(Time::frameCount, 4);
}

TEST_F(Clock, PauseAndResumeReachEnabledComponentsOnce) {
    struct Pausable final : Component {
        void OnApplicationPause(bool paused) override { got.push_back(paused); }
        std::vector<bool> got;
    };
    auto& on = CreateGameObject("on").AddComponent<Pausable>();
    auto& off = CreateGameObject("off").AddComponent<Pausable>();
    off.setEnabled(false);
    app().SetPaused(true);
    // Repeating the current state sends nothing, hence a single true in the expected list.
    app().SetPaused(true);
    app().SetPaused(false);
    EXPECT_EQ(on.got, (std::vector<bool>{true, false}));
    EXPECT_TRUE(off.got.empty());
}

}  // namespace
