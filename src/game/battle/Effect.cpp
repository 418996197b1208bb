/*
 * Counts an effect down and stops at 0, its run-out state.
 */
#include "game/battle/Effect.h"

#include <algorithm>

namespace hexfall {

void Effect::PassATurn() {
    turnDuration = std::max(turnDuration - 1, 0);
}

}  // namespace hexfall
