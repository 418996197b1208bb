/*
 * Turns entry and exit of the state into battle events that bracket the hero's shot; it holds no
 * data itself.
 */
#include "game/battle/PlayerShootBallState.h"

#include "game/frame/BossEvent.h"

namespace hexfall {

void PlayerShootBallState::EnterState(GameStateManager& /*stateMachine*/) {
    BossEvent::OnCharacterTurnStart().Invoke();
    BossEvent::OnPlayerShootBallStart().Invoke();
}

void PlayerShootBallState::ExitState(GameStateManager& /*stateMachine*/) {
    BossEvent::OnPlayerShootBallEnd().Invoke();
}

}  // namespace hexfall
