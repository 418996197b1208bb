#pragma once
// StarVFX: one star of the in-level star bar (and of a level button on the map). Once shown it stays
// shown for the scene.

#include <array>

#include "game/Common.h"

namespace hexfall {

class StarVFX final : public Component {
public:
    // Seconds and ease of the show animation.
    static constexpr float kScaleTime = 0.5f;
    static constexpr float kRotateTime = 0.4f;
    static constexpr float kStartAngle = 100.f;

    // Shows the star with its animation: from twice its size and turned by 100 degrees back to rest.
    // Nothing when already shown.
    void GetStar();
    // Shows the star at rest, without tweens. Nothing when already shown.
    void GetStarNoVFX();
    bool IsRewarded() const { return isRewarded; }

    // The star image (the first child; scene value).
    Ref<Transform> star;
    bool isRewarded = false;

private:
    // The star image, or nullptr (logged) when none is assigned and there is no child.
    Transform* StarTransform();
};

// The three stars of a bar, in threshold order.
using StarVFXArray = std::array<Ref<StarVFX>, 3>;

}  // namespace hexfall
