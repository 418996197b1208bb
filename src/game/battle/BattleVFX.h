#pragma once
// The particle effects and sounds of hits, heals and the boss's rage. They only listen; none of them
// changes the battle. The hit-frame handlers (PlayAttackVFX) are public: the actors' animation-event
// bridges call them at each hit frame.

#include <vector>

#include "engine/render/ParticleSystem.h"
#include "game/Common.h"

namespace hexfall {

class BossVFXController final : public Component {
public:
    // Authored; a missing one is taken from the child named "Claw1", "Claw2", "HealSkill", "HealBall",
    // "Rage" or "RageStill" at wake.
    Ref<ParticleSystem> firstClawAtk, secondClawAtk, healSkill, healBall, rageVfx, rageStill;

    // A boss hit frame: first claw and Claw1 now, second claw and Claw2 0.1 s (game time) later.
    void PlayAttackVFX();
    // Listener of OnBossHealActivated: plays healBall.
    void EnableHealVFXs();
    // Listener of OnBossHealSkillActivated: plays healSkill.
    void PlayHealSkillVFX();
    // Listener of OnBossRage: plays rageVfx and rageStill.
    void PlayRageVfx();
    // Listener of OnBossDead: stops rageStill only.
    void StopRageVfx();

protected:
    void Awake() override;

private:
    Routine ClawAttack();
};

class PlayerVFXController final : public Component {
public:
    // Authored; a missing one is taken from the child named "Slash", "HealSkill" or "HealBall" at wake.
    Ref<ParticleSystem> slashVfx, healSkill, healBall;

    // A hero hit frame (a landing arrow too): the slash and SwordHit2 or SwordHit1, even odds on 0..100.
    void PlayAttackVFX();
    // Listener of OnPlayerHealActivated: plays healBall.
    void EnableHealVFXs();
    // Listener of OnPlayerHealSkillActivated: plays healSkill with the sound Healing.
    void PlayHealSkillVFX();

protected:
    void Awake() override;
};

// The hero's heal effect: a ground symbol and particle systems shown for `duration` seconds per heal.
class HealVFX final : public Component {
public:
    Ref<GameObject> groundSymbol;  // shown under the hero
    std::vector<Ref<ParticleSystem>> vfxs;
    float duration = 1.0f;  // seconds of game time

    // Listener of OnPlayerHealActivated: shows the symbol and plays each system, each for `duration`.
    // A second heal meanwhile starts a second set of timers; the first still end at their own time.
    void EnableVFXs();

protected:
    void Start() override;

private:
    Routine HideSymbolAfter(float seconds);
    Routine StopAfter(Ref<ParticleSystem> system, float seconds);
};

}  // namespace hexfall
