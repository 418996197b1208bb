#pragma once
// Every game header includes this: the game lives in namespace hexfall and speaks the engine's names.

#include "engine/core/App.h"
#include "engine/core/Debug.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/event/Event.h"
#include "engine/routine/Routine.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Time.h"

namespace hexfall {
using namespace engine;  // NOLINT: the game is written against the engine's vocabulary
}  // namespace hexfall
