#pragma once
// HexCell: one cell of the grid, with its coordinates, six neighbour slots and the ball it holds.

#include <array>
#include <memory>

#include "engine/render/SpriteRenderer.h"
#include "game/Common.h"
#include "game/board/HexCoordinates.h"
#include "game/board/HexDirection.h"

namespace hexfall {

class Ball;

class HexCell final : public Component {
public:
    const std::shared_ptr<HexCoordinates>& Coordinates() const { return _coordinates; }
    // Set once by the grid when it makes the cell.
    void SetCoordinates(std::shared_ptr<HexCoordinates> coordinates) {
        _coordinates = std::move(coordinates);
    }

    const std::array<Ref<HexCell>, 6>& Neighbors() const { return _neighbors; }
    // The neighbour in that direction, or nullptr at the grid's edge.
    HexCell* GetNeighbor(HexDirection direction) const;
    // Links both ways: cell goes into this slot, this cell into cell's opposite slot.
    void SetNeighbor(HexDirection direction, HexCell* cell);

    // Stores the ball; a cell that already holds one logs an error and keeps it.
    void SetBall(Ball* ball);
    Ball* GetBall() const;
    void RemoveBall();

    // The marker sprite shown while the flag is set.
    bool IsHighLight() const { return _isHighLight; }
    void setIsHighLight(bool value);
    void SetMarker(SpriteRenderer* sr);

private:
    std::shared_ptr<HexCoordinates> _coordinates;
    std::array<Ref<HexCell>, 6> _neighbors{};
    Ref<Ball> _ball;
    bool _isHighLight = false;
    Ref<SpriteRenderer> _sr;
};

}  // namespace hexfall
