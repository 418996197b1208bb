/*
 * Connects one side's bar events to its three bars. The base class finds the bars and adds or
 * removes the listeners, while each derived class only names the six events to use. A raised value
 * goes from the event through a small lambda to the matching bar method. Enabling and disabling
 * must stay mirror images, with the same owner, events and keys.
 */
#include "game/battle/HudControllers.h"

#include "game/frame/BossUIEvent.h"

namespace hexfall {
namespace {
// One key per handler, so that removal drops exactly what this group added.
constexpr const char* kSetupHealth = "SetupHealthBar";
// Each key is used once to add and once to remove; a key changed on one side only would leave its
// listener attached.
constexpr const char* kUpdateHealth = "UpdateHealthBar";
constexpr const char* kSetupShield = "SetupShieldBar";
constexpr const char* kUpdateShield = "UpdateShieldBar";
constexpr const char* kSetupMana = "SetupManaBar";
constexpr const char* kUpdateMana = "UpdateManaBar";
}  // namespace

// Authored references win; only an empty one is searched for.
void HUDBarsController::Awake() {
    if (!healthBarController)
        healthBarController = gameObject().GetComponentInChildren<HealthBarController>(true);
    if (!shieldBarController)
        shieldBarController = gameObject().GetComponentInChildren<ShieldBarController>(true);
    if (!manaBarController) manaBarController = gameObject().GetComponentInChildren<ManaBarController>(true);
}

void HUDBarsController::OnEnable() {
    // The struct holds references, so it may go out of scope here while the listeners stay on the
    // events themselves.
    const HudChannels c = Channels();
    // The bars are read through their handles on each raise: a bar destroyed meanwhile is skipped.
    c.healthSetUp.AddListener(this, kSetupHealth, [this](float v) {
        if (auto* b = healthBarController.get()) b->SetupHealthBar(v);
    });
    c.healthUpdate.AddListener(this, kUpdateHealth, [this](float v) {
        if (auto* b = healthBarController.get()) b->UpdateHealthBar(v);
    });
    c.shieldSetUp.AddListener(this, kSetupShield, [this](float v) {
        if (auto* b = shieldBarController.get()) b->SetupShieldBar(v);
    });
    c.shieldUpdate.AddListener(this, kUpdateShield, [this](float v) {
        if (auto* b = shieldBarController.get()) b->UpdateShieldBar(v);
    });
    c.manaSetUp.AddListener(this, kSetupMana, [this](float v) {
        if (auto* b = manaBarController.get()) b->SetupManaBar(v);
    });
    c.manaUpdate.AddListener(this, kUpdateMana, [this](float v) {
        if (auto* b = manaBarController.get()) b->UpdateManaBar(v);
    });
}

void HUDBarsController::OnDisable() {
    // The events are asked for again rather than stored, so Channels() has to name the same ones
    // it named on enable.
    const HudChannels c = Channels();
    c.healthSetUp.RemoveListener(this, kSetupHealth);
    c.healthUpdate.RemoveListener(this, kUpdateHealth);
    c.shieldSetUp.RemoveListener(this, kSetupShield);
    c.shieldUpdate.RemoveListener(this, kUpdateShield);
    c.manaSetUp.RemoveListener(this, kSetupMana);
    c.manaUpdate.RemoveListener(this, kUpdateMana);
}

HudChannels PlayerHUDController::Channels() const {
    // Filled by position in the field order of HudChannels. All six have the same type, so a
    // swapped pair would compile and feed the wrong bar.
    return {BossUIEvent::OnPlayerHealthSetUp(), BossUIEvent::OnPlayerHealthUpdate(),
            BossUIEvent::OnPlayerShieldSetUp(), BossUIEvent::OnPlayerShieldUpdate(),
            BossUIEvent::OnPlayerManaSetUp(),   BossUIEvent::OnPlayerManaUpdate()};
}

// Same positional order as the player's list; a field added to HudChannels needs an entry in both.
HudChannels BossHUDController::Channels() const {
    return {BossUIEvent::OnBossHealthSetUp(), BossUIEvent::OnBossHealthUpdate(),
            BossUIEvent::OnBossShieldSetUp(), BossUIEvent::OnBossShieldUpdate(),
            BossUIEvent::OnBossManaSetUp(),   BossUIEvent::OnBossManaUpdate()};
}

}  // namespace hexfall
