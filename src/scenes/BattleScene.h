#pragma once
// The fight of the boss scene: the battle HUD on its own canvas, the hero and the boss (riding with the
// camera, so the board's scroll keeps them in view), and the boss music. Values in assets/config/boss.json
// ("battle").

#include "game/Common.h"
#include "game/battle/BossStateManager.h"
#include "game/battle/Player.h"

namespace hexfall::scenes {

// Builds the fight into the boss scene being built; call after the board's camera exists.
void BuildBattle();

}  // namespace hexfall::scenes
