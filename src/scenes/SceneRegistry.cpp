#include "scenes/SceneRegistry.h"

#include "game/Common.h"
#include "scenes/FrameScenes.h"

namespace hexfall::scenes {
void RegisterAll() { RegisterFrameScenes(); }
}  // namespace hexfall::scenes
