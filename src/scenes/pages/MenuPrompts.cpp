#include "scenes/MenuPages.h"

namespace hexfall::scenes {

// Filled in by the prompts feature; nothing until then.
void BuildMenuPrompts(MenuContext& menu) { (void)menu; }

}  // namespace hexfall::scenes
