/*
 * Runs the hero's action as a chain of states driven by events. OnPlayerActionStart moves the hero
 * to receiving effects; after that each finished clip leads to StateCompleted, which follows the
 * current state's transition table through attack and skills back to idle. Activated skills wait
 * in a queue, and isSkillActivated stays true until the last one is done. Clip hit events
 * meanwhile turn the current skill's numbers into damage, heal and freeze events.
 */
#include "game/battle/PlayerStateMachine.h"

#include <algorithm>

#include "game/battle/AnimationStrings.h"
#include "game/battle/PlayerAnimationEvent.h"
#include "game/battle/Player.h"
#include "game/battle/SkillSO.h"
#include "game/frame/BossEvent.h"
#include "game/frame/BossUIEvent.h"
#include "game/gear/EquipmentDataController.h"

namespace hexfall {

PlayerStateMachine::PlayerStateMachine()
    : idleState_(std::make_unique<PlayerIdleState>()),
      receiveEffectState_(std::make_unique<PlayerReceiveEffectState>()),
      hurtState_(std::make_unique<PlayerHurtState>()),
      attackState_(std::make_unique<PlayerAttackState>()),
      freezeState_(std::make_unique<PlayerFreezeState>()),
      skillState_(std::make_unique<PlayerSkillState>()) {}

PlayerStateMachine::~PlayerStateMachine() = default;

void PlayerStateMachine::Start() {
    if (!animator) animator = gameObject().GetComponentInChildren<Animator>(true);
    AddListeners();
    skillsQueue.clear();
    // The tables must be filled before Initialize, since StateCompleted has nowhere to go without
    // them.
    AssignStateTransitions();
    SetAnimatorWeapon();
    Initialize(IdleState());
}

void PlayerStateMachine::AddListeners() {
    BossEvent::OnPlayerActionStart().AddListener(this, &PlayerStateMachine::FinishStandByState);
    BossEvent::OnPlayerHurt().AddListener(this, &PlayerStateMachine::EnterHurtState);
    BossEvent::OnPlayerActivateSkill().AddListener(this, &PlayerStateMachine::PutSkillInQueue);
    PlayerAnimationEvent::OnAttackAnimationEnd().AddListener(this, &PlayerStateMachine::StateCompleted);
    PlayerAnimationEvent::OnSkillAnimationEnd().AddListener(this, &PlayerStateMachine::FinishSkill);
    PlayerAnimationEvent::OnBuffAnimationEnd().AddListener(
        this, "StateCompleted(buff)", [this] { StateCompleted(); });
    PlayerAnimationEvent::OnHurtAnimationEnd().AddListener(this, &PlayerStateMachine::PlayerHurtStop);
    PlayerAnimationEvent::OnHealSkillTrigger().AddListener(this, &PlayerStateMachine::SkillHealTrigger);
    PlayerAnimationEvent::OnComboSkillTrigger().AddListener(this, &PlayerStateMachine::SkillComboTrigger);
    PlayerAnimationEvent::OnFreezeSkillTrigger().AddListener(this, &PlayerStateMachine::SkillFreezeTrigger);
}

// Clears the lists first, so a second call leaves no duplicates. Order matters, because the first
// condition that holds wins: in idle, hurt comes before freezing. The conditions read the
// machine's flags when a state completes, not now.
void PlayerStateMachine::AssignStateTransitions() {
    for (PlayerState* s : std::initializer_list<PlayerState*>{idleState_.get(), receiveEffectState_.get(),
                                                              hurtState_.get(), attackState_.get(),
                                                              freezeState_.get(), skillState_.get()})
        s->Transitions.clear();
    idleState_->Transitions.emplace_back([this] { return isHurt; }, hurtState_.get());
    idleState_->Transitions.emplace_back([this] { return isFreezing; }, freezeState_.get());
    hurtState_->Transitions.emplace_back([] { return true; }, idleState_.get());
    receiveEffectState_->Transitions.emplace_back([] { return true; }, attackState_.get());
    attackState_->Transitions.emplace_back([] { return true; }, skillState_.get());
    // The two skill conditions exclude each other: with the flag set the state leads to itself and
    // casts the next skill, otherwise to idle.
    skillState_->Transitions.emplace_back([this] { return !isSkillActivated; }, idleState_.get());
    skillState_->Transitions.emplace_back([this] { return isSkillActivated; }, skillState_.get());
}

void PlayerStateMachine::Initialize(PlayerState& startingState) {
    Debug::Log("Player State Machine Initaialize");
    currentState = &startingState;
    currentState->EnterState(*this);
}

// currentState is set before EnterState because entering can change state again: the skill state
// without a skill goes straight on to idle. Nothing may follow the EnterState call that assumes
// newState is still current. Passing the current state is allowed and runs its exit and entry
// again.
void PlayerStateMachine::ChangeState(PlayerState* newState) {
    if (!newState) return;
    if (currentState) currentState->ExitState(*this);
    currentState = newState;
    currentState->EnterState(*this);
}

void PlayerStateMachine::StateCompleted() {
    if (!currentState) return;
    if (PlayerState* next = currentState->GetNextState()) ChangeState(next);
}

// Idle is entered before the event goes out, so listeners find the hero's action already over.
// isSkillActivated must be false by now, or the skill state would lead back to itself.
void PlayerStateMachine::EndTurn() {
    StateCompleted();
    BossEvent::OnPlayerActionEnd().Invoke();
}

void PlayerStateMachine::SetCurrentSkill() {
    if (skillsQueue.empty()) return;
    currentSkill = skillsQueue.front();
    skillsQueue.pop_front();
}

// The lookup here lets the call work before Start has run; with no animator found it does nothing.
void PlayerStateMachine::SetBoolAnimator(const std::string& animationBool, bool toBool) {
    if (!animator) animator = gameObject().GetComponentInChildren<Animator>(true);
    if (Animator* a = animator.get()) a->SetBool(animationBool, toBool);
}

void PlayerStateMachine::DisableAllAnimations() {
    for (const std::string& name : AnimationStrings::listPlayerAnimations) SetBoolAnimator(name, false);
}

void PlayerStateMachine::DisableAllWeaponBools() {
    for (const std::string& name : AnimationStrings::listPlayerWeaponAnimations) SetBoolAnimator(name, false);
}

// All weapon parameters are cleared first, so a change of weapon never leaves two poses set.
void PlayerStateMachine::SetAnimatorWeapon() {
    DisableAllWeaponBools();
    auto* gear = EquipmentDataController::Instance();
    auto weapon = gear ? gear->GetEquippedWeapon() : nullptr;
    if (!weapon) return;
    switch (weapon->type) {
        case WeaponTypeInGame::Sword:
            SetBoolAnimator(AnimationStrings::isSword, true);
            break;
        case WeaponTypeInGame::Bow:
            SetBoolAnimator(AnimationStrings::isBow, true);
            break;
        case WeaponTypeInGame::MagicSeal:
            SetBoolAnimator(AnimationStrings::isMagic, true);
            break;
    }
}

// Changes state directly, as idle's table has no way into receiving effects.
void PlayerStateMachine::FinishStandByState() {
    ChangeState(receiveEffectState_.get());
}

void PlayerStateMachine::EnterHurtState() {
    ChangeState(hurtState_.get());
}

// The queue keeps plain pointers, so a skill must stay alive until it has been cast. One queued
// while another is playing is still cast in this action, because FinishSkill looks at the queue
// again.
void PlayerStateMachine::PutSkillInQueue(SkillSO* skillSO) {
    if (!skillSO) return;
    isSkillActivated = true;
    skillsQueue.push_back(skillSO);
}

// The combo index returns to 0 so the next skill starts at its first multiplier. The event goes
// out before the next skill is taken, so it carries the one just finished. With skills A and B
// queued, A's end re-enters the skill state for B; B's end finds the queue empty, clears the flag
// and ends the turn.
void PlayerStateMachine::FinishSkill() {
    DisableAllAnimations();
    skillComboIndex = 0;
    BossUIEvent::OnPlayerFinishSkill().Invoke(currentSkill);
    if (!skillsQueue.empty()) {
        StateCompleted();
        return;
    }
    isSkillActivated = false;
    EndTurn();
}

void PlayerStateMachine::PlayerHurtStop() {
    isHurt = false;
    StateCompleted();
}

// Needs a current skill, which the callers check. The index is held inside the list: with
// multipliers 1, 1.5 and 2, index 5 gives 2.
float PlayerStateMachine::Multiplier(int index) const {
    const std::vector<float>& list = currentSkill->DamageMultipliers();
    if (list.empty()) {
        Debug::LogWarning("Skill has no damage multiplier; its hit counts once the hero's damage");
        return 1.0f;
    }
    return list[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
}

void PlayerStateMachine::SkillComboTrigger() {
    if (!currentSkill) return;
    BossEvent::OnPlayerSkillLand().Invoke(Multiplier(skillComboIndex));
    // With three multipliers last is 2, so hits use indexes 0, 1, 2 and then 2 again. The size
    // becomes an int before 1 is taken off, and max keeps last at 0 for an empty list, so the
    // clamp range stays valid.
    const int last = std::max(0, static_cast<int>(currentSkill->DamageMultipliers().size()) - 1);
    skillComboIndex = std::clamp(skillComboIndex + 1, 0, last);
}

void PlayerStateMachine::SkillHealTrigger() {
    if (!currentSkill) return;
    BossEvent::OnPlayerUseHealSkill().Invoke(currentSkill->HealAmount());
    BossUIEvent::OnPlayerHealSkillActivated().Invoke();
}

// A freeze hit uses just the first multiplier and leaves the combo index alone; its damage is
// announced before the freeze.
void PlayerStateMachine::SkillFreezeTrigger() {
    if (!currentSkill) return;
    BossEvent::OnPlayerSkillLand().Invoke(Multiplier(0));
    BossEvent::OnPlayerUseFreezeSkill().Invoke();
}

// Without a Player component on this object the hero counts as standing.
bool PlayerStateMachine::HeroIsDown() const {
    const Player* hero = GetComponent<Player>();
    return hero && hero->CurrentHp() <= 0;
}

}  // namespace hexfall
