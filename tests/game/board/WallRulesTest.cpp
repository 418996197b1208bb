/*
 * Sends shot balls through a small field and checks how a flight turns or ends: at a wall, in the
 * target cell, after too long a time, or above the top row. A flight test picks the level kind,
 * starts the field, adds any walls and a ball already moving, then steps the clock. Listeners
 * added in SetUp fill two lists, ended turns and landed balls, which are compared with the state
 * of the ball and its cell.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/board/WallSettings.h"
#include "game/frame/EventChannels.h"

namespace hexfall::boardtest {
namespace {

// 1/16 s has an exact binary value, so 80 steps add up to exactly 5 s. A ball at speed 60 moves
// 3.75 units in a step.
constexpr float kDt = 0.0625f;

class WallRulesTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        GameplayEvent::OnAllFieldActionsEnd().AddListener(nullptr, "t",
                                                          [this] { ends.push_back("OnAllFieldActionsEnd"); });
        BossEvent::OnShootBallTurnEnd().AddListener(
            nullptr, "t", [this](const std::map<BallColor, int>&) { ends.push_back("OnShootBallTurnEnd"); });
        HelperEvent::OnHelperDeactivated().AddListener(nullptr, "t",
                                                       [this] { ends.push_back("OnHelperDeactivated"); });
        GameplayEvent::OnActiveBallSetOnField().AddListener(nullptr, "t",
                                                            [this](Ball* b) { landed.push_back(b); });
    }

    void HoldLevel(bool boss) {
        auto data = std::make_shared<LevelData>();
        data->isBossLevel = boss;
        data->_levelId = "lvl_0003";
        LevelDataHolder::SetLevelData(std::move(data));
    }

    // An 11 x 6 field at the origin, started, with the given top row text.
    LevelField& StartField(const std::string& text) {
        LevelField& f = MakeField(11, 6);
        Step(1, kDt);
        f.SpawnBallMapFromText(TextAsset{"test", text});
        field = &f;
        return f;
    }

    WallSettings& Wall(const char* name, WallPosition pos, WallFunction fn, Vector2 center, Vector2 size,
                       bool trigger) {
        World& world = app().world();
        world.BeginBuild();
        GameObject& go = CreateGameObject(name);
        go.transform().setPosition({center.x, center.y, 0});
        auto& box = go.AddComponent<BoxCollider2D>();
        box.setSize(size);
        box.setIsTrigger(trigger);
        auto& wall = go.AddComponent<WallSettings>();
        wall.position = pos;
        wall.wallFunction = fn;
        world.EndBuild();
        return wall;
    }

    // A flying shot ball at p with velocity v, as the catapult sends it (trigger, no gravity).
    Ball* Flying(Vector2 p, Vector2 v, HexCell* target) {
        GameObject& go = Instantiate(scenes::MakeBallTemplate(scenes::BoardConfig{}));
        go.transform().setPosition({p.x, p.y, 0});
        Ball* ball = go.GetComponent<Ball>();
        ball->SetBall(BallColor::Red);
        ball->isActiveBall = true;
        ball->isMoving = true;
        ball->targetCell = target;
        ball->targetVelocity = v;
        auto* rb = ball->rb2d();
        rb->setGravityScale(0);
        rb->setVelocity(v);
        rb->setBullet(true);
        ball->CircleCollider()->setIsTrigger(true);
        return ball;
    }

    LevelField* field = nullptr;
    // Three channels share this list, so a test sees the order between them as well as a repeated
    // event.
    std::vector<std::string> ends;
    std::vector<Ball*> landed;
};

// All four walls stand at the same spot, so the normal must come from the position setting, not
// from where the wall is.
TEST_F(WallRulesTest, WallNormalsPointIntoThePlayArea) {
    const struct {
        WallPosition pos;
        Vector2 normal;
    } cases[] = {{WallPosition::Left, {1, 0}},
                 {WallPosition::Right, {-1, 0}},
                 {WallPosition::Bottom, {0, 1}},
                 {WallPosition::Top, {0, -1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.pos));
        WallSettings& w = Wall("W", c.pos, WallFunction::Reflect, {100, 100}, {1, 1}, false);
        EXPECT_EQ(w.WallNormal().x, c.normal.x);
        EXPECT_EQ(w.WallNormal().y, c.normal.y);
    }
}

// The target is in row 4, just below the filled top row. The ball starts 12 units under its
// centre, and 8 steps cover up to 30 units, enough to arrive. It flies as a trigger and must be
// solid once it sits in the cell.
TEST_F(WallRulesTest, FlyingBallLandsWhenItReachesItsTargetCellAndBecomesSolid) {
    HoldLevel(false);
    StartField("BlNo-BlNo-BlNo-BlNo-BlNo-BlNo-BlNo-BlNo-BlNo-BlNo-BlNo");
    HexCell* target = grid->CellAt(5, 4);
    const Vector3 t = target->transform().position();
    Ball* ball = Flying({t.x, t.y - 12}, {0, 60}, target);
    Step(8, kDt);
    ASSERT_EQ(landed.size(), 1u);
    EXPECT_EQ(landed[0], ball);
    EXPECT_EQ(target->GetBall(), ball);
    EXPECT_TRUE(ball->isBallCollided);
    EXPECT_FALSE(ball->CircleCollider()->isTrigger());
    // Blue neighbours of another colour: no group; the shot ends at once.
    EXPECT_EQ(ends, (std::vector<std::string>{"OnAllFieldActionsEnd", "OnHelperDeactivated"}));
}

// The left wall's inner face is at x = -19.5, and one step takes the ball from -16 to -19.75, so
// the touch falls within the two steps and (-60, 30) becomes (60, 30). The other wall is also set
// to Reflect, but its position is Top, so that ball keeps (30, -60).
TEST_F(WallRulesTest, SideWallsMirrorTheFlightVelocityAndTheTopWallDoesNot) {
    HoldLevel(false);
    StartField("");
    Wall("WallLeft", WallPosition::Left, WallFunction::Reflect, {-20, 0}, {1, 40}, false);
    Wall("WallTopReflect", WallPosition::Top, WallFunction::Reflect, {0, -30}, {40, 1}, false);
    Ball* left = Flying({-16, 0}, {-60, 30}, nullptr);
    Ball* up = Flying({0, -26}, {30, -60}, nullptr);
    Step(2, kDt);
    EXPECT_EQ(left->targetVelocity.x, 60);
    EXPECT_EQ(left->targetVelocity.y, 30);
    EXPECT_EQ(up->targetVelocity.x, 30);
    EXPECT_EQ(up->targetVelocity.y, -60);
}

// The landing place is the stored targetCell, not the point of contact, which is beside the grid.
// The wall's lower face is at y = 11.5; the first step takes the ball from 8 to 11.75.
TEST_F(WallRulesTest, TouchingTheAttachWallLandsTheBallInItsTargetCell) {
    HoldLevel(false);
    StartField("");
    HexCell* target = grid->CellAt(3, 5);
    // Beside the grid and below the field's top, so only the wall can stop it.
    Wall("WallTop", WallPosition::Top, WallFunction::AttachToField, {-10, 12}, {4, 1}, false);
    Ball* ball = Flying({-10, 8}, {0, 60}, target);
    Step(4, kDt);
    ASSERT_EQ(landed.size(), 1u);
    EXPECT_EQ(target->GetBall(), ball);
    EXPECT_TRUE(ball->isBallCollided);
}

// The parameter is the level kind, true for a boss level, because the kind decides which event
// ends a shot.
class DestroyWallTest : public WallRulesTest, public testing::WithParamInterface<bool> {};

// OnHelperDeactivated follows the ending event in both level kinds. Comparing the whole list also
// catches a second ending while the ball is still inside the trigger. The ball has a target cell,
// yet it must be removed and not landed.
TEST_P(DestroyWallTest, ActiveBallReachingTheDestroyWallEndsTheShotOnce) {
    const bool boss = GetParam();
    HoldLevel(boss);
    StartField("BlNo-BlNo");
    Wall("WallBottom", WallPosition::Bottom, WallFunction::Destroy, {0, -20}, {40, 2}, true);
    Ball* ball = Flying({0, -10}, {0, -60}, grid->CellAt(0, 0));
    Step(8, kDt);
    const std::vector<std::string> expected = {boss ? "OnShootBallTurnEnd" : "OnAllFieldActionsEnd",
                                               "OnHelperDeactivated"};
    EXPECT_EQ(ends, expected);
    EXPECT_TRUE(ball->IsRemoved());
    EXPECT_TRUE(landed.empty());
}

// Nothing may have ended after 80 steps, but two more, at 5.125 s, must have ended the shot and
// removed the ball.
TEST_P(DestroyWallTest, FlightThatLastsTooLongEndsAsAShotWithoutTarget) {
    const bool boss = GetParam();
    HoldLevel(boss);
    StartField("BlNo-BlNo");
    // Parked far to the side: no wall, no cell; only the clock can end it.
    Ball* ball = Flying({200, 0}, {0, 0}, grid->CellAt(4, 4));
    Step(80, kDt);  // 5 s
    EXPECT_TRUE(ends.empty());
    Step(2, kDt);
    const std::vector<std::string> expected = {boss ? "OnShootBallTurnEnd" : "OnAllFieldActionsEnd",
                                               "OnHelperDeactivated"};
    EXPECT_EQ(ends, expected);
    EXPECT_TRUE(ball->IsRemoved());
    EXPECT_TRUE(logs.Contains("Shot ball flew too long"));
}

// Row 5 is the top row. The ball starts 1 unit above it and moves away from its target in row 4,
// so it cannot land.
TEST_P(DestroyWallTest, FlightAboveTheTopRowEndsAsAShotWithoutTarget) {
    HoldLevel(GetParam());
    StartField("BlNo-BlNo");
    const float top = grid->CellAt(0, 5)->transform().position().y;
    Ball* ball = Flying({0, top + 1}, {0, 60}, grid->CellAt(4, 4));
    Step(4, kDt);
    EXPECT_EQ(ends.size(), 2u);
    EXPECT_TRUE(ball->IsRemoved());
    EXPECT_TRUE(logs.Contains("Shot ball left the top of the field"));
}

INSTANTIATE_TEST_SUITE_P(Level, DestroyWallTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "Boss" : "Ordinary"; });

// With isActiveBall false the wall still removes the ball, but no event may report an ended turn
// and the wall must not keep it among its dropped balls.
TEST_F(WallRulesTest, BallOutsideAnyDropEndsNoShotAtTheDestroyWall) {
    HoldLevel(false);
    StartField("");
    WallSettings& wall =
        Wall("WallBottom", WallPosition::Bottom, WallFunction::Destroy, {0, -20}, {40, 2}, true);
    Ball* stray = Flying({0, -10}, {0, -60}, nullptr);
    stray->isActiveBall = false;
    Step(8, kDt);
    EXPECT_TRUE(stray->IsRemoved());
    EXPECT_TRUE(ends.empty());
    EXPECT_TRUE(wall.DropedBalls().empty());
}

}  // namespace
}  // namespace hexfall::boardtest
