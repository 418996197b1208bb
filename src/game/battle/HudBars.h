#pragma once
// The battle's bars on UI sliders. Values arrive as absolute numbers (maximum at set-up, current value
// at update). The health bar keeps two companions: a damage trail that follows the bar down after a
// loss and a heal lead that the bar follows up after a gain; the shield bar keeps one trailing slider.
// The easing is a fraction of the gap per frame, so its speed follows the frame rate.

#include "engine/ui/Slider.h"
#include "game/Common.h"

namespace hexfall {

class HealthBarController final : public Component {
public:
    Ref<Slider> healthBar;       // the slider on this object (taken at wake when not authored)
    Ref<Slider> damagedEaseBar;  // trails the bar down after damage
    Ref<Slider> healedEaseBar;   // leads the bar up after a heal
    float lerpSpeed = 0.05f;     // fraction of the gap closed per frame
    bool isDamaged = true;       // whether the last change was a loss

    // All three sliders get maximum and value maxHealth (a full bar). Any time after wake.
    void SetupHealthBar(float maxHealth);
    // A loss shows at once and the trail eases down; a gain moves the lead at once and the bar eases up.
    void UpdateHealthBar(float currentHp);

protected:
    void Awake() override;
    void Update() override;
};

class ShieldBarController final : public Component {
public:
    Ref<Slider> shieldBar;    // the slider on this object (taken at wake when not authored)
    Ref<Slider> easeBar;      // trails the bar both ways
    float lerpSpeed = 0.05f;  // fraction of the gap closed per frame

    // Both sliders get maximum maxHealth and value 0 (an empty shield). Any time after wake.
    void SetupShieldBar(float maxHealth);
    // The bar shows currentHp within 0..maximum at once; the trail eases toward it.
    void UpdateShieldBar(float currentHp);

protected:
    void Awake() override;
    void Update() override;
};

class ManaBarController final : public Component {
public:
    Ref<Slider> manaBar;  // the slider on this object (taken at wake when not authored)

    // Maximum manaCap, value 0. Any time after wake.
    void SetupManaBar(float manaCap);
    // Shows currentMana within 0..maximum at once (no easing).
    void UpdateManaBar(float currentMana);

protected:
    void Awake() override;
};

}  // namespace hexfall
