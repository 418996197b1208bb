#pragma once
// The level scenes' own UI: the pause and tip buttons and panels, the game-over panel with its continue,
// the victory panel with its count-up, stars and exits, and the fade image of the scene transitions.

namespace hexfall::scenes {

// Builds the level UI into the scene being built (boss: the level scene "Boss"). Also makes sure that
// time runs at normal speed in every scene activated from then on, whatever panel was open when the
// level was left.
void BuildLevelUi(bool boss);

}  // namespace hexfall::scenes
