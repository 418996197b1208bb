#pragma once
// The battle HUD of the boss scene: both sides' bar groups, the eighteen effect icons with their
// scene-local manager, and the new-turn banner, on a given canvas. Also the particle children that
// the two actors' effect controllers play.

#include "game/battle/BattleVFX.h"
#include "game/battle/EffectUIManager.h"
#include "game/battle/HudControllers.h"
#include "game/battle/NewTurnVFX.h"

namespace hexfall::scenes {

struct BattleHud {
    PlayerHUDController* player = nullptr;
    BossHUDController* boss = nullptr;
    EffectUIManager* effects = nullptr;
    NewTurnVFX* banner = nullptr;
};

// Builds the HUD on `canvas` (a root screen canvas, 1080x1920 reference). Call while building the boss
// scene, before the fighters start: their set-up events then reach the bars.
BattleHud BuildBattleHud(Transform& canvas);

// Adds the boss's claw, heal and rage particle children and its effect controller to `boss`.
BossVFXController& AddBossVFX(GameObject& boss);
// Adds the hero's slash and heal particle children, its effect controller and its heal effect to `hero`.
PlayerVFXController& AddPlayerVFX(GameObject& hero);

}  // namespace hexfall::scenes
