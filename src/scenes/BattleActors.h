#pragma once
// The two fighters of the boss scene, each a world object with its fighter component, its state
// machine, its animated picture and its effect children.

#include "game/Common.h"
#include "game/battle/Boss.h"
#include "game/battle/Player.h"

namespace hexfall::scenes {

// The hero standing at `position` (world units), facing the boss.
Player& BuildHero(Vector3 position);

// The boss of the current boss level (and its dragon) at `position` (world units).
Boss& BuildBossActor(Vector3 position);

}  // namespace hexfall::scenes
