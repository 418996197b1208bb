#pragma once
// The boss's states. Each is a plain object made once with its BossStateManager; entering one first
// clears every boolean boss parameter of the animator and then sets its own. The boss moves on only when
// its clips report an end (BossAnimation) or the turn loop raises the boss's turn events.

namespace hexfall {

class BossStateManager;

class BossBaseState {
public:
    virtual ~BossBaseState() = default;
    // The class name the state-change log lines carry.
    virtual const char* Name() const = 0;
    // Called right after the state became current.
    virtual void EnterState(BossStateManager& /*stateMachine*/) {}
    // Called while the state is still current, right before the next one replaces it.
    virtual void ExitState(BossStateManager& /*stateMachine*/) {}
    // Once per frame while current.
    virtual void FrameUpdate(BossStateManager& /*stateMachine*/) {}
    // Once per physics step while current.
    virtual void PhysicsUpdate(BossStateManager& /*stateMachine*/) {}
};

// Shows the boss and plays its entry; the first frame the entry has run to its end goes to idle.
class BossEntryState final : public BossBaseState {
public:
    const char* Name() const override { return "BossEntryState"; }
    void EnterState(BossStateManager& stateMachine) override;
    void FrameUpdate(BossStateManager& stateMachine) override;
};

class BossIdleState final : public BossBaseState {
public:
    const char* Name() const override { return "BossIdleState"; }
    void EnterState(BossStateManager& stateMachine) override;
};

// The boss's move against the board: plays the skill and lets the dragon send its cell at once.
class BossSkillState final : public BossBaseState {
public:
    const char* Name() const override { return "BossSkillState"; }
    void EnterState(BossStateManager& stateMachine) override;
};

// The tally of the boss's turn becomes mana and effects on both sides; plays the buff animation.
class BossReceiveEffectState final : public BossBaseState {
public:
    const char* Name() const override { return "BossReceiveEffectState"; }
    void EnterState(BossStateManager& stateMachine) override;
};

// Deals the boss's hit at once and plays the attack; leaving it ends the boss's action.
class BossAttackState final : public BossBaseState {
public:
    const char* Name() const override { return "BossAttackState"; }
    void EnterState(BossStateManager& stateMachine) override;
    void ExitState(BossStateManager& stateMachine) override;
};

class BossHurtState final : public BossBaseState {
public:
    const char* Name() const override { return "BossHurtState"; }
    void EnterState(BossStateManager& stateMachine) override;
};

// Never left: its animation's end wins the level.
class BossDeathState final : public BossBaseState {
public:
    const char* Name() const override { return "BossDeathState"; }
    void EnterState(BossStateManager& stateMachine) override;
};

// Rage and ultimate only clear the parameters; nothing leads to them yet.
class BossRageState final : public BossBaseState {
public:
    const char* Name() const override { return "BossRageState"; }
    void EnterState(BossStateManager& stateMachine) override;
};

class BossUltimateState final : public BossBaseState {
public:
    const char* Name() const override { return "BossUltimateState"; }
    void EnterState(BossStateManager& stateMachine) override;
};

}  // namespace hexfall
