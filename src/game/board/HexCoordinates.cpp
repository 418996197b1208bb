/*
 * Converts between grid offsets, local positions and the cube coordinates that identify a cell.
 * Both factories return X and Y in the same system, which lets a point be matched to a cell by
 * comparing the two numbers.
 */
#include "game/board/HexCoordinates.h"

#include <cmath>

#include "game/board/HexMetrics.h"

namespace hexfall {

// Built by appending: g++ 12 at -O3 warns falsely (-Wrestrict) on chained operator+ with a literal first.
std::string HexCoordinates::ToString() const {
    std::string out("(");
    out.append(std::to_string(x_)).append(";").append(std::to_string(y_)).append(")");
    return out;
}

std::string HexCoordinates::ToStringOnSeparateLine() const {
    std::string out("X(");
    out.append(std::to_string(x_)).append(")\nY(").append(std::to_string(y_)).append(")");
    return out;
}

std::shared_ptr<HexCoordinates> HexCoordinates::FromOffsetCoordinates(int x, int y) {
    // Taking off half the row undoes the sideways shift of the rows: column 3 in row 5 gives X = 3
    // - 2 = 1, Y = 5.
    return std::make_shared<HexCoordinates>(x - y / 2, y);
}

std::shared_ptr<HexCoordinates> HexCoordinates::FromPosition(engine::Vector3 position) {
    // The centre of column 3, row 5 lies at about (7.27, 9), so a is 3.5 and off is 2.5. That
    // gives x = 1, y = -6 and z = 5.
    const float a = position.x / HexMetrics::kColumnStep;
    const float off = position.y / HexMetrics::kThreeOuterRadii;
    const float x = a - off;
    const float y = -a - off;
    const float z = -x - y;
    // Ties go to the even integer, on the value widened to double.
    int iX = static_cast<int>(std::nearbyint(static_cast<double>(x)));
    int iY = static_cast<int>(std::nearbyint(static_cast<double>(y)));
    int iZ = static_cast<int>(std::nearbyint(static_cast<double>(z)));
    // Rounded separately, the three may no longer sum to 0, so the one with the largest error is
    // rebuilt from the others. For 0.45, -0.85, 0.4 the rounding gives 0, -1, 0, and X becomes 1.
    // When Y is the worst, nothing changes, as it is not returned.
    if (iX + iY + iZ != 0) {
        const float dX = std::fabs(x - static_cast<float>(iX));
        const float dY = std::fabs(y - static_cast<float>(iY));
        const float dZ = std::fabs(z - static_cast<float>(iZ));
        if (dX > dY && dX > dZ)
            iX = -iY - iZ;
        else if (dZ > dY)
            iZ = -iX - iY;
    }
    // This z is the row axis, so it is stored as Y.
    return std::make_shared<HexCoordinates>(iX, iZ);
}

}  // namespace hexfall
