#pragma once
// ScoreController: the score keeper, kept across scenes. Points of a shot collect as a pending amount
// (TargetScore) and are counted up into the shown total at the end of the turn; the combo stack (the
// number of consecutive destroying shots) scales the points per ball.

#include <cstdint>
#include <vector>

#include "game/frame/EventPayloads.h"
#include "game/frame/GameTypes.h"
#include "game/frame/Singleton.h"

namespace hexfall {

class ScoreController final : public Singleton<ScoreController> {
public:
    static constexpr const char* kTypeName = "ScoreController";
    // Seconds of the count-up that ends each turn.
    static constexpr float kTurnCountUpTime = 0.1f;

    // The shown total; setting it raises OnTotalScoreChanged (also when it does not change).
    int TotalScore() const { return _totalScore; }
    void setTotalScore(int value);
    // The level's maximum score, from the level data (0 before any level).
    std::int64_t MaxScore() const { return _maxScore; }
    // Points per bonus ball (scene value, 200 by default).
    int WinScore() const { return _winScore; }
    void setWinScore(int value) { _winScore = value; }
    // The total the last count-up aims at.
    int OldTargetScore() const { return oldTargetScore; }
    // The combo stack and the points per destroyed (x10) and dropped (x20) ball it gives.
    int Stack() const { return _stack; }
    int Score() const { return _stack * 10; }
    int DropScore() const { return _stack * 20; }

    // Stack + 1. From the fifth stacked hit on, one consecutive hit goes to the daily missions; from the
    // tenth on, also to the achievements. Called for every shot, booster or strike that destroys balls.
    void IncreaseStack();
    // Stack = 0: a shot that destroyed nothing.
    void ResetStack();
    // Pending += ballCount x the points per ball of type at the current stack; no count-up.
    void AddScore(int ballCount, ScoreType type);
    // Pending += the points of one ball of type, then a count-up over delay seconds starts at once.
    void AddScore(ScoreType type, float delay);
    // Points per ball: Drop stack x 20, Destroy stack x 10, Win the win score, anything else 0.
    int GetScore(ScoreType type) const;
    // Takes the level's maximum score (listener of OnLevelDataLoaded). A missing level or a maximum of 0
    // or less is logged; star fractions are then 0.
    void GetMaxScore(LevelData* levelData);
    // Starts the turn's count-up (listener of OnAllFieldActionsEnd).
    void AddTotalScore();
    // A new field: stack, total and count-up target = 0 without an event; the pending amount stays.
    void ResetAll(const std::vector<Ball*>& balls);
    // score over the maximum score as 32-bit floats, at most 1; 0 when the maximum is not positive.
    float StarFraction(int score) const;

    // Pending points not yet counted into the total (read by the victory screen).
    int TargetScore = 0;

protected:
    void OnEnable() override;

private:
    // Counts the pending points into the total over time seconds (scaled), first finishing a running
    // count-up at its target.
    void StartCountUp(float time);
    Routine CountTo(float time);
    // Ends the running count-up with the total on its target and its points out of the pending amount.
    void FinishRunningCountUp();

    int _totalScore = 0;
    std::int64_t _maxScore = 0;
    int _winScore = 200;
    int oldTargetScore = 0;
    int _stack = 0;

    // The running count-up: its routine, the pending points it carries and its value between whole
    // points (kept as a float so that steps below one point per frame still move it, and it ends).
    RoutineHandle _countUp;
    int _countingPending = 0;
    float _runningTotal = 0;
};

}  // namespace hexfall
