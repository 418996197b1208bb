#pragma once
// PlayerActionState: the hero turns its tally into mana and effects, attacks and casts its queued skills.

#include "game/battle/BaseGameState.h"

namespace hexfall {

class PlayerActionState final : public BaseGameState {
public:
    // Raises OnPlayerActionStart.
    void EnterState(GameStateManager& stateMachine) override;
};

}  // namespace hexfall
