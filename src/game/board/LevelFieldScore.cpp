// LevelField: calls into the score keeper (combo stack and pending points).

#include "game/board/LevelField.h"
#include "game/board/ScoreController.h"

namespace hexfall {

void LevelField::ScoreIncreaseStack() {
    if (ScoreController* score = ScoreController::Instance()) score->IncreaseStack();
}

void LevelField::ScoreResetStack() {
    if (ScoreController* score = ScoreController::Instance()) score->ResetStack();
}

void LevelField::ScoreAdd(int ballCount, ScoreType type) {
    if (ScoreController* score = ScoreController::Instance()) score->AddScore(ballCount, type);
}

}  // namespace hexfall
