#pragma once
// The menu's guided moments: the first-start tutorial that keeps the map on level 1 with a hand
// pointing at it, the level-10 introduction dialogue that ends at the backpack, and the skill
// descriptions panel opened from the home page.

#include <vector>

#include "engine/ui/Button.h"
#include "game/board/LevelList.h"
#include "scenes/MenuPages.h"

namespace hexfall::scenes {

struct MenuGuideParts {
    LevelList* map = nullptr;              // the home page's level map
    Button* backpackButton = nullptr;      // the tab bar's backpack slot
    std::vector<Ref<Button>> lockedByTutorial;  // buttons that stay off until level 1 is passed
    Transform* skillEntryBar = nullptr;    // the side bar that gets the skill descriptions button
    GameObject* rewardPopup = nullptr;     // shown when the introduction ends (may be none)
};

// Adds the tutorial, fills the map's dialogue holder and adds the skills panel with its entry.
void BuildMenuGuides(MenuGuideParts& parts, MenuContext& menu);

}  // namespace hexfall::scenes
