/*
 * Tests the loop that carries a battle from turn to turn. The manager holds one of four states,
 * numbered 0 for the hero's shot, 1 for the hero's action, 2 for the boss's turn on the board and
 * 3 for the boss's action. End events move it on by one, and leaving and entering states raises
 * further events, which the fixture records in order. Leaving the level locks the loop until the
 * field is set up again. The manager outlives scene loads, and the tally of destroyed balls it is
 * given has to stay readable just as long.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "game/battle/BaseGameState.h"
#include "game/battle/GameStateManager.h"
#include "game/board/CheckPush.h"
#include "game/board/LevelData.h"
#include "game/board/LevelField.h"
#include "game/board/Shooter.h"
#include "game/frame/BossEvent.h"
#include "game/frame/GameplayEvent.h"
#include "support/Harness.h"

namespace hexfall {
namespace {

using Tally = std::map<BallColor, int>;

// Records every event the loop's states raise, in order.
class TurnLoopTest : public testing_support::EngineTest {
protected:
    // The recorders are added before a test first asks for the manager, so its start-up events are
    // recorded too. They also come ahead of listeners a test adds later, which keeps the recorded
    // order right when such a listener raises events of its own.
    void SetUp() override {
        EngineTest::SetUp();
        Record(BossEvent::OnCharacterTurnStart(), "CharacterTurnStart");
        Record(BossEvent::OnPlayerShootBallStart(), "PlayerShootBallStart");
        Record(BossEvent::OnPlayerShootBallEnd(), "PlayerShootBallEnd");
        Record(BossEvent::OnPlayerActionStart(), "PlayerActionStart");
        Record(BossEvent::OnBossShootBallStart(), "BossShootBallStart");
        Record(BossEvent::OnBossActionStart(), "BossActionStart");
        Record(BossEvent::OnTurnEnd(), "TurnEnd");
        Record(GameplayEvent::OnAllFieldActionsEnd(), "AllFieldActionsEnd");
    }
    // The name is captured by value because the parameter is gone by the time the event is raised.
    void Record(Event<>& e, std::string name) {
        e.AddListener(nullptr, "record", [this, name] { events.push_back(name); });
    }
    // A started manager in the hero's shot, with the start-up events cleared.
    GameStateManager& Started() {
        GameStateManager* m = GameStateManager::Instance();
        Step(1);
        events.clear();
        return *m;
    }
    // Drives the loop with end events until it is in the state of that index.
    void Advance(GameStateManager& m, int index) {
        // States 0 and 2 are left by the end of a shot, 1 and 3 by the end of an action. The
        // hero's end event serves for state 3 as well, since the loop takes any end event. Going
        // from 3 to 0 wraps round. The loop must be unlocked and the index between 0 and 3, or
        // this would not return.
        while (m.GetCurrentStateIndex() != index) {
            if (m.GetCurrentStateIndex() % 2 == 0)
                BossEvent::OnShootBallTurnEnd().Invoke(tally);
            else
                BossEvent::OnPlayerActionEnd().Invoke();
        }
        // Cleared even when the loop was already in the wanted state, so a test starts with an
        // empty record either way.
        events.clear();
    }

    std::vector<std::string> events;
    // A member and not a local, because the manager refers to the map it was handed after the
    // event has returned.
    Tally tally;
};

TEST_F(TurnLoopTest, StartsOnceInTheHerosShotAndSurvivesSceneLoads) {
    GameStateManager* m = GameStateManager::Instance();
    // Creating the manager does not enter a state; the first frame does.
    EXPECT_EQ(m->CurrentState(), nullptr);
    Step(1);
    EXPECT_EQ(m->CurrentState(), m->PlayerShootState());
    EXPECT_EQ(events, (std::vector<std::string>{"CharacterTurnStart", "PlayerShootBallStart"}));
    EXPECT_TRUE(m->IsStateChangable());
    EXPECT_TRUE(m->BallsDestroyed().empty());
    SceneManager::Register("Other", [](Scene&) {});
    app().world().LoadSceneNow("Other");
    Step(2);
    EXPECT_EQ(GameStateManager::Instance(), m);
    // Still the two events from the first start. Loading a scene must neither replace the manager
    // nor start it again.
    EXPECT_EQ(events.size(), 2u);  // no second start-up
}

// Each row gives the state reached and the events raised on the way, those of leaving the old
// state before those of entering the new. The last row closes the circle, with the end of the turn
// coming before the hero's next start.
TEST_F(TurnLoopTest, FourEndEventsRunOneFullCycleRaisingEachStepOnceInOrder) {
    GameStateManager& m = Started();
    struct Turn {
        const char* cause;
        int index;
        std::vector<std::string> raised;
    };
    const Turn cycle[] = {
        {"end of the hero's shot", 1, {"PlayerShootBallEnd", "PlayerActionStart"}},
        {"hero's action end", 2, {"CharacterTurnStart", "BossShootBallStart"}},
        {"end of the boss's turn on the board", 3, {"BossActionStart"}},
        {"boss's action end",
         0,
         {"TurnEnd", "AllFieldActionsEnd", "CharacterTurnStart", "PlayerShootBallStart"}},
    };
    for (const Turn& s : cycle) {
        SCOPED_TRACE(s.cause);
        events.clear();
        // The switch goes by the state to be reached, not the one being left: states 1 and 3 are
        // reached by the end of a shot, 2 by the end of the hero's action and 0 by the end of the
        // boss's.
        switch (s.index) {
            case 1:
            case 3:
                BossEvent::OnShootBallTurnEnd().Invoke(tally);
                break;
            case 2:
                BossEvent::OnPlayerActionEnd().Invoke();
                break;
            default:
                BossEvent::OnBossActionEnd().Invoke();
                break;
        }
        EXPECT_EQ(m.GetCurrentStateIndex(), s.index);
        EXPECT_EQ(m.CurrentState(), m.StateAt(s.index));
        EXPECT_EQ(events, s.raised);
    }
    EXPECT_TRUE(logs.Contains("<color=blue>GAME STATE / EXIT state:</color> BossActionState"));
    EXPECT_TRUE(logs.Contains("<color=blue>GAME STATE / ENTER state:</color> PlayerShootBallState"));
}

// An end event is not matched against the current state. Each event here belongs to another state
// than the one it arrives in, and the loop still moves 0, 1, 2, 3.
TEST_F(TurnLoopTest, AnyEndEventAdvancesOneStepWhateverTheState) {
    GameStateManager& m = Started();
    BossEvent::OnBossActionEnd().Invoke();  // during the hero's shot
    EXPECT_EQ(m.GetCurrentStateIndex(), 1);
    BossEvent::OnShootBallTurnEnd().Invoke(tally);  // during the hero's action
    EXPECT_EQ(m.GetCurrentStateIndex(), 2);
    BossEvent::OnPlayerActionEnd().Invoke();  // during the boss's turn on the board
    EXPECT_EQ(m.GetCurrentStateIndex(), 3);
    // Asks for the index after 3 without moving the loop: it wraps to 0.
    EXPECT_EQ(m.IncreaseStateIndex(3), 0);
}

TEST_F(TurnLoopTest, AListenerEndingTheTurnInsideAnEnterStepMovesTheLoopAtOnce) {
    GameStateManager& m = Started();
    // The hero's action ends as soon as it starts (a hero with nothing to do).
    BossEvent::OnPlayerActionStart().AddListener(nullptr, "instant",
                                                 [] { BossEvent::OnPlayerActionEnd().Invoke(); });
    // One outer event makes two moves. Entering state 1 raises the action start, whose listener
    // ends the action and moves the loop to 2 while the first move is still running. The first
    // move must not write its own state after that, or the loop would fall back to 1.
    BossEvent::OnShootBallTurnEnd().Invoke(tally);
    EXPECT_EQ(m.CurrentState(), m.StateAt(2));
    EXPECT_EQ(events, (std::vector<std::string>{"PlayerShootBallEnd", "PlayerActionStart",
                                                "CharacterTurnStart", "BossShootBallStart"}));
}

// The loop is already where leaving a level would take it, so no state is left or entered again
// and no event is raised.
TEST_F(TurnLoopTest, ExitLevelInTheHerosShotOnlyLocks) {
    GameStateManager& m = Started();
    BossEvent::OnExitLevel().Invoke();
    EXPECT_FALSE(m.IsStateChangable());
    EXPECT_EQ(m.CurrentState(), m.PlayerShootState());
    EXPECT_TRUE(events.empty());
}

TEST_F(TurnLoopTest, ExitLevelMidCycleForcesTheHerosShotAndHoldsItUntilTheFieldIsSetUp) {
    GameStateManager& m = Started();
    // State 3 is the boss's action, so the forced return gives the same four events as the normal
    // step from 3 to 0. The lock must therefore not hold back the forced move itself.
    Advance(m, 3);
    BossEvent::OnExitLevel().Invoke();
    EXPECT_EQ(events, (std::vector<std::string>{"TurnEnd", "AllFieldActionsEnd", "CharacterTurnStart",
                                                "PlayerShootBallStart"}));
    EXPECT_EQ(m.CurrentState(), m.PlayerShootState());
    EXPECT_FALSE(m.IsStateChangable());

    // Locked: end events are dropped, not kept for later; an end of shot still replaces the tally.
    events.clear();
    Tally next{{BallColor::Red, 4}};
    BossEvent::OnShootBallTurnEnd().Invoke(next);
    BossEvent::OnPlayerActionEnd().Invoke();
    BossEvent::OnBossActionEnd().Invoke();
    EXPECT_EQ(m.CurrentState(), m.PlayerShootState());
    EXPECT_TRUE(events.empty());
    // Compares addresses, not contents: the manager refers to the new map although the event moved
    // nothing.
    EXPECT_EQ(&m.BallsDestroyed(), &next);

    GameplayEvent::OnGameFieldSetupDone().Invoke();
    EXPECT_TRUE(m.IsStateChangable());
    EXPECT_EQ(m.CurrentState(), m.PlayerShootState());  // nothing replayed
    // A fresh end event is needed to leave the shot, which shows that the lock is gone and that
    // the three dropped events left nothing behind.
    BossEvent::OnShootBallTurnEnd().Invoke(next);
    EXPECT_EQ(m.CurrentState(), m.StateAt(1));
}

// While the board is alive both sides must see one map. A copy would miss the red balls added
// after the event and would still hold the old counts once the board clears its own.
TEST_F(TurnLoopTest, KeptTallyIsTheBoardsOwnMap) {
    GameStateManager& m = Started();
    auto& field = CreateGameObject("LevelField").AddComponent<LevelField>();
    Tally& board = field.BallsDestroyedInTurn();
    board[BallColor::Blue] = 3;
    BossEvent::OnShootBallTurnEnd().Invoke(board);
    EXPECT_EQ(&m.BallsDestroyed(), &board);
    board[BallColor::Red] += 2;  // later changes show through
    EXPECT_EQ(m.BallsDestroyed().at(BallColor::Red), 2);
    BossEvent::OnPlayerActionEnd().Invoke();  // the boss's turn starts: the board clears its tally
    EXPECT_TRUE(board.empty());
    EXPECT_TRUE(m.BallsDestroyed().empty());
}

// The counterpart of the shared map: after the reload the field that held the map is destroyed,
// yet its five green balls must still be readable. The local field pointer is dead from then on
// and is not used again.
TEST_F(TurnLoopTest, KeptTallyOutlivesTheBoardsScene) {
    GameStateManager& m = Started();
    SceneManager::Register("Board",
                           [](Scene&) { CreateGameObject("LevelField").AddComponent<LevelField>(); });
    app().world().LoadSceneNow("Board");
    Step(1);
    LevelField* field = FindObjectOfType<LevelField>();
    ASSERT_NE(field, nullptr);
    field->BallsDestroyedInTurn()[BallColor::Green] = 5;
    BossEvent::OnShootBallTurnEnd().Invoke(field->BallsDestroyedInTurn());
    app().world().LoadSceneNow("Board");  // the old field and its map are gone
    Step(1);
    ASSERT_EQ(m.BallsDestroyed().size(), 1u);
    EXPECT_EQ(m.BallsDestroyed().at(BallColor::Green), 5);
}

// A state that is not one of the manager's four, so it has no index to step on from.
class ForeignState final : public BaseGameState {};

TEST_F(TurnLoopTest, UnknownCurrentStateThrowsAndChangesNothing) {
    GameStateManager* m = GameStateManager::Instance();  // not started: no state yet
    // The message is checked as well as the type, so the exception is caught by hand. A null state
    // and a foreign one are both refused, and the current state stays as it was.
    try {
        m->ToNextState();
        FAIL() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Current state is not recognized");
    }
    EXPECT_EQ(m->CurrentState(), nullptr);
    ForeignState foreign;
    m->Initialize(&foreign);
    EXPECT_THROW(m->ToNextState(), std::logic_error);
    EXPECT_EQ(m->CurrentState(), &foreign);
    m->Initialize(m->PlayerShootState());  // nothing may keep the local state past this test
}

TEST_F(TurnLoopTest, BossLevelUnlocksTheCatapultOnlyInTheHerosShot) {
    GameStateManager& m = Started();
    GameObject& catapultGo = CreateGameObject("Catapult");
    catapultGo.AddComponent<BoxCollider2D>();
    catapultGo.AddComponent<CircleCollider2D>();
    auto& catapult = catapultGo.AddComponent<Shooter>();
    auto& push = CreateGameObject("CheckPush").AddComponent<CheckPush>();
    push.checkUpdate = false;  // no opening: only the unlock rule is under test
    Step(1);
    struct Case {
        int level;
        bool tutorial;
        int state;
        bool unlocks;
    };
    // Level 30 unlocks in state 0 and not in 1 to 3, while level 1 unlocks even in state 2. A
    // running tutorial keeps the catapult locked on both levels, in states that would otherwise
    // unlock it.
    const Case cases[] = {{30, false, 0, true},  {30, false, 1, false}, {30, false, 2, false},
                          {30, false, 3, false}, {30, true, 0, false},  {1, false, 2, true},
                          {1, true, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "level " << c.level << " state " << c.state << " tutorial " << c.tutorial);
        LevelDataHolder::SetLevelData(LevelData::LoadLevel(c.level));
        Advance(m, c.state);
        push.isTutorialEnable = c.tutorial;
        // Locked again after the loop has been moved, so the result comes from this row's unlock
        // attempt and not from the row before or from events raised on the way.
        catapult.LockCatapult();
        push.TryUnlockCatapult();
        EXPECT_EQ(!catapult.IsLocked(), c.unlocks);
    }
}

}  // namespace
}  // namespace hexfall
