#pragma once
// The fly-in's icon templates for a scene's ObjectPool: one expandable template per item ("Coin", "Gem",
// "Bomb", "ZicZac", "Rainbow", "Firework"), each a UI image of assets/sprites/ui/rewards/<item>.svg.
// Put the pool under the canvas the icons should fly over.

#include <vector>

#include "game/frame/ObjectPool.h"
#include "game/rewards/RewardItems.h"

namespace hexfall {

// Canvas units of one icon's square.
inline constexpr float kRewardIconSize = 96;

// The template of one item's icon: `count` copies made when the pool wakes, more on demand.
Preallocation RewardIconTemplate(RewardItem item, int count);
// All six, with as many copies as the largest fly-in of each takes (10 coins, 5 gems, 1 per booster).
std::vector<Preallocation> RewardIconTemplates();

}  // namespace hexfall
