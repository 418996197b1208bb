/*
 * Drives the turn loop of a boss level by moving one current-state pointer round four state
 * objects it owns. Events from the board and the fighters request the next step, and per-frame
 * updates go to whichever state is current. Ordinary steps pass through a lock that closes when a
 * level is left and opens when the next field is ready; the return to the hero's shot bypasses it.
 * The shot tally is held by pointer to the board's map, so it has to be copied before that board's
 * scene unloads.
 */
#include "game/battle/GameStateManager.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <typeinfo>

#include "game/battle/BossActionState.h"
#include "game/battle/BossShootBallState.h"
#include "game/battle/PlayerActionState.h"
#include "game/battle/PlayerShootBallState.h"
#include "game/board/Shooter.h"
#include "game/frame/BossEvent.h"
#include "game/frame/GameplayEvent.h"

namespace hexfall {

GameStateManager::GameStateManager()
    : playerShootState(std::make_unique<PlayerShootBallState>()),
      playerActionState(std::make_unique<PlayerActionState>()),
      bossShootState(std::make_unique<BossShootBallState>()),
      bossActionState(std::make_unique<BossActionState>()) {}

// Defined here because the header only forward-declares the four state classes, and unique_ptr
// needs their complete types to delete them.
GameStateManager::~GameStateManager() = default;

BaseGameState* GameStateManager::PlayerShootState() const {
    return playerShootState.get();
}

BaseGameState* GameStateManager::StateAt(int index) const {
    switch (index) {
        case 0:
            return playerShootState.get();
        case 1:
            return playerActionState.get();
        case 2:
            return bossShootState.get();
        case 3:
            return bossActionState.get();
        default:
            return nullptr;
    }
}

// The first state is entered before the listeners are attached, so a turn-end event raised during
// that entry would not advance the loop.
void GameStateManager::Start() {
    Initialize(playerShootState.get());
    isStateChangable = true;
    BossEvent::OnShootBallTurnEnd().AddListener(this, &GameStateManager::PlayNextState);
    BossEvent::OnBossActionEnd().AddListener(this, &GameStateManager::ToNextState);
    BossEvent::OnPlayerActionEnd().AddListener(this, &GameStateManager::ToNextState);
    BossEvent::OnExitLevel().AddListener(this, &GameStateManager::ExitLevel);
    GameplayEvent::OnGameFieldSetupDone().AddListener(this, &GameStateManager::AllowChangeState);
    // The catapult takes presses in a boss level only during the hero's shot.
    Shooter::IsHeroShootingState = [self = Ref<GameStateManager>(this)] {
        // With no manager left the test passes, so the catapult is not held back by this rule.
        return !self || self->CurrentState() == self->PlayerShootState();
    };
    World::Current()->sceneUnloading.AddListener(this, "KeepTallyBeyondScene",
                                                 [this](Scene&) { KeepTallyBeyondScene(); });
}

void GameStateManager::Update() {
    if (currentState) currentState->FrameUpdate(*this);
}

void GameStateManager::FixedUpdate() {
    if (currentState) currentState->PhysicsUpdate(*this);
}

void GameStateManager::Initialize(BaseGameState* startingState) {
    currentState = startingState;
    if (currentState) currentState->EnterState(*this);
}

void GameStateManager::ChangeState(BaseGameState* newState) {
    if (!isStateChangable) return;  // dropped, not queued: the next level starts from the hero's shot
    SwitchTo(newState);
}

// The pointer moves between the exit and the entry: code run by ExitState still sees the old state
// as current, and code run by EnterState, such as a check of the catapult rule, already sees the
// new one.
void GameStateManager::SwitchTo(BaseGameState* newState) {
    if (currentState) {
        currentState->ExitState(*this);
        Debug::Log("<color=blue>GAME STATE / EXIT state:</color> " + StateName(*currentState));
    }
    currentState = newState;
    if (!currentState) return;
    Debug::Log("<color=blue>GAME STATE / ENTER state:</color> " + StateName(*currentState));
    currentState->EnterState(*this);
}

void GameStateManager::PlayNextState(const std::map<BallColor, int>& ballsDestroyedInPreviousTurn) {
    // Stored before the step so that the state entered next reads the fresh tally. Only the
    // address is kept, so the caller's map must outlive this call; a temporary would dangle.
    ballsDestroyed = &ballsDestroyedInPreviousTurn;
    ToNextState();
}

void GameStateManager::ToNextState() {
    // The index is worked out before the lock is tested, so a missing current state throws even
    // while locked.
    const int next = IncreaseStateIndex(GetCurrentStateIndex());
    ChangeState(StateAt(next));
}

int GameStateManager::GetCurrentStateIndex() const {
    for (int i = 0; i < 4; ++i)
        if (currentState && currentState == StateAt(i)) return i;
    throw std::logic_error(kUnknownStateMessage);
}

int GameStateManager::IncreaseStateIndex(int index) const {
    const int next = index + 1;
    // Index 1 gives 2; index 3 gives 4, which is above 3 and wraps to 0.
    return next > 3 ? next - 4 : next;
}

void GameStateManager::ExitLevel() {
    // Locked before the forced switch, so an event raised while states exit or enter cannot push
    // the loop past the hero's shot.
    isStateChangable = false;
    ToPlayerShootBallState();
}

void GameStateManager::ToPlayerShootBallState() {
    if (!currentState) {
        Initialize(playerShootState.get());
        return;
    }
    // Already there: skipping the switch avoids a second exit and entry and the events they raise.
    if (currentState == playerShootState.get()) return;
    SwitchTo(playerShootState.get());
}

void GameStateManager::AllowChangeState() {
    isStateChangable = true;
}

void GameStateManager::KeepTallyBeyondScene() {
    // The board's map dies with its scene; readers after that see its last contents.
    if (ballsDestroyed == &ownTally_) return;
    ownTally_ = *ballsDestroyed;
    ballsDestroyed = &ownTally_;
}

std::string GameStateManager::StateName(const BaseGameState& state) {
    const char* raw = typeid(state).name();
    int status = 0;
    // The demangler returns a malloc buffer, hence free as the deleter. On failure the raw name is
    // used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(raw, nullptr, nullptr, &status),
                                                     std::free);
    std::string full = status == 0 && demangled ? demangled.get() : raw;
    const size_t pos = full.rfind("::");
    // For hexfall::PlayerActionState the last "::" is at 7, so the text from 9 on,
    // PlayerActionState, is returned.
    return pos == std::string::npos ? full : full.substr(pos + 2);
}

}  // namespace hexfall
