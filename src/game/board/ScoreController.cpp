/*
 * Turns destroyed and dropped balls into points and lets the shown total climb to them. The stack
 * has to be raised before points are added, since at 0 a ball is worth nothing. Points gather in
 * TargetScore until the end of the field actions, or a single bonus ball, starts CountTo, which
 * moves them into _totalScore frame by frame. One count-up runs at a time, and _countingPending
 * marks the part of TargetScore it carries, so points added meanwhile wait for the next one.
 */
#include "game/board/ScoreController.h"

#include <limits>
#include <string>

#include "game/board/LevelData.h"
#include "game/frame/AchievementEvent.h"
#include "game/frame/DailyMissionEvent.h"
#include "game/frame/GameplayEvent.h"

namespace hexfall {

namespace {
// Combo reports: missions count consecutive hits from this stack on, achievements above the second.
constexpr int kMissionComboStack = 5;
constexpr int kAchievementComboStack = 9;
}  // namespace

void ScoreController::setTotalScore(int value) {
    _totalScore = value;
    GameplayEvent::OnTotalScoreChanged().Invoke(_totalScore);
}

// Ten hits in a row send six mission reports, at stacks 5 to 10, and one achievement report, at
// 10.
void ScoreController::IncreaseStack() {
    ++_stack;
    if (_stack >= kMissionComboStack) {
        DailyMissionEvent::OnUpdateMissionData().Invoke(DailyMissionType::ConsecutiveHit, 1);
        if (_stack > kAchievementComboStack) {
            AchievementEvent::OnUpdateAchievement().Invoke(AchievementType::ConsecutiveHit, 1);
        }
    }
}

void ScoreController::ResetStack() {
    _stack = 0;
}

void ScoreController::AddScore(int ballCount, ScoreType type) {
    // With a stack of 3, four destroyed balls add 4 x 30 = 120 and two dropped ones 2 x 60 = 120.
    TargetScore += ballCount * GetScore(type);
}

void ScoreController::AddScore(ScoreType type, float delay) {
    TargetScore += GetScore(type);
    StartCountUp(delay);
}

int ScoreController::GetScore(ScoreType type) const {
    switch (type) {
        case ScoreType::Drop:
            return DropScore();
        case ScoreType::Destroy:
            return Score();
        case ScoreType::Win:
            return _winScore;
    }
    return 0;
}

void ScoreController::GetMaxScore(LevelData* levelData) {
    if (!levelData) {
        Debug::LogWarning("ScoreController: no level data, max score 0");
        _maxScore = 0;
        return;
    }
    _maxScore = levelData->LevelMaxScore();
    if (_maxScore <= 0) {
        Debug::LogWarning("ScoreController: level " + levelData->LevelId() + " has max score " +
                          std::to_string(_maxScore) + ", stars stay at 0");
    }
}

void ScoreController::AddTotalScore() {
    StartCountUp(kTurnCountUpTime);
}

void ScoreController::ResetAll(const std::vector<Ball*>& /*balls*/) {
    _stack = 0;
    _totalScore = 0;
    oldTargetScore = 0;
}

float ScoreController::StarFraction(int score) const {
    if (_maxScore <= 0) return 0.f;
    const float fraction = static_cast<float>(score) / static_cast<float>(_maxScore);
    return fraction > 1.f ? 1.f : fraction;
}

void ScoreController::OnEnable() {
    // Never removed: a disabled manager destroys its object, and the channels skip a dead owner.
    GameplayEvent::OnGameFieldGenerated().AddListener(this, &ScoreController::ResetAll);
    GameplayEvent::OnAllFieldActionsEnd().AddListener(this, &ScoreController::AddTotalScore);
    GameplayEvent::OnLevelDataLoaded().AddListener(this, &ScoreController::GetMaxScore);
}

void ScoreController::StartCountUp(float time) {
    FinishRunningCountUp();
    _countUp = StartCoroutine(CountTo(time));
}

// Example: a count from 100 to 160 stands at 130 when a 200-point bonus makes TargetScore 260. The
// total jumps to 160, the 60 carried points leave TargetScore, and the next count-up runs from 160
// to 360.
void ScoreController::FinishRunningCountUp() {
    if (!_countUp) return;
    StopCoroutine(_countUp);
    _countUp = {};
    if (_totalScore < oldTargetScore) setTotalScore(oldTargetScore);
    TargetScore -= _countingPending;
    _countingPending = 0;
}

Routine ScoreController::CountTo(float time) {
    if (_totalScore < oldTargetScore) setTotalScore(oldTargetScore);
    const int target = _totalScore + TargetScore;
    _countingPending = TargetScore;
    // Points per second, as a size; a zero or negative time lands on the target at the first step.
    const int distance = TargetScore < 0 ? -TargetScore : TargetScore;
    // 60 points in 0.1 seconds give a rate of 600, so a frame of 1/60 second moves the total by
    // about 10.
    const float rate = distance == 0 ? 0.f
                       : time > 0.f  ? static_cast<float>(distance) / time
                                     : std::numeric_limits<float>::infinity();
    const bool upward = target >= _totalScore;
    // Set before the first wait so that FinishRunningCountUp knows where to land at whatever step
    // it stops the routine.
    oldTargetScore = target;
    _runningTotal = static_cast<float>(_totalScore);

    while (true) {
        if (_totalScore == target) {
            // Raised once more at the end, so listeners get the total even when no points were
            // pending.
            setTotalScore(_totalScore);
            TargetScore -= _countingPending;
            _countingPending = 0;
            _countUp = {};
            co_return;
        }
        // The total was set from outside since the last step: go on from there.
        if (static_cast<int>(_runningTotal) != _totalScore) _runningTotal = static_cast<float>(_totalScore);
        const float step = Time::deltaTime > 0.f ? rate * Time::deltaTime : 0.f;
        if (step > 0.f) {
            const float next = upward ? _runningTotal + step : _runningTotal - step;
            const float end = static_cast<float>(target);
            const bool reached = upward ? next >= end : next <= end;
            // At large totals a float cannot hold a small step and next equals _runningTotal;
            // landing on the target then keeps the loop from running forever.
            if (reached || next == _runningTotal) {
                _runningTotal = end;
                setTotalScore(target);
            } else {
                _runningTotal = next;
                setTotalScore(static_cast<int>(next));
            }
        } else {
            setTotalScore(_totalScore);  // time stands still (time scale 0): hold
        }
        co_await NextFrame{};
    }
}

}  // namespace hexfall
