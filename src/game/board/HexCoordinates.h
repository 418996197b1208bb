#pragma once
// HexCoordinates: cube coordinates of a cell (X, Y; Z = -X - Y). Cells share theirs by pointer.

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace hexfall {

class HexCoordinates final {
public:
    HexCoordinates(int x, int y) : x_(x), y_(y) {}

    int X() const { return x_; }
    void setX(int x) { x_ = x; }
    int Y() const { return y_; }
    void setY(int y) { y_ = y; }
    int Z() const { return -x_ - y_; }

    // "(X;Y)".
    std::string ToString() const;
    // "X(X)\nY(Y)", the grid's debug label.
    std::string ToStringOnSeparateLine() const;

    // Offset (column, row) to coordinates: X = column - row / 2 (truncated), Y = row.
    static std::shared_ptr<HexCoordinates> FromOffsetCoordinates(int x, int y);
    // A point in the grid's local space (world units) to the coordinates of the cell it lies in.
    static std::shared_ptr<HexCoordinates> FromPosition(engine::Vector3 position);

private:
    int x_;
    int y_;
};

}  // namespace hexfall
