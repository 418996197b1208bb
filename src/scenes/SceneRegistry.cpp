/*
 * Runs the registration function of each scene group in turn, so one call makes all of them known.
 */
#include "scenes/SceneRegistry.h"

#include "game/Common.h"
#include "scenes/BoardScene.h"
#include "scenes/EditorScenes.h"
#include "scenes/FrameScenes.h"
#include "scenes/ShopScene.h"

namespace hexfall::scenes {
void RegisterAll() {
    RegisterFrameScenes();
    RegisterBoardScenes();
    RegisterEditorScenes();
    RegisterShopScene();
}
}  // namespace hexfall::scenes
