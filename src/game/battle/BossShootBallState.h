#pragma once
// BossShootBallState: the boss's dragon destroys a group on the board.

#include "game/battle/BaseGameState.h"

namespace hexfall {

class BossShootBallState final : public BaseGameState {
public:
    // Raises OnCharacterTurnStart, then OnBossShootBallStart.
    void EnterState(GameStateManager& stateMachine) override;
};

}  // namespace hexfall
