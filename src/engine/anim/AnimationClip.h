#pragma once
// AnimationClip: a duration, keyframed tracks and named events, read from JSON (assets/anim/*.json).
//
//   { "name": "Attack", "length": 1.0, "loop": false,
//     "tracks": [ { "path": "", "property": "position", "keys": [ { "t": 0, "v": [0, 0, 0] }, ... ] },
//                 { "path": "Body/Arm", "property": "rotation", "keys": [ { "t": 0, "v": 0 } ] },
//                 { "property": "sprite", "keys": [ { "t": 0.5, "v": "sprites/hero_hit.svg" } ] } ],
//     "events": [ { "time": 0.4, "function": "OnAtkHit" } ] }
//
// property: "position" (local position; anchoredPosition x, y on a UI object), "rotation" (local degrees
// about z), "scale" (local scale, a number or [x, y, z]), "alpha" (a SpriteRenderer's, Graphic's or
// CanvasGroup's), "sprite" (a SpriteRenderer's or Image's sprite by asset path, held until the next key;
// a path that cannot be loaded shows no sprite and is tried, and logged, once).
// path is a child path from the animated object ("" is the object itself). Numeric tracks interpolate
// linearly between keys and hold the first and last values outside them. Times are clip seconds.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

enum class TrackProperty { Position, Rotation, Scale, Alpha, Sprite };

struct Keyframe {
    float time = 0;
    Vector3 value{};    // numeric tracks (rotation and alpha use x)
    std::string asset;  // sprite tracks
};

struct AnimationTrack {
    std::string path;
    TrackProperty property = TrackProperty::Position;
    std::vector<Keyframe> keys;  // sorted by time
};

struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

class AnimationClip final {
public:
    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // sorted by time

    // Parses a clip; nullopt (with a log line naming `source`) when the text is not a valid clip.
    static std::optional<AnimationClip> FromJson(const std::string& text, const std::string& source);
    // Loads assets/<path> (".json" may be left out), cached by path; nullptr (logged) when unreadable.
    static std::shared_ptr<const AnimationClip> Load(const std::string& path);
    // Drops the cache and the memory of sprite keys that failed to load (so they are tried again).
    // Also run by ResetStatics.
    static void ClearCache();

    // Writes every track's value at clip time t (seconds, clamped to the clip) onto root and its children.
    void Sample(GameObject& root, float t) const;
};

}  // namespace engine
