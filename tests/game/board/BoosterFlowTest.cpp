// Boosters in the level scene: stock, the press and its refusals, loading and unloading the catapult,
// the counters, a booster shot's turn end.

#include <gtest/gtest.h>

#include <string>

#include "ShooterSceneTest.h"
#include "game/board/HelpUI.h"
#include "game/board/HelperBtn.h"
#include "game/board/HelperController.h"
#include "game/board/HelperManager.h"
#include "game/frame/GameplayEvent.h"
#include "game/frame/HelperEvent.h"

namespace hexfall::shootertest {
namespace {

// Counts raised activations, so a refused press shows as an unchanged number. The stock is written
// straight to PlayerPrefs, past HelperController, and raises no helper event; the counters on
// screen therefore stay old until such an event refreshes them.
class BoosterScene : public ShooterScene {
protected:
    void SetUp() override {
        ShooterScene::SetUp();
        HelperEvent::OnHelperActivated().AddListener(nullptr, "t", [this](HelperBtn*) { ++activations; });
        Ready();
    }
    // The name has to exist in the scene, as the result of Find is used unchecked.
    HelperBtn* Button(const char* name) const { return GameObject::Find(name)->GetComponent<HelperBtn>(); }
    // A press as the scene binds it: the load, then the booster / cancel look.
    void Click(HelperBtn* btn) {
        // The load goes first because the look depends on its outcome: after a refusal popHellper
        // still runs but must leave the normal button showing.
        btn->OnClickBtn();
        btn->popHellper();
    }
    static int Stock(BallType t) { return HelperController::Instance()->GetHelperCount(t); }
    static void SetStock(BallType t, int n) { PlayerPrefs::SetInt(HelperController::StockKey(t), n); }
    // Index order is Bomb, Ziczac, Rainbow, Firework.
    std::string Counter(size_t i) const { return FindObjectOfType<HelpUI>()->actionTxt[i]->text(); }

    int activations = 0;
};

TEST_F(BoosterScene, StockKeepsOneIntegerPerKindAndRefusesOtherKinds) {
    HelperController* stock = HelperController::Instance();
    SetStock(BallType::Bomb, 2);
    EXPECT_TRUE(stock->AddHelper(BallType::Bomb, 3));
    EXPECT_EQ(PlayerPrefs::GetInt("Bomb"), 5);
    // The saved key is spelled ZicZac, unlike the enum name; a changed spelling would lose stock
    // already saved.
    EXPECT_TRUE(stock->AddHelper(BallType::Ziczac, 1));
    EXPECT_EQ(PlayerPrefs::GetInt("ZicZac"), 1);
    for (BallType other : {BallType::Normal, BallType::Blast, BallType::Grass}) {
        EXPECT_FALSE(stock->AddHelper(other, 4));
        EXPECT_FALSE(stock->UseHelper(other));
        EXPECT_EQ(stock->GetHelperCount(other), 0);
    }
    EXPECT_FALSE(stock->UseHelper(BallType::Rainbow));  // empty stock
    // The default of -1 comes back only if the key was not written, so a refused use must not even
    // store a 0.
    EXPECT_EQ(PlayerPrefs::GetInt("Rainbow", -1), -1);
    // 2 + 3 gave 5, and one use leaves 4.
    EXPECT_TRUE(stock->UseHelper(BallType::Bomb));
    EXPECT_EQ(stock->GetHelperCount(BallType::Bomb), 4);
}

TEST_F(BoosterScene, PressLoadsTheBoosterTakesOneAndTheCancelRestoresThePlainBall) {
    SetStock(BallType::Bomb, 2);
    // Kept as pointers to prove that the cancel brings back these very balls and not new ones.
    Ball* plain = shooter->ActiveBall();
    Ball* next = shooter->NextBall();
    const int shots = shooter->CountBallLeft();
    HelperBtn* bomb = Button("BombBtn");

    Click(bomb);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(Stock(BallType::Bomb), 1);
    EXPECT_EQ(Counter(0), "1");  // counters refresh on the activation
    Ball* booster = shooter->ActiveBall();
    ASSERT_NE(booster, plain);
    EXPECT_EQ(booster->ballType, BallType::Bomb);
    EXPECT_EQ(HelperManager::helperType, BallType::Bomb);
    EXPECT_EQ(HelperManager::currentHelperBall.get(), booster);
    EXPECT_TRUE(shooter->isHelperEnable);
    // Hidden, not removed, which is what lets the cancel bring both balls back.
    EXPECT_FALSE(plain->gameObject().activeSelf());
    EXPECT_FALSE(next->gameObject().activeSelf());
    EXPECT_FALSE(bomb->helper->activeSelf());
    EXPECT_TRUE(bomb->cancelBtn->activeSelf());

    // Pins the stock at 1 before the cancel, so a refund would show as 2.
    SetStock(BallType::Bomb, 1);
    bomb->HelperEnd();
    EXPECT_EQ(shooter->ActiveBall(), plain);
    EXPECT_TRUE(plain->gameObject().activeSelf());
    EXPECT_TRUE(next->gameObject().activeSelf());
    EXPECT_TRUE(booster->IsRemoved());
    EXPECT_FALSE(shooter->isHelperEnable);
    EXPECT_EQ(HelperManager::helperType, BallType::Normal);
    EXPECT_EQ(Stock(BallType::Bomb), 1);  // a cancel gives nothing back
    EXPECT_EQ(shooter->CountBallLeft(), shots);
    EXPECT_TRUE(bomb->helper->activeSelf());
    EXPECT_FALSE(bomb->cancelBtn->activeSelf());
}

TEST_F(BoosterScene, RefusedPressesRaiseNothingAndTakeNoStock) {
    const char* cases[] = {"no stock", "another booster loaded", "turn running", "catapult locked"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i]);
        if (i > 0) {  // a fresh scene per case
            TearDown();
            SetUp();
        }
        // Only the first case has no stock; with 3 in the others, an empty stock cannot be what
        // refuses the press.
        const int stock = i == 0 ? 0 : 3;
        SetStock(BallType::Bomb, stock);
        // The zigzag becomes the active ball here, and the refused bomb press must leave it
        // loaded.
        if (i == 1) {
            SetStock(BallType::Ziczac, 1);
            Click(Button("ZiczacBtn"));
        } else if (i == 2) {
            Shoot(10);
            ASSERT_TRUE(shooter->IsTurnRunning());
        } else if (i == 3) {
            shooter->LockCatapult();
        }
        // Taken after the case is prepared, since loading the zigzag already counts one and the
        // counter is not zeroed by SetUp.
        const int before = activations;
        Ball* active = shooter->ActiveBall();
        Click(Button("BombBtn"));
        EXPECT_EQ(activations, before);
        EXPECT_EQ(Stock(BallType::Bomb), stock);
        EXPECT_EQ(shooter->ActiveBall(), active);
        EXPECT_TRUE(Button("BombBtn")->helper->activeSelf());
        EXPECT_FALSE(Button("BombBtn")->cancelBtn->activeSelf());
    }
}

TEST_F(BoosterScene, MissingTemplateLogsTakesNoStockAndReturnsToIdle) {
    // With stock present the press gets as far as finding a template. The stock has to stay at 1,
    // so a booster is only paid for once its ball can be made.
    shooter->listHelper.clear();
    SetStock(BallType::Rainbow, 1);
    Ball* plain = shooter->ActiveBall();
    HelperBtn* rainbow = Button("RainbowBtn");
    Click(rainbow);
    EXPECT_TRUE(logs.Contains("No booster ball template"));
    EXPECT_EQ(Stock(BallType::Rainbow), 1);
    EXPECT_EQ(shooter->ActiveBall(), plain);
    EXPECT_FALSE(shooter->isHelperEnable);
    EXPECT_EQ(HelperManager::helperType, BallType::Normal);
    EXPECT_TRUE(rainbow->helper->activeSelf());
    EXPECT_FALSE(rainbow->cancelBtn->activeSelf());
}

TEST_F(BoosterScene, CountersShowTheStockInTheirOrderAndRefreshOnDeactivation) {
    SetStock(BallType::Bomb, 1);
    SetStock(BallType::Ziczac, 2);
    SetStock(BallType::Rainbow, 3);
    SetStock(BallType::Firework, 4);
    // Raised by hand with no booster loaded; four different amounts make a swapped counter
    // visible.
    HelperEvent::OnHelperDeactivated().Invoke();
    EXPECT_EQ(Counter(0), "1");
    EXPECT_EQ(Counter(1), "2");
    EXPECT_EQ(Counter(2), "3");
    EXPECT_EQ(Counter(3), "4");
}

TEST_F(BoosterScene, ShotBoosterUsesNoShotAndTheTurnEndBringsThePlainBallBack) {
    SetStock(BallType::Bomb, 1);
    Ball* plain = shooter->ActiveBall();
    Ball* next = shooter->NextBall();
    const int shots = shooter->CountBallLeft();
    int turnEnds = 0;
    GameplayEvent::OnAllFieldActionsEnd().AddListener(nullptr, "t", [&] { ++turnEnds; });
    Click(Button("BombBtn"));
    Ball* booster = shooter->ActiveBall();
    Shoot(0);
    EXPECT_TRUE(shooter->isHelperBallShooted);
    EXPECT_EQ(shooter->CountBallLeft(), shots);
    // Stops at the first turn end; the limit of 400 steps makes a turn that never ends fail at the
    // assert below instead of hanging.
    for (int i = 0; i < 400 && turnEnds == 0; ++i) Step(1, kDt);
    ASSERT_EQ(turnEnds, 1);
    EXPECT_TRUE(booster->IsRemoved());
    // The plain ball was never shot, so the turn end must not move the queue on: active, next and
    // the shot count are all as before the press.
    EXPECT_EQ(shooter->ActiveBall(), plain);
    EXPECT_EQ(shooter->NextBall(), next);
    EXPECT_EQ(shooter->CountBallLeft(), shots);
    EXPECT_FALSE(shooter->isHelperEnable);
    EXPECT_FALSE(shooter->IsTurnRunning());
    EXPECT_FALSE(shooter->IsLocked());
}

TEST_F(BoosterScene, FireworkShotStrikesItsColumnFliesOffAndEndsTheTurn) {
    SetStock(BallType::Firework, 1);
    Ball* plain = shooter->ActiveBall();
    const int shots = shooter->CountBallLeft();
    const int ballsBefore = field->CountBallsOnField();
    int turnEnds = 0;
    GameplayEvent::OnAllFieldActionsEnd().AddListener(nullptr, "t", [&] { ++turnEnds; });
    Click(Button("FireworkBtn"));
    Ball* firework = shooter->ActiveBall();
    ASSERT_EQ(firework->ballType, BallType::Firework);
    Shoot(0);
    // The firework flies on after its strike and the turn waits for it to leave, hence up to 600
    // steps.
    for (int i = 0; i < 600 && turnEnds == 0; ++i) Step(1, kDt);
    ASSERT_EQ(turnEnds, 1);
    EXPECT_TRUE(firework->IsRemoved());
    EXPECT_TRUE(logs.Contains("Destroy Firework"));
    // Only a decrease is asked for, because the exact number depends on the scene's layout.
    EXPECT_LT(field->CountBallsOnField(), ballsBefore);
    EXPECT_EQ(shooter->ActiveBall(), plain);
    EXPECT_EQ(shooter->CountBallLeft(), shots);
    EXPECT_FALSE(shooter->IsTurnRunning());
}

// A boss level's turn end reaches the catapult only after the boss's action, so the unload comes
// first; either way the ball that never left the catapult stays the active ball.
TEST_F(BoosterScene, AfterABoosterTurnEndTheAdvanceSkipsTheBallThatNeverLeft) {
    for (const bool bossOrder : {false, true}) {
        SCOPED_TRACE(bossOrder ? "unload, then turn end" : "turn end, then unload");
        if (bossOrder) {
            TearDown();
            SetUp();
        }
        SetStock(BallType::Ziczac, 1);
        Ball* plain = shooter->ActiveBall();
        Ball* next = shooter->NextBall();
        Click(Button("ZiczacBtn"));
        Ball* booster = shooter->ActiveBall();
        Shoot(0);
        ASSERT_TRUE(shooter->IsTurnRunning());
        // The booster's flight is stopped here; the turn end is raised by hand in either order.
        booster->isActiveBall = false;
        booster->isBallCollided = true;
        if (bossOrder) {
            HelperEvent::OnHelperDeactivated().Invoke();
            // An unload alone must not finish the turn; only the turn end event does.
            EXPECT_TRUE(shooter->IsTurnRunning());
            GameplayEvent::OnAllFieldActionsEnd().Invoke();
        } else {
            GameplayEvent::OnAllFieldActionsEnd().Invoke();
            HelperEvent::OnHelperDeactivated().Invoke();
        }
        EXPECT_EQ(shooter->ActiveBall(), plain);
        EXPECT_EQ(shooter->NextBall(), next);
        EXPECT_FALSE(shooter->isHelperEnable);
        EXPECT_FALSE(shooter->IsTurnRunning());
        // The next plain turn advances as usual.
        GameplayEvent::OnAllFieldActionsEnd().Invoke();
        // The skip is spent after one turn end; if it stayed set, the plain ball would be stuck as
        // active.
        EXPECT_EQ(shooter->ActiveBall(), next);
    }
}

TEST_F(BoosterScene, ManagerStateIsResetWhenALevelStarts) {
    // Both are static and outlive the scene, so they are dirtied here before the reload; a list
    // entry left behind would refer to a cell of the old field.
    HelperManager::helperType = BallType::Firework;
    HelperManager::highlightedList.emplace_back(field->FieldGrid()->CellAt(0, 0));
    app().world().LoadSceneNow("GamePlay");
    Step(1, kDt);
    EXPECT_EQ(HelperManager::helperType, BallType::Normal);
    EXPECT_TRUE(HelperManager::highlightedList.empty());
}

}  // namespace
}  // namespace hexfall::shootertest
