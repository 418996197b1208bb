#pragma once
// Gradient: a colour that varies over t in 0..1, given by colour keys (rgb) and alpha keys, each blended
// linearly between neighbouring keys and held flat before the first and after the last key.

#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct GradientColorKey {
    Color color = Color::white();  // alpha ignored
    float time = 0;                // 0..1
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;  // 0..1
};

class Gradient final {
public:
    // White and opaque over the whole range.
    Gradient();
    // Replaces the keys; each list is sorted by time (equal times keep their order). An empty list
    // reads as white (colour) or opaque (alpha).
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    // Colour at t (clamped to 0..1).
    Color Evaluate(float t) const;

    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

    // A gradient from a to b (colour and alpha) with keys at 0 and 1.
    static Gradient Between(Color a, Color b);

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine
