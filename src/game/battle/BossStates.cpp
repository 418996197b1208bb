/*
 * Gives each boss state its work on entry: an animator flag and, for some, a game action. Skill
 * hands the move to the dragon, receive-effect applies the turn's tally, and attack deals the
 * damage. Only the entry state polls the animator to end itself; the others wait for
 * BossStateManager to switch them.
 */
#include "game/battle/BossStates.h"

#include "engine/anim/Animator.h"
#include "game/battle/Boss.h"
#include "game/battle/BossStateManager.h"
#include "game/battle/DragonCtrl.h"
#include "game/battle/EffectApplier.h"
#include "game/battle/GameStateManager.h"
#include "game/frame/BossEvent.h"

namespace hexfall {
namespace {

// Clears the boss parameters, then sets the state's own one.
void Play(BossStateManager& sm, const char* parameter) {
    sm.DisableAllAnimations();
    if (Animator* a = sm.BossAnimator()) a->SetBool(parameter, true);
}

}  // namespace

void BossEntryState::EnterState(BossStateManager& sm) {
    Play(sm, "isEntry");
    if (GameObject* gfx = sm.BossGFX()) gfx->SetActive(true);
}

void BossEntryState::FrameUpdate(BossStateManager& sm) {
    // Without an animated picture there is nothing to wait for.
    Animator* a = sm.BossAnimator();
    // A normalizedTime of 1 is one full play of the clip: 0.98 keeps waiting, 1 or more goes to
    // idle.
    if (!a || a->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1) sm.SwitchState(sm.IdleState());
}

void BossIdleState::EnterState(BossStateManager& sm) {
    Play(sm, "isIdle");
}

void BossSkillState::EnterState(BossStateManager& sm) {
    Play(sm, "isSkill");
    if (DragonCtrl* dragon = sm.Dragon())
        dragon->ShootBall(sm);
    else {
        // The board ends a turn sent without a cell, so the loop still moves on.
        Debug::LogError("Boss has no dragon: its turn on the board ends with nothing destroyed");
        BossEvent::OnBossDestroyBall().Invoke(nullptr);
    }
}

void BossReceiveEffectState::EnterState(BossStateManager& sm) {
    // The tally is applied between clearing the old flags and setting the new one, which is why
    // Play is not used here.
    sm.DisableAllAnimations();
    if (GameStateManager* loop = GameStateManager::Instance())
        EffectApplier::ApplyEffect(CharacterType::Boss, loop->BallsDestroyed());
    if (Animator* a = sm.BossAnimator()) a->SetBool("isBuffed", true);
}

void BossAttackState::EnterState(BossStateManager& sm) {
    Play(sm, "isAttack");
    if (Boss* boss = sm.BossCharacter()) boss->DealDamage();
}

// Runs on every way out of attack, whether the clip ended or a hit or death interrupted it.
void BossAttackState::ExitState(BossStateManager& /*sm*/) {
    BossEvent::OnBossActionEnd().Invoke();
}

void BossHurtState::EnterState(BossStateManager& sm) {
    Play(sm, "isHurt");
}

// No further switch is needed from here: the end of this clip raises the win events through
// BossAnimation.
void BossDeathState::EnterState(BossStateManager& sm) {
    Play(sm, "isDead");
}

void BossRageState::EnterState(BossStateManager& sm) {
    sm.DisableAllAnimations();
}

void BossUltimateState::EnterState(BossStateManager& sm) {
    sm.DisableAllAnimations();
}

}  // namespace hexfall
