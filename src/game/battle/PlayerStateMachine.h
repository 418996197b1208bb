#pragma once
// PlayerStateMachine: sequences the hero's action. The turn loop starts it (OnPlayerActionStart); every
// further step waits for an event of the hero's clips (or of a landing arrow): receive effects, attack,
// cast the queued skills one by one, back to idle, then OnPlayerActionEnd. A boss hit forces the hurt
// state from anywhere.

#include <deque>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "game/Common.h"
#include "game/battle/PlayerStates.h"

namespace hexfall {

class SkillSO;

class PlayerStateMachine final : public Component {
public:
    PlayerStateMachine();
    ~PlayerStateMachine() override;

    PlayerState* CurrentState() const { return currentState; }
    const std::deque<SkillSO*>& SkillsQueue() const { return skillsQueue; }
    SkillSO* CurrentSkill() const { return currentSkill; }
    Animator* PlayerAnimator() const { return animator.get(); }
    int SkillComboIndex() const { return skillComboIndex; }

    bool isFreezing = false;
    bool isSkillActivated = false;
    bool isHurt = false;

    // The six states, made with the machine and kept for its lifetime.
    PlayerIdleState& IdleState() { return *idleState_; }
    PlayerReceiveEffectState& ReceiveEffectState() { return *receiveEffectState_; }
    PlayerHurtState& HurtState() { return *hurtState_; }
    PlayerAttackState& AttackState() { return *attackState_; }
    PlayerFreezeState& FreezeState() { return *freezeState_; }
    PlayerSkillState& SkillState() { return *skillState_; }

    // Makes startingState current without leaving another, and enters it.
    void Initialize(PlayerState& startingState);
    // Exit the current state, make newState current, enter it.
    void ChangeState(PlayerState* newState);
    // Follows the current state's transition table (nothing when no condition holds).
    void StateCompleted();
    // Leaves the skill state for idle, then raises OnPlayerActionEnd.
    void EndTurn();
    // Takes the next queued skill when there is one (else keeps the current one).
    void SetCurrentSkill();
    // Sets a hero animator parameter (the animator is looked up in the children first when missing).
    void SetBoolAnimator(const std::string& animationBool, bool toBool);
    void DisableAllAnimations();
    void DisableAllWeaponBools();
    // Sets the pose parameter of the equipped weapon (none without a weapon).
    void SetAnimatorWeapon();

    // Listeners (public so tests and scene code can drive the machine as the events would).
    void FinishStandByState();
    void EnterHurtState();
    void PutSkillInQueue(SkillSO* skillSO);
    void FinishSkill();
    void PlayerHurtStop();
    void SkillHealTrigger();
    void SkillComboTrigger();
    void SkillFreezeTrigger();

    // True when the hero's fighter on this object has no health left (the hurt state then lies down).
    bool HeroIsDown() const;

protected:
    void Start() override;

private:
    void AssignStateTransitions();
    void AddListeners();
    // The current skill's multiplier at index, or 1 (logged) when it has none.
    float Multiplier(int index) const;

    PlayerState* currentState = nullptr;
    std::deque<SkillSO*> skillsQueue;
    SkillSO* currentSkill = nullptr;
    int skillComboIndex = 0;
    Ref<Animator> animator;

    std::unique_ptr<PlayerIdleState> idleState_;
    std::unique_ptr<PlayerReceiveEffectState> receiveEffectState_;
    std::unique_ptr<PlayerHurtState> hurtState_;
    std::unique_ptr<PlayerAttackState> attackState_;
    std::unique_ptr<PlayerFreezeState> freezeState_;
    std::unique_ptr<PlayerSkillState> skillState_;
};

}  // namespace hexfall
