/*
 * Plays particles and sounds in answer to battle events. The two controllers fill their empty
 * slots from named children at wake and then subscribe; their handlers skip a slot that is still
 * empty. The hero's ground effect instead hides its objects at start, shows them on a heal and
 * lets coroutines hide them again after a set time.
 */
#include "game/battle/BattleVFX.h"

#include "game/battle/PlayerAnimationEvent.h"
#include "game/frame/BossEvent.h"
#include "game/frame/BossUIEvent.h"
#include "game/frame/SoundManager.h"

namespace hexfall {
namespace {

// An authored system wins over the child. The warning covers both a missing child and a child
// without a particle system; the slot then stays empty and its effect is skipped.
void TakeChild(Component& owner, Ref<ParticleSystem>& slot, const char* childName) {
    if (slot) return;
    if (Transform* child = owner.transform().Find(childName))
        slot = child->gameObject().GetComponent<ParticleSystem>();
    if (!slot) Debug::LogWarning(std::string("No particle system under ") + childName);
}

// Looks the system up at the moment of playing, so an empty slot does nothing.
void PlayIfAny(const Ref<ParticleSystem>& system) {
    if (ParticleSystem* s = system.get()) s->Play();
}

// Without a sound manager the effect simply stays silent.
void PlaySound(SoundKey key) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShotSFX(key);
}

}  // namespace

// The slots are filled before the listeners are added, so an event cannot reach a handler ahead of
// its particle systems.
void BossVFXController::Awake() {
    TakeChild(*this, firstClawAtk, "Claw1");
    TakeChild(*this, secondClawAtk, "Claw2");
    TakeChild(*this, healSkill, "HealSkill");
    TakeChild(*this, healBall, "HealBall");
    TakeChild(*this, rageVfx, "Rage");
    TakeChild(*this, rageStill, "RageStill");
    BossUIEvent::OnBossHealActivated().AddListener(this, &BossVFXController::EnableHealVFXs);
    BossUIEvent::OnBossHealSkillActivated().AddListener(this, &BossVFXController::PlayHealSkillVFX);
    BossEvent::OnBossRage().AddListener(this, &BossVFXController::PlayRageVfx);
    BossEvent::OnBossDead().AddListener(this, &BossVFXController::StopRageVfx);
}

void BossVFXController::PlayAttackVFX() {
    StartCoroutine(ClawAttack());
}

// Runs as a coroutine so that the wait between the two claws does not hold up the hit frame that
// started it.
Routine BossVFXController::ClawAttack() {
    PlayIfAny(firstClawAtk);
    PlaySound(SoundKey::Claw1);
    co_await WaitForSeconds{0.1f};
    PlayIfAny(secondClawAtk);
    PlaySound(SoundKey::Claw2);
}

void BossVFXController::EnableHealVFXs() {
    PlayIfAny(healBall);
}

void BossVFXController::PlayHealSkillVFX() {
    PlayIfAny(healSkill);
}

void BossVFXController::PlayRageVfx() {
    PlayIfAny(rageVfx);
    PlayIfAny(rageStill);
}

void BossVFXController::StopRageVfx() {
    // Reads the slot again instead of assuming a system, as the rage effect may never have been
    // found.
    if (ParticleSystem* s = rageStill.get()) s->Stop();
}

void PlayerVFXController::Awake() {
    TakeChild(*this, slashVfx, "Slash");
    TakeChild(*this, healSkill, "HealSkill");
    TakeChild(*this, healBall, "HealBall");
    PlayerAnimationEvent::OnAttackHit().AddListener(this, &PlayerVFXController::PlayAttackVFX);
    BossUIEvent::OnPlayerHealActivated().AddListener(this, &PlayerVFXController::EnableHealVFXs);
    BossUIEvent::OnPlayerHealSkillActivated().AddListener(this, &PlayerVFXController::PlayHealSkillVFX);
}

void PlayerVFXController::PlayAttackVFX() {
    PlayIfAny(slashVfx);
    // Of the 101 values from 0 to 100, the 50 from 0 to 49 give SwordHit2 and the other 51 give
    // SwordHit1.
    PlaySound(Random::Range(0, 101) <= 49 ? SoundKey::SwordHit2 : SoundKey::SwordHit1);
}

void PlayerVFXController::EnableHealVFXs() {
    PlayIfAny(healBall);
}

void PlayerVFXController::PlayHealSkillVFX() {
    PlayIfAny(healSkill);
    PlaySound(SoundKey::Healing);
}

// Everything starts inactive, so nothing shows before the first heal. Empty entries are skipped
// here and in EnableVFXs.
void HealVFX::Start() {
    if (GameObject* symbol = groundSymbol.get()) symbol->SetActive(false);
    for (const Ref<ParticleSystem>& v : vfxs)
        if (ParticleSystem* s = v.get()) s->gameObject().SetActive(false);
    BossUIEvent::OnPlayerHealActivated().AddListener(this, &HealVFX::EnableVFXs);
}

void HealVFX::EnableVFXs() {
    if (GameObject* symbol = groundSymbol.get()) {
        // The symbol has its own timer, so it is hidden on time even when the list of systems is
        // empty.
        symbol->SetActive(true);
        StartCoroutine(HideSymbolAfter(duration));
    }
    for (const Ref<ParticleSystem>& v : vfxs) {
        ParticleSystem* s = v.get();
        if (!s) continue;
        // The object was switched off at start or after the last heal, so it is activated before
        // its system plays.
        s->gameObject().SetActive(true);
        s->Play();
        StartCoroutine(StopAfter(v, duration));
    }
}

Routine HealVFX::HideSymbolAfter(float seconds) {
    co_await WaitForSeconds{seconds};
    if (GameObject* symbol = groundSymbol.get()) symbol->SetActive(false);
}

// Takes the reference by value because the coroutine outlives the loop that started it. After the
// wait it looks the system up again, since it may have been destroyed meanwhile.
Routine HealVFX::StopAfter(Ref<ParticleSystem> system, float seconds) {
    co_await WaitForSeconds{seconds};
    if (ParticleSystem* s = system.get()) {
        s->Stop();
        s->gameObject().SetActive(false);
    }
}

}  // namespace hexfall
