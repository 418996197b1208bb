#pragma once
// GameplayEvent: board and level events.
// Static channel; listeners are cleared by engine::ResetStatics().

#include "game/frame/EventPayloads.h"

namespace hexfall {

class GameplayEvent final {
  public:
    GameplayEvent() = delete;

    // Payload: the ball just shot.
    static Event<Ball*>& OnActiveBallShooted() { return _onActiveBallShooted; }
    // Payload: the balls on the field.
    static Event<const std::vector<Ball*>&>& OnGameFieldGenerated() { return _onGameFieldGenerated; }
    // Payload: a destroyed ball that is not the shot ball.
    static Event<Ball*>& OnBallDestroyed() { return _onBallDestoyed; }
    // Payload: the flying shot ball that reached its cell.
    static Event<Ball*>& OnActiveBallCollided() { return _onActiveBallCollided; }
    // Payload: the shot ball placed in its cell.
    static Event<Ball*>& OnActiveBallSetOnField() { return _onActiveBallSetOnField; }
    // Payload: the shot ball, destroyed.
    static Event<Ball*>& OnActiveBallDestroyed() { return _onActiveBallDestroyed; }
    // Payload: the balls on the field.
    static Event<const std::vector<Ball*>&>& OnBallGroupDestroyed() { return _onBallGroupDestroyed; }
    // Payload: the cells whose balls start to fall.
    static Event<const std::vector<HexCell*>&>& OnBallsDropStarted() { return _onBallsDropStarted; }
    // No payload: the last falling ball reached the bottom.
    static Event<>& OnBallsDropFinished() { return _onBallsDropFinished; }
    // No payload: the shot of an ordinary level is over.
    static Event<>& OnAllFieldActionsEnd() { return _onAllFieldActionsEnd; }
    // Payload: the new next ball.
    static Event<Ball*>& OnNextBallChanged() { return _onNextBallChanged; }
    // Payload: shots left.
    static Event<int>& OnAvailableBallsCountChanged() { return _onAvailableBallsCountChanged; }
    // No payload: no shot left to load.
    static Event<>& OnAvailableBallsEnd() { return _onAvailableBallsEnd; }
    // No payload: the field's ball count was checked.
    static Event<>& OnCountBallsOnFieldChecked() { return _onCountBallsOnFieldChecked; }
    // Payload: number of balls on the field.
    static Event<int>& onTotalBallLeftChange() { return _onTotalBallLeftChange; }
    // Payload: the balls on the field.
    static Event<const std::vector<Ball*>&>& OnGameFieldChanged() { return _onGameFieldChanged; }
    // No payload: the level is lost.
    static Event<>& OnGameOver() { return _onGameOver; }
    // No payload: the level is won.
    static Event<>& OnGameWin() { return _onGameWin; }
    // Payload: the new total score.
    static Event<int>& OnTotalScoreChanged() { return _onTotalScoreChanged; }
    // Payload: the level being played.
    static Event<LevelData*>& OnLevelDataLoaded() { return _onLevelDataLoaded; }
    // No payload: the camera scroll finished its move.
    static Event<>& OnMoveGameObjectDone() { return _onMoveGameObjectDone; }
    // No payload: the field is empty.
    static Event<>& OnNoBallOnField() { return _onNoBallOnField; }
    // Payload: the new current ball.
    static Event<Ball*>& OnActiveBallChanged() { return _onActiveBallChanged; }
    // No payload: the field is in place after the camera move.
    static Event<>& OnGameFieldSetupDone() { return _onGameFieldSetupDone; }

  private:
    static Event<Ball*> _onActiveBallShooted;
    static Event<const std::vector<Ball*>&> _onGameFieldGenerated;
    static Event<Ball*> _onBallDestoyed;
    static Event<Ball*> _onActiveBallCollided;
    static Event<Ball*> _onActiveBallSetOnField;
    static Event<Ball*> _onActiveBallDestroyed;
    static Event<const std::vector<Ball*>&> _onBallGroupDestroyed;
    static Event<const std::vector<HexCell*>&> _onBallsDropStarted;
    static Event<> _onBallsDropFinished;
    static Event<> _onAllFieldActionsEnd;
    static Event<Ball*> _onNextBallChanged;
    static Event<int> _onAvailableBallsCountChanged;
    static Event<> _onAvailableBallsEnd;
    static Event<> _onCountBallsOnFieldChecked;
    static Event<int> _onTotalBallLeftChange;
    static Event<const std::vector<Ball*>&> _onGameFieldChanged;
    static Event<> _onGameOver;
    static Event<> _onGameWin;
    static Event<int> _onTotalScoreChanged;
    static Event<LevelData*> _onLevelDataLoaded;
    static Event<> _onMoveGameObjectDone;
    static Event<> _onNoBallOnField;
    static Event<Ball*> _onActiveBallChanged;
    static Event<> _onGameFieldSetupDone;
    static void ClearListeners();
    static const bool resetRegistered_;
};

}  // namespace hexfall
