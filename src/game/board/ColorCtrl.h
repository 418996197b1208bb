#pragma once
// ColorCtrl: the colour of each BallColor (effects, aim line) and HTML colour parsing.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/frame/GameTypes.h"

namespace hexfall {

// Two colour keys and two alpha keys (time 0 and 1), what the aim line is drawn with.
struct ColorGradient {
    struct ColorKey {
        engine::Color color;
        float time = 0;
    };
    struct AlphaKey {
        float alpha = 1;
        float time = 0;
    };
    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;
};

struct ColorCtrl final {
    // The ball colour's table colour; opaque white for None and unknown values.
    static engine::Color GetColor(BallColor ballColor);
    // "#RGB", "#RRGGBB", "#RRGGBBAA" (the '#' optional); opaque white when the text cannot be read.
    static engine::Color GetColorFromHex(const std::string& hex);
    // The colour at both ends, with its alpha at both ends.
    static ColorGradient ConvertColorToGradient(engine::Color color);
};

}  // namespace hexfall
