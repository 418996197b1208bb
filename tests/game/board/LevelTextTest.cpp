/*
 * Checks how level text becomes balls on a hex field: tokens are split, decoded into colour and
 * type, placed cell by cell and registered with the field. SpawnBallMapFromText runs that whole
 * path, while FromStringToBall and SetBallAtField are also called alone to test decoding and
 * placing apart from each other. The first row of text fills the highest row of cells, and row 0
 * is the lowest. Log texts are part of the expected result, so tests clear the log before a step
 * whose message they check.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "game/board/ColorCtrl.h"
#include "game/board/LevelData.h"
#include "game/frame/GameplayEvent.h"

namespace hexfall::boardtest {
namespace {

using LevelTextTest = BoardTest;

// The field's width decides where a row ends. Four tokens on a field three wide put GrNo at the
// start of the second row, and the cells with no token left stay empty, shown as ZR. So a line
// break between two tokens does the same work as a dash, and CR, LF and CR LF are equal.
TEST_F(LevelTextTest, LineEndsCarryNoMeaningAndRowsAreCutByWidth) {
    const char* texts[] = {"ReNo-ZR-BlWe\nGrNo",   "ReNo-ZR-BlWe-GrNo",    "ReNo-ZR-BlWe\r\nGrNo\r\n",
                           "ReNo-ZR-BlWe\rGrNo\r", "ReNo-ZR\nBlWe-GrNo\n", "ReNo\nZR\nBlWe\nGrNo"};
    for (const char* text : texts) {
        SCOPED_TRACE(testing::Message() << "text: " << ::testing::PrintToString(std::string(text)));
        LevelField& field = MakeField(3, 3);
        field.SpawnBallMapFromText({"sample", text});
        EXPECT_EQ(FieldText(), "ReNo-ZR-BlWe|GrNo-ZR-ZR|ZR-ZR-ZR");
        // Empty cells are not registered: nine cells hold three balls.
        EXPECT_EQ(field.BallsOnField().size(), 3u);
    }
}

// The first two letters give the colour and the next two the type, so BlBl is a blue ball of type
// Blast. Letter case matters, as reno is not read as red. Unknown codes fall back to None or
// Normal instead of failing, and letters after the fourth are ignored.
TEST_F(LevelTextTest, TokenCodesReadLeniently) {
    struct Case {
        const char* token;
        BallColor color;
        BallType type;
    };
    const Case cases[] = {
        {"Re", BallColor::Red, BallType::Normal},    {"XxNo", BallColor::None, BallType::Normal},
        {"reno", BallColor::None, BallType::Normal}, {"CyGr", BallColor::Cyan, BallType::Grass},
        {"BlBl", BallColor::Blue, BallType::Blast},  {"NoLiXY", BallColor::None, BallType::Normal},
        {"PiZi", BallColor::Pink, BallType::Ziczac}};
    LevelField& field = MakeField(11, 1);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.token);
        Ball* b = field.FromStringToBall(k.token);
        EXPECT_EQ(b->color, k.color);
        EXPECT_EQ(b->ballType, k.type);
        EXPECT_EQ(b->isHavingCover, k.type == BallType::Grass);
    }
}

TEST_F(LevelTextTest, FullTextFillsTheGridAndOnlyTheTopRowIsFirstLine) {
    LevelField& field = MakeField(3, 3);
    field.SpawnBallMapFromText({"full", "ReNo-ReNo-ReNo\nZR-BlNo-ZR\nGrNo-GrNo-YeNo\n"});
    // The last token of the last line lands at column 2, row 0, which fixes the direction in which
    // text maps to rows.
    ASSERT_NE(BallAt(2, 0), nullptr);
    EXPECT_EQ(BallAt(2, 0)->color, BallColor::Yellow);
    int firstLine = 0;
    for (const Ref<Ball>& b : field.BallsOnField()) {
        const bool top = b->parentCell->Coordinates()->Y() == 2;
        EXPECT_EQ(b->isFirstLineBall, top);
        firstLine += top;
    }
    EXPECT_EQ(firstLine, 3);
    EXPECT_EQ(field.FirstLineBalls().size(), 3u);
    EXPECT_FALSE(BallAt(1, 1)->isFirstLineBall);  // the cells above it are full, but it is not on top

    LevelField& holes = MakeField(3, 3);
    // Token 4 on a field three wide falls in the second row, column 1, with nothing above it.
    // Being first-line therefore depends on the row and not on free space.
    holes.SpawnBallMapFromText({"holes", "ZR-ZR-ZR-ZR-BlNo"});
    ASSERT_EQ(holes.BallsOnField().size(), 1u);
    EXPECT_FALSE(holes.BallsOnField()[0]->isFirstLineBall);  // empty cells above do not make it first-line
}

TEST_F(LevelTextTest, OnlyEmptyTokensGiveAnEmptyField) {
    LevelField& field = MakeField(3, 2);
    field.SpawnBallMapFromText({"empty", "ZR-ZR-ZR\nZR-ZR-ZR\n"});
    EXPECT_TRUE(field.BallsOnField().empty());
    // ZR is a valid token, so a text of empty cells must load without a complaint, and the line
    // end after the last row must not count as one more token.
    EXPECT_FALSE(logs.Contains("ignored"));
}

// The budget is rows times width. Tokens are counted from 0, so on a 2 by 2 field the fifth token
// is reported as token 4 and the four before it stay placed.
TEST_F(LevelTextTest, StopsAtTheRowBudgetAndAtShortPiecesKeepingWhatCameBefore) {
    LevelField& over = MakeField(2, 2);
    logs.Clear();
    over.SpawnBallMapFromText({"over", "ReNo-ReNo-BlNo-BlNo-GrNo"});
    EXPECT_EQ(over.BallsOnField().size(), 4u);
    EXPECT_TRUE(logs.Contains("Level text over: token 4"));

    LevelField& block = MakeField(2, 6);
    // The field has room for 12 balls, but the row argument of 2 limits this text to 2 * 2 = 4.
    block.SpawnBallMapFromText({"block", "ReNo-ReNo-BlNo-BlNo-GrNo"}, 2);
    EXPECT_EQ(block.BallsOnField().size(), 4u);  // a block gets its own rows only

    LevelField& shortPiece = MakeField(3, 2);
    logs.Clear();
    // The double dash leaves an empty piece as token 1. Reading stops there, so BlNo and GrNo are
    // not placed even though they are well formed.
    shortPiece.SpawnBallMapFromText({"broken", "ReNo--BlNo\nGrNo"});
    EXPECT_EQ(shortPiece.BallsOnField().size(), 1u);
    EXPECT_TRUE(logs.Contains("Level text broken: token 1"));

    LevelField& blankLine = MakeField(3, 2);
    logs.Clear();
    // Two line breaks in a row also leave an empty piece, here token 2, unlike the CR LF pair,
    // which counts as one line end.
    blankLine.SpawnBallMapFromText({"blank", "ReNo-ReNo\n\nBlNo"});
    EXPECT_EQ(blankLine.BallsOnField().size(), 2u);
    EXPECT_TRUE(logs.Contains("Level text blank: token 2"));
}

// FromStringToBall makes a ball without a cell; SetBallAtField links the two. A refused ball must
// leave no trace in the cell, in either list or in its own parentCell.
TEST_F(LevelTextTest, AnOccupiedCellKeepsItsBallAndTheNewOneIsNotRegistered) {
    LevelField& field = MakeField(3, 2);
    HexCell* cell = grid->CellAt(0, 1);
    Ball* first = field.FromStringToBall("ReNo");
    Ball* second = field.FromStringToBall("BlNo");
    field.SetBallAtField(first, cell);
    logs.Clear();
    field.SetBallAtField(second, cell);
    EXPECT_TRUE(logs.Contains("Ball has already been set and cannot be changed."));
    EXPECT_EQ(cell->GetBall(), first);
    ASSERT_EQ(field.BallsOnField().size(), 1u);
    EXPECT_EQ(field.CellWithBalls().size(), 1u);
    EXPECT_FALSE(second->parentCell);

    logs.Clear();
    field.SetBallAtField(nullptr, cell);
    field.SetBallAtField(second, nullptr);
    // Comparing the whole list shows that each bad call logs exactly one message, and which
    // argument it belongs to.
    EXPECT_EQ(logs.Texts(), (std::vector<std::string>{"Attached ball is null!", "Cell is not found"}));
}

TEST_F(LevelTextTest, PlacedBallsRestOnTheirJointsAtTheCellCentre) {
    LevelField& field = MakeField(3, 3);
    field.SpawnBallMapFromText({"rest", "ReNo-ReNo-ReNo-ReNo"});
    // One second of physics in 64 steps. Gravity acts on the balls, so they stay within 0.05 of
    // their cells only if the joints carry them.
    Step(64, 1.f / 64);
    for (const Ref<Ball>& b : field.BallsOnField()) {
        RelativeJoint2D* joint = b->JointConnection();
        ASSERT_NE(joint, nullptr);
        EXPECT_EQ(joint->maxForce(), 500);
        EXPECT_EQ(joint->maxTorque(), 1000);
        EXPECT_EQ(joint->correctionFactor(), 1);
        EXPECT_EQ(b->rb2d()->gravityScale(), 1);
        const Vector3 at = b->transform().position(), cell = b->parentCell->transform().position();
        EXPECT_NEAR(at.x, cell.x, 0.05f);
        EXPECT_NEAR(at.y, cell.y, 0.05f);
    }
}

TEST_F(LevelTextTest, HighestAndLowestBallEarliestWinsTies) {
    LevelField& field = MakeField(3, 3);
    // On a field without balls the call must leave the reference unset, not fail.
    field.CheckLastAndFirstBall();
    EXPECT_FALSE(field.FirstBallPos);
    // Red and blue share the top row, green and yellow the bottom one. The ball that comes first
    // in the text wins each tie, so the results are red at (1, 2) and green at (0, 0).
    field.SpawnBallMapFromText({"span", "ZR-ReNo-BlNo\nZR-ZR-ZR\nGrNo-YeNo-ZR"});
    field.CheckLastAndFirstBall();
    EXPECT_EQ(field.FirstBallPos.get(), BallAt(1, 2));
    EXPECT_EQ(field.LastBallPos.get(), BallAt(0, 0));
}

TEST_F(LevelTextTest, ColourOnlySetKeepsTheCoverSprite) {
    LevelField& field = MakeField(3, 1);
    Ball* b = field.FromStringToBall("ReBl");
    auto cover = b->CoverSprite()->sprite();
    ASSERT_NE(cover, nullptr);
    auto body = b->BallSprite()->sprite();
    // Leaving out the type resets it from Blast to Normal, yet the cover picture stays as it was;
    // the body sprite and hexColor do follow the new colour.
    b->SetBall(BallColor::Blue);
    EXPECT_EQ(b->ballType, BallType::Normal);
    EXPECT_EQ(b->CoverSprite()->sprite(), cover);
    EXPECT_NE(b->BallSprite()->sprite(), body);
    EXPECT_EQ(b->hexColor, ColorCtrl::GetColor(BallColor::Blue));
}

}  // namespace
}  // namespace hexfall::boardtest
