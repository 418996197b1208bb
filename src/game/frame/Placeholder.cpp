#include "game/Common.h"
