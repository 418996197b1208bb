#include "scenes/SceneRegistry.h"

#include "game/Common.h"

namespace hexfall::scenes {
void RegisterAll() {}
}  // namespace hexfall::scenes
