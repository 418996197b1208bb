#pragma once
// The level map page: the scroll view with the damped path of level buttons and rocks, the gacha
// entry and the level-10 dialogue hook. Hosted by the menu scene as its home page.

#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "game/board/LevelData.h"
#include "game/board/LevelList.h"

namespace hexfall::scenes {

// Every level definition of assets/data/LevelData in play order: 1.json, 2.json, ... up to the first
// number without a file.
std::vector<std::shared_ptr<LevelData>> LoadLevelCatalogue();

// Builds the page filling `parent` (less `topMargin` canvas units at the top) with the given levels;
// `fade` is the image each level button fades in when its scene loads. The page builds its buttons
// when it is enabled: at once outside a scene build, when the build closes inside one.
LevelList& BuildLevelMap(Transform& parent, Image* fade, std::vector<std::shared_ptr<LevelData>> levels,
                         float topMargin = 0);

}  // namespace hexfall::scenes
