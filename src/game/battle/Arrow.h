#pragma once
// The bow's arrows: ArrowSO, the five element sprites, and Arrow, one pooled copy that flies to its
// target along a raised curve and, on landing, reports the bow's hit frame, damage and end of attack.

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Common.h"
#include "game/frame/GameTypes.h"

namespace hexfall {

class ArrowSO final {
public:
    std::shared_ptr<const Sprite> fireArrow, earthArrow, waterArrow, lightningArrow, woodArrow;

    // The sprite of an element's arrow; none for None (or any value outside the five).
    std::shared_ptr<const Sprite> GetArrowSprite(ElementType element) const;

    // Reads assets/<path> ({"fireArrow": "sprites/...svg", ...}); a missing or unreadable file is logged
    // and gives a set without sprites. Main thread.
    static std::shared_ptr<ArrowSO> Load(const std::string& path);
};

class Arrow final : public Component {
public:
    static constexpr float kLaunchDegrees = 20.0f;  // tilt at launch, mirrored at the landing
    static constexpr float kArcHeight = 2.0f;       // world units the curve's middle is raised by

    float moveSpeed = 5.0f;  // world units per second along the straight line to the target
    Ref<SpriteRenderer> spriteRenderer;

    // Flies to target (world position at the shot); lands at once when there is no target.
    // Only an armed arrow answers; shooting disarms it.
    void Shoot(Transform* targetTransform);
    void SetSprite(std::shared_ptr<const Sprite> sprite);

    // The weapon rig arms the arrow it raised last; only that one answers the next shoot event.
    void Arm(bool armed) { armed_ = armed; }
    bool armed() const { return armed_; }
    // True from the shot until landing.
    bool flying() const { return flying_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Land();

    bool armed_ = false;
    bool flying_ = false;
};

}  // namespace hexfall
