#pragma once
// BaseGameState: one step of the boss level's turn loop. A state only raises events when it is entered
// or left; the board and the fighters react and report back to the manager, which moves on.

namespace hexfall {

class GameStateManager;

class BaseGameState {
public:
    virtual ~BaseGameState() = default;

    // Called right after the state became current.
    virtual void EnterState(GameStateManager& /*stateMachine*/) {}
    // Called while the state is still current, right before the next one replaces it.
    virtual void ExitState(GameStateManager& /*stateMachine*/) {}
    // Once per frame while current.
    virtual void FrameUpdate(GameStateManager& /*stateMachine*/) {}
    // Once per physics step while current.
    virtual void PhysicsUpdate(GameStateManager& /*stateMachine*/) {}
};

}  // namespace hexfall
