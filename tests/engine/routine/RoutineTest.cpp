// Routines: synchronous start, every kind of wait, ending with the owner, delayed calls.

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "support/Harness.h"
#include "support/Probe.h"

using namespace engine;
using testing_support::CallList;
using testing_support::Probe;

namespace {

// Routine bodies take what they touch by pointer: a coroutine outlives the call that made it.
Routine Mark(CallList* out, std::string before, std::string after) {
    // The first entry is written while StartCoroutine is still running, the second on the
    // following frame. The strings are taken by value, so they live in the coroutine's own frame
    // across the wait.
    out->push_back(before);
    co_await NextFrame{};
    out->push_back(after);
}

// Works for any wait type; the wait is held by value in the coroutine's frame. The target is
// written only after resuming, so a caller's starting value of -1 survives if the wait never ends.
template <class W>
Routine WaitThenSet(W wait, int* resumedAtFrame) {
    co_await std::move(wait);
    *resumedAtFrame = Time::frameCount;
}

// Counts before it waits, so starting it gives one tick and each frame another: two frames make
// three. It has no end of its own and runs until something stops it.
Routine Ticker(int* ticks) {
    while (true) {
        ++*ticks;
        co_await NextFrame{};
    }
}

// Two waits make it end on the second frame after its start.
Routine Child(CallList* out) {
    out->push_back("child.begin");
    co_await NextFrame{};
    out->push_back("child.middle");
    co_await NextFrame{};
    out->push_back("child.end");
}

Routine Parent(CallList* out) {
    out->push_back("parent.begin");
    co_await Child(out);
    out->push_back("parent.after-child@" + std::to_string(Time::frameCount));
    // This child finishes without ever waiting, which shows whether awaiting a routine costs a
    // frame by itself.
    co_await Routine([](CallList* o) -> Routine {
        o->push_back("instant-child");
        co_return;
    }(out));
    out->push_back("parent.end@" + std::to_string(Time::frameCount));
}

// Records the frame in which the awaited routine is seen to have ended, whether it finished or was
// stopped.
Routine AwaitHandle(RoutineHandle h, CallList* out) {
    co_await WaitForRoutine{h};
    out->push_back("waiter@" + std::to_string(Time::frameCount));
}

// Stops its own owner from inside the body. With firstSuspendFirst false this happens within
// StartCoroutine, otherwise within a later frame's resume. The running turn always goes on to its
// next wait, so "after-stop" is written in every mode, and a "resumed" entry betrays an additional
// turn.
Routine DisableOwnerThenGoOn(Component* owner, CallList* out, int mode, bool firstSuspendFirst) {
    if (firstSuspendFirst) co_await NextFrame{};
    switch (mode) {
        case 0:
            owner->setEnabled(false);
            break;
        case 1:
            owner->gameObject().SetActive(false);
            break;
        case 2:
            Destroy(owner->gameObject());
            break;
        default:
            owner->StopAllCoroutines();
            break;
    }
    out->push_back("after-stop");
    // A hundred characters go beyond the small-string storage of the common standard libraries, so
    // the local owns heap memory that must be released although the body never reaches its end.
    std::string local(100, 'x');  // a local destroyed with the frame
    co_await NextFrame{};
    out->push_back("resumed " + local);
}

// Waits first, so the exception comes out of a frame's resume and not out of StartCoroutine.
Routine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("broken bubble");
}

class Routines : public testing_support::EngineTest {
  protected:
    // Creates the probe on first use. After Restart() the tests reset owner_ to null, otherwise
    // this would hand out the probe of the previous run.
    Probe& owner() {
        if (!owner_) owner_ = &CreateGameObject("owner").AddComponent<Probe>(calls, "o");
        return *owner_;
    }
    CallList calls;
    CallList out;
    Probe* owner_ = nullptr;
};

TEST_F(Routines, RunsSynchronouslyUpToTheFirstSuspension) {
    owner().StartCoroutine(Mark(&out, "before", "after"));
    EXPECT_EQ(out, (CallList{"before"}));
    Step();  // the frame it was started in is the frame before "next"
    EXPECT_EQ(out, (CallList{"before", "after"}));
    // The list is passed as a parameter, not captured. Captures live in the lambda object, which
    // is gone after this statement, while parameters are copied into the coroutine's frame.
    RoutineHandle done = owner().StartCoroutine([](CallList* o) -> Routine {
        o->push_back("no wait");
        co_return;
    }(&out));
    // A routine that never waits has already ended when StartCoroutine returns.
    EXPECT_FALSE(app().world().IsRoutineRunning(done));
}

TEST_F(Routines, StartedFromUpdateResumesOnTheNextFrame) {
    Probe& p = owner();
    // Uses up frame 0, so the hook below runs in frame 1.
    Step();
    p.onUpdate = [&] {
        p.onUpdate = nullptr;
        p.StartCoroutine(Mark(&out, "begin@" + std::to_string(Time::frameCount), "resume"));
    };
    Step();
    EXPECT_EQ(out, (CallList{"begin@1"}));
    Step();
    EXPECT_EQ(out, (CallList{"begin@1", "resume"}));
}

// One row of the wait table. The routine comes from a factory because each run needs a fresh
// coroutine bound to its own result variable.
struct WaitCase {
    const char* name;
    std::function<Routine(int*)> make;
    float timeScale;
    int resumedAt;  // frame index (Time::frameCount during that frame); -1: never within 16 frames
};

TEST_F(Routines, EachWaitResumesOnItsFrame) {
    // Static storage lets the captureless lambdas in the table read the flag; they could not use
    // an ordinary local.
    static bool flag = false;
    // The numbers follow from frames of 0.125 s counted from 0: a scaled 0.25 s is complete in the
    // second frame, index 1. At half speed each frame adds 0.0625 s, so it takes four, index 3. At
    // scale 0 only the realtime wait gets on.
    const WaitCase cases[] = {
        {"next frame", [](int* f) { return WaitThenSet(NextFrame{}, f); }, 1, 0},
        {"scaled 0.25 s", [](int* f) { return WaitThenSet(WaitForSeconds{0.25f}, f); }, 1, 1},
        {"scaled at half speed", [](int* f) { return WaitThenSet(WaitForSeconds{0.25f}, f); }, 0.5f, 3},
        {"scaled while paused", [](int* f) { return WaitThenSet(WaitForSeconds{0.25f}, f); }, 0, -1},
        {"real 0.25 s while paused", [](int* f) { return WaitThenSet(WaitForSecondsRealtime{0.25f}, f); }, 0,
         1},
        {"until a flag", [](int* f) { return WaitThenSet(WaitUntil{[] { return flag; }}, f); }, 1, 5},
        {"while a flag is clear", [](int* f) { return WaitThenSet(WaitWhile{[] { return !flag; }}, f); }, 1,
         5},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A restart puts the frame count back to 0, which the expected indices depend on.
        Restart();
        owner_ = nullptr;
        flag = false;
        Time::timeScale = c.timeScale;
        int resumed = -1;
        owner().StartCoroutine(c.make(&resumed));
        // The limit of 16 frames stands in for "never"; the loop leaves early once the routine has
        // resumed.
        for (int f = 0; f < 16 && resumed < 0; ++f) {
            // Set before the frame with index 5 runs, so the conditions first see it in that
            // frame.
            if (f == 5) flag = true;
            Step();
        }
        EXPECT_EQ(resumed, c.resumedAt);
    }
}

TEST_F(Routines, NestedRoutineRunsInsideItsParent) {
    owner().StartCoroutine(Parent(&out));
    EXPECT_EQ(out, (CallList{"parent.begin", "child.begin"}));
    // Frame 0 gives "child.middle". Frame 1 gives the child's end and everything after it, and the
    // third frame adds nothing.
    Step(3);
    // The parent goes on in the frame its child ends; a child that never waits costs no frame.
    EXPECT_EQ(out, (CallList{"parent.begin", "child.begin", "child.middle", "child.end",
                             "parent.after-child@1", "instant-child", "parent.end@1"}));
}

TEST_F(Routines, WaitForRoutineResumesOnceTheOtherEnds) {
    int ticks = 0;
    RoutineHandle ticker = owner().StartCoroutine(Ticker(&ticks));
    ASSERT_TRUE(ticker);
    owner().StartCoroutine(AwaitHandle(ticker, &out));
    Step(3);
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(app().world().IsRoutineRunning(ticker));
    // Stopping counts as ending for whoever waits. The waiter does not wake inside this call but
    // in the next frame, index 3, after frames 0 to 2.
    owner().StopCoroutine(ticker);
    EXPECT_FALSE(app().world().IsRoutineRunning(ticker));
    Step();
    EXPECT_EQ(out, (CallList{"waiter@3"}));
}

TEST_F(Routines, RoutineEndsWithItsOwner) {
    const char* ways[] = {"component disabled", "object deactivated", "object destroyed", "StopCoroutine",
                          "StopAllCoroutines"};
    for (int way = 0; way < 5; ++way) {
        SCOPED_TRACE(ways[way]);
        Restart();
        owner_ = nullptr;
        int ticks = 0;
        Probe& p = owner();
        RoutineHandle h = p.StartCoroutine(Ticker(&ticks));
        Step(2);
        // One tick at the start and one for each of the two frames.
        EXPECT_EQ(ticks, 3);
        switch (way) {
            case 0:
                p.setEnabled(false);
                break;
            case 1:
                p.gameObject().SetActive(false);
                break;
            case 2:
                Destroy(p.gameObject());
                break;
            case 3:
                p.StopCoroutine(h);
                break;
            default:
                p.StopAllCoroutines();
                break;
        }
        Step(3);
        EXPECT_EQ(ticks, way == 2 ? 4 : 3);  // a destroyed owner lives to the end of that frame
        EXPECT_FALSE(app().world().IsRoutineRunning(h));
        // Only disabling and deactivating can be undone. After a destruction p no longer refers to
        // a living object, so it must not be touched.
        if (way < 2) {
            // Coming back does not bring the routine back.
            p.setEnabled(true);
            p.gameObject().SetActive(true);
            Step(2);
            EXPECT_EQ(ticks, 3);
        }
    }
}

TEST_F(Routines, RoutineThatStopsItsOwnOwnerMidBodyEndsSafely) {
    // Four ways of stopping, each tried during the start and again during a later resume, make
    // eight runs.
    for (int mode = 0; mode < 4; ++mode)
        for (bool later : {false, true}) {
            SCOPED_TRACE("mode " + std::to_string(mode) + (later ? " after a frame" : " at start"));
            Restart();
            owner_ = nullptr;
            out.clear();
            Probe& p = owner();
            p.StartCoroutine(DisableOwnerThenGoOn(&p, &out, mode, later));
            Step(3);
            // Destruction waits for the end of a frame: started between frames, the body gets one more turn.
            if (mode == 2 && !later)
                EXPECT_EQ(out.size(), 2u);
            else
                EXPECT_EQ(out, (CallList{"after-stop"}));
        }
}

TEST_F(Routines, RoutineStartedInAwakeRunsLikeOneStartedLater) {
    GameObject& go = CreateGameObject("waker");
    // Between BeginBuild and EndBuild, Awake is held back. That leaves time to attach onAwake
    // after AddComponent; the hook then runs inside EndBuild.
    app().world().BeginBuild();
    Probe& p = go.AddComponent<Probe>(calls, "w");
    p.onAwake = [&] { p.StartCoroutine(Mark(&out, "in awake", "next frame")); };
    app().world().EndBuild();
    EXPECT_EQ(out, (CallList{"in awake"}));
    Step();
    EXPECT_EQ(out, (CallList{"in awake", "next frame"}));
    EXPECT_FALSE(logs.Contains("Coroutine couldn't be started"));
}

TEST_F(Routines, StartIsRefusedOnAnInactiveOwner) {
    Probe& p = owner();
    p.setEnabled(false);
    int ticks = 0;
    RoutineHandle h = p.StartCoroutine(Ticker(&ticks));
    // Refusal means an empty handle and a body that was never entered. An accepted Ticker would
    // have counted once before returning.
    EXPECT_FALSE(h);
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(logs.Contains("Coroutine couldn't be started"));
    // Cleared so that the second check cannot be met by the first refusal's message. The component
    // is then enabled again, which leaves the inactive object as the only reason to refuse.
    logs.Clear();
    p.setEnabled(true);
    p.gameObject().SetActive(false);
    EXPECT_FALSE(p.StartCoroutine(Ticker(&ticks)));
    EXPECT_TRUE(logs.Contains("Coroutine couldn't be started"));
}

TEST_F(Routines, ThrowingRoutineEndsWithALogLine) {
    RoutineHandle h = owner().StartCoroutine(Throws());
    // The first frame resumes the routine into its throw. The exception must stay inside Step, and
    // the second frame must run normally after it.
    Step(2);
    EXPECT_TRUE(logs.Contains("broken bubble"));
    EXPECT_FALSE(app().world().IsRoutineRunning(h));
}

TEST_F(Routines, InvokeCallsAfterScaledDelayEvenWhenDisabledButNotOnceDestroyed) {
    Probe& p = owner();
    std::vector<int> firedAt;
    // Calls fire by due time, not by order of registration: the zero delay fires in frame 0 and
    // records 100, the 0.25 s one in frame 1 and records 1. The offset of 100 tells the two apart.
    p.Invoke([&] { firedAt.push_back(Time::frameCount); }, 0.25f);
    p.Invoke([&] { firedAt.push_back(100 + Time::frameCount); }, 0);
    p.setEnabled(false);
    Step(3);
    EXPECT_EQ(firedAt, (std::vector<int>{100, 1}));

    // This call would be due in the next frame, while the destroyed object still lives, so only
    // CancelInvoke can hold it back. The one registered after it is due a frame later, when the
    // object is already gone.
    p.Invoke([&] { firedAt.push_back(-1); }, 0.125f);
    p.CancelInvoke();
    p.Invoke([&] { firedAt.push_back(-2); }, 0.25f);
    Destroy(p.gameObject());
    Step(4);
    EXPECT_EQ(firedAt, (std::vector<int>{100, 1}));
}

}  // namespace
