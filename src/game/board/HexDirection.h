#pragma once
// HexDirection (NE, E, SE, SW, W, NW = 0..5, in GameTypes.h) and its opposite.

#include "game/frame/GameTypes.h"

namespace hexfall {

struct HexDirectionExtensions final {
    // d + 3 for NE, E, SE; d - 3 for SW, W, NW.
    static constexpr HexDirection Opposite(HexDirection d) {
        const int v = static_cast<int>(d);
        return static_cast<HexDirection>(v < 3 ? v + 3 : v - 3);
    }
};

}  // namespace hexfall
