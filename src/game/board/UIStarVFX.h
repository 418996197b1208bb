#pragma once
// UIStarVFX: one star of the victory screen, flown in once from above, enlarged, turned and clear.

#include "engine/ui/Image.h"
#include "game/Common.h"

namespace hexfall {

class UIStarVFX final : public Component {
public:
    static constexpr float kMoveTime = 0.7f;
    static constexpr float kScaleTime = 0.6f;
    static constexpr float kFadeTime = 0.6f;
    static constexpr float kRotateTime = 0.5f;
    // Canvas units above its place that the star starts from.
    static constexpr float kRise = 30.f;

    // Flies the star in: three times its size, 30 units up and half a turn further, then back to its
    // place, size and angle while its image turns opaque. Nothing when already played.
    void PlayVFX();
    bool IsPlayed() const { return isPlayed; }

    // The star (the second child) and its image; scene values.
    Ref<Transform> star;
    Ref<Image> starImg;
    bool isPlayed = false;
};

}  // namespace hexfall
