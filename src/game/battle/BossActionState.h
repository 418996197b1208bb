#pragma once
// BossActionState: the boss turns its tally into mana and effects and attacks.

#include "game/battle/BaseGameState.h"

namespace hexfall {

class BossActionState final : public BaseGameState {
public:
    // Raises OnBossActionStart.
    void EnterState(GameStateManager& stateMachine) override;
    // Raises OnTurnEnd, then OnAllFieldActionsEnd, which lets the board finish the whole cycle.
    void ExitState(GameStateManager& stateMachine) override;
};

}  // namespace hexfall
