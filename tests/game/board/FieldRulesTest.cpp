#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/board/BallConverters.h"
#include "game/board/ScoreController.h"
#include "game/board/TextContainer.h"
#include "game/board/WallSettings.h"
#include "game/frame/EventChannels.h"
#include "game/frame/PlayerPrefsConst.h"

namespace hexfall::boardtest {
namespace {

constexpr float kDt = 0.0625f;

// Records the board's events, in order, as short texts.
struct EventLog {
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> destroyedAreas;  // "c,r" of each ball, per OnBallAreaDestroyed
    std::vector<std::vector<std::string>> dropStarts;      // "c,r" of each cell, per OnBallsDropStarted
    std::map<BallColor, int> lastTally;
    std::vector<float> times;

    void Add(std::string n) {
        names.push_back(std::move(n));
        times.push_back(Time::time);
    }
    int Count(const std::string& n) const {
        return static_cast<int>(std::count(names.begin(), names.end(), n));
    }
    // The names without the ball-count changes.
    std::vector<std::string> Main() const {
        std::vector<std::string> out;
        for (const std::string& n : names)
            if (n.rfind("onTotalBallLeftChange", 0) != 0) out.push_back(n);
        return out;
    }
    float TimeOf(const std::string& n) const {
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == n) return times[i];
        return -1;
    }
};

std::string CellName(const HexCell* cell) {
    const HexCoordinates& c = *cell->Coordinates();
    return std::to_string(c.X() + c.Y() / 2) + "," + std::to_string(c.Y());
}

class FieldRulesTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        Listen();
    }

    void Listen() {
        using V = const std::vector<Ball*>&;
        GameplayEvent::OnActiveBallSetOnField().AddListener(
            nullptr, "t", [this](Ball*) { log.Add("OnActiveBallSetOnField"); });
        GameplayEvent::OnBallGroupDestroyed().AddListener(nullptr, "t",
                                                          [this](V) { log.Add("OnBallGroupDestroyed"); });
        GameplayEvent::OnBallsDropStarted().AddListener(nullptr, "t",
                                                        [this](const std::vector<HexCell*>& cells) {
                                                            log.Add("OnBallsDropStarted");
                                                            std::vector<std::string> names;
                                                            for (const HexCell* c : cells)
                                                                names.push_back(CellName(c));
                                                            log.dropStarts.push_back(names);
                                                        });
        GameplayEvent::OnBallsDropFinished().AddListener(nullptr, "t",
                                                         [this] { log.Add("OnBallsDropFinished"); });
        GameplayEvent::OnAllFieldActionsEnd().AddListener(nullptr, "t",
                                                          [this] { log.Add("OnAllFieldActionsEnd"); });
        GameplayEvent::OnCountBallsOnFieldChecked().AddListener(
            nullptr, "t", [this] { log.Add("OnCountBallsOnFieldChecked"); });
        GameplayEvent::onTotalBallLeftChange().AddListener(
            nullptr, "t", [this](int n) { log.Add("onTotalBallLeftChange " + std::to_string(n)); });
        GameplayEvent::OnGameFieldChanged().AddListener(nullptr, "t",
                                                        [this](V) { log.Add("OnGameFieldChanged"); });
        GameplayEvent::OnNoBallOnField().AddListener(nullptr, "t", [this] { log.Add("OnNoBallOnField"); });
        BossEvent::OnShootBallTurnEnd().AddListener(nullptr, "t",
                                                    [this](const std::map<BallColor, int>& tally) {
                                                        log.Add("OnShootBallTurnEnd");
                                                        log.lastTally = tally;
                                                    });
        PlayerEvent::OnBallAreaDestroyed().AddListener(nullptr, "t", [this](V balls) {
            log.Add("OnBallAreaDestroyed");
            std::vector<std::string> names;
            for (const Ball* b : balls) names.push_back(BallColorConverter::BallColorToText(b->color));
            log.destroyedAreas.push_back(names);
        });
        HelperEvent::OnHelperDeactivated().AddListener(nullptr, "t",
                                                       [this] { log.Add("OnHelperDeactivated"); });
        AchievementEvent::OnUpdateAchievement().AddListener(nullptr, "t", [this](AchievementType t, int n) {
            log.Add("OnUpdateAchievement " + std::to_string(static_cast<int>(t)) + " " + std::to_string(n));
        });
        AchievementEvent::OnChangeAchievementData().AddListener(
            nullptr, "t", [this](AchievementType t, int n) {
                log.Add("OnChangeAchievementData " + std::to_string(static_cast<int>(t)) + " " +
                        std::to_string(n));
            });
        DailyMissionEvent::OnUpdateMissionData().AddListener(nullptr, "t", [this](DailyMissionType t, int n) {
            log.Add("OnUpdateMissionData " + std::to_string(static_cast<int>(t)) + " " + std::to_string(n));
        });
    }

    // A level definition in the holder (before the field wakes).
    void HoldLevel(bool boss, const std::string& id = "lvl_0001") {
        auto data = std::make_shared<LevelData>();
        data->isBossLevel = boss;
        data->_levelId = id;
        data->_ballColorsInLevel = {BallColor::Blue, BallColor::Red, BallColor::Green};
        LevelDataHolder::SetLevelData(std::move(data));
    }

    // A started field of width x height filled from text, with boss blocks when given.
    LevelField& Field(int width, int height, const std::string& text, std::vector<std::string> blocks = {}) {
        World& world = app().world();
        world.BeginBuild();
        GameObject& fieldGo = CreateGameObject("LevelField");
        GameObject& gridGo = CreateGameObject("HexGrid", &fieldGo.transform());
        auto& g = gridGo.AddComponent<HexGrid>();
        g.SetSize(width, height);
        g.SetDebugMode(false);
        g.SetCellTemplate(scenes::MakeCellTemplate(scenes::BoardConfig{}));
        TextContainer* container =
            blocks.empty() ? nullptr
                           : &CreateGameObject("Blocks", &fieldGo.transform()).AddComponent<TextContainer>();
        auto& f = fieldGo.AddComponent<LevelField>();
        f.SetFieldGrid(&g);
        f.SetBallTemplate(scenes::MakeBallTemplate(scenes::BoardConfig{}));
        world.EndBuild();
        grid = &g;
        field = &f;
        Step(1, kDt);
        // Blocks arrive after the start so that the field is the text's alone.
        if (container)
            for (size_t i = 0; i < blocks.size(); ++i)
                container->_easyBlocks.push_back(TextAsset{std::to_string(i), blocks[i]});
        if (!text.empty()) f.SpawnBallMapFromText(TextAsset{"test", text});
        log = EventLog{};
        return f;
    }

    // The destroy wall under the grid, a trigger box as wide as the board.
    WallSettings& BottomWall(float y = -8) {
        World& world = app().world();
        world.BeginBuild();
        GameObject& go = CreateGameObject("WallBottom");
        go.transform().setPosition({0, y, 0});
        auto& box = go.AddComponent<BoxCollider2D>();
        box.setSize({60, 2});
        box.setIsTrigger(true);
        auto& wall = go.AddComponent<WallSettings>();
        wall.position = WallPosition::Bottom;
        wall.wallFunction = WallFunction::Destroy;
        world.EndBuild();
        return wall;
    }

    // A shot ball of that colour aimed at (column, row), as the catapult would make it.
    Ball* ShotBall(BallColor color, int column, int row, BallType kind = BallType::Normal) {
        GameObject& go = Instantiate(scenes::MakeBallTemplate(scenes::BoardConfig{}));
        Ball* ball = go.GetComponent<Ball>();
        ball->SetBall(color, kind);
        ball->isActiveBall = true;
        ball->targetCell = grid->CellAt(column, row);
        if (auto* rb = ball->rb2d()) rb->setGravityScale(0);
        if (auto* c = ball->CircleCollider()) c->setIsTrigger(true);
        return ball;
    }

    void Land(Ball* ball) { GameplayEvent::OnActiveBallCollided().Invoke(ball); }

    LevelField* field = nullptr;
    EventLog log;
};

// A row of five cells: "Re" etc. shorthand for a text row.
std::string Row(std::initializer_list<const char*> tokens) {
    std::string out;
    for (const char* t : tokens) out += (out.empty() ? "" : "-") + std::string(t);
    return out + "\n";
}

TEST_F(FieldRulesTest, ThreeRedShotDestroysTheGroupInSearchOrderThenEndsHalfASecondLater) {
    HoldLevel(false);
    // Top row (3): two reds at columns 1 and 2; the shot lands below them at (1, 2).
    Field(4, 4, Row({"ZR", "ReNo", "ReNo", "BlNo"}) + Row({"ZR", "ZR", "ZR", "ZR"}));
    Ball* shot = ShotBall(BallColor::Red, 1, 2);
    const float start = Time::time;
    Land(shot);
    // Placed, then the first of its group to go, at once.
    EXPECT_FALSE(shot->isActiveBall);
    EXPECT_TRUE(shot->IsRemoved());
    EXPECT_EQ(field->CountBallsOnField(), 3);
    Step(24, kDt);

    const std::vector<std::string> expected = {
        "OnActiveBallSetOnField", "OnUpdateAchievement 1 3",    "OnUpdateMissionData 3 3",
        "OnBallAreaDestroyed",    "OnBallGroupDestroyed",       "OnGameFieldChanged",
        "OnAllFieldActionsEnd",   "OnCountBallsOnFieldChecked", "OnHelperDeactivated"};
    EXPECT_EQ(log.Main(), expected);
    // One count change per destroyed ball, the shot ball first: 4 on the field after it landed.
    EXPECT_EQ(log.Count("onTotalBallLeftChange 3"), 1);
    EXPECT_EQ(log.Count("onTotalBallLeftChange 2"), 1);
    EXPECT_EQ(log.Count("onTotalBallLeftChange 1"), 1);
    ASSERT_EQ(log.destroyedAreas.size(), 1u);
    EXPECT_EQ(log.destroyedAreas[0], (std::vector<std::string>{"Re", "Re", "Re"}));
    EXPECT_EQ(field->CountBallsOnField(), 1);
    EXPECT_EQ(field->BallsDestroyedInTurn().at(BallColor::Red), 3);
    // 0.5 s for the group whatever its size, then 0.5 s before the end; each wait ends on a frame.
    EXPECT_NEAR(log.TimeOf("OnBallGroupDestroyed") - start, 0.5f, 3 * kDt);
    EXPECT_NEAR(log.TimeOf("OnAllFieldActionsEnd") - start, 1.0f, 4 * kDt);
    EXPECT_EQ(field->BallColorsOnFields(), std::vector<BallColor>{BallColor::Blue});
    // First destroying shot: stack 1, 10 points per ball, counted up at the turn's end.
    EXPECT_EQ(ScoreController::Instance()->Stack(), 1);
    Step(4, kDt);
    EXPECT_EQ(ScoreController::Instance()->TotalScore(), 30);
}

TEST_F(FieldRulesTest, TwoInAllDestroyNothingAndEndTheShotAtOnce) {
    HoldLevel(false);
    Field(4, 4, Row({"ZR", "ReNo", "BlNo", "BlNo"}));
    Land(ShotBall(BallColor::Red, 1, 2));
    const std::vector<std::string> expected = {"OnActiveBallSetOnField", "OnGameFieldChanged",
                                               "OnAllFieldActionsEnd", "OnCountBallsOnFieldChecked",
                                               "OnHelperDeactivated"};
    EXPECT_EQ(log.Main(), expected);
    EXPECT_EQ(field->CountBallsOnField(), 4);
    EXPECT_FALSE(field->canDestroyBall);
    EXPECT_EQ(ScoreController::Instance()->Stack(), 0);
}

TEST_F(FieldRulesTest, BlastNextToTheLandingCellTakesItsNeighboursAndTheShot) {
    HoldLevel(false);
    // Blast at (2, 2) ringed by rocks, a web, grass and plain balls of other colours; the blue shot
    // lands at (1, 2), west of it. Row 4 is the top.
    Field(5, 5,
          Row({"GrNo", "GrNo", "GrNo", "GrNo", "GrNo"}) +  // row 4
              Row({"ZR", "YeRo", "CyWe", "ZR", "ZR"}) +    // row 3: (1,3) NW, (2,3) NE of the blast
              Row({"ZR", "ZR", "ReBl", "PiGr", "ZR"}) +    // row 2: blast, E grass
              Row({"ZR", "OrNo", "ViNo", "ZR", "ZR"}));    // row 1: (1,1) SW, (2,1) SE
    Ball* shot = ShotBall(BallColor::Blue, 1, 2);
    Land(shot);
    Step(20, kDt);
    ASSERT_EQ(log.destroyedAreas.size(), 1u);
    // The shot itself, then the blast and its neighbours in direction order NE, E, SE, SW, (W = shot), NW.
    EXPECT_EQ(log.destroyedAreas[0], (std::vector<std::string>{"Bl", "Re", "Cy", "Pi", "Vi", "Or", "Ye"}));
    EXPECT_EQ(log.names[1], "OnUpdateAchievement 1 7");
    EXPECT_EQ(FieldText(),
              "GrNo-GrNo-GrNo-GrNo-GrNo|ZR-ZR-ZR-ZR-ZR|ZR-ZR-ZR-ZR-ZR|ZR-ZR-ZR-ZR-ZR|ZR-ZR-ZR-ZR-ZR");
}

TEST_F(FieldRulesTest, BlastTouchingOnlyTheGroupStaysAndGrassTouchedLosesItsCover) {
    HoldLevel(false);
    // Reds (1,4),(2,4) join the shot at (1,3); the blast (3,4) touches (2,4) only; the green grass at
    // (0,3) touches the shot but is another colour.
    Field(5, 5, Row({"BlNo", "ReNo", "ReNo", "ReBl", "BlNo"}) + Row({"GrGr", "ZR", "ZR", "ZR", "ZR"}));
    Ball* grass = BallAt(0, 3);
    ASSERT_TRUE(grass->isHavingCover);
    Land(ShotBall(BallColor::Red, 1, 3));
    Step(20, kDt);
    ASSERT_EQ(log.destroyedAreas.size(), 1u);
    EXPECT_EQ(log.destroyedAreas[0].size(), 3u);
    ASSERT_NE(BallAt(3, 4), nullptr);
    EXPECT_EQ(BallAt(3, 4)->ballType, BallType::Blast);
    EXPECT_FALSE(grass->isHavingCover);
    EXPECT_EQ(BallAt(0, 3), grass);
}

TEST_F(FieldRulesTest, ZiczacSweepsBothUpwardDiagonalsAndLightningWithoutTargetGoesAlone) {
    HoldLevel(false);
    // Shot at (2, 0) next to a zigzag at (2, 1)... odd row 1: NW (2,2), NE (3,2); row 2 even:
    // from (2,2) NW (1,3); from (3,2) NE (4,3)... and a lightning at (1, 0) west of the shot.
    Field(5, 4,
          Row({"YeNo", "CyNo", "YeNo", "PiNo", "YeNo"}) +  // row 3
              Row({"ZR", "ZR", "GrNo", "OrNo", "ZR"}) +    // row 2
              Row({"ZR", "ZR", "ViZi", "ZR", "ZR"}) +      // row 1
              Row({"ZR", "BlLi", "ZR", "ZR", "ZR"}));      // row 0
    Land(ShotBall(BallColor::Red, 2, 0));
    Step(20, kDt);
    ASSERT_EQ(log.destroyedAreas.size(), 1u);
    // Shot; NE (2,1) zigzag: itself, NW diagonal (2,2) green, (1,3) cyan; NE diagonal (3,2) orange,
    // (3,3) pink; then W (1,0) lightning with no camera to aim by: only itself.
    EXPECT_EQ(log.destroyedAreas[0], (std::vector<std::string>{"Re", "Vi", "Gr", "Cy", "Or", "Pi", "Bl"}));
}

TEST_F(FieldRulesTest, LooseClusterFallsBottomRowFirstRightToLeftAndTalliesTwoPerBall) {
    HoldLevel(true);  // a boss level reports the tally; it has no blocks to add (logged, skipped)
    // Reds (2,3) top and (2,2) join the shot at (1,2); below them a blue at (2,1) holds four reds.
    Field(5, 4,
          Row({"ZR", "ZR", "ReNo", "ZR", "ZR"}) + Row({"ZR", "ZR", "ReNo", "ZR", "ZR"}) +
              Row({"ZR", "ZR", "BlNo", "ZR", "ZR"}) + Row({"ZR", "ReNo", "ReNo", "ReNo", "ReNo"}));
    BottomWall();
    Step(1, kDt);
    log = EventLog{};
    Land(ShotBall(BallColor::Red, 1, 2));
    Step(48, kDt);
    ASSERT_EQ(log.dropStarts.size(), 1u);
    EXPECT_EQ(log.dropStarts[0], (std::vector<std::string>{"4,0", "3,0", "2,0", "1,0", "2,1"}));
    const std::vector<std::string> expected = {
        "OnActiveBallSetOnField",  "OnUpdateAchievement 1 3", "OnUpdateMissionData 3 3",
        "OnBallAreaDestroyed",     "OnBallGroupDestroyed",    "OnBallsDropStarted",
        "OnUpdateAchievement 2 5", "OnUpdateMissionData 2 5", "OnGameFieldChanged",
        "OnBallsDropFinished",     "OnShootBallTurnEnd",      "OnHelperDeactivated"};
    EXPECT_EQ(log.Main(), expected);
    EXPECT_EQ(log.lastTally, (std::map<BallColor, int>{{BallColor::Blue, 2}, {BallColor::Red, 11}}));
    EXPECT_EQ(field->CountBallsOnField(), 0);
    EXPECT_TRUE(logs.Contains("No easy boss block: no block added"));
    EXPECT_EQ(ScoreController::Instance()->TargetScore, 3 * 10 + 5 * 20);
    // A new shooting turn starts with an empty tally.
    BossEvent::OnCharacterTurnStart().Invoke();
    EXPECT_TRUE(field->BallsDestroyedInTurn().empty());
}

TEST_F(FieldRulesTest, WebBallHoldsItsClusterUp) {
    HoldLevel(false);
    Field(5, 4,
          Row({"ZR", "ZR", "ReNo", "ZR", "ZR"}) + Row({"ZR", "ZR", "ReNo", "ZR", "ZR"}) +
              Row({"ZR", "ZR", "BlNo", "ZR", "ZR"}) + Row({"ZR", "ReNo", "ReNo", "ReNo", "GrWe"}));
    BottomWall();
    Step(1, kDt);
    log = EventLog{};
    Land(ShotBall(BallColor::Red, 1, 2));
    Step(24, kDt);
    EXPECT_EQ(log.Count("OnBallsDropStarted"), 0);
    EXPECT_EQ(log.Count("OnAllFieldActionsEnd"), 1);
    EXPECT_EQ(field->CountBallsOnField(), 5);
    EXPECT_TRUE(field->isDropBallCompleted);
}

class BossRefillTest : public FieldRulesTest, public testing::WithParamInterface<int> {};

TEST_P(BossRefillTest, BossFieldGetsABlockAtEightyEightBallsNotAtEightyNine) {
    const int extra = GetParam();
    std::string block;
    for (int i = 0; i < 55; ++i) block += (i ? "-" : "") + std::string("GrNo");
    HoldLevel(true);
    // Rows 9..2 full of blue with reds at (0,2),(1,2); 'extra' blues in row 1 from column 2; the shot
    // lands at (0,1): three reds go, leaving 88 + extra - 2 balls.
    std::string text;
    for (int r = 9; r >= 2; --r)
        for (int c = 0; c < 11; ++c) text += (r == 2 && c < 2 ? "ReNo" : "BlNo") + std::string("-");
    for (int c = 0; c < 11; ++c)
        text += (c >= 2 && c < 2 + extra ? "BlNo" : "ZR") + std::string(c < 10 ? "-" : "");
    Field(11, 10, text, {block});
    ASSERT_EQ(field->CountBallsOnField(), 88 + extra);
    Land(ShotBall(BallColor::Red, 0, 1));
    Step(24, kDt);
    const bool spawned = extra == 2;
    EXPECT_EQ(grid->Height(), spawned ? 15 : 10);
    EXPECT_EQ(field->CountBallsOnField(), 88 + extra - 2 + (spawned ? 55 : 0));
    EXPECT_EQ(log.Count("OnShootBallTurnEnd"), 1);
    if (spawned) {
        // The old top row no longer holds anything up; the new one does.
        EXPECT_FALSE(BallAt(5, 9)->isFirstLineBall);
        EXPECT_TRUE(BallAt(5, 14)->isFirstLineBall);
    }
}

INSTANTIATE_TEST_SUITE_P(BallsLeft, BossRefillTest, testing::Values(2, 3),
                         [](const testing::TestParamInfo<int>& i) {
                             return std::to_string(86 + i.param) + "Left";
                         });

TEST_F(FieldRulesTest, ClearedBoardReportsThePassedLevelAndNoBallLeft) {
    HoldLevel(false, "lvl_0007");
    PlayerPrefs::SetInt(PlayerPrefsConst::CURRENT_LEVEL, 7);
    Field(4, 4, Row({"ZR", "ReNo", "ReNo", "ZR"}));
    Land(ShotBall(BallColor::Red, 1, 2));
    Step(24, kDt);
    const std::vector<std::string> tail = {
        "OnGameFieldChanged",      "OnAllFieldActionsEnd", "OnChangeAchievementData 0 6",
        "OnUpdateMissionData 0 1", "OnNoBallOnField",      "OnHelperDeactivated"};
    const std::vector<std::string> all = log.Main();
    ASSERT_GE(all.size(), tail.size());
    EXPECT_EQ(std::vector<std::string>(all.end() - static_cast<long>(tail.size()), all.end()), tail);
    EXPECT_EQ(log.Count("OnCountBallsOnFieldChecked"), 0);
    EXPECT_TRUE(logs.Contains("Board cleared: level 0007 is the current level 7"));
    // On an empty board the catapult can only deal the fallback colour.
    EXPECT_TRUE(field->BallColorsOnFields().empty());
    EXPECT_EQ(field->GetRandomBallColor(), BallColor::Blue);
}

class NoTargetTest : public FieldRulesTest, public testing::WithParamInterface<bool> {};

TEST_P(NoTargetTest, ShotWithoutTargetCellEndsTheTurnOnce) {
    const bool boss = GetParam();
    HoldLevel(boss);
    Field(4, 4, Row({"BlNo", "BlNo", "ZR", "ZR"}));
    Ball* shot = ShotBall(BallColor::Red, 0, 0);
    shot->targetCell = nullptr;
    Land(shot);
    Land(shot);  // a second report of the same ball removes nothing more and ends nothing
    const std::vector<std::string> expected =
        boss ? std::vector<std::string>{"OnShootBallTurnEnd", "OnHelperDeactivated"}
             : std::vector<std::string>{"OnAllFieldActionsEnd", "OnCountBallsOnFieldChecked",
                                        "OnHelperDeactivated"};
    EXPECT_EQ(log.Main(), expected);
    EXPECT_TRUE(shot->IsRemoved());
    EXPECT_EQ(field->CountBallsOnField(), 2);
    EXPECT_TRUE(log.lastTally.empty());
}

TEST_P(NoTargetTest, ShotIntoAFilledCellCountsAsNoTarget) {
    HoldLevel(GetParam());
    Field(4, 4, Row({"BlNo", "BlNo", "ZR", "ZR"}));
    Ball* shot = ShotBall(BallColor::Blue, 1, 3);  // (1,3) holds a ball already
    Land(shot);
    EXPECT_TRUE(shot->IsRemoved());
    EXPECT_NE(BallAt(1, 3), shot);
    EXPECT_EQ(log.Count(GetParam() ? "OnShootBallTurnEnd" : "OnAllFieldActionsEnd"), 1);
}

INSTANTIATE_TEST_SUITE_P(Level, NoTargetTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "Boss" : "Ordinary"; });

TEST_F(FieldRulesTest, DragonStrikeOnAnEmptyCellTakesTheNoGroupPath) {
    HoldLevel(true);
    Field(4, 4, Row({"BlNo", "BlNo", "ZR", "ZR"}));
    BossEvent::OnBossDestroyBall().Invoke(grid->CellAt(3, 3));
    EXPECT_TRUE(logs.Contains("Can't get ball group cells!"));
    EXPECT_EQ(log.Main(),
              (std::vector<std::string>{"OnGameFieldChanged", "OnShootBallTurnEnd", "OnHelperDeactivated"}));
}

TEST_F(FieldRulesTest, DragonStrikeDestroysTheGroupAsAShotWould) {
    HoldLevel(true);
    Field(4, 4, Row({"GrNo", "GrNo", "GrNo", "ZR"}));
    BossEvent::OnBossDestroyBall().Invoke(grid->CellAt(1, 3));
    Step(24, kDt);
    EXPECT_EQ(log.Count("OnShootBallTurnEnd"), 1);
    EXPECT_EQ(log.lastTally, (std::map<BallColor, int>{{BallColor::Green, 3}}));
}

}  // namespace
}  // namespace hexfall::boardtest
