#include "scenes/SceneRegistry.h"

#include "game/Common.h"
#include "scenes/BoardScene.h"

namespace hexfall::scenes {
void RegisterAll() {
    RegisterBoardScenes();
}
}  // namespace hexfall::scenes
