/*
 * Raises the character turn event first, then the one that sends BossStateManager into its skill
 * state.
 */
#include "game/battle/BossShootBallState.h"

#include "game/frame/BossEvent.h"

namespace hexfall {

void BossShootBallState::EnterState(GameStateManager& /*stateMachine*/) {
    BossEvent::OnCharacterTurnStart().Invoke();
    BossEvent::OnBossShootBallStart().Invoke();
}

}  // namespace hexfall
