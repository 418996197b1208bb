#pragma once
// GameStateManager: the clock of a boss level. Four states in fixed order (the hero's shot, the hero's
// action, the boss's turn on the board, the boss's action), each only raising events when entered or
// left; the loop moves on when the board or a fighter reports that its part of the turn is over.
// It also keeps the board's per-colour tally of the last shot, which the two action states read.
// Kept across scenes and made on first lookup; it starts once per run.

#include <map>
#include <memory>
#include <string>

#include "game/battle/BaseGameState.h"
#include "game/frame/GameTypes.h"
#include "game/frame/Singleton.h"

namespace hexfall {

class PlayerShootBallState;
class PlayerActionState;
class BossShootBallState;
class BossActionState;

class GameStateManager final : public Singleton<GameStateManager> {
public:
    static constexpr const char* kTypeName = "GameStateManager";
    static constexpr const char* kUnknownStateMessage = "Current state is not recognized";

    GameStateManager();
    ~GameStateManager() override;

    // The state being run; nullptr until the manager has started.
    BaseGameState* CurrentState() const { return currentState; }
    // The hero's shot state object (the camera scroll unlocks the catapult only while it is current).
    BaseGameState* PlayerShootState() const;
    // The state object of index 0..3 (see GetCurrentStateIndex), made with the manager and kept for its
    // lifetime; nullptr for any other index.
    BaseGameState* StateAt(int index) const;
    // The tally of the last end of a shot: the board's own map (its later changes show through), or an
    // empty map of the manager's own before the first one. Valid until the next end of a shot.
    const std::map<BallColor, int>& BallsDestroyed() const { return *ballsDestroyed; }
    // The lock: ordinary transitions happen only while true.
    bool IsStateChangable() const { return isStateChangable; }

    // Makes startingState current and enters it: no exit, no log, no lock test.
    void Initialize(BaseGameState* startingState);
    // Leaves the current state and enters newState, with a log line for each; dropped while locked.
    void ChangeState(BaseGameState* newState);
    // End of a shot on the board: keeps the tally (even while locked), then moves on one state.
    void PlayNextState(const std::map<BallColor, int>& ballsDestroyedInPreviousTurn);
    // End of an action: moves on one state. Throws std::logic_error on an unknown (or no) current state.
    void ToNextState();
    // 0 hero's shot, 1 hero's action, 2 boss's turn on the board, 3 boss's action; throws on any other.
    int GetCurrentStateIndex() const;
    // The index after currentState, 3 wrapping to 0.
    int IncreaseStateIndex(int currentState) const;
    // A level is being left: locks the loop and forces the hero's shot.
    void ExitLevel();
    // Makes the hero's shot current whatever the lock (enters it when nothing is current yet).
    void ToPlayerShootBallState();
    // The new field is set up: the loop may move again.
    void AllowChangeState();

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    // Exit, log, switch, log, enter: the transition without the lock test.
    void SwitchTo(BaseGameState* newState);
    // Before the scene that holds the board goes, the kept tally becomes a copy of its last contents.
    void KeepTallyBeyondScene();
    static std::string StateName(const BaseGameState& state);

    BaseGameState* currentState = nullptr;
    std::unique_ptr<PlayerShootBallState> playerShootState;
    std::unique_ptr<PlayerActionState> playerActionState;
    std::unique_ptr<BossShootBallState> bossShootState;
    std::unique_ptr<BossActionState> bossActionState;
    bool isStateChangable = true;
    std::map<BallColor, int> ownTally_;
    const std::map<BallColor, int>* ballsDestroyed = &ownTally_;
};

}  // namespace hexfall
