// Deferred destruction: end of frame, during iteration, with a delay; Ref reads none afterwards.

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

// Fixture for the destruction tests. Its probes write entries such as "r.OnDestroy" into one
// shared list, so the order across objects can be compared, and each probe has callbacks through
// which a test destroys things in the middle of a frame. Ref is used to look at objects that may
// be gone, as a plain reference cannot tell.
class Destruction : public testing_support::EngineTest {
  protected:
    // The label names both the object and its probe, so the same text serves for GameObject::Find
    // and for the log.
    Probe& AddProbe(const std::string& label, Transform* parent = nullptr) {
        Probe& p = CreateGameObject(label, parent).AddComponent<Probe>(calls, label);
        return p;
    }
    CallList calls;
};

TEST_F(Destruction, DestroyWaitsForTheEndOfTheFrameThenDisablesAllBeforeDestroyingAll) {
    Probe& root = AddProbe("r");
    Probe& child = AddProbe("c", &root.transform());
    Probe& second = root.gameObject().AddComponent<Probe>(calls, "r2");
    Ref<GameObject> rootRef(root.gameObject());
    Ref<Probe> childRef(child);
    // Runs the first frame beforehand, so Start is over and the cleared log holds one ordinary
    // frame.
    Step();
    bool aliveInLateUpdate = false;
    root.onUpdate = [&] { Destroy(root.gameObject()); };
    // Runs later in the frame in which the root was destroyed, and proves that both Refs still
    // read as alive.
    second.onLateUpdate = [&] { aliveInLateUpdate = static_cast<bool>(rootRef) && childRef; };
    calls.clear();
    Step();
    EXPECT_TRUE(aliveInLateUpdate);
    // The dot keeps "r2" entries out of this filter, so it shows that the root got each call
    // exactly once and in this order.
    EXPECT_EQ(Only(calls, "r.On"), (CallList{"r.OnDisable", "r.OnDestroy"}));
    // Every component of the subtree is disabled before any is destroyed.
    int lastDisable = std::max(
        {IndexOf(calls, "r.OnDisable"), IndexOf(calls, "r2.OnDisable"), IndexOf(calls, "c.OnDisable")});
    // The latest OnDisable of the three probes must come before the earliest OnDestroy. Checking
    // each probe alone would miss a walk that disables and destroys one component at a time.
    int firstDestroy = std::min(
        {IndexOf(calls, "r.OnDestroy"), IndexOf(calls, "r2.OnDestroy"), IndexOf(calls, "c.OnDestroy")});
    EXPECT_GT(firstDestroy, IndexOf(calls, "r2.LateUpdate"));
    EXPECT_LT(lastDisable, firstDestroy);
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(childRef.get(), nullptr);
    EXPECT_TRUE(childRef == nullptr);
    EXPECT_EQ(GameObject::Find("r"), nullptr);
}

TEST_F(Destruction, ComponentDestroyingOthersAndItselfInUpdateIsSafe) {
    Probe& killer = AddProbe("k");
    Probe& before = AddProbe("b");
    Probe& after = AddProbe("a");
    Probe& extra = after.gameObject().AddComponent<Probe>(calls, "x");
    Ref<Probe> killerRef(killer), beforeRef(before), afterRef(after), extraRef(extra);
    Ref<GameObject> afterObject(after.gameObject());
    Step();
    // The killer goes first in the frame and removes an object that is still to be updated, a
    // single component of another object, and itself, all while the update loop is running.
    killer.onUpdate = [&] {
        Destroy(before.gameObject());
        Destroy(extra);  // a component only: its object lives on
        Destroy(killer.gameObject());
        Destroy(killer);  // twice through two paths: destroyed once
    };
    calls.clear();
    Step();
    for (const char* label : {"k", "b", "x"}) {
        SCOPED_TRACE(label);
        EXPECT_EQ(CountOf(calls, std::string(label) + ".OnDestroy"), 1);
        EXPECT_EQ(CountOf(calls, std::string(label) + ".OnDisable"), 1);
    }
    EXPECT_FALSE(killerRef);
    EXPECT_FALSE(beforeRef);
    EXPECT_FALSE(extraRef);
    ASSERT_TRUE(afterRef);
    EXPECT_TRUE(afterObject);
    // Objects "a" and "x" shared an object. With "x" gone, the surviving probe is still the one
    // found on it.
    EXPECT_EQ(afterObject->GetComponent<Probe>(), afterRef.get());
    calls.clear();
    Step();
    // A whole frame for the survivor and nothing from the destroyed probes. Six fixed steps fit a
    // 0.125 s frame with steps of 0.02 s, where the seventh first appears in every fourth frame.
    EXPECT_EQ(calls, (CallList{"a.FixedUpdate", "a.FixedUpdate", "a.FixedUpdate", "a.FixedUpdate",
                               "a.FixedUpdate", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(Destruction, ObjectsCreatedInUpdateStartNextFrame) {
    Probe& spawner = AddProbe("s");
    Step();
    spawner.onUpdate = [&] {
        spawner.onUpdate = nullptr;
        AddProbe("n");
        // Creation inside Update wakes the probe at once, before CreateGameObject's caller goes
        // on.
        EXPECT_EQ(Only(calls, "n."), (CallList{"n.Awake", "n.OnEnable"}));
    };
    calls.clear();
    Step();
    // The same list after the frame has ended: the new probe got no Start, Update or LateUpdate in
    // the frame that made it.
    EXPECT_EQ(Only(calls, "n."), (CallList{"n.Awake", "n.OnEnable"}));
    calls.clear();
    Step();
    CallList n = Only(calls, "n.");
    ASSERT_FALSE(n.empty());
    // Start comes before everything else in the next frame, FixedUpdate included.
    EXPECT_EQ(n.front(), "n.Start");
    EXPECT_EQ(CountOf(n, "n.Update"), 1);
}

TEST_F(Destruction, DestroyWithDelayCountsScaledSeconds) {
    Probe& p = AddProbe("d");
    Ref<GameObject> ref(p.gameObject());
    // Frames are 0.125 s, so a delay of 0.25 s is reached exactly at the second step, and reaching
    // it is enough.
    Destroy(p.gameObject(), 0.25f);
    Step();  // t = 0.125
    EXPECT_TRUE(ref);
    Step();  // t = 0.25
    EXPECT_FALSE(ref);

    Probe& q = AddProbe("q");
    Ref<GameObject> qref(q.gameObject());
    Destroy(q.gameObject(), 0.125f);
    Time::timeScale = 0;
    // With the time scale at 0 four frames add no scaled time, so the 0.125 s delay has not moved.
    // The first frame at scale 1 uses it up.
    Step(4);
    EXPECT_TRUE(qref);
    Time::timeScale = 1;
    Step();
    EXPECT_FALSE(qref);
}

TEST_F(Destruction, TransformCannotBeDestroyedAlone) {
    GameObject& go = CreateGameObject("t");
    // The request is refused with a log message, since an object needs its Transform for as long
    // as it lives.
    Destroy(go.transform());
    Step();
    EXPECT_TRUE(logs.Contains("Destroying a Transform is not allowed"));
    EXPECT_EQ(&go.transform().gameObject(), &go);
}

TEST_F(Destruction, SiblingsStayReachableFromOnDestroyAndNothingWakesAgain) {
    Probe& first = AddProbe("first");
    Probe& second = first.gameObject().AddComponent<Probe>(calls, "second");
    int found = 0;
    // Each of the two OnDestroy calls should still find both probes, so the total is 2 + 2 = 4. A
    // smaller sum would mean that a sibling was taken off the object too early.
    auto findSiblings = [&] { found += static_cast<int>(first.gameObject().GetComponents<Probe>().size()); };
    first.onDestroy = findSiblings;
    second.onDestroy = findSiblings;
    // Re-enabling a sibling while the object goes away changes nothing.
    first.onDisable = [&] {
        second.setEnabled(false);
        second.setEnabled(true);
    };
    Step();
    calls.clear();
    Destroy(first.gameObject());
    Step();
    EXPECT_EQ(found, 4);
    // Switching the second probe off and on again must add neither another OnDisable nor an
    // OnEnable to its entries.
    EXPECT_EQ(Only(calls, "first.On"), (CallList{"first.OnDisable", "first.OnDestroy"}));
    EXPECT_EQ(Only(calls, "second.On"), (CallList{"second.OnDisable", "second.OnDestroy"}));
}

TEST_F(Destruction, OnDestroyMayDestroyOthersAndCreateObjects) {
    Probe& a = AddProbe("a");
    Probe& b = AddProbe("b");
    Ref<Probe> bref(b);
    a.onDestroy = [&] {
        Destroy(b.gameObject());
        AddProbe("late");
    };
    Destroy(a.gameObject());
    // One step is enough for both objects, so the sweep has to pick up requests made while it
    // runs. The object created during the sweep stays and can be found.
    Step();  // destroyed from OnDestroy: still within the same end of frame
    EXPECT_FALSE(bref);
    EXPECT_NE(GameObject::Find("late"), nullptr);
}

}  // namespace

TEST_F(Destruction, ObjectDestroyedWhileWakingNeverEnablesOrStartsAndIsNotFound) {
    // The open build holds Awake back, which leaves time to set onAwake. EndBuild then wakes the
    // probe, and its Awake destroys the object.
    World::Current()->BeginBuild();
    GameObject& go = CreateGameObject("dup");
    Probe& p = go.AddComponent<Probe>(calls, "d");
    p.onAwake = [&] { Destroy(go); };
    World::Current()->EndBuild();
    Ref<Probe> ref(p);
    // Already hidden from searches, although the object is only destroyed in the Step below.
    EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
    Step();
    // OnEnable and Start are skipped, but OnDestroy still comes, because the component had its
    // Awake.
    EXPECT_EQ(Only(calls, "d."), (CallList{"d.Awake", "d.OnDestroy"}));
    EXPECT_FALSE(ref);
}
