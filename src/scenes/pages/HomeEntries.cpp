#include "scenes/MenuPages.h"

namespace hexfall::scenes {

// Filled in by its feature; an empty holder until then.
void BuildHomeEntries(HomeBars& bars, MenuContext& menu) {
    (void)menu;
    (void)bars;
}

}  // namespace hexfall::scenes
