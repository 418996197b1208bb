/*
 * Shows health, shield and mana on sliders, clamping each update to the bar's range. Updates set
 * targets at once, and the per-frame methods then close the gap between a bar and its companion
 * sliders. For health, one flag written by the update decides which slider moves: the damage trail
 * or the bar itself.
 */
#include "game/battle/HudBars.h"

#include <algorithm>

namespace hexfall {
namespace {

// The upper bound is raised to at least 0 because std::clamp is undefined when the low bound
// exceeds the high one.
float ClampToBar(const Slider& bar, float v) {
    return std::clamp(v, 0.0f, std::max(bar.maxValue(), 0.0f));
}

// One frame of easing: `from` moves toward `to` by a fraction (0..1) of the gap.
float EaseStep(float from, float to, float lerpSpeed) {
    // From 100 to 60 at 0.05 the first frame gives 98 and the second 96.1: steps shrink as the gap
    // does. Clamping the fraction prevents overshoot.
    return from + (to - from) * std::clamp(lerpSpeed, 0.0f, 1.0f);
}

void SetUpSlider(Slider* s, float max, float value) {
    if (!s) return;
    s->setMaxValue(max);
    s->setValue(value);
}

}  // namespace

void HealthBarController::Awake() {
    if (!healthBar) healthBar = gameObject().GetComponent<Slider>();
}

void HealthBarController::SetupHealthBar(float maxHealth) {
    for (Slider* s : {healthBar.get(), damagedEaseBar.get(), healedEaseBar.get()})
        SetUpSlider(s, maxHealth, maxHealth);
}

void HealthBarController::UpdateHealthBar(float currentHp) {
    Slider* bar = healthBar.get();
    if (!bar) return;
    // Compared with the value shown, not the last health received: a bar at 50 still easing to 80
    // treats 70 as a gain.
    if (currentHp < bar->value()) {
        isDamaged = true;
        bar->setValue(ClampToBar(*bar, currentHp));
        // The lead drops too, or an unfinished heal would still show above the new health.
        if (Slider* lead = healedEaseBar.get()) lead->setValue(bar->value());
    } else {
        isDamaged = false;
        const float shown = ClampToBar(*bar, currentHp);
        if (Slider* lead = healedEaseBar.get()) lead->setValue(shown);
        // The trail jumps to the healed value, so the next loss eases down from there.
        if (Slider* trail = damagedEaseBar.get()) trail->setValue(shown);
    }
}

void HealthBarController::Update() {
    Slider* bar = healthBar.get();
    if (!bar) return;
    Slider* trail = damagedEaseBar.get();
    if (isDamaged && trail && trail->value() != bar->value())
        trail->setValue(EaseStep(trail->value(), bar->value(), lerpSpeed));
    Slider* lead = healedEaseBar.get();
    if (!isDamaged && lead && lead->value() != bar->value())
        bar->setValue(EaseStep(bar->value(), lead->value(), lerpSpeed));
}

void ShieldBarController::Awake() {
    if (!shieldBar) shieldBar = gameObject().GetComponent<Slider>();
}

void ShieldBarController::SetupShieldBar(float maxHealth) {
    // Player passes its maximum health here, so shield and health share one scale.
    for (Slider* s : {shieldBar.get(), easeBar.get()}) SetUpSlider(s, maxHealth, 0);
}

void ShieldBarController::UpdateShieldBar(float currentHp) {
    if (Slider* bar = shieldBar.get()) bar->setValue(ClampToBar(*bar, currentHp));
}

void ShieldBarController::Update() {
    Slider* bar = shieldBar.get();
    Slider* trail = easeBar.get();
    if (bar && trail && trail->value() != bar->value())
        trail->setValue(EaseStep(trail->value(), bar->value(), lerpSpeed));
}

void ManaBarController::Awake() {
    if (!manaBar) manaBar = gameObject().GetComponent<Slider>();
}

void ManaBarController::SetupManaBar(float manaCap) {
    SetUpSlider(manaBar.get(), manaCap, 0);
}

void ManaBarController::UpdateManaBar(float currentMana) {
    if (Slider* bar = manaBar.get()) bar->setValue(ClampToBar(*bar, currentMana));
}

}  // namespace hexfall
