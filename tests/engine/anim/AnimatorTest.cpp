/*
 * Steps an Animator by fixed amounts of time and checks the state it is in, the properties its
 * clips write and the events they send. The fixture puts a sprite, an event recorder and the
 * sample controller on one object, and the tests steer it through parameters or Play. Expected
 * values follow from step length times speed over clip length, so a change to the sample assets
 * changes the numbers here. The asset test at the end uses no fixture and feeds malformed JSON to
 * the loaders.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// Records the clip events it is sent, by name.
class Recorder final : public Component, public AnimationEventReceiver {
public:
    Recorder() {
        // The names cover the events of both clips used: the first three come from Hit, Tick from
        // Idle.
        for (const char* n : {"First", "Second", "EndAnimation", "Tick"})
            RegisterAnimationEvent(n, [this, n] { heard.push_back(n); });
    }
    std::vector<std::string> heard;
};

class AnimatorTest : public testing_support::EngineTest {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests can use the pointers
    // without checking them.
    void SetUp() override {
        EngineTest::SetUp();
        go = &CreateGameObject("Hero");
        go->AddComponent<SpriteRenderer>();
        rec = &go->AddComponent<Recorder>();
        anim = &go->AddComponent<Animator>();
        ASSERT_TRUE(anim->LoadController("anim/sample_controller"));
    }
    GameObject* go = nullptr;
    Recorder* rec = nullptr;
    Animator* anim = nullptr;
};

TEST_F(AnimatorTest, TriggerMovesTheStateAndIsConsumed) {
    Step();
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    anim->SetTrigger("hit");
    // One step both takes the transition and advances the new state: Hit stands at 0.25
    // afterwards, not at 0.
    Step(1, 0.25f);
    AnimatorStateInfo info = anim->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Hit"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(info.length, 1);
    // The clip's tracks are written: a quarter of the way.
    EXPECT_FLOAT_EQ(go->transform().localPosition().x, 1);
    EXPECT_FLOAT_EQ(go->GetComponent<SpriteRenderer>()->color.a, 0.75f);
    Step(3, 0.25f);
    EXPECT_FLOAT_EQ(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 1);
    // Exit time reached: back to idle on the next frame; the trigger was used up.
    Step(1, 0.25f);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // A trigger still set would start Hit on the first of these steps, and four quarters later it
    // would still be the current state.
    Step(4, 0.25f);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorTest, ConditionsOnNumbersAndAnyStateTransitions) {
    anim->SetFloat("speed", 3);
    Step();
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Idle"));  // level is still 1
    anim->SetInteger("level", 2);
    Step();
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Fast"));
    anim->SetBool("isHurt", true);
    Step(1, 0.125f);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Hurt"));
    // Held true, the any-state transition does not restart the state it leads to.
    Step(1, 0.125f);
    // Two steps of 0.125 at speed 2 make 0.5. A restart on the second step would have left it at
    // 0.25.
    EXPECT_FLOAT_EQ(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);  // speed 2
    anim->SetBool("isHurt", false);
    Step();
    // Level and speed still meet the conditions for Fast, yet this single step ends in Idle.
    // Unlike a trigger, both values outlast the transitions they caused.
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(anim->GetInteger("level"), 2);
    EXPECT_FLOAT_EQ(anim->GetFloat("speed"), 3);
}

TEST_F(AnimatorTest, UnknownParametersAndStatesWarn) {
    anim->SetBool("nope", true);
    anim->SetInteger("hit", 1);  // a trigger, not an int
    anim->Play("Missing");
    EXPECT_TRUE(logs.Contains("parameter 'nope' does not exist"));
    EXPECT_TRUE(logs.Contains("is a Trigger, not a Int"));
    EXPECT_TRUE(logs.Contains("no state named 'Missing'"));
    EXPECT_FALSE(anim->GetBool("nope"));
}

TEST_F(AnimatorTest, EventsFireOncePerCrossingInOrderAtAnyFrameRate) {
    struct Case {
        float dt;
        int frames;
    };
    // The cases run for 1.25, 1.09375 and 1.25 seconds, all past the end of the one-second clip.
    // With 0.3125 no step lands on the end, so EndAnimation has to fire on an overshoot. The time
    // left over in Idle stops short of its Tick at 0.5.
    for (Case c : {Case{0.25f, 5}, Case{1.0f / 64, 70}, Case{0.3125f, 4}}) {
        SCOPED_TRACE(c.dt);
        anim->Play("Hit");
        // Cleared after Play, so events from the previous case do not count.
        rec->heard.clear();
        Step(c.frames, c.dt);
        EXPECT_EQ(rec->heard, (std::vector<std::string>{"First", "Second", "EndAnimation"}));
    }
}

TEST_F(AnimatorTest, LoopingClipFiresEachPass) {
    Step(1, 0.25f);  // idle: 0..0.25
    EXPECT_TRUE(rec->heard.empty());
    Step(1, 0.25f);  // 0.25..0.5: Tick
    EXPECT_EQ(rec->heard.size(), 1u);
    // A step covers the time after its start up to and including its end, so a Tick on the
    // boundary fires once. Speed 4 turns 0.25 s into a whole pass.
    anim->speed = 4;
    Step(1, 0.25f);  // 0.5..1.5: the second pass's Tick only (0.5 of the first already fired)
    EXPECT_EQ(rec->heard.size(), 2u);
    anim->speed = 8;
    // Passes count from zero: the Ticks at 2.5 and 3.5 fire, and the one at 1.5 already has.
    Step(1, 0.25f);  // 1.5..3.5: passes two and three
    EXPECT_EQ(rec->heard.size(), 4u);
    // Normalized time keeps counting over loops, while the pose uses the fraction 0.5.
    EXPECT_FLOAT_EQ(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 3.5f);
    EXPECT_FLOAT_EQ(go->transform().localEulerZ(), 45);
}

// A handler that switches state stops the rest of the old clip's events.
class Switcher final : public Component, public AnimationEventReceiver {
public:
    Switcher() {
        RegisterAnimationEvent("First", [this] { GetComponent<Animator>()->Play("Idle"); });
    }
};

TEST_F(AnimatorTest, EventsComeOnlyFromThePlayingClip) {
    // The recorder on the same object still hears "First", so one event reaches both receivers.
    go->AddComponent<Switcher>();
    anim->Play("Hit");
    Step(1, 0.25f);
    EXPECT_EQ(rec->heard, (std::vector<std::string>{"First"}));
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorTest, EventWithNoReceiverWarnsAndAnimatorsRunAfterLateUpdate) {
    GameObject& other = CreateGameObject("Other");
    auto& a = other.AddComponent<Animator>();
    a.LoadController("anim/sample_controller");
    a.Play("Hit");
    Step(1, 0.25f);
    EXPECT_TRUE(logs.Contains("AnimationEvent 'First' on 'Other' has no receiver"));

    // A LateUpdate writing the position is overridden by the clip of the same frame.
    struct Mover final : Component {
        void LateUpdate() override { transform().setLocalPosition({9, 9, 0}); }
    };
    other.AddComponent<Mover>();
    Step(1, 0.25f);
    // Hit is at 0.5 here, where its clip gives x = 2; 9 would mean LateUpdate ran last.
    EXPECT_FLOAT_EQ(other.transform().localPosition().x, 2);
}

TEST(AnimatorAssets, BadControllerIsRefusedWithALogLine) {
    testing_support::LogCapture logs;
    EXPECT_FALSE(AnimatorController::FromJson(R"({"states": []})", "empty"));
    // The transition leads to "B", which is not among the states.
    EXPECT_FALSE(AnimatorController::FromJson(
        R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B"}]})", "dangling"));
    EXPECT_FALSE(AnimationClip::FromJson("{not json", "broken"));
    EXPECT_TRUE(logs.Contains("animator controller empty"));
    EXPECT_TRUE(logs.Contains("names a missing state"));
    EXPECT_TRUE(logs.Contains("animation clip broken"));
}

}  // namespace
