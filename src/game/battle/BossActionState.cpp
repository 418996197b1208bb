/*
 * Turns entering and leaving this state into events; BossStateManager answers the entry event by
 * switching to its receive-effect state.
 */
#include "game/battle/BossActionState.h"

#include "game/frame/BossEvent.h"
#include "game/frame/GameplayEvent.h"

namespace hexfall {

void BossActionState::EnterState(GameStateManager& /*stateMachine*/) {
    BossEvent::OnBossActionStart().Invoke();
}

void BossActionState::ExitState(GameStateManager& /*stateMachine*/) {
    BossEvent::OnTurnEnd().Invoke();
    GameplayEvent::OnAllFieldActionsEnd().Invoke();
}

}  // namespace hexfall
