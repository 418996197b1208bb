/*
 * Checks how the score keeper turns hits into points, holds them as pending, and counts them up
 * into the announced total. The fixture drives it by direct calls and by gameplay events, and
 * records each announced total so that a test can compare whole sequences and not just the end
 * value. Points reach the total in two ways: added ones wait until the field's actions end, while
 * a timed award starts its own count-up. The last tests put the keeper next to a loading scene and
 * a real field, where it must already exist when the level is announced.
 */
#include "game/board/ScoreController.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "game/board/LevelData.h"
#include "game/frame/AchievementEvent.h"
#include "game/frame/DailyMissionEvent.h"
#include "game/frame/GameScenes.h"
#include "game/frame/GameplayEvent.h"
#include "scenes/FrameScenes.h"
#include "support/Harness.h"

#include "BoardFixture.h"

namespace hexfall {
namespace {

// The score keeper with every total it announces recorded. One frame is stepped first so that a
// count-up started between frames moves by that frame's 0.125 s at once, as it does inside a frame.
class ScoreTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Step(1);
        keeper = ScoreController::Instance();
        GameplayEvent::OnTotalScoreChanged().AddListener(nullptr, "record",
                                                         [this](int s) { totals.push_back(s); });
    }

    // One shot as the field resolves it: a destroying shot raises the stack, then adds its destroyed
    // and dropped balls; a shot that destroys nothing resets the stack. Then the turn ends. Returns the
    // points the total gained.
    int Shot(int destroyed, int dropped = 0) {
        // The gain is a difference of two totals, so the count-up has to be over before the second
        // reading. Two steps make 0.25 s, which outlasts the 0.1 s count-up.
        const int before = keeper->TotalScore();
        if (destroyed > 0) {
            // The stack is a factor in the points per ball and is 0 after a miss, so raising it
            // after AddScore would make the first hit worth nothing.
            keeper->IncreaseStack();
            keeper->AddScore(destroyed, ScoreType::Destroy);
            if (dropped > 0) keeper->AddScore(dropped, ScoreType::Drop);
        } else {
            keeper->ResetStack();
        }
        GameplayEvent::OnAllFieldActionsEnd().Invoke();
        Step(2);
        return keeper->TotalScore() - before;
    }

    ScoreController* keeper = nullptr;
    std::vector<int> totals;
};

TEST_F(ScoreTest, PointsPerShotGrowWithTheComboStackAndAMissRestartsIt) {
    struct Case {
        int destroyed, dropped, points;
    };
    // A destroyed ball gives 10 times the stack and a dropped ball 20 times. The second shot has
    // stack 2, so 4 * 20 = 80. After the last miss the stack is 1, so 3 * 10 + 2 * 20 = 70, and
    // then 2, so 5 * 20 + 1 * 40 = 140.
    const Case shots[] = {{3, 0, 30}, {4, 0, 80}, {0, 0, 0}, {3, 0, 30}, {0, 0, 0}, {3, 2, 70}, {5, 1, 140}};
    int expectedTotal = 0;
    for (const Case& c : shots) {
        SCOPED_TRACE(testing::Message() << c.destroyed << " destroyed, " << c.dropped << " dropped");
        totals.clear();
        EXPECT_EQ(Shot(c.destroyed, c.dropped), c.points);
        expectedTotal += c.points;
        EXPECT_EQ(keeper->TotalScore(), expectedTotal);
        // TargetScore holds points not yet moved to the total, so it must be back at 0 after each
        // turn.
        EXPECT_EQ(keeper->TargetScore, 0);
        ASSERT_FALSE(totals.empty());
        EXPECT_EQ(totals.back(), expectedTotal);
        // The 0.1 s count-up lands in one 0.125 s step and is announced once more when it ends.
        const std::vector<int> announced(c.points == 0 ? 1 : 2, expectedTotal);
        // A miss still announces the unchanged total, but only once.
        EXPECT_EQ(totals, announced);
    }
}

TEST_F(ScoreTest, PointsPerBallFollowTheStack) {
    keeper->setWinScore(200);
    for (int i = 0; i < 3; ++i) keeper->IncreaseStack();
    EXPECT_EQ(keeper->GetScore(ScoreType::Destroy), 30);
    EXPECT_EQ(keeper->GetScore(ScoreType::Drop), 60);
    EXPECT_EQ(keeper->GetScore(ScoreType::Win), 200);
    // A value that matches none of the three score types gives 0 points.
    EXPECT_EQ(keeper->GetScore(static_cast<ScoreType>(7)), 0);
    keeper->ResetStack();
    EXPECT_EQ(keeper->GetScore(ScoreType::Destroy), 0);
    // The win award does not depend on the stack, so a reset leaves it at 200.
    EXPECT_EQ(keeper->GetScore(ScoreType::Win), 200);
}

// 7 points over 1 s move 0.875 a frame: a whole-number running total would never leave 0.
TEST_F(ScoreTest, CountUpBelowOnePointPerFrameEndsExactlyOnItsTarget) {
    keeper->setWinScore(7);
    // This overload takes a duration and starts counting at once, without waiting for the end of
    // the field's actions.
    keeper->AddScore(ScoreType::Win, 1.f);
    Step(12);
    // The call itself makes the first move, to 0.875, announced as 0. Seven steps follow: 1.75
    // gives 1, 2.625 gives 2, and so on up to exactly 7, which is announced again at the end. The
    // remaining steps must add nothing.
    EXPECT_EQ(totals, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 7}));
    EXPECT_EQ(keeper->TotalScore(), 7);
    EXPECT_EQ(keeper->OldTargetScore(), 7);
    EXPECT_EQ(keeper->TargetScore, 0);
}

TEST_F(ScoreTest, SecondCountUpFinishesTheRunningOneAtItsTargetThenCountsOnlyItsOwnPoints) {
    keeper->setWinScore(7);
    keeper->AddScore(ScoreType::Win, 1.f);
    Step(3);
    ASSERT_EQ(totals, (std::vector<int>{0, 1, 2, 3}));
    keeper->AddScore(ScoreType::Win, 1.f);
    Step(12);
    // The second call closes the first count-up by announcing 7, then makes its own first move to
    // 7.875, announced as 7 again. From there it runs 8.75, 9.625 and on to 14, so the points
    // skipped by the early finish are not lost.
    EXPECT_EQ(totals, (std::vector<int>{0, 1, 2, 3, 7, 7, 8, 9, 10, 11, 12, 13, 14, 14}));
    EXPECT_EQ(keeper->TotalScore(), 14);
    EXPECT_EQ(keeper->TargetScore, 0);
    totals.clear();
    Step(4);
    EXPECT_TRUE(totals.empty());  // both count-ups are over
}

TEST_F(ScoreTest, ZeroTimeScaleHoldsTheCountUp) {
    keeper->setWinScore(7);
    keeper->AddScore(ScoreType::Win, 1.f);
    Time::timeScale = 0.f;
    Step(8);
    // The first move was made before time stopped and shows as 0 (0.875 cut down). One more move
    // would give 1.75 and show as 1.
    EXPECT_EQ(keeper->TotalScore(), 0);
    Time::timeScale = 1.f;
    Step(12);
    EXPECT_EQ(keeper->TotalScore(), 7);
    EXPECT_EQ(keeper->TargetScore, 0);
}

TEST_F(ScoreTest, ConsecutiveHitsGoToMissionsFromTheFifthAndToAchievementsFromTheTenth) {
    std::vector<int> missionHits, achievementHits;
    int hit = 0;
    DailyMissionEvent::OnUpdateMissionData().AddListener(
        nullptr, "m", [&](DailyMissionType type, int amount) {
            EXPECT_EQ(type, DailyMissionType::ConsecutiveHit);
            EXPECT_EQ(amount, 1);
            missionHits.push_back(hit);
        });
    AchievementEvent::OnUpdateAchievement().AddListener(nullptr, "a", [&](AchievementType type, int amount) {
        EXPECT_EQ(type, AchievementType::ConsecutiveHit);
        EXPECT_EQ(amount, 1);
        achievementHits.push_back(hit);
    });
    // The loop counts in the outer variable because both listeners capture it by reference and
    // record which hit they were called for.
    for (hit = 1; hit <= 12; ++hit) keeper->IncreaseStack();
    EXPECT_EQ(missionHits, (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(achievementHits, (std::vector<int>{10, 11, 12}));

    keeper->ResetStack();
    missionHits.clear();
    achievementHits.clear();
    for (hit = 1; hit <= 9; ++hit) keeper->IncreaseStack();
    EXPECT_EQ(missionHits, (std::vector<int>{5, 6, 7, 8, 9}));
    EXPECT_TRUE(achievementHits.empty());
}

TEST_F(ScoreTest, NewFieldClearsTotalStackAndTargetButKeepsPendingPoints) {
    EXPECT_EQ(Shot(3), 30);
    keeper->IncreaseStack();
    // The stack is 2 here, one from the shot and one from the line above, so 4 balls give 4 * 20.
    keeper->AddScore(4, ScoreType::Destroy);  // 80 pending when the level is left
    totals.clear();
    GameplayEvent::OnGameFieldGenerated().Invoke(std::vector<Ball*>{});
    // The new field clears the total silently; no listener hears a 0.
    EXPECT_TRUE(totals.empty());
    EXPECT_EQ(keeper->TotalScore(), 0);
    EXPECT_EQ(keeper->Stack(), 0);
    EXPECT_EQ(keeper->OldTargetScore(), 0);
    EXPECT_EQ(keeper->TargetScore, 80);
}

TEST_F(ScoreTest, MaxScoreZeroOrBelowGivesFractionZeroAndALogLine) {
    LevelData level;
    level._levelId = "lvl_0099";
    level._levelMaxScore = 1000;
    GameplayEvent::OnLevelDataLoaded().Invoke(&level);
    EXPECT_EQ(keeper->MaxScore(), 1000);
    EXPECT_FLOAT_EQ(keeper->StarFraction(250), 0.25f);
    EXPECT_EQ(keeper->StarFraction(5000), 1.f);

    // Both values would spoil a plain division: 0 / 0 is not a number, and 300 / -5 is negative.
    for (std::int64_t max : {0, -5}) {
        SCOPED_TRACE(max);
        logs.Clear();
        level._levelMaxScore = max;
        GameplayEvent::OnLevelDataLoaded().Invoke(&level);
        EXPECT_EQ(keeper->MaxScore(), max);
        EXPECT_EQ(keeper->StarFraction(0), 0.f);
        EXPECT_EQ(keeper->StarFraction(300), 0.f);
        EXPECT_TRUE(logs.Contains("lvl_0099 has max score " + std::to_string(max)));
    }
}

TEST_F(ScoreTest, KeeperMadeByTheLoadingSceneHearsTheFirstFieldsLevel) {
    scenes::RegisterFrameScenes();
    app().world().LoadSceneNow(GameScenes::LoadingScene);
    Step(1);
    ScoreController* made = FindObjectOfType<ScoreController>();
    ASSERT_NE(made, nullptr);
    // The object found in the world and the one callers get must be the same, or events and direct
    // calls would reach different keepers.
    EXPECT_EQ(ScoreController::Instance(), made);
    EXPECT_EQ(made->gameObject().name(), "ScoreController");
    LevelData level;
    level._levelMaxScore = 2700;
    GameplayEvent::OnLevelDataLoaded().Invoke(&level);
    EXPECT_EQ(made->MaxScore(), 2700);
}

// The real field announces its level and its new field when it starts.
class ScoreOnFieldTest : public boardtest::BoardTest {};

TEST_F(ScoreOnFieldTest, FieldStartGivesTheLevelsMaxScoreAndClearsTheTotal) {
    ScoreController* keeper = ScoreController::Instance();
    keeper->IncreaseStack();
    keeper->AddScore(2, ScoreType::Destroy);
    keeper->AddTotalScore();
    Step(2);
    // A total above 0 is needed first, otherwise the clearing below would pass without being
    // tested.
    ASSERT_EQ(keeper->TotalScore(), 20);

    std::shared_ptr<LevelData> level = LevelData::LoadLevel(1);
    ASSERT_TRUE(level);
    // The level goes into the holder before the field is made, because the field announces it when
    // it starts.
    LevelDataHolder::SetLevelData(level);
    MakeField(11, 14);
    Step(1);
    EXPECT_EQ(keeper->MaxScore(), level->LevelMaxScore());
    EXPECT_EQ(keeper->TotalScore(), 0);
    EXPECT_EQ(keeper->Stack(), 0);
}

}  // namespace
}  // namespace hexfall
