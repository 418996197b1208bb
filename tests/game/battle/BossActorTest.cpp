// The boss actor as the boss scene builds it: its picture, clips and state machine driven by the turn
// loop's events and by its own animation ends.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/Boss.h"
#include "game/battle/BossAnimation.h"
#include "game/battle/BossStateManager.h"
#include "game/battle/GameStateManager.h"
#include "game/board/LevelData.h"
#include "game/frame/BossEvent.h"
#include "game/frame/GameplayEvent.h"
#include "scenes/BattleActors.h"
#include "scenes/BattleHudScene.h"
#include "scenes/SceneKit.h"
#include "support/Harness.h"

namespace hexfall {
namespace {

// A sixteenth of a second is exact in binary, so adding up frames brings no rounding drift into
// the clip timings below.
constexpr float kDt = 0.0625f;

// Loads a small scene with camera, HUD and boss, then records the battle's events by name in
// trail. Time moves only through Step, so a test can stop a frame before a clip's hit or end and
// check that nothing has fired yet.
class BossActorTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto level = std::make_shared<LevelData>();
        level->isBossLevel = true;
        level->bossDifficulty = 0;
        LevelDataHolder::SetLevelData(level);
        SceneManager::Register("BossActorTest", [this](Scene&) {
            scenes::MakeCamera(23.2f, Color::black());
            scenes::BuildBattleHud(scenes::MakeCanvas("Canvas").transform());
            boss = &scenes::BuildBossActor({0, 0, 0});
        });
        // The load runs the builder registered above, which sets boss. The frame after it must
        // pass before the tests use the state machine.
        app().world().LoadSceneNow("BossActorTest");
        Step(1, kDt);
        machine = boss->GetComponent<BossStateManager>();
        // Listeners write to the trail as events are raised, so its order is the order across
        // different channels, not just within one.
        Track(BossEvent::OnBossActionEnd(), "OnBossActionEnd");
        Track(BossAnimation::OnAttackHit(), "OnAttackHit");
        Track(BossEvent::OnGameWin(), "BossEvent.OnGameWin");
        Track(GameplayEvent::OnGameWin(), "GameplayEvent.OnGameWin");
        BossEvent::OnBossAttack().AddListener(nullptr, "t", [this](const std::vector<float>&, ElementType) {
            trail.push_back("OnBossAttack");
        });
        BossEvent::OnBossReceiveEffect().AddListener(nullptr, "t", [this](const std::map<EffectType, int>&) {
            trail.push_back("OnBossReceiveEffect");
        });
    }
    void Track(Event<>& e, const std::string& name) {
        // The name is captured by copy because the listener outlives this call and its argument.
        e.AddListener(nullptr, name, [this, name] { trail.push_back(name); });
    }
    // Spawns the boss and lets its entry play out.
    void SpawnAndSettle() {
        GameplayEvent::OnGameFieldSetupDone().Invoke();
        // 24 frames are 1.5 s, enough for the 1.2 s entry. A failed check below leaves only this
        // helper, not the calling test. Clearing the trail lets tests compare it from empty.
        Step(24, kDt);
        ASSERT_EQ(machine->CurrentState(), machine->IdleState());
        trail.clear();
    }
    float Seconds(int frames) const { return static_cast<float>(frames) * kDt; }

    Boss* boss = nullptr;
    BossStateManager* machine = nullptr;
    std::vector<std::string> trail;
};

TEST_F(BossActorTest, PictureIsTheHiddenFirstChildUntilSpawnAndIdleFollowsTheWholeEntry) {
    ASSERT_NE(machine, nullptr);
    ASSERT_NE(machine->BossGFX(), nullptr);
    EXPECT_EQ(&boss->transform().GetChild(0)->gameObject(), machine->BossGFX());
    ASSERT_NE(machine->BossAnimator(), nullptr);
    ASSERT_NE(machine->Dragon(), nullptr);
    EXPECT_FALSE(machine->BossGFX()->activeSelf());
    EXPECT_EQ(machine->CurrentState(), nullptr);

    GameplayEvent::OnGameFieldSetupDone().Invoke();
    // No frame has passed since the event: showing the picture and entering the first state happen
    // inside the Invoke itself.
    EXPECT_TRUE(machine->BossGFX()->activeSelf());
    EXPECT_EQ(machine->CurrentState(), machine->EntryState());
    EXPECT_TRUE(logs.Contains("Enter state:BossEntryState"));
    Step(18, kDt);  // 1.125 s of a 1.2 s entry
    EXPECT_EQ(machine->CurrentState(), machine->EntryState());
    // 21 frames make 1.3125 s, which leaves a little room past the end of the clip before idle is
    // expected.
    Step(3, kDt);
    EXPECT_EQ(machine->CurrentState(), machine->IdleState());
    EXPECT_TRUE(logs.Contains("Boss/Exit state: BossEntryState"));
    EXPECT_TRUE(logs.Contains("Boss/Enter state: BossIdleState"));
}

TEST_F(BossActorTest, ActionAppliesTheTallyThenHitsAndEndsWithOnBossActionEndBeforeIdle) {
    SpawnAndSettle();
    // The loop keeps a tally even while locked, which keeps it from moving in this test.
    GameStateManager* loop = GameStateManager::Instance();
    Step(1, kDt);
    BossEvent::OnExitLevel().Invoke();
    const std::map<BallColor, int> tally{{BallColor::Red, 3}, {BallColor::Yellow, 6}};
    BossEvent::OnShootBallTurnEnd().Invoke(tally);
    // Addresses are compared, not contents: the loop refers to the very map that was passed in, so
    // tally has to stay alive until the boss has acted on it.
    ASSERT_EQ(&loop->BallsDestroyed(), &tally);
    BossStateManager* m = machine;
    // Added after the fixture's own listener, so its entry follows "OnBossActionEnd". It samples
    // the state during the event, which shows that the end is announced before the switch to idle.
    BossEvent::OnBossActionEnd().AddListener(nullptr, "state", [this, m] {
        trail.push_back(m->CurrentState() == m->AttackState() ? "still attacking" : "not attacking");
    });

    trail.clear();
    BossEvent::OnBossActionStart().Invoke();
    EXPECT_EQ(machine->CurrentState(), machine->BuffState());
    // Three red and six yellow are nine units, and 9 * 6 = 54.
    EXPECT_FLOAT_EQ(boss->CurrentMana(), 54);  // 6 per tally unit
    EXPECT_EQ(boss->AttackBuff().CurrentStack(), 1);
    EXPECT_EQ(trail, std::vector<std::string>{"OnBossReceiveEffect"});

    // 13 frames are 0.8125 s, just past the end of the clip.
    Step(13, kDt);  // the buff clip (0.8 s) ends; the attack deals its hit on entry
    EXPECT_EQ(machine->CurrentState(), machine->AttackState());
    EXPECT_EQ(trail, (std::vector<std::string>{"OnBossReceiveEffect", "OnBossAttack"}));
    Step(6, kDt);  // the attack clip starts a frame later; its hit frame is at 0.4 s
    EXPECT_EQ(trail.back(), "OnBossAttack");
    Step(1, kDt);
    EXPECT_EQ(trail.back(), "OnAttackHit");
    // The hit came on the seventh frame after the last state check and the end is due on the
    // sixteenth. These eight frames show that it does not come early.
    Step(8, kDt);
    EXPECT_EQ(trail.back(), "OnAttackHit");
    Step(1, kDt);
    EXPECT_EQ(trail, (std::vector<std::string>{"OnBossReceiveEffect", "OnBossAttack", "OnAttackHit",
                                               "OnBossActionEnd", "still attacking"}));
    EXPECT_EQ(machine->CurrentState(), machine->IdleState());
}

// Tries the listed states against the clip-end events, 5 x 4 = 20 pairs, of which four may move
// the boss. A late end from an interrupted clip must not pull it out of a newer state.
TEST_F(BossActorTest, AnAnimationEndMovesTheBossOnlyFromTheStateThatPlaysIt) {
    SpawnAndSettle();
    struct Case {
        const char* name;
        BossBaseState* from;
        Event<>& (*end)();
        BossBaseState* to;  // nullptr: stays
    };
    BossStateManager& m = *machine;
    const std::vector<std::pair<const char*, BossBaseState*>> froms{
        {"skill", m.SkillState()}, {"buff", m.BuffState()}, {"attack", m.AttackState()}, {"hurt", m.HurtState()},
        {"idle", m.IdleState()}};
    // These are pointers to the accessors, so an event is fetched when its case runs. The position
    // in this list is the number used as a key in moves.
    const std::vector<std::pair<const char*, Event<>& (*)()>> ends{{"skill end", &BossAnimation::OnSkillAnimEnd},
                                                                 {"buff end", &BossAnimation::OnBuffAnimEnd},
                                                                 {"attack end", &BossAnimation::OnAttackAnimEnd},
                                                                 {"hurt end", &BossAnimation::OnHurtAnimEnd}};
    // Keys pair a state with an index into ends: buff with 1 goes on to attack, while the other
    // three entries return to idle. Reordering ends without changing these numbers would break the
    // table.
    const std::map<std::pair<BossBaseState*, int>, BossBaseState*> moves{{{m.SkillState(), 0}, m.IdleState()},
                                                                         {{m.BuffState(), 1}, m.AttackState()},
                                                                         {{m.AttackState(), 2}, m.IdleState()},
                                                                         {{m.HurtState(), 3}, m.IdleState()}};
    for (const auto& [fromName, from] : froms)
        for (int e = 0; e < static_cast<int>(ends.size()); ++e) {
            SCOPED_TRACE(std::string(fromName) + " / " + ends[static_cast<size_t>(e)].first);
            // Setting the state anew for every pair keeps a move made by the previous pair from
            // leaking into this one. No frame is stepped here, so the clips cannot raise ends of
            // their own.
            m.SwitchState(from);
            ends[static_cast<size_t>(e)].second().Invoke();
            auto it = moves.find({from, e});
            // A pair missing from the table means that the state must stay as it was.
            EXPECT_EQ(m.CurrentState(), it == moves.end() ? from : it->second);
        }
    // The hero's hit frame hurts the boss from any state.
    for (const auto& [fromName, from] : froms) {
        SCOPED_TRACE(fromName);
        m.SwitchState(from);
        // The list includes the hurt state itself, so a second hit while hurt must also end in
        // hurt.
        m.ToHurtState();
        EXPECT_EQ(m.CurrentState(), m.HurtState());
    }
    EXPECT_TRUE(logs.Contains("Boss enter hurt stage"));
}

TEST_F(BossActorTest, DeathIsFinalAndItsClipsEndWinsTheLevelOnce) {
    SpawnAndSettle();
    // Drops the enter lines of entry and idle, so the count further down starts with the death.
    logs.Clear();
    BossEvent::OnBossDead().Invoke();
    EXPECT_TRUE(machine->IsDead());
    EXPECT_EQ(machine->CurrentState(), machine->DeathState());
    BossEvent::OnBossDead().Invoke();  // a later hit of the same action
    BossEvent::OnBossShootBallStart().Invoke();
    BossEvent::OnBossActionStart().Invoke();
    machine->ToHurtState();
    machine->ToIdleState();
    EXPECT_EQ(machine->CurrentState(), machine->DeathState());
    // Comparing states cannot tell staying dead from entering death again. Counting the log's
    // enter lines can: one line means that the later requests had no effect.
    int entered = 0;
    for (const std::string& t : logs.Texts())
        if (t.find("Boss/Enter state: ") != std::string::npos) ++entered;
    EXPECT_EQ(entered, 1);

    Step(22, kDt);  // 1.375 s of a 1.5 s death
    EXPECT_TRUE(trail.empty());
    // 26 frames are 1.625 s, past the 1.5 s clip. The battle's own win event comes before the
    // general one.
    Step(4, kDt);
    EXPECT_EQ(trail, (std::vector<std::string>{"BossEvent.OnGameWin", "GameplayEvent.OnGameWin"}));
    // Another 2.5 s is longer than the clip itself, so a repeating clip or a second report would
    // show up here.
    Step(40, kDt);
    EXPECT_EQ(trail.size(), 2u);
}

}  // namespace
}  // namespace hexfall
