#include "scenes/MenuPages.h"

namespace hexfall::scenes {

// Filled in by its feature; an empty holder until then.
void BuildAchievementPage(Transform& page, MenuContext& menu) {
    (void)menu;
    (void)page;
}

}  // namespace hexfall::scenes
