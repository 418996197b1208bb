/*
 * Owns the nine boss states and moves one current pointer among them in answer to events. In a
 * boss turn the shoot event enters skill, whose clip end leads to idle; the action event then
 * enters receive-effect, whose clip end leads to attack, and the end of that clip returns to idle.
 * The hero's hit and the boss's death cut in from whatever state is current. Separately, each
 * field change rebuilds the ball lists that the dragon aims from.
 */
#include "game/battle/BossStateManager.h"

#include "game/battle/AnimationStrings.h"
#include "game/battle/PlayerAnimationEvent.h"

#include <cmath>

#include "game/battle/Boss.h"
#include "game/battle/BossAnimation.h"
#include "game/battle/DragonCtrl.h"
#include "game/board/Ball.h"
#include "game/frame/BossEvent.h"
#include "game/frame/CustomDebug.h"
#include "game/frame/GameplayEvent.h"

namespace hexfall {
namespace {
const Color kMagenta{1, 0, 1, 1};
const Color kRed{1, 0, 0, 1};
}  // namespace

const std::vector<std::string>& BossStateManager::BossParameters() { return AnimationStrings::listBossAnimations; }

// The manager owns the state objects for its whole life and currentBossState only borrows one, so
// comparing pointers is enough to tell which state is current.
BossStateManager::BossStateManager()
    : idleState(std::make_unique<BossIdleState>()),
      attackState(std::make_unique<BossAttackState>()),
      rageState(std::make_unique<BossRageState>()),
      buffState(std::make_unique<BossReceiveEffectState>()),
      ultimateState(std::make_unique<BossUltimateState>()),
      skillState(std::make_unique<BossSkillState>()),
      entryState(std::make_unique<BossEntryState>()),
      hurtState(std::make_unique<BossHurtState>()),
      deathState(std::make_unique<BossDeathState>()) {}

BossStateManager::~BossStateManager() = default;

// Fills only empty references, so it keeps authored ones and can run again from Awake, Start and
// SpawnBoss. The picture must be found before the animator, which is searched for beneath it.
void BossStateManager::LoadComponent() {
    Transform& t = transform();
    if (!bossGFX && t.childCount() > 0) bossGFX = &t.GetChild(0)->gameObject();
    if (!_animator && bossGFX) _animator = bossGFX->GetComponentInChildren<Animator>(true);
    if (!mainCam) mainCam = Camera::main();
    if (!boss) boss = gameObject().GetComponent<Boss>();
    if (!dragonCtrl) dragonCtrl = gameObject().GetComponent<DragonCtrl>();
}

void BossStateManager::Awake() {
    LoadComponent();
    AddEventListener();
}

void BossStateManager::Start() {
    // Parts added after this component (the dragon, the picture) are found now.
    LoadComponent();
}

void BossStateManager::AddEventListener() {
    GameplayEvent::OnGameFieldSetupDone().AddListener(this, &BossStateManager::SpawnBoss);
    BossEvent::OnBossShootBallStart().AddListener(this, &BossStateManager::ToSkillState);
    GameplayEvent::OnGameFieldChanged().AddListener(this, &BossStateManager::GetVisibleBalls);
    BossEvent::OnBossActionStart().AddListener(this, &BossStateManager::ToBossBuffState);
    BossAnimation::OnSkillAnimEnd().AddListener(this, &BossStateManager::FromSkillToIdle);
    BossAnimation::OnBuffAnimEnd().AddListener(this, &BossStateManager::ToAttackState);
    BossAnimation::OnAttackAnimEnd().AddListener(this, &BossStateManager::FromAttackToIdle);
    BossAnimation::OnHurtAnimEnd().AddListener(this, &BossStateManager::FromHurtToIdle);
    BossEvent::OnBossDead().AddListener(this, &BossStateManager::ToDeathState);
    PlayerAnimationEvent::OnAttackHit().AddListener(this, &BossStateManager::ToHurtState);
}

void BossStateManager::RemoveEventListner() {
    // The channels skip the other listeners once this object is gone.
    GameplayEvent::OnGameFieldSetupDone().RemoveListener(this, &BossStateManager::SpawnBoss);
}

void BossStateManager::OnDestroy() {
    RemoveEventListner();
}

void BossStateManager::Update() {
    // No state is current until the first event enters one, so earlier frames do nothing.
    if (currentBossState) currentBossState->FrameUpdate(*this);
}

void BossStateManager::FixedUpdate() {
    if (currentBossState) currentBossState->PhysicsUpdate(*this);
}

// The old state is left while it is still current, and the pointer moves before EnterState runs,
// so a switch requested inside EnterState leaves the new state and not the old one. A null target
// changes nothing.
void BossStateManager::SwitchState(BossBaseState* newState) {
    if (!newState) return;
    if (currentBossState) {
        currentBossState->ExitState(*this);
        CustomDebug::Log(std::string("Boss/Exit state: ") + currentBossState->Name(), kMagenta);
    }
    currentBossState = newState;
    CustomDebug::Log(std::string("Boss/Enter state: ") + newState->Name(), kMagenta);
    newState->EnterState(*this);
}

void BossStateManager::InitializeState(BossBaseState* state) {
    if (!state) return;
    currentBossState = state;
    Debug::Log(std::string("Enter state:") + state->Name());
    state->EnterState(*this);
}

void BossStateManager::DisableAllAnimations() {
    Animator* a = _animator.get();
    if (!a) return;
    // Only names in this list are cleared, so a state whose parameter is missing from it would
    // leave that flag true for the states after it.
    for (const std::string& name : BossParameters()) a->SetBool(name, false);
}

void BossStateManager::SpawnBoss() {
    LoadComponent();
    InitializeState(entryState.get());
}

void BossStateManager::ToSkillState() {
    if (isDead) return;
    SwitchState(skillState.get());
}

// Both lists are rebuilt from scratch and null entries are dropped. Without a camera the visible
// list stays empty while the field list is still filled.
void BossStateManager::GetVisibleBalls(const std::vector<Ball*>& ballsOnField) {
    visibleBalls.clear();
    fieldBalls_.clear();
    const Camera* cam = mainCam.get();
    const float camY = cam ? cam->transform().position().y : 0;
    for (Ball* ball : ballsOnField) {
        if (!ball) continue;
        fieldBalls_.emplace_back(ball);
        // The band includes its edges: with the camera at height 10, balls from -5 to 25 count as
        // visible.
        if (cam && std::fabs(ball->transform().position().y - camY) <= kVisibleBand)
            visibleBalls.emplace_back(ball);
    }
}

void BossStateManager::ToBossBuffState() {
    if (isDead) return;
    SwitchState(buffState.get());
}

void BossStateManager::FromSkillToIdle() {
    // A skill end that arrives after a hit has moved the boss to hurt is ignored, so it can't cut
    // the hurt clip short. The other clip-end handlers guard themselves in the same way.
    if (isDead || currentBossState != skillState.get()) return;
    SwitchState(idleState.get());
}

void BossStateManager::ToAttackState() {
    if (isDead || currentBossState != buffState.get()) return;
    SwitchState(attackState.get());
}

void BossStateManager::FromAttackToIdle() {
    if (isDead || currentBossState != attackState.get()) return;
    SwitchState(idleState.get());
}

void BossStateManager::FromHurtToIdle() {
    if (isDead || currentBossState != hurtState.get()) return;
    SwitchState(idleState.get());
}

void BossStateManager::ToIdleState() {
    if (isDead) return;
    SwitchState(idleState.get());
}

void BossStateManager::ToDeathState() {
    if (isDead) return;
    // Set before the switch, so any boss event raised while the old state is left or death is
    // entered is already refused by the handlers that check it.
    isDead = true;
    SwitchState(deathState.get());
}

void BossStateManager::ToHurtState() {
    if (isDead) return;
    CustomDebug::Log("Boss enter hurt stage", kRed);
    SwitchState(hurtState.get());
}

}  // namespace hexfall
