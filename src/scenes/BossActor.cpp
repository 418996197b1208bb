#include "scenes/BattleActors.h"
#include "scenes/BattleHudScene.h"

namespace hexfall::scenes {

// The boss's fighter with its effect children; its picture, state machine and dragon come with its art.
Boss& BuildBossActor(Vector3 position) {
    GameObject& go = CreateGameObject("Boss");
    go.transform().setPosition(position);
    Boss& boss = go.AddComponent<Boss>();
    AddBossVFX(go);
    return boss;
}

}  // namespace hexfall::scenes
