#include <gtest/gtest.h>

#include <cmath>

#include "ShooterSceneTest.h"
#include "game/frame/GameplayEvent.h"

namespace hexfall::shootertest {
namespace {

bool AreNeighbours(const HexCell* a, const HexCell* b) {
    for (const auto& n : a->Neighbors())
        if (n.get() == b) return true;
    return false;
}

// Distance from p to the polyline through pts.
float DistanceToPath(Vector3 p, const std::vector<Vector3>& pts) {
    float best = 1e30f;
    for (size_t i = 1; i < pts.size(); ++i) {
        const Vector3 a = pts[i - 1], b = pts[i];
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float len2 = dx * dx + dy * dy;
        float t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
        t = std::clamp(t, 0.0f, 1.0f);
        best = std::min(best, std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy)));
    }
    return best;
}

std::vector<Vector3> Joined(const std::vector<std::vector<Vector3>>& pieces) {
    std::vector<Vector3> out;
    for (const auto& p : pieces)
        for (const Vector3& v : p) out.push_back(v);
    return out;
}

TEST_F(ShooterScene, PreviewMirrorsAtTheSideWallsAndEachPieceEndsAtABounceOrItsLength) {
    Ready();
    const Trajectory::Walls walls = trajectory->InnerWalls();
    for (float degrees : {70.0f, -70.0f}) {
        SCOPED_TRACE(degrees);
        Press(Aim(0, 3));
        MoveTo(Aim(degrees));
        const auto pieces = PreviewPieces();
        ASSERT_GE(pieces.size(), 2u);
        ASSERT_GE(pieces[0].size(), 2u);
        const float wall = degrees > 0 ? walls.left : walls.right;
        // The first piece ends on the inner wall line, and the second heads back the other way.
        EXPECT_NEAR(pieces[0].back().x, wall, 1e-3f);
        ASSERT_GE(pieces[1].size(), 2u);
        EXPECT_EQ(pieces[1].front().x, pieces[0].back().x);
        const float out = pieces[0].back().x - pieces[0][pieces[0].size() - 2].x;
        const float back = pieces[1][1].x - pieces[1][0].x;
        EXPECT_LT(out * back, 0);
        for (const auto& p : pieces) EXPECT_LE(static_cast<int>(p.size()), 1 + 60);
        for (const Vector3& p : Joined(pieces)) {
            EXPECT_GE(p.x, walls.left - 1e-3f);
            EXPECT_LE(p.x, walls.right + 1e-3f);
        }
        Release({0, 10, 0});
    }
}

TEST_F(ShooterScene, TargetCellIsTheLastEmptyCellBeforeTheFirstBall) {
    Ready();
    for (float degrees : {0.0f, 12.0f, -25.0f, 48.0f, -66.0f, 78.0f}) {
        SCOPED_TRACE(degrees);
        Press(Aim(0, 3));
        MoveTo(Aim(degrees));
        Ball* ball = shooter->ActiveBall();
        HexCell* target = ball->targetCell.get();
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target, trajectory->LastCell());
        EXPECT_EQ(target->GetBall(), nullptr);
        const Vector2 hit = trajectory->LastTrajectoryPoint();
        HexCell* met = field->FieldGrid()->GetCellFromPosition({hit.x, hit.y, 0});
        ASSERT_NE(met, nullptr);
        EXPECT_NE(met->GetBall(), nullptr);
        // Without a bounce the shot stops next to the ball it meets. (A bounce point can lie outside every
        // cell, in the margin an even row leaves at the wall, so there the last cell may be further back.)
        if (std::abs(degrees) < 50) {
            EXPECT_TRUE(AreNeighbours(target, met));
        }
        // The path runs through the target cell.
        bool passes = false;
        for (const Vector3& p : Joined(PreviewPieces()))
            passes = passes || field->FieldGrid()->GetCellFromPosition(p) == target;
        EXPECT_TRUE(passes);
        Release({0, 10, 0});
    }
}

TEST_F(ShooterScene, PreviewClearsItsCellsEachPassAndNeverHighlightsANullCell) {
    std::vector<std::pair<HexCell*, bool>> calls;
    Trajectory::HighLight = [&](HexCell* c, bool on) { calls.emplace_back(c, on); };
    Ready();
    Press(Aim(0, 3));
    MoveTo(Aim(10));
    ASSERT_NE(shooter->ActiveBall()->targetCell.get(), nullptr);
    // Straight into the field again from a ball with no field under it: nothing empty is passed first.
    Ball* ball = shooter->ActiveBall();
    ball->rb2d()->setPosition({0, 60});
    trajectory->ShowTrajectory(ball);
    EXPECT_EQ(ball->targetCell.get(), nullptr);
    EXPECT_EQ(trajectory->LastCell(), nullptr);
    trajectory->HideTrajectory(ball);
    for (const auto& [cell, on] : calls) EXPECT_NE(cell, nullptr);
    EXPECT_FALSE(calls.empty());
    Release({0, 10, 0});
}

TEST_F(ShooterScene, PreviewDrawsNothingBeforeTheCameraLetsIt) {
    Step(40, kDt);
    shooter->UnlockCatapult();
    Press(Aim(0, 3));
    MoveTo(Aim(10));
    for (const auto& p : PreviewPieces()) EXPECT_TRUE(p.empty());
    EXPECT_EQ(shooter->ActiveBall()->targetCell.get(), nullptr);
}

// The flight follows the previewed path, bounces included, at any frame rate, up to the target cell.
TEST_F(ShooterScene, FlightFollowsThePreviewedPathAtEveryFrameRate) {
    for (float fps : {30.0f, 60.0f, 144.0f}) {
        for (float degrees : {0.0f, 35.0f, -62.0f, 74.0f}) {
            SCOPED_TRACE(testing::Message() << fps << " fps, " << degrees << " degrees");
            TearDown();
            SetUp();
            Ready();
            Press(Aim(0, 3));
            MoveTo(Aim(degrees));
            const auto path = Joined(PreviewPieces());
            Ball* ball = shooter->ActiveBall();
            HexCell* target = ball->targetCell.get();
            ASSERT_NE(target, nullptr);
            Release(Aim(degrees));
            ASSERT_TRUE(ball->isMoving);
            const Vector3 goal = target->transform().position();
            bool reached = false;
            for (int i = 0; i < static_cast<int>(fps) * 3 && !reached; ++i) {
                app().Step(1.0f / fps);
                if (ball->isBallCollided) break;  // landed: the field moves it to the cell's centre
                const Vector3 p = ball->transform().position();
                ASSERT_LT(DistanceToPath(p, path), 0.05f) << "frame " << i;
                reached =
                    std::hypot(p.x - goal.x, p.y - goal.y) < 1.85f;  // the ball touches the cell's trigger
            }
            EXPECT_TRUE(reached || ball->isBallCollided);
        }
    }
}

}  // namespace
}  // namespace hexfall::shootertest

namespace hexfall::shootertest {
namespace {

// The shot lands in the cell the preview named, for a table of aims (bounces included) at several frame
// rates: the flight and the preview bounce at the same lines.
TEST_F(ShooterScene, LandingCellIsThePreviewedTargetAtEveryFrameRate) {
    for (float fps : {30.0f, 60.0f, 144.0f}) {
        for (float degrees : {0.0f, 8.0f, -21.0f, 35.0f, -48.0f, 62.0f, -70.0f, 77.0f}) {
            SCOPED_TRACE(testing::Message() << fps << " fps, " << degrees << " degrees");
            TearDown();
            SetUp();
            Ready();
            Ball* placed = nullptr;
            HexCell* placedIn = nullptr;  // read at once: a group it completes starts going right away
            GameplayEvent::OnActiveBallSetOnField().AddListener(nullptr, "t", [&](Ball* b) {
                placed = b;
                placedIn = b->parentCell.get();
            });
            Press(Aim(0, 3));
            MoveTo(Aim(degrees));
            Ball* ball = shooter->ActiveBall();
            HexCell* target = ball->targetCell.get();
            ASSERT_NE(target, nullptr);
            Release(Aim(degrees));
            for (int i = 0; i < static_cast<int>(fps) * 3 && !placed; ++i) app().Step(1.0f / fps);
            ASSERT_EQ(placed, ball);
            EXPECT_EQ(placedIn, target);
        }
    }
}

}  // namespace
}  // namespace hexfall::shootertest
