#pragma once
// EffectApplier: turns one side's per-colour shot tally into mana and a heal for that side and into
// effect stacks for both fighters (raised as BossEvent events; the fighters listen).

#include <map>

#include "game/frame/GameTypes.h"

namespace hexfall {

class EffectApplier final {
public:
    EffectApplier() = delete;

    // characterType: the side whose turn on the board made the tally. Raises, per colour in tally
    // order, that side's mana event and the colour's heal or stack entry; then the hero's and the
    // boss's receive-effect events (both, even when empty). Main thread, synchronous.
    static void ApplyEffect(CharacterType characterType, const std::map<BallColor, int>& ballDestroyed);
};

}  // namespace hexfall
