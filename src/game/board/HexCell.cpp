/*
 * Keeps a cell's links, ball and marker consistent through its setters. Neighbour links are
 * written in pairs, a ball must be removed before another is set, and the highlight flag is kept
 * apart from the sprite that shows it.
 */
#include "game/board/HexCell.h"

#include "game/board/Ball.h"

namespace hexfall {

HexCell* HexCell::GetNeighbor(HexDirection direction) const {
    return _neighbors[static_cast<size_t>(direction)].get();
}

void HexCell::SetNeighbor(HexDirection direction, HexCell* cell) {
    _neighbors[static_cast<size_t>(direction)] = cell;
    // Linking to E (1) also fills the other cell's W (4). A null cell clears this side only.
    if (cell) cell->_neighbors[static_cast<size_t>(HexDirectionExtensions::Opposite(direction))] = this;
}

void HexCell::SetBall(Ball* ball) {
    if (_ball) {
        Debug::LogError("Ball has already been set and cannot be changed.");
        return;
    }
    _ball = ball;
}

Ball* HexCell::GetBall() const {
    return _ball.get();
}

void HexCell::RemoveBall() {
    _ball = nullptr;
}

void HexCell::setIsHighLight(bool value) {
    _isHighLight = value;
    if (_sr) _sr->setEnabled(value);
}

void HexCell::SetMarker(SpriteRenderer* sr) {
    _sr = sr;
    // Applies a flag that was set before the marker existed.
    if (_sr) _sr->setEnabled(_isHighLight);
}

}  // namespace hexfall
