/*
 * Starts the hero's action by event alone; PlayerStateMachine answers by entering its
 * receive-effects state.
 */
#include "game/battle/PlayerActionState.h"

#include "game/frame/BossEvent.h"

namespace hexfall {

void PlayerActionState::EnterState(GameStateManager& /*stateMachine*/) {
    BossEvent::OnPlayerActionStart().Invoke();
}

}  // namespace hexfall
