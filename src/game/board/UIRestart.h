#pragma once
// UIRestart: a marker component of the level's restart button; it has no behaviour of its own.

#include "game/Common.h"

namespace hexfall {

class UIRestart final : public Component {};

}  // namespace hexfall
