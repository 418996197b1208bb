/*
 * Checks single tweens: timing, delays, loops, callbacks, killing, and the tweens for transforms,
 * colours and plain values. A test makes a tween through a handle, moves time on with Step in
 * frames of 0.125 s, and compares the value with the fraction of the duration that has passed.
 * Most use the linear ease, so this fraction is also the progress. Record writes callbacks into a
 * shared list, which lets a test check their order as well as their number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweening.h"
#include "support/Harness.h"

using namespace engine;

namespace {

class TweenTest : public testing_support::EngineTest {
protected:
    Transform& MakeObject(Vector3 at = {}) {
        GameObject& go = CreateGameObject("Mover");
        // The position is set before a test makes its tween, so a tween that reads its start on
        // its first update finds this value.
        go.transform().setPosition(at);
        return go.transform();
    }
    // A float tween on `value`, linear unless changed.
    TweenHandle FloatTween(float& value, float to, float duration) {
        // `value` is held by reference and must outlive the tween, so tests declare it before
        // making one.
        return TweenValue<float>([&value] { return value; }, [&value](float v) { value = v; }, to, duration)
            .SetEase(Ease::Linear);
    }
    // Shared by the tweens a test records. Tests clear it between parts, or entries of an earlier
    // tween would spoil the next comparison.
    std::vector<std::string> events;
    // The setters return a handle, so the result can be stored, killed or completed like the one
    // passed in. OnUpdate is left free for tests that need it.
    TweenHandle Record(TweenHandle h) {
        return h.OnStart([this] { events.push_back("start"); })
            .OnStepComplete([this] { events.push_back("step"); })
            .OnComplete([this] { events.push_back("complete"); })
            .OnKill([this] { events.push_back("kill"); });
    }
};

// Starts a tween from its own Update or LateUpdate, to pin the first-tick rule.
class Starter final : public Component {
public:
    float fromUpdate = 0, fromLate = 0;
    // Set in LateUpdate and not in Update, so that both methods make their tween in the first
    // frame. Setting it in Update would keep the second tween from being made.
    bool started = false;
    void Update() override {
        if (started) return;
        TweenValue<float>([this] { return fromUpdate; }, [this](float v) { fromUpdate = v; }, 1.f, 1.f)
            .SetEase(Ease::Linear);
    }
    void LateUpdate() override {
        if (started) return;
        started = true;
        TweenValue<float>([this] { return fromLate; }, [this](float v) { fromLate = v; }, 1.f, 1.f)
            .SetEase(Ease::Linear);
    }
};

// Gives SetTarget a component that can be destroyed by itself while its object lives on.
class Holder final : public Component {};

}  // namespace

TEST_F(TweenTest, MoveReachesItsEndExactlyAtItsDuration) {
    Transform& t = MakeObject({1, 1, 0});
    int completes = 0;
    // The way is (4, -4, 0), so one frame of eight adds (0.5, -0.5, 0) and gives (1.5, 0.5, 0).
    TweenHandle h = TweenMove(t, {5, -3, 0}, 1.f).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    Step(1);
    EXPECT_EQ(t.position(), Vector3(1.5f, 0.5f, 0));
    // Seven frames make 0.875 s, one short of the end, so nothing may have completed yet.
    Step(6);
    EXPECT_TRUE(h.IsActive());
    EXPECT_EQ(completes, 0);
    Step(1);
    EXPECT_EQ(t.position(), Vector3(5, -3, 0));
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(h.IsActive());
    // Further frames must neither call OnComplete again nor move the object.
    Step(4);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(t.position(), Vector3(5, -3, 0));
}

TEST_F(TweenTest, TweenMadeBeforeTheTweenUpdateAdvancesThatFrameOneMadeAfterWaitsAFrame) {
    auto& starter = CreateGameObject("Starter").AddComponent<Starter>();
    Step(1);
    EXPECT_EQ(starter.fromUpdate, 0.125f);  // made in Update: whole first frame
    EXPECT_EQ(starter.fromLate, 0.f);       // made in LateUpdate: not yet
    Step(1);
    EXPECT_EQ(starter.fromUpdate, 0.25f);
    EXPECT_EQ(starter.fromLate, 0.125f);
}

TEST_F(TweenTest, DelayHoldsTheStartAndStartValuesAreReadWhenItEnds) {
    Transform& t = MakeObject({0, 0, 0});
    // The delay takes four frames and the move eight, so the tween ends on frame 12.
    Record(TweenMoveX(t, 4.f, 1.f).SetEase(Ease::Linear).SetDelay(0.5f));
    Step(3);
    EXPECT_TRUE(events.empty());
    t.setPosition({2, 7, 0});  // moved by someone else during the delay
    Step(1);                   // the delay ends: start values read, OnStart
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    EXPECT_EQ(t.position(), Vector3(2, 7, 0));
    Step(1);
    // The way runs from 2, where x stood when the delay ended, to 4: one eighth of it is 0.25. y
    // keeps the 7 it was given, as this tween writes x alone.
    EXPECT_EQ(t.position(), Vector3(2.25f, 7, 0));
    Step(6);
    EXPECT_EQ(events.size(), 1u);
    Step(1);
    EXPECT_EQ(t.position(), Vector3(4, 7, 0));
    EXPECT_EQ(events, (std::vector<std::string>{"start", "step", "complete", "kill"}));
}

TEST_F(TweenTest, YoyoLoopReturnsToItsStart) {
    Transform& t = MakeObject({1, 0, 0});
    // InOutSine is at one half in the middle of a pass, so the point halfway back is the plain
    // midpoint of the two ends.
    Record(TweenLocalMove(t, {3, 2, 0}, 0.5f).SetEase(Ease::InOutSine).SetLoops(2, LoopType::Yoyo));
    Step(4);
    EXPECT_EQ(t.localPosition(), Vector3(3, 2, 0));
    Step(2);
    EXPECT_EQ(t.localPosition(), Vector3(2, 1, 0));  // the middle of the way back
    Step(2);
    EXPECT_EQ(t.localPosition(), Vector3(1, 0, 0));
    // "step" comes once for each of the two passes, "complete" once for the whole tween.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "step", "step", "complete", "kill"}));
}

TEST_F(TweenTest, RestartLoopBeginsEachPassAgainAndEndlessLoopKeepsGoing) {
    float v = 0;
    int steps = 0;
    bool completed = false;
    // A pass takes two frames. Three frames are one and a half passes, which gives 0.5, and 100
    // frames are 50 passes.
    TweenHandle h = FloatTween(v, 1.f, 0.25f)
                        .SetLoops(-1, LoopType::Restart)
                        .OnStepComplete([&] { ++steps; })
                        .OnComplete([&] { completed = true; });
    Step(3);
    EXPECT_EQ(v, 0.5f);  // second pass, halfway
    Step(97);
    EXPECT_EQ(steps, 50);
    EXPECT_TRUE(h.IsActive());
    EXPECT_FALSE(completed);

    // An endless yo-yo swings back and forth.
    float w = 0;
    FloatTween(w, 1.f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    Step(4);
    EXPECT_EQ(w, 1.f);
    Step(4);
    EXPECT_EQ(w, 0.f);
    Step(2);
    EXPECT_EQ(w, 0.5f);
}

TEST_F(TweenTest, EndlessYoyoStaysOnBeatAfterThousandsOfPasses) {
    float v = 0;
    int steps = 0;
    // A pass lasts exactly one frame, so the value sits at an end after each step: 1 on odd
    // frames, 0 on even ones.
    TweenHandle h = FloatTween(v, 1.f, 0.125f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    for (int frame = 1; frame <= 5001; ++frame) {
        Step(1);
        // ASSERT stops at the first frame that is off, where EXPECT could print thousands of
        // failures.
        ASSERT_EQ(v, frame % 2 == 1 ? 1.f : 0.f) << "frame " << frame;
    }
    EXPECT_EQ(steps, 5001);
    // 5001 frames are 625.125 s of play, yet the clock must stay below 129. Time taken off it has
    // to be an even number of passes, or the yo-yo would change direction.
    EXPECT_LT(h.Elapsed(), 1024 * 0.125f + 1.f);  // the clock was kept small
}

TEST_F(TweenTest, KillingATargetsTweensStopsTheirCallbacks) {
    Transform& t = MakeObject();
    Transform& other = MakeObject();
    int updates = 0, otherUpdates = 0, kills = 0;
    // The move and the scale share one counter, so two frames make four updates.
    TweenMove(t, {4, 0, 0}, 1.f).OnUpdate([&] { ++updates; }).OnKill([&] { ++kills; });
    TweenScale(t, 2.f, 1.f).OnUpdate([&] { ++updates; }).OnKill([&] { ++kills; });
    TweenMove(other, {4, 0, 0}, 1.f).OnUpdate([&] { ++otherUpdates; });
    Step(2);
    EXPECT_EQ(updates, 4);
    EXPECT_TRUE(IsTweening(t));

    EXPECT_EQ(KillTweensOf(t), 2);
    // An explicit kill does call OnKill, unlike the end that follows the destruction of a target.
    EXPECT_EQ(kills, 2);
    EXPECT_FALSE(IsTweening(t));
    const Vector3 stoppedAt = t.position();
    Step(4);
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(t.position(), stoppedAt);
    // The other object's tween goes on through the kill: two frames before it and four after.
    EXPECT_EQ(otherUpdates, 6);
    EXPECT_TRUE(IsTweening(other));

    // complete = true jumps to the end with the callbacks first.
    Record(TweenMove(t, {9, 9, 0}, 1.f));
    Step(1);
    // The count is 1 because the two tweens killed earlier no longer belong to the target.
    EXPECT_EQ(KillTweensOf(t, true), 1);
    EXPECT_EQ(t.position(), Vector3(9, 9, 0));
    EXPECT_EQ(events, (std::vector<std::string>{"start", "step", "complete", "kill"}));
}

TEST_F(TweenTest, DestroyedTargetStopsSilently) {
    Transform& t = MakeObject();
    Record(TweenMove(t, {4, 0, 0}, 1.f).OnUpdate([this] { events.push_back("update"); }));
    // A value tween tied to a component by SetTarget stops the same way.
    auto& holder = CreateGameObject("Holder").AddComponent<Holder>();
    float v = 0;
    int valueCalls = 0;
    // OnUpdate and OnKill raise the same counter, so one check at the end covers both.
    TweenHandle h = FloatTween(v, 1.f, 1.f).SetTarget(holder).OnUpdate([&] { ++valueCalls; }).OnKill([&] {
        ++valueCalls;
    });
    Step(1);
    events.clear();
    Destroy(t.gameObject());
    // This removes the component and not its object, so the tween has to follow the component
    // given to SetTarget.
    Destroy(holder);
    Step(1);  // the destroys happen at the end of this frame, after the tween update
    // Both tweens could still update during the frame above, so the logs are emptied here and
    // count just what comes after the destruction.
    events.clear();
    valueCalls = 0;
    // Ten frames run past the planned end at 1 s, so a completion would show up if the tweens were
    // still alive.
    Step(10);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(valueCalls, 0);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(TweenSystem::Instance().activeCount(), 0);
}

TEST_F(TweenTest, UnscaledTweenRunsWhileTimeScaleIsZero) {
    float scaled = 0, unscaled = 0;
    bool scaledStarted = false;
    FloatTween(scaled, 1.f, 1.f).OnStart([&] { scaledStarted = true; });
    // SetUpdate(true) makes the tween run on unscaled time.
    FloatTween(unscaled, 1.f, 1.f).SetUpdate(true);
    Time::timeScale = 0;
    Step(4);
    EXPECT_EQ(unscaled, 0.5f);
    EXPECT_EQ(scaled, 0.f);
    // With no scaled time passing, the other tween does not even start, though it has no delay.
    EXPECT_FALSE(scaledStarted);
    Time::timeScale = 0.5f;
    // Two frames at half speed give 0.125 s of scaled time, while the unscaled tween gains the
    // full 0.25 s.
    Step(2);
    EXPECT_EQ(scaled, 0.125f);
    EXPECT_EQ(unscaled, 0.75f);
}

TEST_F(TweenTest, CompleteJumpsToTheEndWithOrWithoutCallbacks) {
    float v = 0;
    TweenHandle h = Record(FloatTween(v, 3.f, 1.f).SetLoops(3, LoopType::Restart));
    Step(1);
    // Called in the first of three passes. The passes left are reported too, so "step" appears
    // three times before "complete".
    h.Complete();
    EXPECT_EQ(v, 3.f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "step", "step", "step", "complete", "kill"}));
    EXPECT_FALSE(h.IsActive());

    events.clear();
    float w = 0;
    TweenHandle quiet = Record(FloatTween(w, 2.f, 1.f));
    // No frame has run yet. The value still jumps to its end, and "kill" is the one callback that
    // false leaves in place.
    quiet.Complete(false);
    EXPECT_EQ(w, 2.f);
    EXPECT_EQ(events, std::vector<std::string>{"kill"});

    // An endless tween ends its current pass; a yo-yo on its way back ends at the start.
    events.clear();
    float e = 0;
    TweenHandle endless = Record(FloatTween(e, 1.f, 0.5f).SetLoops(-1, LoopType::Yoyo));
    // Four frames reach 1 and the fifth is on the way back, so the pass to be finished ends at 0.
    // That makes two passes, hence two "step" entries.
    Step(5);
    endless.Complete();
    EXPECT_EQ(e, 0.f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "step", "step", "complete", "kill"}));
}

TEST_F(TweenTest, KillStopsInPlaceAndKillCompleteFinishesFirst) {
    float v = 0;
    TweenHandle h = Record(FloatTween(v, 1.f, 1.f));
    Step(2);
    h.Kill();
    EXPECT_EQ(v, 0.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "kill"}));
    Step(2);
    EXPECT_EQ(v, 0.25f);

    events.clear();
    float w = 0;
    // Killed before its first frame, the tween still reports "start", so the callbacks keep their
    // usual order.
    Record(FloatTween(w, 1.f, 1.f)).Kill(true);
    EXPECT_EQ(w, 1.f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "step", "complete", "kill"}));
}

TEST_F(TweenTest, HandleIsSafeAfterTheTweenAndTheAppAreGone) {
    float v = 0;
    TweenHandle h = FloatTween(v, 1.f, 0.25f);
    Step(2);
    EXPECT_FALSE(h.IsActive());
    // Calls on the handle of a finished tween must do nothing.
    h.Kill();
    h.Complete();
    h.Pause();
    // A setter on a dead handle has to return a handle too, or the chain could not go on.
    EXPECT_FALSE(h.SetEase(Ease::OutBack).SetLoops(2).IsActive());
    EXPECT_EQ(h.Elapsed(), 0.f);

    TweenHandle running = FloatTween(v, 5.f, 1.f);
    Restart();  // the App and its tween system go away
    EXPECT_FALSE(running.IsActive());
    running.Kill();
}

TEST_F(TweenTest, CallbackMayKillItsOwnTweenOrStartAnother) {
    float v = 0, next = 0;
    int updates = 0;
    TweenHandle self;
    // The lambda reads `self` by reference when it runs, which is during Step. By then the
    // assignment is done, so the handle is valid there.
    self = FloatTween(v, 1.f, 1.f).OnUpdate([&] {
        if (++updates == 2) {
            self.Kill();
            FloatTween(next, 1.f, 0.5f);
        }
    });
    Step(1);
    Step(1);
    // The kill comes in the second update, after the value was written, so v stays at 0.25.
    EXPECT_EQ(v, 0.25f);
    EXPECT_EQ(next, 0.f);  // made during the update: first advanced next frame
    Step(1);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(next, 0.25f);
}

TEST_F(TweenTest, PausedTweenHoldsAndPlayResumes) {
    float v = 0;
    TweenHandle h = FloatTween(v, 1.f, 1.f);
    Step(2);
    h.Pause();
    EXPECT_FALSE(h.IsPlaying());
    // Frames spent paused do not count: after Play the tween goes on from 0.25 and one frame
    // brings it to 0.375.
    Step(3);
    EXPECT_EQ(v, 0.25f);
    h.Play();
    Step(1);
    EXPECT_EQ(v, 0.375f);
    EXPECT_TRUE(h.IsPlaying());
}

TEST_F(TweenTest, RelativeAndFromUseTheCurrentValue) {
    Transform& t = MakeObject({1, 2, 0});
    // The end is the current position plus the given amount: (1, 2, 0) + (2, 0, 0) = (3, 2, 0).
    TweenMove(t, {2, 0, 0}, 0.5f).SetRelative();
    Step(4);
    EXPECT_EQ(t.position(), Vector3(3, 2, 0));

    // From writes the given value at once and tweens back to where the object was.
    TweenScale(t, Vector3(0.5f, 0.5f, 1), 0.5f).SetEase(Ease::Linear).From();
    EXPECT_EQ(t.localScale(), Vector3(0.5f, 0.5f, 1));
    // Halfway from 0.5 back to the scale of 1 the object had before.
    Step(2);
    EXPECT_EQ(t.localScale(), Vector3(0.75f, 0.75f, 1));
    Step(2);
    EXPECT_EQ(t.localScale(), Vector3(1, 1, 1));
}

TEST_F(TweenTest, RotationFastTakesTheShortestWayAndBeyond360TurnsInFull) {
    Transform& t = MakeObject();
    t.setEulerZ(350);
    // From 350 to 10 the short way is +20, or 2.5 a frame. Checking the change frame by frame
    // would reveal a turn of -340.
    TweenRotate(t, 10, 1.f).SetEase(Ease::Linear);
    float last = t.eulerZ();
    for (int i = 0; i < 8; ++i) {
        Step(1);
        EXPECT_NEAR(t.eulerZ() - last, 2.5f, 1e-4f);
        last = t.eulerZ();
    }
    EXPECT_NEAR(t.eulerZ(), 370.f, 1e-4f);  // +20, which is 10 modulo 360

    t.setLocalEulerZ(10);
    // The same rule the other way round: from 10 to 350 the short way is -20, and the angle ends
    // at -10 without being wrapped.
    TweenLocalRotate(t, 350, 0.5f).SetEase(Ease::Linear);
    Step(4);
    EXPECT_NEAR(t.localEulerZ(), -10.f, 1e-4f);

    t.setLocalEulerZ(100);
    // This mode keeps the full 620 degrees from 100 to 720, so half time is at 100 + 310 = 410.
    TweenLocalRotate(t, 720, 1.f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Step(4);
    EXPECT_NEAR(t.localEulerZ(), 410.f, 1e-3f);
    Step(4);
    EXPECT_NEAR(t.localEulerZ(), 720.f, 1e-3f);

    // A relative turn goes by exactly the amount, even past half a turn.
    t.setLocalEulerZ(0);
    // The short way to the same direction would be -90, which the expected 270 rules out.
    TweenLocalRotate(t, 270, 0.5f).SetRelative();
    Step(4);
    EXPECT_NEAR(t.localEulerZ(), 270.f, 1e-4f);
}

TEST_F(TweenTest, PerAxisTweensLeaveTheOtherAxesToOthers) {
    Transform& t = MakeObject({0, 0, 0});
    // The x and y tweens write to the same position. If either wrote back the whole vector from
    // its own start, it would undo the other's axis.
    TweenMoveX(t, 4.f, 1.f).SetEase(Ease::Linear);
    TweenMoveY(t, -2.f, 0.5f).SetEase(Ease::Linear);
    TweenScaleY(t, 3.f, 0.5f).SetEase(Ease::Linear);
    Step(4);
    EXPECT_EQ(t.position(), Vector3(2, -2, 0));
    EXPECT_EQ(t.localScale(), Vector3(1, 3, 1));
    Step(4);
    // y finished at half time and must hold -2 while x goes on to 4.
    EXPECT_EQ(t.position(), Vector3(4, -2, 0));
}

TEST_F(TweenTest, PathPassesThroughEveryPointAtEvenSpeed) {
    Transform& t = MakeObject({0, 0, 0});
    // Two straight legs of equal length: the corner is reached at half time.
    TweenPath(t, {{4, 0, 0}, {4, 4, 0}}, 1.f, PathSpace::World, 50).SetEase(Ease::Linear);
    Step(4);
    EXPECT_NEAR(t.position().x, 4.f, 0.1f);
    EXPECT_NEAR(t.position().y, 0.f, 0.1f);
    Step(4);
    EXPECT_EQ(t.position(), Vector3(4, 4, 0));

    // Local paths follow the parent.
    Transform& parent = MakeObject({10, 0, 0});
    Transform& child = MakeObject();
    child.SetParent(&parent, false);
    child.setLocalPosition({0, 0, 0});
    TweenPath(child, {{0, 2, 0}, {0, 4, 0}}, 0.5f, PathSpace::Local).SetEase(Ease::Linear);
    Step(2);
    EXPECT_NEAR(child.localPosition().y, 2.f, 0.05f);
    // The parent stands at x = 10, so a path written in world space would pull the child to x = 0.
    EXPECT_NEAR(child.position().x, 10.f, 1e-4f);
    Step(2);
    EXPECT_EQ(child.localPosition(), Vector3(0, 4, 0));
}

TEST_F(TweenTest, ValueTweensCoverIntsVectorsColoursAndFades) {
    int coins = 0;
    TweenValue<int>([&] { return coins; }, [&](int c) { coins = c; }, 10, 1.f).SetEase(Ease::Linear);
    Vector2 anchored{0, 0};
    TweenValue<Vector2>([&] { return anchored; }, [&](Vector2 v) { anchored = v; }, {0, 8}, 1.f)
        .SetEase(Ease::Linear);
    Color tint = Color::white();
    TweenColor([&] { return tint; }, [&](Color c) { tint = c; }, Color(0, 0, 0, 0), 1.f).SetEase(Ease::Linear);
    Color sprite{1, 0, 0, 1};
    TweenFade([&] { return sprite; }, [&](Color c) { sprite = c; }, 0.f, 1.f).SetEase(Ease::Linear);
    // Three of eight frames: the vector is at 8 * 0.375 = 3 and the tint at 1 - 0.375 = 0.625.
    Step(3);
    EXPECT_EQ(coins, 4);  // 3.75 rounds to 4
    EXPECT_EQ(anchored, Vector2(0, 3));
    EXPECT_EQ(tint, Color(0.625f, 0.625f, 0.625f, 0.625f));
    sprite.g = 1;  // a colour change made meanwhile is kept by the fade
    Step(5);
    EXPECT_EQ(coins, 10);
    EXPECT_EQ(tint, Color(0, 0, 0, 0));
    EXPECT_EQ(sprite, Color(1, 1, 0, 0));
}

TEST_F(TweenTest, KillByIdAndEaseByName) {
    float a = 0, b = 0;
    FloatTween(a, 1.f, 1.f).SetId("hint");
    // The named ease replaces the linear one from FloatTween: at half time InQuad gives 0.5 * 0.5
    // = 0.25.
    FloatTween(b, 1.f, 1.f).SetId("other").SetEase("InQuad");
    Step(4);
    EXPECT_EQ(b, 0.25f);
    EXPECT_EQ(TweenSystem::Instance().KillTweensById("hint"), 1);
    Step(1);
    EXPECT_EQ(a, 0.5f);
    // b has run five of its eight frames and is the one tween left.
    EXPECT_EQ(TweenSystem::Instance().activeCount(), 1);
}
