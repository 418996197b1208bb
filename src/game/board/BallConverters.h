#pragma once
// The two-letter level-text codes of ball colours and kinds.

#include <string>

#include "game/frame/GameTypes.h"

namespace hexfall {

struct BallColorConverter final {
    // Exact, case-sensitive code lookup; None for any other text.
    static BallColor TextToBallColor(const std::string& txt);
    // The code of a colour 0..8; throws std::out_of_range for any other value.
    static std::string BallColorToText(BallColor color);
};

struct BallTypeConverter final {
    // Exact, case-sensitive code lookup; Normal for any other text.
    static BallType TextToBallType(const std::string& txt);
    // The code of a kind 0..9; "None" for any other value.
    static std::string BallTypeToText(BallType type);
};

}  // namespace hexfall
