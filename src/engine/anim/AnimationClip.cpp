/*
 * Builds animation clips from JSON, keeps loaded ones in a cache, and writes a clip's values at a
 * given time onto an object and its children. Load looks in the cache, then reads the text and
 * passes it to FromJson, which sorts keys and events by time and drops tracks without keys; the
 * sampling code relies on both. Sample clamps the time, finds the target of each track with
 * FindPath and lets Apply work out and write the value. The clip cache and the set of failed
 * sprite paths are shared by the whole program, and ClearCache empties both.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

using nlohmann::json;

// A static inside the function is built on first use, so it is ready even for code that runs
// during static initialisation.
std::map<std::string, std::shared_ptr<const AnimationClip>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AnimationClip>> cache;
    return cache;
}

// Sprite paths that could not be loaded: a clip holding such a key would otherwise probe the disk
// (and log) every frame it is sampled.
std::set<std::string>& FailedSprites() {
    static std::set<std::string> failed;
    return failed;
}

// Registers the reset while static objects are initialised. The comma expression exists only to
// give the call a value to initialise a variable with; nothing reads it.
[[maybe_unused]] const bool g_reset = (RegisterStaticReset([] { AnimationClip::ClearCache(); }), true);

// Gives null for an empty path, which is not recorded as a failure, and for a path that failed
// before.
std::shared_ptr<const Sprite> LoadKeySprite(const std::string& path) {
    if (path.empty() || FailedSprites().count(path)) return nullptr;
    auto sprite = Sprite::Load(path);
    if (!sprite) FailedSprites().insert(path);
    return sprite;
}

std::optional<TrackProperty> PropertyFromName(const std::string& n) {
    if (n == "position") return TrackProperty::Position;
    if (n == "rotation") return TrackProperty::Rotation;
    if (n == "scale") return TrackProperty::Scale;
    if (n == "alpha") return TrackProperty::Alpha;
    if (n == "sprite") return TrackProperty::Sprite;
    return std::nullopt;
}

// A single number fills all three axes for scale (2 gives 2, 2, 2) but only x for other properties
// (90 gives 90, 0, 0). Any value that is neither a number nor an array gives zeros. A non-number
// inside an array throws, and FromJson turns that into a rejected clip.
Vector3 ReadVector(const json& v, TrackProperty p) {
    if (v.is_number()) {
        float f = v.get<float>();
        return p == TrackProperty::Scale ? Vector3{f, f, f} : Vector3{f, 0, 0};
    }
    Vector3 out{};
    if (v.is_array()) {
        if (v.size() > 0) out.x = v[0].get<float>();
        if (v.size() > 1) out.y = v[1].get<float>();
        // A missing z must be 1 for scale, or the object would be flattened: [2, 3] reads as (2,
        // 3, 1) for scale and (2, 3, 0) for position.
        out.z = v.size() > 2 ? v[2].get<float>() : (p == TrackProperty::Scale ? 1.f : 0.f);
    }
    return out;
}

// Walks down one child name at a time. Empty parts are skipped, so "" gives root itself and
// "Body//Arm" equals "Body/Arm". The walk ends with null at the first name that is not found.
Transform* FindPath(GameObject& root, const std::string& path) {
    Transform* t = &root.transform();
    std::stringstream ss(path);
    std::string part;
    while (t && std::getline(ss, part, '/'))
        if (!part.empty()) t = t->Find(part);
    return t;
}

// Needs at least one key, sorted by time. With value 0 at 0 s and 10 at 1 s, t = 0.25 gives 2.5.
Vector3 Interpolate(const std::vector<Keyframe>& keys, float t) {
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // Finds the first key strictly after t. The two returns above ensure that such a key exists
    // and has one before it. When two inner keys share a time, the later one becomes lo at that
    // moment, so the value jumps there instead of blending.
    auto hi =
        std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
    auto lo = hi - 1;
    float span = hi->time - lo->time;
    float u = span > 0 ? (t - lo->time) / span : 1.f;
    return lo->value + (hi->value - lo->value) * u;
}

// Gives the last key at or before t, or the first key when t comes before them all. With keys at 0
// and 0.5, t = 0.49 still gives the first and t = 0.5 gives the second.
const Keyframe& Held(const std::vector<Keyframe>& keys, float t) {
    auto hi =
        std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
    return hi == keys.begin() ? keys.front() : *(hi - 1);
}

// Writes to each of the three component kinds the object has, and leaves the rest of the colour
// alone. An object with none of them is left unchanged.
void SetAlpha(GameObject& go, float a) {
    if (auto* sr = go.GetComponent<SpriteRenderer>()) sr->color.a = a;
    if (auto* g = go.GetComponent<Graphic>()) {
        Color c = g->color();
        c.a = a;
        g->setColor(c);
    }
    if (auto* cg = go.GetComponent<CanvasGroup>()) cg->alpha = a;
}

void Apply(const AnimationTrack& track, GameObject& go, float t) {
    Transform& tr = go.transform();
    switch (track.property) {
        case TrackProperty::Position: {
            Vector3 v = Interpolate(track.keys, t);
            // A UI object is placed by its anchored position, so the z of the key is dropped
            // there.
            if (auto* rt = go.GetComponent<RectTransform>())
                rt->anchoredPosition = {v.x, v.y};
            else
                tr.setLocalPosition(v);
            break;
        }
        case TrackProperty::Rotation:
            tr.setLocalEulerZ(Interpolate(track.keys, t).x);
            break;
        case TrackProperty::Scale:
            tr.setLocalScale(Interpolate(track.keys, t));
            break;
        case TrackProperty::Alpha:
            SetAlpha(go, Interpolate(track.keys, t).x);
            break;
        case TrackProperty::Sprite: {
            const std::string& path = Held(track.keys, t).asset;
            std::shared_ptr<const Sprite> sprite = LoadKeySprite(path);
            // The sprite is set only when it differs, since this runs on every sample and the held
            // key rarely changes. A path that could not be loaded arrives as null and clears the
            // sprite.
            if (auto* sr = go.GetComponent<SpriteRenderer>(); sr && sr->sprite() != sprite)
                sr->setSprite(sprite);
            if (auto* img = go.GetComponent<Image>(); img && img->sprite() != sprite) img->setSprite(sprite);
            break;
        }
    }
}

}  // namespace

// Missing fields take defaults, but a field of the wrong type throws and rejects the whole clip.
// An unknown property costs only its own track.
std::optional<AnimationClip> AnimationClip::FromJson(const std::string& text, const std::string& source) {
    try {
        json j = json::parse(text);
        AnimationClip clip;
        clip.name = j.value("name", source);
        clip.length = j.value("length", 1.f);
        clip.loop = j.value("loop", false);
        // Animator divides by the length and takes remainders with it, so zero or less can't be
        // let through.
        if (clip.length <= 0) {
            Debug::LogError("animation clip " + source + ": length must be above 0");
            return std::nullopt;
        }
        for (const json& jt : j.value("tracks", json::array())) {
            AnimationTrack track;
            track.path = jt.value("path", "");
            auto prop = PropertyFromName(jt.value("property", ""));
            if (!prop) {
                Debug::LogWarning("animation clip " + source + ": unknown track property '" +
                                  jt.value("property", "") + "' skipped");
                continue;
            }
            track.property = *prop;
            for (const json& jk : jt.value("keys", json::array())) {
                Keyframe k;
                k.time = jk.value("t", 0.f);
                if (track.property == TrackProperty::Sprite)
                    k.asset = jk.value("v", "");
                else
                    k.value = ReadVector(jk.value("v", json(0)), track.property);
                track.keys.push_back(std::move(k));
            }
            // Interpolate and Held read the first key without asking whether there is one, so a
            // track with no keys must not reach the clip.
            if (track.keys.empty()) continue;
            // The stable sort keeps keys of equal time in file order, which decides the value
            // before and after a jump.
            std::stable_sort(track.keys.begin(), track.keys.end(),
                             [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
            clip.tracks.push_back(std::move(track));
        }
        for (const json& je : j.value("events", json::array())) {
            AnimationEvent e;
            e.time = je.value("time", 0.f);
            e.functionName = je.value("function", "");
            e.stringParameter = je.value("string", "");
            e.floatParameter = je.value("float", 0.f);
            e.intParameter = je.value("int", 0);
            if (e.functionName.empty()) continue;
            clip.events.push_back(std::move(e));
        }
        // Events of equal time keep their file order, and Animator fires them in that order.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        return clip;
    } catch (const json::exception& ex) {
        Debug::LogError("animation clip " + source + " is not valid: " + ex.what());
        return std::nullopt;
    }
}

// Only successes are cached: a clip that is missing or invalid is read and logged again on the
// next call. The key is the path exactly as passed, so two spellings of one file give two entries.
std::shared_ptr<const AnimationClip> AnimationClip::Load(const std::string& path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto text = Resources::LoadText(path);
    if (!text) {
        Debug::LogError("animation clip not found: " + path);
        return nullptr;
    }
    auto clip = FromJson(*text, path);
    if (!clip) return nullptr;
    auto shared = std::make_shared<const AnimationClip>(std::move(*clip));
    cache[path] = shared;
    return shared;
}

// Clips still held by a shared_ptr elsewhere stay alive; the next Load of the same path makes a
// new object.
void AnimationClip::ClearCache() {
    Cache().clear();
    FailedSprites().clear();
}

// A track whose path leads to no child is skipped without a log line, so one clip can serve
// objects that lack some parts.
void AnimationClip::Sample(GameObject& root, float t) const {
    t = std::clamp(t, 0.f, length);
    for (const AnimationTrack& track : tracks)
        if (Transform* target = FindPath(root, track.path)) Apply(track, target->gameObject(), t);
}

}  // namespace engine
