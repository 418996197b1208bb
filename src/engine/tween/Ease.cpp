/*
 * Turns linear progress into eased progress through tweeny's curve functions, and converts between
 * curves and their names. EaseValue settles progress at or beyond either end itself and hands the
 * rest to Curve, which picks the tweeny function through a switch. The two name lookups share one
 * table whose order must match the Ease enum, because an enumerator's number is its index there.
 * Nothing here keeps state between calls.
 */
#include "engine/tween/Ease.h"

// tweeny's headers use uint32_t without including <cstdint>.
#include <cstdint>
#include <tweeny/easing.h>

#include <array>
#include <string>

#include "engine/core/Debug.h"

namespace engine {
namespace {

using E = tweeny::easing;

// Running the curve from 0 to 1 makes the interpolated value the eased progress itself;
// quadraticIn at 0.5 gives 0.25.
template <class Curve>
float Run(const Curve& curve, float t) {
    return curve.template run<float>(t, 0.f, 1.f);
}

// Indexed by the enumerator's number, so OutBack, number 23, must be entry 23. A curve added to
// the enum needs its name at the same place here, or the lookups after it shift.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
};

float Curve(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return Run(E::linear, t);
        case Ease::InSine: return Run(E::sinusoidalIn, t);
        case Ease::OutSine: return Run(E::sinusoidalOut, t);
        case Ease::InOutSine: return Run(E::sinusoidalInOut, t);
        case Ease::InQuad: return Run(E::quadraticIn, t);
        case Ease::OutQuad: return Run(E::quadraticOut, t);
        case Ease::InOutQuad: return Run(E::quadraticInOut, t);
        case Ease::InCubic: return Run(E::cubicIn, t);
        case Ease::OutCubic: return Run(E::cubicOut, t);
        case Ease::InOutCubic: return Run(E::cubicInOut, t);
        case Ease::InQuart: return Run(E::quarticIn, t);
        case Ease::OutQuart: return Run(E::quarticOut, t);
        case Ease::InOutQuart: return Run(E::quarticInOut, t);
        case Ease::InQuint: return Run(E::quinticIn, t);
        case Ease::OutQuint: return Run(E::quinticOut, t);
        case Ease::InOutQuint: return Run(E::quinticInOut, t);
        case Ease::InExpo: return Run(E::exponentialIn, t);
        case Ease::OutExpo: return Run(E::exponentialOut, t);
        case Ease::InOutExpo: return Run(E::exponentialInOut, t);
        case Ease::InCirc: return Run(E::circularIn, t);
        case Ease::OutCirc: return Run(E::circularOut, t);
        case Ease::InOutCirc: return Run(E::circularInOut, t);
        case Ease::InBack: return Run(E::backIn, t);
        case Ease::OutBack: return Run(E::backOut, t);
        case Ease::InOutBack: return Run(E::backInOut, t);
        case Ease::InElastic: return Run(E::elasticIn, t);
        case Ease::OutElastic: return Run(E::elasticOut, t);
        case Ease::InOutElastic: return Run(E::elasticInOut, t);
        case Ease::InBounce: return Run(E::bounceIn, t);
        case Ease::OutBounce: return Run(E::bounceOut, t);
        case Ease::InOutBounce: return Run(E::bounceInOut, t);
    }
    // Reached only when `ease` holds a number with no enumerator; progress then stays linear.
    return t;
}

}  // namespace

// The lower test is negated so that NaN, which fails the comparison, also gives 0 rather than
// reaching a curve.
float EaseValue(Ease ease, float t) {
    // The exponential curves stop 2^-10 short of their ends; pinning keeps end values exact.
    if (!(t > 0.f)) return 0.f;
    if (t >= 1.f) return 1.f;
    return Curve(ease, t);
}

Ease EaseFromName(std::string_view name) {
    for (int i = 0; i < kEaseCount; ++i)
        if (kNames[static_cast<size_t>(i)] == name) return static_cast<Ease>(i);
    Debug::LogWarning("Unknown ease \"" + std::string(name) + "\", using Linear");
    return Ease::Linear;
}

// A number out of range never indexes the table. The view points at a string literal, so it stays
// valid for the whole run.
std::string_view EaseName(Ease ease) {
    const int i = static_cast<int>(ease);
    return i >= 0 && i < kEaseCount ? kNames[static_cast<size_t>(i)] : std::string_view("Linear");
}

}  // namespace engine
