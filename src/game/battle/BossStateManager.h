#pragma once
// BossStateManager: the boss's state machine, on the boss object beside its Boss fighter and its
// dragon. It never times itself: the turn loop's boss events and the clips' ends (BossAnimation) move
// it, and an end of an animation is taken only from the state that plays that animation. Once the boss
// is dead every transition but death is refused.

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "game/Common.h"
#include "game/battle/BossStates.h"

namespace hexfall {

class Ball;
class Boss;
class DragonCtrl;

class BossStateManager final : public Component {
public:
    // Balls whose height is within this many world units of the camera's are the dragon's targets.
    static constexpr float kVisibleBand = 15.0f;
    // The boolean parameters every state clears before setting its own.
    static const std::vector<std::string>& BossParameters();

    BossStateManager();
    ~BossStateManager() override;

    // References (authored; LoadComponent fills the missing ones).
    Ref<Animator> _animator;     // in the children of bossGFX
    Ref<GameObject> bossGFX;     // the first child of this object
    Ref<Camera> mainCam;         // the main camera
    Ref<Boss> boss;              // on this object
    Ref<DragonCtrl> dragonCtrl;  // on this object

    // Fills every missing reference: first child, its animator, the main camera, Boss and dragon here.
    void LoadComponent();

    Animator* BossAnimator() const { return _animator.get(); }
    GameObject* BossGFX() const { return bossGFX.get(); }
    Boss* BossCharacter() const { return boss.get(); }
    DragonCtrl* Dragon() const { return dragonCtrl.get(); }
    // The targets of the last field change (a ball may have gone since: its handle reads none).
    const std::vector<Ref<Ball>>& VisibleBalls() const { return visibleBalls; }
    // Every ball of the last field change, the dragon's fallback when none is within view.
    const std::vector<Ref<Ball>>& FieldBalls() const { return fieldBalls_; }
    BossBaseState* CurrentState() const { return currentBossState; }
    bool IsDead() const { return isDead; }

    BossBaseState* IdleState() const { return idleState.get(); }
    BossBaseState* AttackState() const { return attackState.get(); }
    BossBaseState* RageState() const { return rageState.get(); }
    BossBaseState* BuffState() const { return buffState.get(); }
    BossBaseState* UltimateState() const { return ultimateState.get(); }
    BossBaseState* SkillState() const { return skillState.get(); }
    BossBaseState* EntryState() const { return entryState.get(); }
    BossBaseState* HurtState() const { return hurtState.get(); }
    BossBaseState* DeathState() const { return deathState.get(); }

    // Leaves the current state and enters newState (the same one is left and entered again), with a
    // magenta log line for each step.
    void SwitchState(BossBaseState* newState);
    // Makes state current without leaving any, logs it and enters it.
    void InitializeState(BossBaseState* state);
    // Sets every boss parameter of the animator to false (nothing without an animator).
    void DisableAllAnimations();

    // Event handlers (public so a scene may drive them; each refuses as its comment says).
    // OnGameFieldSetupDone: the boss appears in its entry state.
    void SpawnBoss();
    // OnBossShootBallStart: the skill state (refused once dead).
    void ToSkillState();
    // OnGameFieldChanged: rebuilds the targets from the field's balls, in their order.
    void GetVisibleBalls(const std::vector<Ball*>& ballsOnField);
    // OnBossActionStart: the receive-effect state (refused once dead).
    void ToBossBuffState();
    // OnSkillAnimEnd: idle, only from the skill state.
    void FromSkillToIdle();
    // OnBuffAnimEnd: attack, only from the receive-effect state.
    void ToAttackState();
    // OnAttackAnimEnd: idle, only from the attack state.
    void FromAttackToIdle();
    // OnHurtAnimEnd: idle, only from the hurt state.
    void FromHurtToIdle();
    // Idle from wherever the boss is (refused once dead).
    void ToIdleState();
    // OnBossDead: marks the boss dead and enters death; a second death changes nothing.
    void ToDeathState();
    // The hero's hit frame: the hurt state from any state (refused once dead).
    void ToHurtState();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void AddEventListener();
    void RemoveEventListner();

    std::vector<Ref<Ball>> visibleBalls;
    std::vector<Ref<Ball>> fieldBalls_;
    BossBaseState* currentBossState = nullptr;
    std::unique_ptr<BossIdleState> idleState;
    std::unique_ptr<BossAttackState> attackState;
    std::unique_ptr<BossRageState> rageState;
    std::unique_ptr<BossReceiveEffectState> buffState;
    std::unique_ptr<BossUltimateState> ultimateState;
    std::unique_ptr<BossSkillState> skillState;
    std::unique_ptr<BossEntryState> entryState;
    std::unique_ptr<BossHurtState> hurtState;
    std::unique_ptr<BossDeathState> deathState;
    bool isDead = false;
};

}  // namespace hexfall
