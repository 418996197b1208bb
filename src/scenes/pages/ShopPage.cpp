#include "scenes/MenuPages.h"

namespace hexfall::scenes {

// Filled in by its feature; an empty holder until then.
void BuildShopPage(Transform& page, MenuContext& menu) {
    (void)menu;
    (void)page;
}

}  // namespace hexfall::scenes
