// LevelField: calls into the score keeper (combo stack and pending points).

#include "game/board/LevelField.h"

namespace hexfall {

// The score keeper is not part of the board yet: these hold the call sites until it is.
void LevelField::ScoreIncreaseStack() {}
void LevelField::ScoreResetStack() {}
void LevelField::ScoreAdd(int /*ballCount*/, ScoreType /*type*/) {}

}  // namespace hexfall
