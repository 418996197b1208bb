/*
 * Draws one of two boss tracks at random and plays it if a sound manager exists.
 */
#include "game/battle/BossBGM.h"

#include "game/frame/SoundManager.h"

namespace hexfall {

void BossBGM::PlayBGM() {
    const SoundKey track = TrackFor(Random::Range(0, 101));
    if (SoundManager* s = SoundManager::Instance()) s->PlayBGM(track);
}

}  // namespace hexfall
