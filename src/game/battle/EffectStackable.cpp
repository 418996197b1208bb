/*
 * Renews the turns but keeps the larger stack count: 2 over 4 stays 4.
 */
#include "game/battle/EffectStackable.h"

#include <algorithm>

namespace hexfall {

void EffectStackable::ApplyNew(int turns, int stack) {
    turnDuration = turns;
    CurrentStack(std::max(CurrentStack(), stack));
}

}  // namespace hexfall
