#pragma once
// The fight of the boss scene: the battle HUD on its own canvas, the hero and the boss (riding with the
// camera, so the board's scroll keeps them in view), and the boss music. Values in assets/config/boss.json
// ("battle").

#include "game/Common.h"
#include "game/battle/BossStateManager.h"
#include "game/battle/Player.h"

namespace hexfall::scenes {

// A hero action for a hero picture that has no clips to drive its own: on OnPlayerActionStart the
// hero's tally becomes mana and effects, the hero hits once after hitDelay (the boss's hurt reaction
// with it) and the action ends endDelay later (seconds of game time).
class PlainHeroAction final : public Component {
public:
    Ref<Player> hero;
    Ref<BossStateManager> boss;
    float hitDelay = 0.4f;
    float endDelay = 0.6f;

    // Listener of OnPlayerActionStart.
    void Play();

protected:
    void Awake() override;

private:
    Routine Act();
};

// Builds the fight into the boss scene being built; call after the board's camera exists.
void BuildBattle();

}  // namespace hexfall::scenes
