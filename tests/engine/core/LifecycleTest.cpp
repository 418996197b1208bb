// Component lifecycle: call order at add, scene build, first frame, every frame, deactivation.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "support/Harness.h"
#include "support/Probe.h"

using namespace engine;
using testing_support::CallList;
using testing_support::CountOf;
using testing_support::IndexOf;
using testing_support::Only;
using testing_support::Probe;

namespace {

// Fixture for the order of component callbacks. Probes append "label.Callback" to one shared list,
// and tests compare that list as a whole or count entries in it. Most tests clear the list after a
// first Step, so that Awake, OnEnable and Start do not mix with the frame being checked.
class Lifecycle : public testing_support::EngineTest {
  protected:
    Probe& AddProbe(const std::string& label, Transform* parent = nullptr) {
        return CreateGameObject(label, parent).AddComponent<Probe>(calls, label);
    }
    CallList calls;
};

TEST_F(Lifecycle, AddComponentRunsAwakeAndOnEnableAtOnceThenStartBeforeFirstUpdate) {
    Probe& p = AddProbe("a");
    // Both calls happen inside AddComponent, before any frame has run. Start waits for the first
    // Step.
    EXPECT_EQ(calls, (CallList{"a.Awake", "a.OnEnable"}));
    p.recordFrames = true;
    Time::fixedDeltaTime = 0.125f;  // one fixed step per frame keeps the list short
    Step(2);
    EXPECT_EQ(calls, (CallList{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update",
                               "a.LateUpdate", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, DisabledComponentAwakesButStartsOnlyOnceEnabled) {
    GameObject& go = CreateGameObject("a");
    // Disabled before it is added: build it in an open build so it is not woken yet.
    app().world().BeginBuild();
    Probe& p = go.AddComponent<Probe>(calls, "a");
    // Switched off while the build is still open, so EndBuild wakes it with Awake alone and leaves
    // OnEnable out.
    p.setEnabled(false);
    app().world().EndBuild();
    EXPECT_EQ(calls, (CallList{"a.Awake"}));
    Step(2);
    EXPECT_EQ(calls, (CallList{"a.Awake"}));
    // From here the probe is enabled, disabled and enabled again: two OnEnable and one OnDisable,
    // but a single Start, given in the first frame it was enabled for.
    p.setEnabled(true);
    Step();
    p.setEnabled(false);
    p.setEnabled(true);
    Step();
    EXPECT_EQ(CountOf(calls, "a.Start"), 1);
    EXPECT_EQ(CountOf(calls, "a.OnEnable"), 2);
    EXPECT_EQ(CountOf(calls, "a.OnDisable"), 1);
    EXPECT_LT(IndexOf(calls, "a.Start"), IndexOf(calls, "a.Update"));
}

TEST_F(Lifecycle, SceneBuiltByBuilderWakesEveryComponentBeforeAnyStart) {
    // The builder only describes the scene. It runs when the scene is loaded, and its components
    // wake after it has returned.
    SceneManager::Register("Built", [this](Scene&) {
        for (const char* name : {"a", "b", "c"}) {
            Probe& p = AddProbe(name);
            // A component added from Awake wakes too, still before any Start.
            if (std::string(name) == "b")
                p.onAwake = [this, &p] { p.gameObject().AddComponent<Probe>(calls, "b2"); };
        }
        // Nothing wakes while the builder runs.
        EXPECT_TRUE(calls.empty());
    });
    app().world().LoadSceneNow("Built");
    Step(3);
    // Starting values that any real entry replaces: -1 lies before the list and its size lies
    // behind it. Without a Start the comparison would pass by itself, so the counts further down
    // make sure that each one happened.
    int lastWake = -1, firstStart = static_cast<int>(calls.size());
    for (int i = 0; i < static_cast<int>(calls.size()); ++i) {
        const std::string& c = calls[static_cast<size_t>(i)];
        if (c.ends_with(".Awake") || c.ends_with(".OnEnable")) lastWake = i;
        if (c.ends_with(".Start")) firstStart = std::min(firstStart, i);
    }
    EXPECT_LT(lastWake, firstStart);
    for (const char* name : {"a", "b", "b2", "c"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(CountOf(calls, std::string(name) + ".Awake"), 1);
        EXPECT_EQ(CountOf(calls, std::string(name) + ".Start"), 1);
        // Three updates in three steps, also for "b2", so a component added from Awake does not
        // miss the first frame.
        EXPECT_EQ(CountOf(calls, std::string(name) + ".Update"), 3);
    }
}

// One row of the table below. The length of perFrame also sets how many frames are run, and each
// number is the count of fixed steps expected in that frame.
struct FixedCase {
    float dt, fixedDeltaTime, timeScale;
    std::vector<int> perFrame;
};

TEST_F(Lifecycle, FixedUpdateRunsOncePerElapsedFixedStep) {
    // Time that does not fill a whole step is carried into the next frame. In the last row a frame
    // gives 0.125 * 0.5 = 0.0625 s, or 3.125 steps of 0.02 s. Seven frames run 3 steps, and the
    // eighth has saved up 8 * 0.125 = 1 more and runs 4.
    const FixedCase cases[] = {
        {0.125f, 0.02f, 1, {6, 6, 6, 7, 6, 6, 6, 7}},  // 0.5 s = 25 steps every four frames
        {0.125f, 0.02f, 0, {0, 0, 0, 0}},              // paused game time: no physics
        {0.0625f, 1.f / 64, 1, {4, 4, 4}},
        {0.125f, 0.02f, 0.5f, {3, 3, 3, 3, 3, 3, 3, 4}},
    };
    for (const FixedCase& c : cases) {
        SCOPED_TRACE("dt " + std::to_string(c.dt) + " fixed " + std::to_string(c.fixedDeltaTime) + " scale " +
                     std::to_string(c.timeScale));
        // Each row starts afresh, as time left over from the row before would shift the frame that
        // gets the extra step.
        Restart();
        calls.clear();
        Probe& p = AddProbe("a");
        Time::fixedDeltaTime = c.fixedDeltaTime;
        Time::timeScale = c.timeScale;
        std::vector<int> counts;
        for (size_t f = 0; f < c.perFrame.size(); ++f) {
            // Cleared per frame, so the count is that of one frame and not a running total.
            calls.clear();
            Step(1, c.dt);
            counts.push_back(CountOf(calls, "a.FixedUpdate"));
        }
        EXPECT_EQ(counts, c.perFrame);
        (void)p;
    }
}

TEST_F(Lifecycle, FixedUpdateSeesTheFixedStepAsDeltaTime) {
    Probe& p = AddProbe("a");
    std::vector<float> deltas;
    bool inFixed = false;
    // The same field is read from both callbacks: it holds the fixed step during FixedUpdate and
    // the frame's own time again by the time Update runs.
    p.onFixedUpdate = [&] {
        deltas.push_back(Time::deltaTime);
        inFixed = Time::inFixedTimeStep;
    };
    float updateDelta = 0;
    p.onUpdate = [&] { updateDelta = Time::deltaTime; };
    Step(2);
    ASSERT_FALSE(deltas.empty());
    for (float d : deltas) EXPECT_EQ(d, Time::fixedDeltaTime);
    EXPECT_TRUE(inFixed);
    EXPECT_EQ(updateDelta, 0.125f);
    // Two frames of 0.125 s, which is exact in binary, so a plain comparison is enough.
    EXPECT_EQ(Time::time, 0.25f);
}

TEST_F(Lifecycle, EachFrameRunsAllFixedUpdatesThenAllUpdatesThenAllLateUpdates) {
    AddProbe("a");
    AddProbe("b");
    // Two fixed steps per 0.125 s frame. With only one, the list could not show that every object
    // finishes a step before the next step begins.
    Time::fixedDeltaTime = 0.0625f;
    Step();
    calls.clear();
    Step();
    EXPECT_EQ(calls, (CallList{"a.FixedUpdate", "b.FixedUpdate", "a.FixedUpdate", "b.FixedUpdate", "a.Update",
                               "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveParentMakesChildrenInactiveUntilReactivated) {
    Probe& parent = AddProbe("p");
    Probe& child = AddProbe("c", &parent.transform());
    Probe& grandchild = AddProbe("g", &child.transform());
    Step();
    calls.clear();
    parent.gameObject().SetActive(false);
    // OnDisable runs from the parent downwards, and inside SetActive rather than at the end of the
    // frame.
    EXPECT_EQ(calls, (CallList{"p.OnDisable", "c.OnDisable", "g.OnDisable"}));
    // Switching off a parent leaves the child's own flag alone. Only the state worked out through
    // the hierarchy changes, and the same holds for the grandchild.
    EXPECT_TRUE(child.gameObject().activeSelf());
    EXPECT_FALSE(child.gameObject().activeInHierarchy());
    EXPECT_FALSE(grandchild.isActiveAndEnabled());
    calls.clear();
    Step(2);
    EXPECT_TRUE(calls.empty());

    // A child switched off on its own stays off when the parent comes back.
    child.gameObject().SetActive(false);
    parent.gameObject().SetActive(true);
    // Only the parent comes back: the child's own flag is off now, and that keeps the grandchild
    // off too.
    EXPECT_EQ(calls, (CallList{"p.OnEnable"}));
    calls.clear();
    child.gameObject().SetActive(true);
    EXPECT_EQ(calls, (CallList{"c.OnEnable", "g.OnEnable"}));
    calls.clear();
    Step();
    EXPECT_EQ(CountOf(calls, "c.Update"), 1);
    EXPECT_EQ(CountOf(calls, "g.Update"), 1);
    // All three had their Start in the first Step.
    EXPECT_EQ(CountOf(calls, "c.Start"), 0);  // Start never runs twice
}

TEST_F(Lifecycle, AwakeWaitsUntilAnInactiveObjectBecomesActive) {
    GameObject& parent = CreateGameObject("parent");
    parent.SetActive(false);
    GameObject& child = CreateGameObject("child", &parent.transform());
    child.AddComponent<Probe>(calls, "c");
    parent.AddComponent<Probe>(calls, "p");
    Step(2);
    EXPECT_TRUE(calls.empty());
    parent.SetActive(true);
    // The order follows the hierarchy and not the order of adding, since the child's probe was
    // added first. Each object gets Awake and OnEnable together before its child is woken.
    EXPECT_EQ(calls, (CallList{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
    Step();
    EXPECT_EQ(CountOf(calls, "c.Start"), 1);
    EXPECT_EQ(CountOf(calls, "p.Start"), 1);
}

TEST_F(Lifecycle, NeverWokenComponentGetsNoOnDestroy) {
    GameObject& go = CreateGameObject("sleeper");
    go.SetActive(false);
    go.AddComponent<Probe>(calls, "s");
    Destroy(go);
    Step();
    // Without an Awake there is nothing to undo, so destroying the object makes no calls at all.
    EXPECT_TRUE(calls.empty());
}

TEST_F(Lifecycle, QuitReachesEveryWokenComponentOnce) {
    AddProbe("a");
    Probe& b = AddProbe("b");
    // Woken when it was added and disabled afterwards, so it must still hear about the quit.
    b.setEnabled(false);
    Step();
    app().Shutdown();
    // A second shutdown must not send the quit call again, which the counts of 1 below check.
    app().Shutdown();
    EXPECT_EQ(CountOf(calls, "a.OnApplicationQuit"), 1);
    EXPECT_EQ(CountOf(calls, "b.OnApplicationQuit"), 1);
}

}  // namespace
