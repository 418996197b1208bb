#pragma once
// PlayerShootBallState: the hero aims and shoots on the board; the only state in which a boss level
// unlocks the catapult.

#include "game/battle/BaseGameState.h"

namespace hexfall {

class PlayerShootBallState final : public BaseGameState {
public:
    // Raises OnCharacterTurnStart, then OnPlayerShootBallStart.
    void EnterState(GameStateManager& stateMachine) override;
    // Raises OnPlayerShootBallEnd.
    void ExitState(GameStateManager& stateMachine) override;
};

}  // namespace hexfall
