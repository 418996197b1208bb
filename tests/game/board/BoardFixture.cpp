/*
 * Needs the grid that MakeField sets; walks rows from the highest index down to 0, so an empty 2x2
 * grid gives "ZR-ZR|ZR-ZR", with no separator at either end.
 */
#include "BoardFixture.h"

#include "game/board/BallConverters.h"

namespace hexfall::boardtest {

std::string BoardTest::FieldText() const {
    std::string out;
    for (int r = grid->Height() - 1; r >= 0; --r) {
        for (int c = 0; c < grid->Width(); ++c) {
            if (c) out += '-';
            Ball* b = BallAt(c, r);
            out += b ? BallColorConverter::BallColorToText(b->color) +
                           BallTypeConverter::BallTypeToText(b->ballType)
                     : "ZR";
        }
        if (r) out += '|';
    }
    return out;
}

}  // namespace hexfall::boardtest
