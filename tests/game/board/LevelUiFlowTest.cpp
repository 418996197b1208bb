// The level UI's game-over flow in the real level scenes: the delayed panel, the continue, the
// board-clearing last shot and the boss level lost by the hero's health.
#include "game/board/UIController.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/board/LevelData.h"
#include "game/board/Shooter.h"
#include "game/frame/BankSystem.h"
#include "game/frame/GameplayEvent.h"
#include "scenes/BoardScene.h"
#include "support/Harness.h"

namespace hexfall {
namespace {

// A sixteenth of a second is exact in binary, so step counts add up without rounding: 16 steps are
// one second and 15 are 0.9375 s.
constexpr float kDt = 1.0f / 16;

// Runs a real level scene and drives it through gameplay events, button handlers and frame steps.
// Open must come first, since it sets ui and shooter for the scene just loaded; opening another
// level replaces both.
class LevelUiFlow : public testing_support::EngineTest {
protected:
    // A failed ASSERT returns from Open alone, so the calling test goes on after it.
    void Open(int level) {
        scenes::RegisterBoardScenes();
        std::shared_ptr<LevelData> data = LevelData::LoadLevel(level);
        ASSERT_NE(data, nullptr);
        // Read before the move below, which leaves data empty. The level itself decides which of
        // the two scenes is loaded.
        const bool boss = data->IsBossLevel();
        // The holder is how the chosen level reaches the scene, so it has to be filled before the
        // load.
        LevelDataHolder::SetLevelData(std::move(data));
        app().world().LoadSceneNow(boss ? "Boss" : "GamePlay");
        Step(16, kDt);  // the catapult's shots arrive after 0.5 s
        ui = FindObjectOfType<UIController>();
        shooter = FindObjectOfType<Shooter>();
        ASSERT_NE(ui, nullptr);
        ASSERT_NE(shooter, nullptr);
        ASSERT_GT(shooter->CountBallLeft(), 0);
        shooter->UnlockCatapult();
    }
    // The shots run out the way a last shot ends them: the count falls to 0.
    void UseUpShots() { shooter->IncreaseCountBall(-shooter->CountBallLeft()); }
    bool Shown(const char* name) const {
        // An object that is not found counts as hidden, so a false result does not prove that the
        // panel exists.
        const GameObject* go = GameObject::Find(name);
        return go && go->activeInHierarchy();
    }
    void Click(const char* path) {
        GameObject* go = GameObject::Find(path);
        ASSERT_NE(go, nullptr) << path;
        // Calls the handlers directly. No pointer event or hit test takes part, so this does not
        // show that a player could reach the button.
        go->GetComponent<Button>()->onClick.Invoke();
    }
    void TearDown() override {
        // Time scale is global and the game-over panel sets it to 0. Left that way, the next test
        // would start in stopped time.
        Time::timeScale = 1;
        EngineTest::TearDown();
    }

    UIController* ui = nullptr;
    Shooter* shooter = nullptr;
};

TEST_F(LevelUiFlow, PanelsHiddenAtStart) {
    Open(1);
    for (const char* panel : {"GameOverUI", "VictoryUI", "RetryUI", "PauseUI", "TipUI"}) {
        SCOPED_TRACE(panel);
        EXPECT_FALSE(Shown(panel));
    }
}

TEST_F(LevelUiFlow, GameOverOpensOneSecondAfterLastShotAndStopsTime) {
    Open(1);
    UseUpShots();
    // One frame short of the one-second delay. The two further frames bring the total to 1.0625 s,
    // just past it.
    Step(15, kDt);  // 0.9375 s
    EXPECT_FALSE(Shown("GameOverUI"));
    EXPECT_EQ(Time::timeScale, 1.f);
    EXPECT_TRUE(ui->IsGameOverPending());
    Step(2, kDt);
    EXPECT_TRUE(Shown("GameOverUI"));
    EXPECT_TRUE(Shown("PlayOn"));
    EXPECT_EQ(Time::timeScale, 0.f);
    EXPECT_TRUE(shooter->IsLocked());
    // The shooter's own out-of-balls signal while the panel is open opens nothing twice.
    GameplayEvent::OnGameOver().Invoke();
    // Another 1.25 s of frames, longer than the delay itself, so a second opening started by the
    // repeated signal would have had its time.
    Step(20, kDt);
    EXPECT_TRUE(Shown("GameOverUI"));
    EXPECT_EQ(Time::timeScale, 0.f);
}

TEST_F(LevelUiFlow, ContinueNeedsOneHundredCoins) {
    struct Case {
        int coins;
        bool resumes;
    };
    // The two balances lie either side of the price: 99 changes nothing, and 100 is spent down to
    // 0 in exchange for kContinueShots.
    for (const Case c : {Case{99, false}, Case{100, true}}) {
        SCOPED_TRACE(c.coins);
        Open(1);
        BankSystem::Instance()->DepositCoin(c.coins);
        UseUpShots();
        Step(17, kDt);
        ASSERT_TRUE(Shown("GameOverUI"));
        Click("PlayOn");
        if (c.resumes) {
            EXPECT_EQ(BankSystem::Instance()->Coin(), 0);
            EXPECT_EQ(shooter->CountBallLeft(), UIController::kContinueShots);
            EXPECT_EQ(ui->CountBall, UIController::kContinueShots);
            EXPECT_FALSE(Shown("GameOverUI"));
            EXPECT_EQ(Time::timeScale, 1.f);
            EXPECT_FALSE(shooter->IsLocked());
        } else {
            EXPECT_EQ(BankSystem::Instance()->Coin(), 99);
            EXPECT_EQ(shooter->CountBallLeft(), 0);
            EXPECT_TRUE(Shown("GameOverUI"));
            EXPECT_EQ(Time::timeScale, 0.f);
        }
        // The refused case ends with time stopped, and the next Open and its delay need running
        // time.
        Time::timeScale = 1;
        // Emptying the bank makes the next deposit the whole balance, which the exact coin checks
        // depend on.
        BankSystem::Instance()->WithdrawCoin(BankSystem::Instance()->Coin());
    }
}

TEST_F(LevelUiFlow, BoardClearedByLastShotIsWinNotGameOver) {
    Open(1);
    UseUpShots();
    // A quarter of a second, so the game over is still waiting out its delay when the empty board
    // is reported.
    Step(4, kDt);
    // The shot's resolution finds the board empty; the catapult's own out-of-balls signal may follow.
    GameplayEvent::OnNoBallOnField().Invoke();
    GameplayEvent::OnGameOver().Invoke();
    EXPECT_FALSE(ui->IsGameOverPending());
    // Two seconds, twice the game-over delay, so a loss that was still pending would have opened
    // its panel by now.
    Step(32, kDt);
    EXPECT_FALSE(Shown("GameOverUI"));
    EXPECT_EQ(Time::timeScale, 1.f);
    EXPECT_TRUE(Shown("VictoryUI"));  // no shot left: the win follows 0.3 s after the empty board
}

// The same event can mean two kinds of loss, and the shot count tells them apart: with shots left
// the hero fell, with none left the shots ran out. Buying shots helps in the second case only.
TEST_F(LevelUiFlow, BossLossByHealthOffersNoContinue) {
    struct Case {
        const char* name;
        bool byHealth;
    };
    for (const Case c : {Case{"hero's health", true}, Case{"shots", false}}) {
        SCOPED_TRACE(c.name);
        Open(10);
        BankSystem::Instance()->DepositCoin(100);
        if (c.byHealth) {
            GameplayEvent::OnGameOver().Invoke();  // the hero fell with shots left
        } else {
            UseUpShots();
        }
        Step(17, kDt);
        ASSERT_TRUE(Shown("GameOverUI"));
        EXPECT_EQ(Shown("PlayOn"), !c.byHealth);
        EXPECT_EQ(ui->IsContinueOffered(), !c.byHealth);
        EXPECT_EQ(Shown("Offer"), !c.byHealth);
        EXPECT_EQ(ui->gameOverTitle->text(), c.byHealth ? "The hero has fallen!" : "Out of shots!");
        EXPECT_TRUE(Shown("TryAgain"));
        EXPECT_TRUE(Shown("Home"));
        // Called directly because the button is hidden after a loss by health. The handler itself
        // must refuse then, keeping the 100 coins and the panel; after a loss by shots it takes
        // the coins and closes the panel.
        ui->PlayOn(GameObject::Find("GameOverUI"));
        EXPECT_EQ(BankSystem::Instance()->Coin(), c.byHealth ? 100 : 0);
        EXPECT_EQ(Shown("GameOverUI"), c.byHealth);
        Time::timeScale = 1;
        BankSystem::Instance()->WithdrawCoin(BankSystem::Instance()->Coin());
    }
}

TEST_F(LevelUiFlow, PauseWaitsForTutorialAndLocksCatapultWithoutStoppingTime) {
    Open(1);
    Click("PauseButton");
    EXPECT_FALSE(Shown("PauseUI"));
    EXPECT_TRUE(logs.Contains("Alert Done Tutorial"));
    // The handler reads the preference at the click, so the same open scene changes from the alert
    // to the pause panel without a reload.
    PlayerPrefs::SetInt("DoneTutorial", 1);
    Click("PauseButton");
    EXPECT_TRUE(Shown("PauseUI"));
    EXPECT_TRUE(shooter->IsLocked());
    // The catapult's lock is what holds play during a pause, unlike the game-over panel, which
    // also sets the time scale to 0.
    EXPECT_EQ(Time::timeScale, 1.f);
    Click("Resume");
    EXPECT_FALSE(Shown("PauseUI"));
    EXPECT_FALSE(shooter->IsLocked());
}

}  // namespace
}  // namespace hexfall
