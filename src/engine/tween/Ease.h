#pragma once
// Easing curves for tweens: a map from linear progress 0..1 to eased progress, built on tweeny's curves.
// Every curve is pinned at its ends (0 at 0, 1 at 1) so a tween lands exactly on its end value.

#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// Eased progress of linear progress t (clamped to 0..1). Back and elastic curves leave 0..1 in between.
float EaseValue(Ease ease, float t);

// The curve named exactly like the enumerator ("OutBack"; case-sensitive). An unknown name gives Linear
// and logs a warning.
Ease EaseFromName(std::string_view name);

// The enumerator's name ("InOutSine").
std::string_view EaseName(Ease ease);

}  // namespace engine
