/*
 * Plays the hero's clips and reports when they end. A state that waits for a clip adds one
 * listener to the shared OnAnimationEnd channel on entry; when the clip ends, that listener raises
 * the state's own end event, the machine picks the next state, and ExitState removes the listener
 * again. This pairing keeps a clip's end from finishing a state that has already been left. States
 * reach the animator and the skill queue through the machine passed to them.
 */
#include "game/battle/PlayerStates.h"

#include <string>

#include "game/battle/AnimationStrings.h"
#include "game/battle/EffectApplier.h"
#include "game/battle/GameStateManager.h"
#include "game/battle/PlayerAnimationEvent.h"
#include "game/battle/PlayerStateMachine.h"
#include "game/battle/SkillSO.h"
#include "game/frame/CustomDebug.h"

namespace hexfall {

void PlayerState::EnterState(PlayerStateMachine& /*stateMachine*/) {
    Debug::Log(std::string("<color=yellow>PLAYER Enter State: ") + ClassName() + " </color>");
}

void PlayerState::ExitState(PlayerStateMachine& /*stateMachine*/) {
    Debug::Log(std::string("<color=yellow>PLAYER Exit State: ") + ClassName() + " </color>");
}

// A transition with an empty condition is skipped, since calling an empty std::function throws.
PlayerState* PlayerState::GetNextState() const {
    for (const Transition& t : Transitions)
        if (t.Condition && t.Condition()) return t.ToState;
    return nullptr;
}

// The listener is registered for the machine under the state's class name. The callbacks capture
// the state itself, which is fine because the machine owns both.
void PlayerState::Listen(PlayerStateMachine& stateMachine, std::function<void()> finish) {
    PlayerAnimationEvent::OnAnimationEnd().AddListener(&stateMachine, ClassName(), std::move(finish));
}

// Often runs while OnAnimationEnd is still being raised, as the finish callback leads to the state
// change. The channel belongs to the hero's states: a listener added by other code would be
// removed here too.
void PlayerState::Unlisten() {
    PlayerAnimationEvent::OnAnimationEnd().RemoveAllListeners();
}

// Adds no listener, so a clip ending in idle changes nothing; the machine has to move the hero on.
void PlayerIdleState::EnterState(PlayerStateMachine& stateMachine) {
    PlayerState::EnterState(stateMachine);
    stateMachine.DisableAllAnimations();
    stateMachine.SetBoolAnimator(AnimationStrings::isIdle, true);
}

void PlayerReceiveEffectState::EnterState(PlayerStateMachine& stateMachine) {
    PlayerState::EnterState(stateMachine);
    stateMachine.DisableAllAnimations();
    stateMachine.SetBoolAnimator(AnimationStrings::isBuffed, true);
    // The tally is applied once, on entry, and not at the clip's end.
    EffectApplier::ApplyEffect(CharacterType::Player, GameStateManager::Instance()->BallsDestroyed());
    Listen(stateMachine, [this] { FinishReceivingEffects(); });
}

void PlayerReceiveEffectState::ExitState(PlayerStateMachine& stateMachine) {
    PlayerState::ExitState(stateMachine);
    Unlisten();
}

void PlayerReceiveEffectState::FinishReceivingEffects() {
    PlayerAnimationEvent::OnBuffAnimationEnd().Invoke();
}

// Sets only the pose; damage comes from the clip's own hit events. The end event takes the machine
// on to the skill state, even when no skill is queued.
void PlayerAttackState::EnterState(PlayerStateMachine& stateMachine) {
    PlayerState::EnterState(stateMachine);
    Listen(stateMachine, [this] { FinishAttack(); });
    stateMachine.DisableAllAnimations();
    stateMachine.SetBoolAnimator(AnimationStrings::isAttack, true);
}

void PlayerAttackState::ExitState(PlayerStateMachine& stateMachine) {
    PlayerState::ExitState(stateMachine);
    Unlisten();
}

void PlayerAttackState::FinishAttack() {
    PlayerAnimationEvent::OnAttackAnimationEnd().Invoke();
}

void PlayerSkillState::EnterState(PlayerStateMachine& stateMachine) {
    PlayerState::EnterState(stateMachine);
    if (!stateMachine.isSkillActivated) {
        CustomDebug::Log("No Skill Activated", Color(0, 1, 1, 1));
        // EndTurn already leaves this state for idle, so the return is needed: going on would add
        // a listener that outlives the state.
        stateMachine.EndTurn();
        return;
    }
    // The skill is taken from the queue before PlayAnimation reads it. Listening comes before
    // playing because an immediate finish leaves the state, and a listener added afterwards would
    // stay behind.
    stateMachine.SetCurrentSkill();
    Listen(stateMachine, [this] { FinishSkillAnimation(); });
    // A skill with no clip to play would hold the hero's action forever: it is finished at once.
    if (!PlayAnimation(stateMachine)) FinishSkillAnimation();
}

void PlayerSkillState::ExitState(PlayerStateMachine& stateMachine) {
    PlayerState::ExitState(stateMachine);
    Unlisten();
}

void PlayerSkillState::FinishSkillAnimation() {
    PlayerAnimationEvent::OnSkillAnimationEnd().Invoke();
}

bool PlayerSkillState::PlayAnimation(PlayerStateMachine& stateMachine) {
    stateMachine.DisableAllAnimations();
    const SkillSO* skill = stateMachine.CurrentSkill();
    // No skill becomes -1 and falls into the default case, as does a number outside the enum,
    // which skill data can contain.
    const int type = skill ? static_cast<int>(skill->SkillType()) : -1;
    switch (type) {
        case static_cast<int>(SkillType::ComboDamage):
            stateMachine.SetBoolAnimator(AnimationStrings::isComboSkill, true);
            return true;
        case static_cast<int>(SkillType::Heal):
            stateMachine.SetBoolAnimator(AnimationStrings::isHealSkill, true);
            return true;
        case static_cast<int>(SkillType::Freeze):
            stateMachine.SetBoolAnimator(AnimationStrings::isFreezeSkill, true);
            return true;
        default:
            Debug::LogError("Unidentified skill type.");
            return false;
    }
}

// A second hit during the hurt clip runs ExitState and then this again, so the flag and the
// listener are set afresh and not doubled.
void PlayerHurtState::EnterState(PlayerStateMachine& stateMachine) {
    PlayerState::EnterState(stateMachine);
    stateMachine.isHurt = true;
    Listen(stateMachine, [this] { FinishHurt(); });
    stateMachine.DisableAllAnimations();
    stateMachine.SetBoolAnimator(AnimationStrings::isHurt, true);
    // A hit that leaves the hero without health shows the death pose; that clip never ends the state.
    if (stateMachine.HeroIsDown()) stateMachine.SetBoolAnimator(AnimationStrings::isDead, true);
}

void PlayerHurtState::ExitState(PlayerStateMachine& stateMachine) {
    PlayerState::ExitState(stateMachine);
    // However the hurt state is left (its clip's end, the next action, another hit), the flag goes,
    // so idle never sends the hero back into hurt on a stale hit.
    stateMachine.isHurt = false;
    Unlisten();
}

// The machine answers with PlayerHurtStop, which returns the hero to idle.
void PlayerHurtState::FinishHurt() {
    PlayerAnimationEvent::OnHurtAnimationEnd().Invoke();
}

}  // namespace hexfall
