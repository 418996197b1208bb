/*
 * Stores colour and alpha keys and blends between them on request. SetKeys sorts both lists, an
 * order Sample depends on, and Evaluate looks up rgb and alpha separately, so the two lists may
 * differ in length and times.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace engine {
namespace {
// Piecewise-linear lookup over keys sorted by time; value(key) reads the blended quantity.
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, Value fallback, Get value) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return value(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        // Past this line t lies after a.time and no later than b.time. Two keys at the same time
        // therefore make a hard step: t exactly there gives the first key, and any later t blends
        // from the second.
        if (t > b.time) continue;
        const float span = b.time - a.time;
        // With red at 0.25 and blue at 0.75, t = 0.4 gives f = 0.15 / 0.5 = 0.3, so the colour is
        // (0.7, 0, 0.3).
        const float f = span > 0 ? (t - a.time) / span : 1.f;
        return value(a) + (value(b) - value(a)) * f;
    }
    return value(keys.back());
}

struct Rgb {
    float r, g, b;
    Rgb operator+(Rgb o) const { return {r + o.r, g + o.g, b + o.b}; }
    Rgb operator-(Rgb o) const { return {r - o.r, g - o.g, b - o.b}; }
    Rgb operator*(float s) const { return {r * s, g * s, b * s}; }
};
}  // namespace

Gradient::Gradient() {
    colorKeys_ = {{Color::white(), 0}, {Color::white(), 1}};
    alphaKeys_ = {{1, 0}, {1, 1}};
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    // The sort has to be stable because the order of keys with equal times decides which colour
    // comes before a hard step and which after it.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), byTime);
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), byTime);
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float t) const {
    t = Mathf::Clamp01(t);
    Rgb rgb = Sample(colorKeys_, t, Rgb{1, 1, 1}, [](const GradientColorKey& k) {
        return Rgb{k.color.r, k.color.g, k.color.b};
    });
    float a = Sample(alphaKeys_, t, 1.f, [](const GradientAlphaKey& k) { return k.alpha; });
    return {rgb.r, rgb.g, rgb.b, a};
}

Gradient Gradient::Between(Color a, Color b) {
    Gradient g;
    g.SetKeys({{a, 0}, {b, 1}}, {{a.a, 0}, {b.a, 1}});
    return g;
}

}  // namespace engine
