#pragma once
// The hero's states: plain objects made once with their machine. Each entry first logs, then clears the
// hero's animator parameters and sets its own; a state that plays a clip listens to the end of
// animations and, when it comes, raises its own finish event, which the machine turns into the next step.

#include <functional>
#include <vector>

#include "game/Common.h"

namespace hexfall {

class PlayerStateMachine;
class PlayerState;

struct Transition {
    Transition(std::function<bool()> condition, PlayerState* toState)
        : Condition(std::move(condition)), ToState(toState) {}
    std::function<bool()> Condition;
    PlayerState* ToState;
};

class PlayerState {
public:
    virtual ~PlayerState() = default;
    // Logs "<color=yellow>PLAYER Enter State: <class> </color>".
    virtual void EnterState(PlayerStateMachine& stateMachine);
    // Logs "<color=yellow>PLAYER Exit State: <class> </color>".
    virtual void ExitState(PlayerStateMachine& stateMachine);
    // The ToState of the first transition whose condition holds, in list order; nullptr when none.
    PlayerState* GetNextState() const;
    virtual const char* ClassName() const = 0;

    std::vector<Transition> Transitions;

protected:
    // Adds `finish` to the end-of-animation event (owned by the machine).
    void Listen(PlayerStateMachine& stateMachine, std::function<void()> finish);
    // Removes every listener of the end-of-animation event.
    void Unlisten();
};

class PlayerIdleState final : public PlayerState {
public:
    void EnterState(PlayerStateMachine& stateMachine) override;
    const char* ClassName() const override { return "PlayerIdleState"; }
};

// The shot's tally becomes mana, heals and effects while the buff clip plays.
class PlayerReceiveEffectState final : public PlayerState {
public:
    void EnterState(PlayerStateMachine& stateMachine) override;
    void ExitState(PlayerStateMachine& stateMachine) override;
    const char* ClassName() const override { return "PlayerReceiveEffectState"; }
    void FinishReceivingEffects();
};

class PlayerAttackState final : public PlayerState {
public:
    void EnterState(PlayerStateMachine& stateMachine) override;
    void ExitState(PlayerStateMachine& stateMachine) override;
    const char* ClassName() const override { return "PlayerAttackState"; }
    void FinishAttack();
};

// Casts the next queued skill, or ends the action at once when none is queued.
class PlayerSkillState final : public PlayerState {
public:
    void EnterState(PlayerStateMachine& stateMachine) override;
    void ExitState(PlayerStateMachine& stateMachine) override;
    const char* ClassName() const override { return "PlayerSkillState"; }
    void FinishSkillAnimation();
    // Clears the hero parameters and sets the current skill's; an unknown skill type is logged.
    // Returns false when nothing could be set (no skill, or an unknown type).
    bool PlayAnimation(PlayerStateMachine& stateMachine);
};

class PlayerHurtState final : public PlayerState {
public:
    void EnterState(PlayerStateMachine& stateMachine) override;
    void ExitState(PlayerStateMachine& stateMachine) override;
    const char* ClassName() const override { return "PlayerHurtState"; }
    void FinishHurt();
};

// Nothing in the battle freezes the hero yet; the state only logs.
class PlayerFreezeState final : public PlayerState {
public:
    const char* ClassName() const override { return "PlayerFreezeState"; }
};

}  // namespace hexfall
