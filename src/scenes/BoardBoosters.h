#pragma once
// The boosters of the level scenes: stock keeper, booster manager, the catapult's booster ball
// templates and the four booster buttons with their counters (values in assets/config/boosters.json).

#include "engine/core/World.h"
#include "game/frame/GameTypes.h"
#include "scenes/BoardScene.h"

namespace hexfall {
class Shooter;
}

namespace hexfall::scenes {

// A booster ball template of that kind: the level's ball template carrying the booster kind, and for
// the firework its FireworkBall with a hit box.
engine::Prefab MakeHelperBallTemplate(const BoardConfig& config, BallType kind);
// Adds the boosters to a level scene being built; the catapult and the field are already in it.
void BuildBoosters(const BoardConfig& config, Shooter& shooter);

}  // namespace hexfall::scenes
