#pragma once
// Cell geometry of a pointy-top hexagon of outer radius 1.2, in single precision, constants as the
// layout was authored (1.8000001f and 3.6000001f are the float values just above 1.8 and 3.6).

namespace hexfall {

struct HexMetrics final {
    static constexpr float kColumnStep = 2.078461f;        // twice the inner radius
    static constexpr float kRowStep = 1.8000001f;          // 1.5 outer radii
    static constexpr float kThreeOuterRadii = 3.6000001f;  // 3 outer radii

    // Local x, y of the cell at (column, row): odd rows sit half a column to the right.
    static constexpr float LocalX(int column, int row) {
        return ((static_cast<float>(row) * 0.5f) + static_cast<float>(column) - static_cast<float>(row / 2)) *
               kColumnStep;
    }
    static constexpr float LocalY(int row) { return static_cast<float>(row) * kRowStep; }
};

}  // namespace hexfall
