#pragma once
// Every static event channel of the game.

#include "game/frame/AchievementEvent.h"
#include "game/frame/BossEvent.h"
#include "game/frame/BossUIEvent.h"
#include "game/frame/DailyMissionEvent.h"
#include "game/frame/GameplayEvent.h"
#include "game/frame/HelperEvent.h"
#include "game/frame/PlayerEvent.h"
#include "game/frame/SkinEvent.h"
#include "game/frame/UIEvent.h"
