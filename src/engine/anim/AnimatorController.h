#pragma once
// AnimatorController: the parameters, states and transitions an Animator runs (one layer), read from JSON
// (assets/anim/*.json):
//
//   { "parameters": [ { "name": "isIdle", "type": "Bool", "default": true },
//                     { "name": "slash", "type": "Trigger" }, { "name": "hp", "type": "Int" },
//                     { "name": "speed", "type": "Float", "default": 1.5 } ],
//     "defaultState": "Idle",
//     "states": [ { "name": "Idle", "clip": "anim/hero_idle", "speed": 1, "loop": true },
//                 { "name": "Attack", "clip": "anim/hero_attack" } ],
//     "transitions": [ { "from": "Idle", "to": "Attack", "conditions": [ { "param": "slash", "mode": "If" } ]
//     },
//                      { "from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 1 },
//                      { "from": "Any", "to": "Hurt", "conditions": [ { "param": "isHurt", "mode": "If" } ] }
//                      ] }
//
// A state's "loop" defaults to its clip's loop flag. Condition modes: If / IfNot (bool or trigger),
// Greater / Less (int or float against "threshold"), Equals / NotEqual (int). Transitions take no time.
// "from": "Any" transitions are checked first and never re-enter the state already playing unless
// "canTransitionToSelf" is true. The first state is the default when "defaultState" is not given.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Bool, Trigger, Int, Float };
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0;  // bools and triggers: 0 or 1
};

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be empty: the state only holds time
    float speed = 1;
    bool loop = false;
};

struct AnimatorTransition {
    int from = -1;  // state index; -1: any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalised time of the source state
    bool canTransitionToSelf = false;
};

class AnimatorController final {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int defaultState = 0;

    // Index of the named state, or -1.
    int FindState(const std::string& name) const;
    // Index of the named parameter, or -1.
    int FindParameter(const std::string& name) const;

    // Parses a controller; its clips are loaded by asset path. nullopt (logged with `source`) when invalid.
    static std::optional<AnimatorController> FromJson(const std::string& text, const std::string& source);
    // Loads assets/<path> (".json" may be left out), cached by path; nullptr (logged) when unreadable.
    static std::shared_ptr<const AnimatorController> Load(const std::string& path);
    // Drops the cache (clips keep their own); also run by ResetStatics.
    static void ClearCache();
};

}  // namespace engine
