/*
 * Plays the catapult through its level scene by pointer input: press, drag and release in world
 * units, followed by checks on the balls, the shot count and the lock. A turn starts with a shot
 * and ends with the event that all field actions are over, and two separate guards, the lock and
 * the running turn, decide whether input is taken. The later tests leave the pointer aside and
 * drive the end of a level through events: running out of balls, the bonus balls after a cleared
 * board, and pause. Steps are 1/64 s, so the timed checks are counted in these.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ShooterSceneTest.h"
#include "game/board/ScoreController.h"
#include "game/frame/GameplayEvent.h"
#include "game/frame/UIEvent.h"

namespace hexfall::shootertest {
namespace {

// Distance on the board plane only; z is left out, so a ball counts as being at its anchor
// whatever its depth.
float Dist(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

TEST_F(ShooterScene, StartShowsQueueThenTheLevelsShotsWithBothBallsAtTheirAnchorsAndStaysLocked) {
    std::vector<int> counts;
    GameplayEvent::OnAvailableBallsCountChanged().AddListener(nullptr, "t",
                                                              [&](int n) { counts.push_back(n); });
    const std::string atStart = shooter->countBall->text();
    EXPECT_EQ(atStart, "2");  // three made: the queue's size once the active ball is taken
    ASSERT_NE(shooter->ActiveBall(), nullptr);
    ASSERT_NE(shooter->NextBall(), nullptr);
    EXPECT_LT(Dist(shooter->ActiveBall()->transform().position(), Anchor("BallCurrent")), 1e-4f);
    EXPECT_LT(Dist(shooter->NextBall()->transform().position(), Anchor("BallNext")), 1e-4f);
    EXPECT_TRUE(shooter->ActiveBall()->isActiveBall);
    EXPECT_TRUE(shooter->NextBall()->isActiveBall);
    EXPECT_FALSE(shooter->ActiveBall()->CircleCollider()->enabled());
    // Three balls were made: one is active, one is next, and one remains in the queue.
    EXPECT_EQ(shooter->QueueSize(), 1u);

    Step(30, kDt);  // 0.48 s: the count is not there yet
    EXPECT_EQ(shooter->countBall->text(), "2");
    // With the step in SetUp this makes 33/64 s, about 0.52 s, so the level's count must appear
    // between 0.48 s and 0.52 s.
    Step(2, kDt);
    EXPECT_EQ(shooter->countBall->text(), "19");
    EXPECT_EQ(counts, std::vector<int>{19});
    EXPECT_EQ(shooter->CountBallLeft(), 19);

    // Locked: a press in the box starts no aim until the catapult is unlocked.
    EXPECT_TRUE(shooter->IsLocked());
    Press(Aim(0, 3));
    EXPECT_FALSE(shooter->isAiming);
    // The button has to come up again so that the Press after unlocking is a new one.
    Release(Aim(0, 3));
    shooter->UnlockCatapult();
    Press(Aim(0, 3));
    EXPECT_TRUE(shooter->isAiming);
}

TEST_F(ShooterScene, PressDragReleaseShootsAt60AlongTheAimAndCountsOneShot) {
    Ready();
    Ball* ball = shooter->ActiveBall();
    int shotEvents = 0;
    // The comparison adds 1 only when the event carries the ball that was active before the shot,
    // so a wrong ball would leave the count at 0.
    GameplayEvent::OnActiveBallShooted().AddListener(nullptr, "t", [&](Ball* b) { shotEvents += b == ball; });
    Shoot(30);
    EXPECT_EQ(shotEvents, 1);
    EXPECT_EQ(shooter->CountBallLeft(), 18);
    EXPECT_EQ(shooter->countBall->text(), "18");
    EXPECT_TRUE(shooter->IsLocked());
    EXPECT_TRUE(shooter->IsTurnRunning());
    EXPECT_TRUE(ball->isMoving);
    const Vector2 v = ball->rb2d()->velocity();
    EXPECT_NEAR(std::hypot(v.x, v.y), 60.0f, 1e-3f);
    // 30 degrees left of straight up.
    EXPECT_NEAR(v.x, -30.0f, 1e-2f);
    // The speed of 60 is split by the angle: 60 * sin 30 = 30 to the left, which is negative x,
    // and 60 * cos 30, about 51.96, upwards.
    EXPECT_NEAR(v.y, 60.0f * std::cos(30 * 3.14159265f / 180), 1e-2f);
    const Vector3 before = ball->transform().position();
    Step(4, kDt);
    const Vector3 after = ball->transform().position();
    EXPECT_GT(after.y, before.y);
    EXPECT_LT(after.x, before.x);
}

TEST_F(ShooterScene, TapPutsTheBallBackAndDoesNotShoot) {
    Ready();
    Ball* ball = shooter->ActiveBall();
    // The ball is moved half a unit off its anchor first, so that its return can be seen.
    ball->rb2d()->setPosition({Anchor("BallCurrent").x + 0.5f, Anchor("BallCurrent").y});
    // Press and release at the same point with no drag between them are a tap.
    Press(Aim(0, 3));
    Release(Aim(0, 3));
    EXPECT_EQ(shooter->ActiveBall(), ball);
    EXPECT_FALSE(ball->isMoving);
    EXPECT_EQ(shooter->CountBallLeft(), 19);
    EXPECT_FALSE(shooter->IsLocked());
    EXPECT_LT(Dist(ball->transform().position(), Anchor("BallCurrent")), 1e-3f);
    EXPECT_FALSE(shooter->isAiming);
    EXPECT_FALSE(shooter->isShoot);
}

TEST_F(ShooterScene, ReleaseOnTheChangeBallCircleSwapsEvenWhileAiming) {
    Ready();
    Ball* active = shooter->ActiveBall();
    Ball* next = shooter->NextBall();
    Ball* changed = nullptr;
    GameplayEvent::OnActiveBallChanged().AddListener(nullptr, "t", [&](Ball* b) { changed = b; });
    Press(Aim(0, 3));
    MoveTo(Aim(20));
    // The place of the release decides: over the next ball's anchor it means a swap, although an
    // aim is already running.
    Release(Anchor("BallNext"));
    EXPECT_EQ(shooter->ActiveBall(), next);
    EXPECT_EQ(shooter->NextBall(), active);
    EXPECT_EQ(changed, next);
    EXPECT_EQ(shooter->CountBallLeft(), 19);
    Step(24, kDt);  // the 0.3 s paths are over
    EXPECT_LT(Dist(next->transform().position(), Anchor("BallCurrent")), 1e-3f);
    EXPECT_LT(Dist(active->transform().position(), Anchor("BallNext")), 1e-3f);
}

TEST_F(ShooterScene, ShotKillsARunningSwapSoTheBallFliesStraight) {
    Ready();
    Press(Anchor("BallNext"));
    Release(Anchor("BallNext"));  // swap starts, 0.3 s of path
    Ball* ball = shooter->ActiveBall();
    // The swap's release and this shot take five steps, about 0.08 s, so the swap path is still
    // running when the ball leaves.
    Shoot(0);
    ASSERT_TRUE(ball->isMoving);
    const float x = ball->transform().position().x;
    // Ten more steps stay within the 0.3 s of the path. If it were still alive, it would pull the
    // ball sideways towards the anchor during this time.
    Step(10, kDt);
    EXPECT_NEAR(ball->transform().position().x, x, 1e-3f);
}

TEST_F(ShooterScene, LeavingTheAreasCancelsTheAim) {
    Ready();
    Press(Aim(0, 3));
    MoveTo(Aim(20));
    MoveTo({0, 10, 0});  // far above the catapult box
    // The aim ends while the button is still down, so the release that follows has nothing to
    // shoot.
    EXPECT_FALSE(shooter->isAiming);
    Release({0, 10, 0});
    EXPECT_EQ(shooter->CountBallLeft(), 19);
    EXPECT_FALSE(shooter->ActiveBall()->isMoving);
    EXPECT_FALSE(shooter->IsLocked());
}

TEST_F(ShooterScene, TurnInProgressRefusesPressShotAndSwapWhateverUnlocksIt) {
    Ready();
    Shoot(0);
    ASSERT_TRUE(shooter->IsTurnRunning());
    Ball* active = shooter->ActiveBall();
    Ball* next = shooter->NextBall();
    // Unlocking opens only the lock. The turn is still running, and that alone must refuse the aim
    // and the swap below.
    shooter->UnlockCatapult();  // e.g. the camera scroll ending its move
    Press(Aim(0, 3));
    EXPECT_FALSE(shooter->isAiming);
    Release(Aim(0, 3));
    Press(Anchor("BallNext"));
    Release(Anchor("BallNext"));
    EXPECT_EQ(shooter->ActiveBall(), active);
    EXPECT_EQ(shooter->NextBall(), next);
    EXPECT_EQ(shooter->CountBallLeft(), 18);

    // The landing is staged by hand, so the flag is set before the event that closes the turn.
    active->isBallCollided = true;  // the landing ends the flight
    GameplayEvent::OnAllFieldActionsEnd().Invoke();
    EXPECT_FALSE(shooter->IsTurnRunning());
    EXPECT_EQ(shooter->ActiveBall(), next);
    Step(1, kDt);
    Shoot(10);
    EXPECT_EQ(shooter->CountBallLeft(), 17);
}

TEST_F(ShooterScene, BossLevelRefusesTheShotOutsideTheHerosShootingState) {
    LevelDataHolder::LevelData()->isBossLevel = true;
    Ready();
    Shooter::IsHeroShootingState = [] { return false; };
    Shoot(0);
    EXPECT_EQ(shooter->CountBallLeft(), 19);
    // The refused shot must have left the catapult unlocked and no turn running, because the
    // second shot follows without another Ready.
    Shooter::IsHeroShootingState = [] { return true; };
    Shoot(0);
    EXPECT_EQ(shooter->CountBallLeft(), 18);
    LevelDataHolder::LevelData()->isBossLevel = false;
}

TEST_F(ShooterScene, WithNoShotsLeftAShotIsATapAndTheAimDoesNotTurn) {
    Ready();
    shooter->IncreaseCountBall(-19);
    // The angle is taken before the drag to 40 degrees; with no shots left the ball must not turn
    // with the pointer.
    const float angle = shooter->ActiveBall()->transform().eulerZ();
    Shoot(40);
    EXPECT_FALSE(shooter->ActiveBall()->isMoving);
    EXPECT_EQ(shooter->CountBallLeft(), 0);
    EXPECT_FLOAT_EQ(shooter->ActiveBall()->transform().eulerZ(), angle);
}

TEST_F(ShooterScene, AimIsClampedToTheAuthoredCone) {
    Ready();
    for (float degrees : {-150.0f, -100.0f, -80.0f, 0.0f, 45.0f, 95.0f, 170.0f}) {
        SCOPED_TRACE(degrees);
        Press(Aim(0, 3));
        MoveTo(Aim(degrees, 6));
        const float z = shooter->ActiveBall()->transform().eulerZ();
        // eulerZ may come back as 0 to 360, so an aim to the right reads as 280 and becomes -80
        // here.
        const float wrapped = z > 180 ? z - 360 : z;
        EXPECT_LE(std::abs(wrapped), 80.0f + 1e-3f);
        // Only angles inside the cone are matched exactly; for one such as 170 just the limit of
        // 80 is checked.
        if (std::abs(degrees) <= 80) {
            EXPECT_NEAR(wrapped, degrees, 0.05f);
        }
        // Releasing far above the catapult cancels the aim, so no shot is spent and the next angle
        // starts with the same ball.
        Release({0, 10, 0});
    }
}

TEST_F(ShooterScene, EndOfTurnAdvancesRefillsAndRepairsVanishedColours) {
    Ready();
    Shoot(0);
    Ball* shot = shooter->ActiveBall();
    Ball* next = shooter->NextBall();
    shot->isBallCollided = true;
    // The colour is changed before the end of the turn, since that is when the waiting balls are
    // compared with the board.
    next->SetBall(BallColor::Cyan);  // no cyan ball on level 1's board
    GameplayEvent::OnAllFieldActionsEnd().Invoke();
    EXPECT_EQ(shooter->ActiveBall(), next);
    EXPECT_NE(next->color, BallColor::Cyan);
    EXPECT_LT(Dist(next->transform().position(), Anchor("BallCurrent")), 1e-3f);
    ASSERT_NE(shooter->NextBall(), nullptr);
    EXPECT_LT(Dist(shooter->NextBall()->transform().position(), Anchor("BallNext")), 1e-3f);
    EXPECT_EQ(shooter->QueueSize(), 1u);  // one always waits in reserve
    EXPECT_FALSE(shooter->IsLocked());
    const auto& colors = field->BallColorsOnFields();
    // Any colour still on the board is accepted; the test does not fix which one replaces cyan.
    EXPECT_NE(std::find(colors.begin(), colors.end(), shooter->ActiveBall()->color), colors.end());
}

TEST_F(ShooterScene, GameOverOnlyWhenNothingIsLeftToShoot) {
    Ready();
    int overs = 0;
    GameplayEvent::OnGameOver().AddListener(nullptr, "t", [&] { ++overs; });
    GameplayEvent::OnCountBallsOnFieldChecked().Invoke();
    EXPECT_EQ(overs, 0);
    // Advance without refilling until the queue and then the catapult run dry.
    int ends = 0;
    GameplayEvent::OnAvailableBallsEnd().AddListener(nullptr, "t", [&] { ++ends; });
    // The first pass empties the queue and the second leaves no next ball. One ball still sits in
    // the catapult after both, so the game is not over yet.
    for (int i = 0; i < 2; ++i) {
        shooter->MoveSecondBallToActiveBall();
        GameplayEvent::OnCountBallsOnFieldChecked().Invoke();
        EXPECT_EQ(overs, 0) << i;
    }
    EXPECT_EQ(shooter->QueueSize(), 0u);
    EXPECT_EQ(shooter->NextBall(), nullptr);
    EXPECT_GE(ends, 1);
    shooter->MoveSecondBallToActiveBall();
    EXPECT_EQ(shooter->ActiveBall(), nullptr);
    GameplayEvent::OnCountBallsOnFieldChecked().Invoke();
    EXPECT_EQ(overs, 1);
    EXPECT_TRUE(shooter->IsLocked());
}

TEST_F(ShooterScene, ClearedBoardWithThreeShotsLeftSendsThreeBonusBallsThenWins) {
    Ready();
    shooter->IncreaseCountBall(3 - 19);
    ScoreController* score = ScoreController::Instance();
    ASSERT_NE(score, nullptr);
    std::vector<std::string> texts;
    float winAt = -1;
    const float start = Time::time;
    GameplayEvent::OnGameWin().AddListener(nullptr, "t", [&] { winAt = Time::time - start; });
    GameplayEvent::OnNoBallOnField().Invoke();
    GameplayEvent::OnNoBallOnField().Invoke();  // runs once
    EXPECT_TRUE(shooter->IsLocked());
    std::vector<float> sent;
    int last = 3;
    // The expected course takes 0.3 + 0.5 + 0.5 + 0.8 = 2.1 s, about 135 steps. The limit of 200
    // keeps a win that never comes from looping forever.
    for (int i = 0; i < 200 && winAt < 0; ++i) {
        Step(1, kDt);
        if (shooter->CountBallLeft() != last) {
            last = shooter->CountBallLeft();
            sent.push_back(Time::time - start);
            texts.push_back(shooter->countBall->text());
        }
    }
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_NEAR(sent[0], 0.3f, kDt);
    EXPECT_NEAR(sent[1] - sent[0], 0.5f, kDt);
    EXPECT_NEAR(sent[2] - sent[1], 0.5f, kDt);
    EXPECT_NEAR(winAt - sent[2], 0.8f, 2 * kDt);
    EXPECT_EQ(texts, (std::vector<std::string>{"2", "1", "0"}));
    Step(64, kDt);
    // Each bonus ball is worth one win award. Total and pending points are added together, so the
    // sum holds whether or not a count-up has taken them over.
    EXPECT_EQ(score->TotalScore() + score->TargetScore, 3 * score->WinScore());
}

TEST_F(ShooterScene, PauseStopsTimeAndLocksResumeUndoes) {
    Ready();
    UIEvent::OnClickPause().Invoke();
    EXPECT_TRUE(shooter->IsLocked());
    EXPECT_EQ(Time::timeScale, 0.0f);
    UIEvent::OnClickResume().Invoke();
    // Ready left the catapult unlocked, so resuming has to bring that state back along with the
    // time scale.
    EXPECT_FALSE(shooter->IsLocked());
    EXPECT_EQ(Time::timeScale, 1.0f);
}

}  // namespace
}  // namespace hexfall::shootertest
