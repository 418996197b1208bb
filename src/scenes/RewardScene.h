#pragma once
// The reward fly-in of a scene: a top-most canvas with the icon pool, the counters popup and the
// controller that credits coins, gems and boosters icon by icon.

namespace hexfall::scenes {
// Builds the fly-in's canvas, pool, popup and VFXRewardController in the scene being built.
void BuildRewardFlyIn();
}  // namespace hexfall::scenes
