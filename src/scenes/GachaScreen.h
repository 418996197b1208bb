#pragma once
// The gacha screen (weapon and armour draws, the result popup, the short-of-gems panel) and the gem-to-coin
// exchange window it opens, built as one full-screen popup.

#include "game/Common.h"

namespace hexfall::scenes {

// Builds the gacha popup filling `parent` (a full-screen object: the root canvas), hidden; returns its
// root object, which the gacha entry shows. The rows come from assets/config/gacha.json.
GameObject& BuildGachaScreen(Transform& parent);

}  // namespace hexfall::scenes
