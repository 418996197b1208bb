#pragma once
// BossBGM: the boss scene's music, chosen once when the scene starts: even odds between the two boss
// tracks (a whole number drawn from 0..100; 0..49 plays BossMusic2, 50..100 BossMusic1).

#include "game/Common.h"
#include "game/frame/GameTypes.h"

namespace hexfall {

class BossBGM final : public Component {
public:
    // The track for a draw in 0..100.
    static SoundKey TrackFor(int draw) { return draw <= 49 ? SoundKey::BossMusic2 : SoundKey::BossMusic1; }
    // Draws and plays through the sound manager.
    void PlayBGM();

protected:
    void Start() override { PlayBGM(); }
};

}  // namespace hexfall
