#pragma once
// Payload types of the event channels. Classes of later subsystems are only declared here and are
// completed by their owners.
//
// How payloads travel:
// - Objects (a ball, a cell, a booster button, a skill or level definition) go as plain pointers that
//   are valid for the raise only; a listener that keeps one across frames stores a Ref to it.
// - Lists go as const references to the raiser's vector (`const std::vector<Ball*>&` and the like):
//   valid only during the raise, copied by a listener that needs them later.
// - The per-colour shot tally is `const std::map<BallColor, int>&`; effect stacks are
//   `const std::map<EffectType, int>&`.
// - Damage is `const std::vector<float>&` (physical, then elemental, 32-bit floats) plus the
//   attacker's ElementType as a second argument.
// - Texts (equipment ids) go as `const std::string&`.

#include <map>
#include <string>
#include <vector>

#include "game/Common.h"
#include "game/frame/GameTypes.h"

namespace hexfall {

class Ball;
class HexCell;
class LevelData;
class HelperBtn;
class Effect;
class SkillSO;

}  // namespace hexfall
