/*
 * Checks that steps placed in a sequence run at their planned times, through loops, early
 * completion, destroyed targets and refused tweens. The fixture builds linear tweens and callbacks
 * that write the game time into maps by name, and the tests compare these with the plan. Step(n)
 * moves time on by n frames of 0.125 s. Durations and intervals are binary fractions, so the
 * floats come out exact and can be compared with EXPECT_EQ.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweening.h"
#include "support/Harness.h"

using namespace engine;

namespace {

class SequenceTest : public testing_support::EngineTest {
protected:
    // A linear float tween that logs the game time of its start and end under `name`.
    TweenHandle Timed(const std::string& name, float& value, float duration) {
        // The getter and setter hold `value` by reference, so the caller's float must outlive the
        // tween. `name` is copied because the callbacks run long after this call has returned.
        return TweenValue<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.f, duration)
            .SetEase(Ease::Linear)
            .OnStart([this, name] { starts[name] = Time::time; })
            .OnComplete([this, name] { ends[name] = Time::time; });
    }
    std::function<void()> Mark(const std::string& name) {
        return [this, name] { marks[name] = Time::time; };
    }
    // The event happened in the first frame at or after its planned time.
    static void ExpectWithinAFrame(const std::map<std::string, float>& got, const std::string& name, float plan) {
        SCOPED_TRACE(name);
        auto it = got.find(name);
        // ASSERT leaves this helper before the end iterator is read below. It does not stop the
        // calling test, which goes on to its next check.
        ASSERT_NE(it, got.end());
        EXPECT_GE(it->second, plan);
        // 0.125 is one frame: a step planned at 0.25 may report 0.25 up to 0.375.
        EXPECT_LE(it->second, plan + 0.125f);
    }
    std::map<std::string, float> starts, ends, marks;
};

}  // namespace

TEST_F(SequenceTest, StepsRunOnTheirPlannedTimes) {
    float a = 0, b = 0, c = 0, d = 0, e = 0;
    // Appended steps and the interval push the end on: 1 + 0.5 + 0.5 gives 2. Joined and inserted
    // steps finish before that and add nothing to the duration.
    SequenceHandle s = CreateSequence()
                           .Append(Timed("a", a, 1.f))      // 0 .. 1
                           .Join(Timed("b", b, 0.5f))       // with a: 0 .. 0.5
                           .AppendInterval(0.5f)            // 1 .. 1.5 empty
                           .AppendCallback(Mark("cb1"))     // 1.5
                           .Append(Timed("c", c, 0.5f))     // 1.5 .. 2
                           .Join(Timed("e", e, 0.25f))      // with c: 1.5 .. 1.75
                           .Insert(0.25f, Timed("d", d, 0.25f))  // 0.25 .. 0.5
                           .InsertCallback(0.75f, Mark("cb2"));
    s.OnComplete(Mark("sequence"));
    EXPECT_EQ(s.Duration(), 2.f);

    // b is at 0.375 / 0.5 = 0.75, and d, which began at 0.25, is at 0.125 / 0.25 = 0.5.
    Step(3);  // 0.375
    EXPECT_EQ(a, 0.375f);
    EXPECT_EQ(b, 0.75f);
    EXPECT_EQ(d, 0.5f);
    EXPECT_EQ(c, 0.f);
    Step(7);  // 1.25: inside the interval
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(b, 1.f);
    EXPECT_EQ(d, 1.f);
    EXPECT_EQ(c, 0.f);
    // A value of 0 could also mean c has just begun, so the missing entry is what proves it has
    // not started.
    EXPECT_TRUE(starts.find("c") == starts.end());
    Step(4);  // 1.75
    EXPECT_EQ(c, 0.5f);
    EXPECT_EQ(e, 1.f);
    Step(2);  // 2.0
    EXPECT_EQ(c, 1.f);
    EXPECT_FALSE(s.IsActive());

    ExpectWithinAFrame(starts, "a", 0.f);
    ExpectWithinAFrame(starts, "b", 0.f);
    ExpectWithinAFrame(starts, "d", 0.25f);
    ExpectWithinAFrame(starts, "c", 1.5f);
    ExpectWithinAFrame(starts, "e", 1.5f);
    ExpectWithinAFrame(ends, "a", 1.f);
    ExpectWithinAFrame(ends, "b", 0.5f);
    ExpectWithinAFrame(ends, "d", 0.5f);
    ExpectWithinAFrame(ends, "e", 1.75f);
    ExpectWithinAFrame(ends, "c", 2.f);
    ExpectWithinAFrame(marks, "cb1", 1.5f);
    ExpectWithinAFrame(marks, "cb2", 0.75f);
    ExpectWithinAFrame(marks, "sequence", 2.f);
}

TEST_F(SequenceTest, JoinedStepWithADelayStartsThatLateAfterThePreviousStep) {
    // "a scale over 0.4 s that begins 0.2 s in", joined to a 0.5 s move appended after 0.5 s of work.
    float first = 0, move = 0, scale = 0;
    // The join puts the scale at 0.5, where the move begins, and its own delay adds 0.25. It
    // therefore runs from 0.75 to 1, ending together with the move.
    CreateSequence()
        .Append(Timed("first", first, 0.5f))
        .Append(Timed("move", move, 0.5f))
        .Join(Timed("scale", scale, 0.25f).SetDelay(0.25f));
    Step(4);
    EXPECT_EQ(first, 1.f);
    EXPECT_EQ(scale, 0.f);
    Step(3);  // 0.875: 0.125 into the scale
    EXPECT_EQ(move, 0.75f);
    EXPECT_EQ(scale, 0.5f);
    ExpectWithinAFrame(starts, "scale", 0.75f);
}

TEST_F(SequenceTest, PrependIntervalDelaysEveryStep) {
    float a = 0;
    // The interval is added last but still shifts the step already placed: a now runs from 0.25 to
    // 0.75, so at 0.5 it is halfway.
    SequenceHandle s = CreateSequence().Append(Timed("a", a, 0.5f)).PrependInterval(0.25f);
    EXPECT_EQ(s.Duration(), 0.75f);
    Step(2);
    EXPECT_EQ(a, 0.f);
    Step(2);
    EXPECT_EQ(a, 0.5f);
    ExpectWithinAFrame(starts, "a", 0.25f);
}

TEST_F(SequenceTest, LaterStepsReadTheirStartWhenReached) {
    GameObject& go = CreateGameObject("Mover");
    Transform& t = go.transform();
    // The relative step goes by 1 from wherever x is when its turn comes: from 5 to 6. A start
    // read at creation would take it from 0 to 1 instead.
    CreateSequence()
        .Append(TweenMoveX(t, 5.f, 0.5f).SetEase(Ease::Linear))
        .Append(TweenMoveX(t, 1.f, 0.5f).SetEase(Ease::Linear).SetRelative());
    Step(6);
    EXPECT_EQ(t.position().x, 5.5f);
    Step(2);
    EXPECT_EQ(t.position().x, 6.f);
}

TEST_F(SequenceTest, RestartLoopsReplayStepsAndCallbacks) {
    float a = 0;
    int calls = 0, steps = 0;
    // A pass lasts 0.5 s, or four frames. The callback sits at time 0 of the pass, so it runs
    // again as soon as the next pass begins.
    CreateSequence()
        .AppendCallback([&] { ++calls; })
        .Append(Timed("a", a, 0.5f))
        .SetLoops(3, LoopType::Restart)
        .OnStepComplete([&] { ++steps; });
    Step(1);
    EXPECT_EQ(calls, 1);
    Step(4);  // 0.625: second pass, 0.125 in
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(a, 0.25f);
    Step(7);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(TweenSystem::Instance().activeCount(), 0);
}

TEST_F(SequenceTest, YoyoSequenceRunsBackToItsStart) {
    GameObject& go = CreateGameObject("Mover");
    Transform& t = go.transform();
    // The way back plays the steps in reverse order: y falls to 0 during the first half, then x
    // returns. At 1.75 s x is halfway home, at 2.
    CreateSequence()
        .Append(TweenMoveX(t, 4.f, 0.5f).SetEase(Ease::Linear))
        .Append(TweenMoveY(t, 2.f, 0.5f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    Step(8);
    EXPECT_EQ(t.position(), Vector3(4, 2, 0));
    Step(4);
    EXPECT_EQ(t.position(), Vector3(4, 0, 0));
    Step(2);
    EXPECT_EQ(t.position(), Vector3(2, 0, 0));
    Step(2);
    EXPECT_EQ(t.position(), Vector3(0, 0, 0));
}

TEST_F(SequenceTest, DestroyedStepTargetStopsTheWholeSequenceSilently) {
    GameObject& go = CreateGameObject("Banner");
    int calls = 0;
    CreateSequence()
        .Append(TweenMove(go.transform(), {0, 8, 0}, 1.f))
        .AppendCallback([&] { ++calls; })
        .OnComplete([&] { ++calls; })
        .OnKill([&] { ++calls; });
    Step(2);
    Destroy(go);
    // Twelve more frames go well past the planned end, so a callback that was merely late would
    // still be counted. Not even OnKill runs here.
    Step(12);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(TweenSystem::Instance().activeCount(), 0);
}

TEST_F(SequenceTest, CompleteRunsTheRemainingStepsAndCallbacks) {
    float a = 0, b = 0;
    int calls = 0;
    SequenceHandle s = CreateSequence()
                           .Append(Timed("a", a, 1.f))
                           .AppendCallback([&] { ++calls; })
                           .Append(Timed("b", b, 1.f));
    Step(1);
    // The call comes at 0.125 s, with a under way and b not begun. Both still reach their end
    // values and report their ends, and the callback between them runs once.
    s.Complete();
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(b, 1.f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(SequenceTest, OnlyFreshTweensCanBePlaced) {
    float a = 0, b = 0;
    TweenHandle running = Timed("a", a, 1.f);
    Step(1);
    // The refused tween leaves the sequence empty, hence the duration of 0.
    SequenceHandle s = CreateSequence().Append(running);
    EXPECT_TRUE(logs.Contains("already running"));
    EXPECT_EQ(s.Duration(), 0.f);
    Step(1);
    EXPECT_EQ(a, 0.25f);  // still runs on its own

    // A placed tween belongs to the sequence: its handle cannot stop it on its own.
    TweenHandle inner = Timed("b", b, 1.f);
    SequenceHandle s2 = CreateSequence().Append(inner);
    inner.Kill();
    EXPECT_TRUE(logs.Contains("inside a sequence"));
    Step(4);
    EXPECT_EQ(b, 0.5f);
    EXPECT_TRUE(inner.IsActive());
    // Ending the sequence ends its steps as well, which the step's own handle then shows.
    s2.Kill();
    EXPECT_FALSE(inner.IsActive());
}
