// The four boosters' target rules on small authored fields, and what each removes when it arrives.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "engine/render/Camera.h"
#include "game/board/FireworkBall.h"
#include "game/board/HelperManager.h"
#include "game/frame/BossEvent.h"
#include "game/frame/GameplayEvent.h"
#include "game/frame/HelperEvent.h"
#include "scenes/BoardBoosters.h"

namespace hexfall::boardtest {
namespace {

constexpr float kDt = 0.0625f;

// The three coordinates sum to zero, and one step changes two of them by 1, so the summed
// differences are twice the step count. From (0, 0, 0) to (2, -1, -1) that is 4 / 2 = 2 steps.
int Distance(const HexCell* a, const HexCell* b) {
    const HexCoordinates& p = *a->Coordinates();
    const HexCoordinates& q = *b->Coordinates();
    return (std::abs(p.X() - q.X()) + std::abs(p.Y() - q.Y()) + std::abs(p.Z() - q.Z())) / 2;
}

// A field text of width x height: every cell a ball of colours[(column + row) % 3], except the listed
// empty cells ("c,r"); rows from the top down.
std::string FullText(int width, int height, const std::vector<std::pair<int, int>>& empty) {
    // Neighbours in a row differ in colour, as the index moves by one. FullText(3, 1, {{1, 0}})
    // gives "ReNo-ZR-GrNo" and a line break: the empty cell still uses up its colour, so the last
    // ball has index 2.
    const char* colors[] = {"Re", "Bl", "Gr"};
    std::string out;
    for (int row = height - 1; row >= 0; --row) {
        for (int col = 0; col < width; ++col) {
            const bool isEmpty = std::find(empty.begin(), empty.end(), std::pair{col, row}) != empty.end();
            out +=
                (col ? "-" : "") + std::string(isEmpty ? "ZR" : std::string(colors[(col + row) % 3]) + "No");
        }
        out += "\n";
    }
    return out;
}

// Runs the field's reaction to a booster without a flight: Field builds the board, Booster makes
// the ball with its target cell, and the test raises the collision event itself. The listeners
// append names to events in the order raised, which tells an ordinary turn end from a boss one.
class BoosterTargets : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        HelperEvent::OnAllHelperTargetDestroyed().AddListener(nullptr, "t",
                                                              [this] { events.push_back("Targets"); });
        GameplayEvent::OnAllFieldActionsEnd().AddListener(nullptr, "t",
                                                          [this] { events.push_back("FieldEnd"); });
        BossEvent::OnShootBallTurnEnd().AddListener(
            nullptr, "t", [this](const std::map<BallColor, int>&) { events.push_back("BossEnd"); });
        HelperEvent::OnHelperDeactivated().AddListener(nullptr, "t",
                                                       [this] { events.push_back("Deactivated"); });
    }
    void TearDown() override {
        // The manager's state is static, so its type, current ball and highlighted cells would
        // reach the next test, or the next case where a test restarts the fixture in a loop.
        HelperManager::ResetState();
        BoardTest::TearDown();
    }

    LevelField& Field(int width, int height, const std::string& text, bool boss = false) {
        auto data = std::make_shared<LevelData>();
        data->isBossLevel = boss;
        data->_levelId = "lvl_0001";
        data->_ballColorsInLevel = {BallColor::Blue, BallColor::Red, BallColor::Green};
        // The data must be in place before the step starts the field. It names no level text, so
        // the map is spawned from the given text afterwards; an empty text leaves a bare grid.
        LevelDataHolder::SetLevelData(std::move(data));
        LevelField& f = MakeField(width, height);
        Step(1, kDt);
        if (!text.empty()) f.SpawnBallMapFromText(TextAsset{"test", text});
        f.ListenToHelpers();
        field = &f;
        return f;
    }

    // A booster ball of that kind flying at (column, row), as the catapult shoots it.
    Ball* Booster(BallType kind, int column, int row) {
        GameObject& go = Instantiate(scenes::MakeHelperBallTemplate(scenes::BoardConfig{}, kind));
        Ball* ball = go.GetComponent<Ball>();
        ball->isActiveBall = true;
        ball->targetCell = grid->CellAt(column, row);
        return ball;
    }

    // Every ball on the field now, by cell.
    std::map<HexCell*, Ball*> Balls() const {
        // Taken before an arrival, because a cell may no longer lead to its ball once that ball is
        // removed.
        std::map<HexCell*, Ball*> out;
        for (const Ref<HexCell>& c : grid->Cells())
            if (Ball* b = c->GetBall()) out[c.get()] = b;
        return out;
    }

    // After the arrival: exactly the expected cells' balls were removed.
    static void ExpectRemoved(const std::map<HexCell*, Ball*>& before,
                              const std::vector<HexCell*>& expected) {
        for (const auto& [cell, ball] : before) {
            const bool want = std::find(expected.begin(), expected.end(), cell) != expected.end();
            EXPECT_EQ(ball->IsRemoved(), want) << "cell " << cell->Coordinates()->ToString();
        }
    }

    LevelField* field = nullptr;
    std::vector<std::string> events;
};

TEST_F(BoosterTargets, BombRemovesEveryBallWithinTwoStepsAlsoAtTheGridEdge) {
    // A corner, the bottom edge, the right edge of a grid 7 wide, and an inner cell with its full
    // 18 cells in reach (6 at one step, 12 at two).
    for (const auto& [col, row] : std::vector<std::pair<int, int>>{{0, 0}, {3, 0}, {6, 3}, {3, 2}}) {
        SCOPED_TRACE("landing " + std::to_string(col) + "," + std::to_string(row));
        if (col != 0 || row != 0) {
            TearDown();
            SetUp();
        }
        Field(7, 6, FullText(7, 6, {{col, row}}));
        HexCell* landing = grid->CellAt(col, row);
        std::vector<HexCell*> expected;
        for (const Ref<HexCell>& c : grid->Cells())
            if (c.get() != landing && c->GetBall() && Distance(c.get(), landing) <= 2)
                expected.push_back(c.get());
        std::vector<HexCell*> found = HelperManager::FindBombBallTarget(landing);
        // Order is no part of the bomb's rule, so both lists are sorted by address before the
        // comparison; the zigzag lists are compared in order.
        std::sort(found.begin(), found.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(found, expected);

        const auto before = Balls();
        Ball* bomb = Booster(BallType::Bomb, col, row);
        HelperEvent::OnHelperBallCollided().Invoke(bomb);
        ExpectRemoved(before, expected);
        EXPECT_TRUE(bomb->IsRemoved());
        EXPECT_EQ(landing->GetBall(), nullptr);
        EXPECT_TRUE(logs.Contains("Count: " + std::to_string(expected.size())));
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front(), "Targets");
    }
}

TEST_F(BoosterTargets, ZigzagTakesTheDiagonalsButNotTheCellBeforeTheEdge) {
    // Landing in the bottom row: three cells up each diagonal; one row below the top: one cell.
    for (const int row : {0, 2}) {
        SCOPED_TRACE("landing row " + std::to_string(row));
        if (row) {
            TearDown();
            SetUp();
        }
        Field(7, 4, FullText(7, 4, {{3, row}}));
        HexCell* landing = grid->CellAt(3, row);
        std::vector<HexCell*> nw, ne;
        for (HexCell* c = landing->GetNeighbor(HexDirection::NW); c; c = c->GetNeighbor(HexDirection::NW))
            nw.push_back(c);
        for (HexCell* c = landing->GetNeighbor(HexDirection::NE); c; c = c->GetNeighbor(HexDirection::NE))
            ne.push_back(c);
        ASSERT_EQ(nw.size(), static_cast<size_t>(3 - row));
        ASSERT_EQ(ne.size(), static_cast<size_t>(3 - row));

        std::vector<HexCell*> expectedList, expectedRemoved;
        for (const auto* diag : {&nw, &ne}) {
            // The list opens each diagonal with its first cell and then walks it without the last
            // one, so the first appears twice. Cells a, b, c list as a, a, b; a diagonal of one
            // cell lists just a.
            expectedList.push_back(diag->front());
            for (size_t i = 0; i + 1 < diag->size(); ++i) expectedList.push_back((*diag)[i]);
            // The loop adds nothing for a single cell, yet that ball is removed, so it is added
            // here. For three cells the removal covers a and b, while c stays.
            if (diag->size() == 1) expectedRemoved.push_back(diag->front());
            for (size_t i = 0; i + 1 < diag->size(); ++i) expectedRemoved.push_back((*diag)[i]);
        }
        EXPECT_EQ(HelperManager::FindZiczacBallTarget(landing), expectedList);

        const auto before = Balls();
        Ball* zigzag = Booster(BallType::Ziczac, 3, row);
        HelperEvent::OnHelperBallCollided().Invoke(zigzag);
        ExpectRemoved(before, expectedRemoved);
        EXPECT_TRUE(zigzag->IsRemoved());
    }
}

TEST_F(BoosterTargets, ZigzagListsEmptyCellsOnItsWayAndStopsAfterFiveSteps) {
    // A tall grid with an empty column of diagonal cells: the walk still lists them and stops at 5.
    Field(12, 9, "");
    HexCell* landing = grid->CellAt(0, 0);
    std::vector<HexCell*> ne;
    for (HexCell* c = landing->GetNeighbor(HexDirection::NE); c; c = c->GetNeighbor(HexDirection::NE))
        ne.push_back(c);
    // With 7 cells or more the edge rule alone would let at least 6 through, so a stop at 5 can
    // only come from the step limit.
    ASSERT_GE(ne.size(), 7u);
    const std::vector<HexCell*> list = HelperManager::FindZiczacBallTarget(landing);
    // The first cell twice, then five steps; the bottom left corner contributes nothing towards
    // NW.
    const std::vector<HexCell*> expected{ne[0], ne[0], ne[1], ne[2], ne[3], ne[4]};
    EXPECT_EQ(list, expected);
}

TEST_F(BoosterTargets, RainbowRemovesItsNeighboursAndTheSameColourGroupsTouchingIt) {
    // Row 3 holds the field up; row 1: landing at column 3.
    struct Case {
        const char* name;
        const char* row1;
        std::vector<int> removedColumns;
    };
    // In the second case the red at column 2 touches the landing and brings its neighbour at
    // column 1. The green at column 4 goes alone, because the gap at column 5 cuts it off from the
    // green at column 6.
    const Case cases[] = {
        {"two lone balls of different colours", "ZR-ZR-ReNo-ZR-GrNo-ZR-ZR", {2, 4}},
        {"a red pair on one side, a green two cells off on the other",
         "ZR-ReNo-ReNo-ZR-GrNo-ZR-GrNo",
         {1, 2, 4}},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        const std::string top = "YeNo-YeNo-YeNo-YeNo-YeNo-YeNo-YeNo\n";
        const std::string empty = "ZR-ZR-ZR-ZR-ZR-ZR-ZR\n";
        Field(7, 4, top + empty + c.row1 + "\n" + empty);
        std::vector<HexCell*> expected;
        for (int col : c.removedColumns) expected.push_back(grid->CellAt(col, 1));
        const auto before = Balls();
        Ball* rainbow = Booster(BallType::Rainbow, 3, 1);
        HelperEvent::OnHelperBallCollided().Invoke(rainbow);
        ExpectRemoved(before, expected);
        EXPECT_TRUE(rainbow->IsRemoved());
    }
}

TEST_F(BoosterTargets, RainbowHighlightFollowsSameColourNormalBallsFromEachNeighbour) {
    const std::string top = "YeNo-YeNo-YeNo-YeNo-YeNo-YeNo-YeNo\n";
    const std::string empty = "ZR-ZR-ZR-ZR-ZR-ZR-ZR\n";
    Field(7, 4, top + empty + "ReNo-ReNo-ReNo-ZR-GrNo-BlNo-ZR\n" + empty);
    // The green at 4 stops at the blue at 5; on the other side the reds run 2, 1, 0 outwards. The
    // order is asserted too.
    const std::vector<HexCell*> expected{grid->CellAt(4, 1), grid->CellAt(2, 1), grid->CellAt(1, 1),
                                         grid->CellAt(0, 1)};
    std::vector<HexCell*> found = HelperManager::FindRainbowBallTarget(grid->CellAt(3, 1));
    EXPECT_EQ(found, expected);  // E first (direction order), then W and its reds, depth first
}

// Here the strike is found from the ball's place and turn, not from a landing cell. InBox repeats
// the same geometry by hand, so it has to change together with the strike box.
class FireworkTargets : public BoosterTargets {
protected:
    // A firework under column 3, turned by degrees, loaded as the active booster.
    Ball* Firework(float degrees) {
        Ball* ball = Booster(BallType::Firework, 3, 0);
        ball->targetCell = nullptr;
        const Vector3 below = grid->CellAt(3, 0)->transform().position() - Vector3{0, 4, 0};
        ball->transform().setPosition(below);
        ball->transform().setEulerZ(degrees);
        // The target search takes no argument and reads the loaded kind and the current ball from
        // the manager, so both must be set before it runs.
        HelperManager::helperType = BallType::Firework;
        HelperManager::currentHelperBall = ball;
        Step(1, kDt);
        return ball;
    }
    // Cells whose trigger circle meets the strike box (centre 18 ahead, 2 x 36, turned with the ball).
    std::vector<HexCell*> InBox(Ball* ball) const {
        const Vector3 p = ball->transform().position();
        const float a = ball->transform().eulerZ() * 3.14159265f / 180.0f;
        // At 0 degrees up is (0, 1) and right is (1, 0); positive degrees turn left, so 90 gives
        // up (-1, 0). The box centre lies 18 along up, so the box starts at the ball and ends 36
        // ahead.
        const Vector2 up{-std::sin(a), std::cos(a)}, right{std::cos(a), std::sin(a)};
        const Vector2 centre{p.x + up.x * 18, p.y + up.y * 18};
        std::vector<HexCell*> out;
        for (const Ref<HexCell>& c : grid->Cells()) {
            const Vector3 q = c->transform().position();
            const Vector2 d{q.x - centre.x, q.y - centre.y};
            // How far the cell's centre lies outside the box along each axis, 0 when inside.
            // Beside the box, a cell 1.5 from the axis gives 0.5 and 0.25 < 0.81, so it is hit; at
            // 2.0 it gives 1.0 and is missed.
            const float lx = std::max(std::abs(d.x * right.x + d.y * right.y) - 1.0f, 0.0f);
            const float ly = std::max(std::abs(d.x * up.x + d.y * up.y) - 18.0f, 0.0f);
            if (lx * lx + ly * ly < 0.9f * 0.9f) out.push_back(c.get());
        }
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(FireworkTargets, StrikeBoxAheadOfTheBallFindsTheCellsItCovers) {
    Field(7, 6, FullText(7, 6, {}));
    for (const float degrees : {0.0f, 20.0f, -35.0f}) {
        SCOPED_TRACE(degrees);
        Ball* ball = Firework(degrees);
        std::vector<HexCell*> found = HelperManager::FindMissileBallTarget();
        std::sort(found.begin(), found.end());
        const std::vector<HexCell*> expected = InBox(ball);
        // Guards against two empty lists passing as equal.
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(found, expected);
        HelperManager::helperType = BallType::Bomb;
        EXPECT_TRUE(HelperManager::FindMissileBallTarget().empty());  // only a loaded firework strikes
    }
}

TEST_F(FireworkTargets, StrikeSparesBallsAboveTheViewAndFliesOn) {
    Field(7, 6, FullText(7, 6, {}));
    // A camera whose top edge runs between the two top rows.
    GameObject& camGo = CreateGameObject("Main Camera");
    camGo.setTag("MainCamera");
    const float cut =
        (grid->CellAt(0, 5)->transform().position().y + grid->CellAt(0, 4)->transform().position().y) / 2;
    // The orthographic size is half the view's height, so a centre 20 below the cut puts the top
    // edge exactly on it.
    camGo.transform().setPosition({0, cut - 20, -10});
    camGo.AddComponent<Camera>().setOrthographicSize(20);
    Ball* ball = Firework(0);
    std::vector<HexCell*> expected;
    for (HexCell* c : InBox(ball))
        if (c->transform().position().y < cut) expected.push_back(c);
    const auto before = Balls();
    ball->targetCell = grid->CellAt(3, 0);
    HelperEvent::OnHelperBallCollided().Invoke(ball);
    HelperEvent::OnHelperBallCollided().Invoke(ball);  // later touches of its cell strike nothing more
    ExpectRemoved(before, expected);
    // Unlike the bomb, the firework is not used up by its strike; as a trigger it passes through
    // what it meets.
    EXPECT_FALSE(ball->IsRemoved());
    EXPECT_TRUE(ball->GetComponent<FireworkBall>()->isCollided);
    EXPECT_TRUE(ball->GetComponent<CircleCollider2D>()->isTrigger());
}

TEST_F(FireworkTargets, FireworkLeavingTheViewEndsTheShot) {
    struct Case {
        const char* name;
        bool boss;
        bool struck;
        std::vector<std::string> events;
    };
    // After a strike the exit reports its targets and no turn end yet. After a miss it ends the
    // turn at once, by the boss event on a boss level, and unloads the booster.
    const Case cases[] = {
        {"struck: the drop search follows", false, true, {"Targets"}},
        {"missed, ordinary level", false, false, {"FieldEnd", "Deactivated"}},
        {"missed, boss level: the same turn end as any shot", true, false, {"BossEnd", "Deactivated"}},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        Field(5, 3, FullText(5, 3, {}), c.boss);
        GameObject& camGo = CreateGameObject("Main Camera");
        camGo.setTag("MainCamera");
        camGo.transform().setPosition({0, 0, -10});
        camGo.AddComponent<Camera>().setOrthographicSize(20);
        Ball* ball = Firework(0);
        // Sets the strike's mark directly, so no ball has to be removed first.
        ball->GetComponent<FireworkBall>()->isCollided = c.struck;
        Step(2, kDt);
        // Forgets what the setup raised, so the comparison sees only the exit.
        events.clear();
        ball->transform().setPosition({0, 30, 0});
        Step(1, kDt);
        EXPECT_EQ(events, c.events);
        EXPECT_TRUE(ball->IsRemoved());
        EXPECT_TRUE(logs.Contains("Destroy Firework"));
        Step(1, kDt);
        EXPECT_EQ(events, c.events);  // it ends once
    }
}

TEST_F(BoosterTargets, HighlightMarksTheActiveBoostersTargetsAndClearsThem) {
    Field(7, 6, FullText(7, 6, {{3, 0}}));
    HexCell* landing = grid->CellAt(3, 0);
    HelperManager::TryHighLightBall(landing, true);  // no booster active: nothing
    EXPECT_TRUE(HelperManager::highlightedList.empty());
    HelperManager::helperType = BallType::Bomb;
    HelperManager::TryHighLightBall(landing, true);
    // Kept apart from highlightedList, which the clearing call empties, so the marks can still be
    // checked on the same cells.
    const std::vector<HexCell*> targets = HelperManager::FindBombBallTarget(landing);
    ASSERT_EQ(HelperManager::highlightedList.size(), targets.size());
    for (HexCell* c : targets) EXPECT_TRUE(c->GetBall()->IsHighLight());
    HelperManager::TryHighLightBall(landing, false);
    EXPECT_TRUE(HelperManager::highlightedList.empty());
    for (HexCell* c : targets) EXPECT_FALSE(c->GetBall()->IsHighLight());
}

}  // namespace
}  // namespace hexfall::boardtest
