#include "scenes/BattleActors.h"
#include "scenes/BattleHudScene.h"

namespace hexfall::scenes {

// The hero's fighter with its effect children; its picture and state machine come with the hero's art.
Player& BuildHero(Vector3 position) {
    GameObject& hero = CreateGameObject("Player");
    hero.transform().setPosition(position);
    Player& player = hero.AddComponent<Player>();
    AddPlayerVFX(hero);
    return player;
}

}  // namespace hexfall::scenes
