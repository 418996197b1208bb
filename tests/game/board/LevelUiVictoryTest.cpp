// The level UI's victory side in the real level scenes: rewards claimed once, the count-up and its
// stars, the return home and the next level.
#include "game/board/VictoryUICtrl.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/board/LevelData.h"
#include "game/board/SaveStarController.h"
#include "game/board/ScoreController.h"
#include "game/board/UIController.h"
#include "game/board/WinUI.h"
#include "game/frame/BankSystem.h"
#include "game/frame/BossEvent.h"
#include "game/frame/GameplayEvent.h"
#include "scenes/BoardScene.h"
#include "support/Harness.h"

namespace hexfall {
namespace {

constexpr float kDt = 1.0f / 64;

// Opens a level, fires the win event and follows what the victory panel does to coins, star
// records, the stored level and the active scene. victory is null from Open until Win finds the
// panel, so tests that read it call Win first.
class LevelUiVictory : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ScoreController::Instance();  // made at app start, before any field
        scenes::RegisterBoardScenes();
        SceneManager::Register("MenuScene", [](Scene&) { CreateGameObject("Menu"); });
        // Counts the exit signals so that tests can tell one from none or two.
        BossEvent::OnExitLevel().AddListener(nullptr, "exits", [this] { ++exits; });
    }
    void TearDown() override {
        Time::timeScale = 1;
        EngineTest::TearDown();
    }
    void Open(std::shared_ptr<LevelData> data) {
        ASSERT_NE(data, nullptr);
        // Taken before the move, after which data no longer points to the level.
        const bool boss = data->IsBossLevel();
        LevelDataHolder::SetLevelData(std::move(data));
        app().world().LoadSceneNow(boss ? "Boss" : "GamePlay");
        Step(4, kDt);
        victory = FindObjectOfType<VictoryUICtrl>();  // none while its panel is hidden
        EXPECT_EQ(victory, nullptr);
    }
    void Open(int level) { Open(LevelData::LoadLevel(level)); }
    void Win() {
        // No step follows before the lookup, so the panel must become active within the event call
        // itself.
        GameplayEvent::OnGameWin().Invoke();
        victory = FindObjectOfType<VictoryUICtrl>();
        ASSERT_NE(victory, nullptr);
    }
    void Click(const char* name) {
        GameObject* go = GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        go->GetComponent<Button>()->onClick.Invoke();
    }
    // Steps until the loaded scene is `scene` (at most 3 s).
    bool StepUntilScene(const std::string& scene) {
        // The check precedes each step, so a scene that is already active costs no frame. 192
        // steps of 1/64 s make the 3 s, and the check after the loop covers the last step.
        for (int i = 0; i < 192; ++i) {
            if (app().world().activeScene().name() == scene) return true;
            Step(1, kDt);
        }
        return app().world().activeScene().name() == scene;
    }
    // Reads through a new controller, so the answer does not come from one the test already holds.
    // An empty result means that the level has no record.
    std::optional<StarData> Record(const std::string& id) {
        return SaveStarController{}.LoadStarDataForLevel(id);
    }

    VictoryUICtrl* victory = nullptr;
    // Runs on across scene loads, so a test that opens several levels sets it to 0 before each
    // one.
    int exits = 0;
};

TEST_F(LevelUiVictory, FirstWinClaimsRewardsOnceAndMarksThemCollected) {
    enum class Before { NoRecord, RecordNotCollected, RecordCollected };
    struct Case {
        const char* name;
        Before before;
        int coins;
    };
    // The middle case shows that the collected flag decides the payment, not the mere presence of
    // a record: the star bar may be saved before the reward is claimed.
    for (const Case c : {Case{"no record yet", Before::NoRecord, 30},
                         Case{"star bar saved first", Before::RecordNotCollected, 30},
                         Case{"already collected", Before::RecordCollected, 0}}) {
        SCOPED_TRACE(c.name);
        SaveStarController keeper;
        // Loading, clearing and saving writes an empty list back to storage, so records from the
        // previous case cannot decide this one.
        keeper.LoadData();
        keeper.starDataCollection.starDataList.clear();
        keeper.SaveData();
        if (c.before != Before::NoRecord) keeper.SaveStarData("lvl_0001", 0.5f);
        if (c.before == Before::RecordCollected) keeper.ClaimReward("lvl_0001");
        // Starts from zero coins, so the balance after the win is exactly what was paid.
        BankSystem::Instance()->WithdrawCoin(BankSystem::Instance()->Coin());

        Open(1);
        Win();
        Step(64 * 5, kDt);  // long enough for the level scene's coin icons to fly in and land
        EXPECT_EQ(BankSystem::Instance()->Coin(), c.coins);
        const std::optional<StarData> record = Record("lvl_0001");
        ASSERT_TRUE(record.has_value());
        EXPECT_TRUE(record->IsRewardCollected());

        // A second win of the same level claims nothing.
        Open(1);
        Win();
        Step(64 * 5, kDt);  // long enough for the level scene's coin icons to fly in and land
        // The balance is compared with the first win's total: 30 must not become 60, and a level
        // already collected stays at 0.
        EXPECT_EQ(BankSystem::Instance()->Coin(), c.coins);
    }
}

TEST_F(LevelUiVictory, BossWinClaimsNoRewards) {
    Open(10);
    Win();
    Step(64, kDt);
    EXPECT_EQ(BankSystem::Instance()->Coin(), 0);
    // Passes when there is no record as well as when there is one not yet collected. The first
    // test guards the second, since an empty optional must not be dereferenced.
    EXPECT_FALSE(Record(LevelDataHolder::LevelData()->LevelId()).has_value() &&
                 Record(LevelDataHolder::LevelData()->LevelId())->IsRewardCollected());
}

TEST_F(LevelUiVictory, CountUpToEightHundredOfThousandGivesTwoStars) {
    std::shared_ptr<LevelData> data = LevelData::LoadLevel(2);
    ASSERT_NE(data, nullptr);
    // Set before Open, because the score controller takes its maximum from the level as the scene
    // loads. Open receives its own copy of the pointer, so data can still be used at the end.
    data->_levelMaxScore = 1000;
    Open(data);
    ScoreController* score = ScoreController::Instance();
    ASSERT_EQ(score->MaxScore(), 1000);
    score->setTotalScore(600);
    // 600 settled and 200 pending points make the 800 that the panel counts up to.
    score->TargetScore = 200;  // pending points count too
    Win();
    EXPECT_EQ(GameObject::Find("Score")->GetComponent<Text>()->text(), "0");
    int last = 0;
    int frames = 0;
    // The frame limit ends the loop after one second if the count never finishes; the check on
    // frames below then fails.
    while (victory->IsCounting() && frames < 64) {
        Step(1, kDt);
        ++frames;
        const int shown = victory->ShownScore();
        SCOPED_TRACE(shown);
        EXPECT_GE(shown, last);
        last = shown;
        // Stars light as the shown number passes 220 and 620 of 1000. Frame 7 reaches 218.75 and
        // frame 8 reaches 250, which lights the first; frame 20 reaches 625, which lights the
        // second. The third stays dark at 800.
        EXPECT_EQ(victory->starVFXs[0]->IsPlayed(), shown >= 220);
        EXPECT_EQ(victory->starVFXs[1]->IsPlayed(), shown >= 620);
        EXPECT_FALSE(victory->starVFXs[2]->IsPlayed());
    }
    // 2000 points per second at 1/64 s a frame: 26 frames, the last one exactly onto 800.
    EXPECT_EQ(frames, 26);
    EXPECT_EQ(last, 800);
    EXPECT_EQ(GameObject::Find("Score")->GetComponent<Text>()->text(), "800");
    const std::optional<StarData> record = Record(data->LevelId());
    ASSERT_TRUE(record.has_value());
    // The record stores the share of the maximum, 800 / 1000, and not the points.
    EXPECT_FLOAT_EQ(record->StarSlider(), 0.8f);
}

// With nothing to count there is no last frame that could trigger the save, so the record must
// exist right after Win, with no step between.
TEST_F(LevelUiVictory, CountUpToZeroSavesAtOnce) {
    Open(2);
    ScoreController::Instance()->setTotalScore(0);
    ScoreController::Instance()->TargetScore = 0;
    Win();
    EXPECT_FALSE(victory->IsCounting());
    const std::optional<StarData> record = Record(LevelDataHolder::LevelData()->LevelId());
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->StarSlider(), 0.f);
    for (const auto& star : victory->starVFXs) EXPECT_FALSE(star->IsPlayed());
}

TEST_F(LevelUiVictory, ReturnHomeAdvancesOnlyTheCurrentLevel) {
    struct Case {
        int won, current, stored;
    };
    // Winning level 5 while it is current moves the stored level to 6. Replaying level 3 leaves
    // the 5, so an old win neither lowers nor raises progress.
    for (const Case c : {Case{5, 5, 6}, Case{3, 5, 5}}) {
        SCOPED_TRACE(c.won);
        PlayerPrefs::SetInt("CurrentLevel", c.current);
        exits = 0;
        Open(c.won);
        Win();
        Step(40, kDt);
        Click("Home");
        EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), c.stored);
        EXPECT_EQ(victory->crLevel, std::to_string(c.won));
        EXPECT_EQ(exits, 1);
        EXPECT_TRUE(StepUntilScene("MenuScene"));
    }
}

TEST_F(LevelUiVictory, NextLevelAdvancesAndOpensTheFollowingLevelScene) {
    struct Case {
        int won;
        const char* scene;
    };
    // Level 4 leads to an ordinary level and level 9 to level 10, a boss, so the scene has to be
    // chosen from the level being entered and not from the one just won.
    for (const Case c : {Case{4, "GamePlay"}, Case{9, "Boss"}}) {
        SCOPED_TRACE(c.won);
        PlayerPrefs::SetInt("CurrentLevel", c.won);
        exits = 0;
        Open(c.won);
        Win();
        Time::timeScale = 0;  // a panel left open must not carry its pause into the next scene
        Click("NextLevel");
        EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), c.won + 1);
        // Checked before any step: the holder must already carry the next level when its scene
        // loads.
        EXPECT_EQ(LevelDataHolder::LevelData()->LevelName(), std::to_string(c.won + 1));
        EXPECT_EQ(exits, 1);
        Step(1, kDt);
        EXPECT_EQ(app().world().activeScene().name(), c.scene);
        EXPECT_EQ(Time::timeScale, 1.f);
    }
}

TEST_F(LevelUiVictory, TryAgainReloadsTheLevelScene) {
    struct Case {
        int level;
        const char* scene;
        int exits;
    };
    std::vector<std::string> activated;
    app().world().sceneActivated.AddListener(nullptr, "names",
                                             [&activated](Scene& s) { activated.push_back(s.name()); });
    // Retrying sends the exit signal for the boss level but not for an ordinary one, unlike the
    // return home, which sends it for levels 3 and 5 too.
    for (const Case c : {Case{1, "GamePlay", 0}, Case{10, "Boss", 1}}) {
        SCOPED_TRACE(c.level);
        exits = 0;
        Open(c.level);
        // Open's own load has already added a name, so the list is emptied to record the reload
        // alone.
        activated.clear();
        FindObjectOfType<UIController>()->PopupOn();
        FindObjectOfType<UIController>()->TryAgain();
        EXPECT_EQ(Time::timeScale, 1.f);
        EXPECT_EQ(exits, c.exits);
        // Stops at the first activation, or after 128 frames, which are 2 s. The list must then
        // hold exactly one name, so a reload that did not happen fails the next check.
        for (int i = 0; i < 128 && activated.empty(); ++i) Step(1, kDt);
        EXPECT_EQ(activated, std::vector<std::string>{c.scene});
        EXPECT_EQ(LevelDataHolder::LevelData()->LevelName(), std::to_string(c.level));
    }
}

}  // namespace
}  // namespace hexfall
