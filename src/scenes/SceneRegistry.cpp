#include "scenes/SceneRegistry.h"

#include "game/Common.h"
#include "scenes/BoardScene.h"
#include "scenes/EditorScenes.h"
#include "scenes/FrameScenes.h"

namespace hexfall::scenes {
void RegisterAll() {
    RegisterFrameScenes();
    RegisterBoardScenes();
    RegisterEditorScenes();
}
}  // namespace hexfall::scenes
