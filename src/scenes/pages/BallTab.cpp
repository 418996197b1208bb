#include "scenes/MenuPages.h"

namespace hexfall::scenes {

// Filled in by its feature; an empty holder until then.
void BuildBallTab(Transform& tab, MenuContext& menu) {
    (void)menu;
    (void)tab;
}

}  // namespace hexfall::scenes
