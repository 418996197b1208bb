/*
 * Builds hex grids through the board fixture and checks their geometry, their lookups and their
 * links. Direction and coordinate rules are checked first without a grid, and the grid tests then
 * rely on the same rules: columns count from the left, rows from the bottom, and odd rows sit half
 * a cell to the right. Each grid test calls MakeField(columns, rows) before it touches grid, and
 * AddCellRowToTopGrid then grows such a field in place.
 */
#include <gtest/gtest.h>

#include <set>

#include "BoardFixture.h"
#include "game/board/HexCoordinates.h"
#include "game/board/HexDirection.h"
#include "game/board/HexMetrics.h"

namespace hexfall::boardtest {
namespace {

// Listed in order around the cell, so the entry three places on is the opposite side. The expected
// array in the next test is matched to this order by index; reordering one means reordering the
// other.
constexpr HexDirection kAll[] = {HexDirection::NE, HexDirection::E, HexDirection::SE,
                                 HexDirection::SW, HexDirection::W, HexDirection::NW};

TEST(HexDirection, OppositeIsThreeAround) {
    const HexDirection expected[] = {HexDirection::SW, HexDirection::W, HexDirection::NW,
                                     HexDirection::NE, HexDirection::E, HexDirection::SE};
    for (int d = 0; d < 6; ++d) EXPECT_EQ(HexDirectionExtensions::Opposite(kAll[d]), expected[d]) << d;
}

TEST(HexCoordinates, TextFormsAndOffsetConversion) {
    // The division is a whole-number one, so 7 / 2 gives 3 and X is 4 - 3 = 1. The three cube
    // coordinates sum to zero, which makes Z = -1 - 7 = -8.
    auto c = HexCoordinates::FromOffsetCoordinates(4, 7);
    EXPECT_EQ(c->X(), 1);  // 4 - 7 / 2
    EXPECT_EQ(c->Y(), 7);
    EXPECT_EQ(c->Z(), -8);
    EXPECT_EQ(c->ToString(), "(1;7)");
    EXPECT_EQ(c->ToStringOnSeparateLine(), "X(1)\nY(7)");
}

using HexGridTest = BoardTest;

// Golden values in single precision (each operation rounded to float): the row step is the float just
// above 1.8, not the one nearest it.
TEST_F(HexGridTest, CellLocalPositionsMatchTheFloatTable) {
    struct Case {
        int c, r;
        float x, y;
    };
    // Odd rows add half a column step, 1.03923047, and the shift does not build up: rows 1 and 3
    // both start at that x. The larger indices, such as column 10 or row 16, would show a rounding
    // difference that the first cells hide.
    const Case cases[] = {{0, 0, 0.f, 0.f},
                          {1, 0, 2.07846093f, 0.f},
                          {10, 0, 20.7846088f, 0.f},
                          {0, 1, 1.03923047f, 1.80000007f},
                          {10, 1, 21.8238392f, 1.80000007f},
                          {3, 2, 6.23538303f, 3.60000014f},
                          {0, 3, 1.03923047f, 5.4000001f},
                          {5, 16, 10.3923044f, 28.8000011f}};
    MakeField(11, 17);
    // The exact comparisons below can tell the two row steps apart only if these literals are
    // different floats.
    EXPECT_NE(1.8000001f, 1.8f);
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << k.c << "," << k.r);
        HexCell* cell = grid->CellAt(k.c, k.r);
        ASSERT_NE(cell, nullptr);
        // Cells are stored row by row from the bottom, so column 5 of row 16 is at index 16 * 11 +
        // 5 = 181.
        EXPECT_EQ(grid->Cells()[static_cast<size_t>(k.r * 11 + k.c)].get(), cell);
        EXPECT_EQ(cell->transform().localPosition().x, k.x);
        EXPECT_EQ(cell->transform().localPosition().y, k.y);
    }
}

TEST_F(HexGridTest, EveryCellCentreMapsBackToItsCell) {
    MakeField(11, 17);
    grid->transform().setPosition({-10.9f, 3.25f, 0});  // the lookup works in the grid's local space
    for (const Ref<HexCell>& cell : grid->Cells()) {
        // FromPosition takes a position local to the grid, while GetCellFromPosition takes a world
        // position and must undo the grid's offset itself.
        const auto back = HexCoordinates::FromPosition(cell->transform().localPosition());
        EXPECT_EQ(back->X(), cell->Coordinates()->X());
        EXPECT_EQ(back->Y(), cell->Coordinates()->Y());
        EXPECT_EQ(grid->GetCellFromPosition(cell->transform().position()), cell.get());
    }
    // The first point is local x -29.1, far left of column 0. The second is local y 196.75, far
    // above the last row at 28.8. Both give null instead of the nearest cell.
    EXPECT_EQ(grid->GetCellFromPosition({-40, 3.25f, 0}), nullptr);
    EXPECT_EQ(grid->GetCellFromPosition({0, 200, 0}), nullptr);
}

TEST_F(HexGridTest, NeighbourLinksAreMutualAndMissOnlyAtTheEdges) {
    MakeField(11, 9);
    const int top = grid->Height() - 1;
    for (int r = 0; r <= top; ++r)
        for (int c = 0; c < 11; ++c) {
            SCOPED_TRACE(testing::Message() << "cell " << c << "," << r);
            HexCell* cell = grid->CellAt(c, r);
            for (HexDirection d : kAll) {
                if (HexCell* n = cell->GetNeighbor(d)) {
                    EXPECT_EQ(n->GetNeighbor(HexDirectionExtensions::Opposite(d)), cell);
                }
            }
            // Upward neighbours depend on the row's parity. From an even row, NW is column c - 1
            // and NE is column c; from an odd row, which is shifted right, NW is column c and NE
            // is column c + 1.
            const bool nw = cell->GetNeighbor(HexDirection::NW), ne = cell->GetNeighbor(HexDirection::NE);
            // The top row is handled first because it has no upward neighbours, whatever its
            // parity or column.
            if (r == top) {
                EXPECT_FALSE(nw || ne);
            } else if (r % 2 == 0 && c == 0) {
                // NW would be column -1 here.
                EXPECT_FALSE(nw);
                EXPECT_TRUE(ne);
            } else if (r % 2 == 1 && c == 10) {
                EXPECT_TRUE(nw);
                // NE would be column 11 here, one past the last.
                EXPECT_FALSE(ne);
            } else {
                EXPECT_TRUE(nw && ne);
            }
            EXPECT_EQ(cell->GetNeighbor(HexDirection::W) != nullptr, c > 0);
            EXPECT_EQ(cell->GetNeighbor(HexDirection::E) != nullptr, c < 10);
        }
}

TEST_F(HexGridTest, RowsAddedOnTopLinkToTheOldTopRowAndKeepIndices) {
    MakeField(11, 4);
    std::vector<HexCell*> before;
    // Plain pointers are kept so that the loop after the growth can check identity: the old cells
    // must be the same objects at the same indices, not equal copies.
    for (const Ref<HexCell>& c : grid->Cells()) before.push_back(c.get());
    grid->AddCellRowToTopGrid(5);
    ASSERT_EQ(grid->Height(), 9);
    ASSERT_EQ(grid->Cells().size(), 99u);
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(grid->Cells()[i].get(), before[i]);
    for (int c = 0; c < 11; ++c) {
        HexCell* oldTop = grid->CellAt(c, 3);  // an odd row: only its rightmost lacks NE
        EXPECT_EQ(oldTop->GetNeighbor(HexDirection::NW), grid->CellAt(c, 4));
        EXPECT_EQ(oldTop->GetNeighbor(HexDirection::NE), c < 10 ? grid->CellAt(c + 1, 4) : nullptr);
        HexCell* newTop = grid->CellAt(c, 8);
        EXPECT_FALSE(newTop->GetNeighbor(HexDirection::NW) || newTop->GetNeighbor(HexDirection::NE));
        EXPECT_EQ(newTop->Coordinates()->Y(), 8);
    }
}

}  // namespace
}  // namespace hexfall::boardtest
