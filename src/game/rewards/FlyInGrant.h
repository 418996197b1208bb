#pragma once
// The calendar's and the wheel's way of paying out coins, gems and boosters: a fly-in of the scene's
// VFXRewardController whose waiting routine runs on the granting component, and a popup hide asked of
// the controller itself, so that hiding the granting page early never leaves the popup up.

#include "game/Common.h"
#include "game/rewards/RewardItems.h"

namespace hexfall {

// Flies `icons` icons of item that credit `amount` together and hides the popup `hideAfter` seconds
// later. Without a controller in the scene the amount is credited at once (logged). Main thread.
void GrantThroughFlyIn(Component& runner, RewardItem item, int icons, int amount, float hideAfter);

}  // namespace hexfall
