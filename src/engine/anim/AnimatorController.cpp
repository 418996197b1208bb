/*
 * Turns controller JSON into an AnimatorController and shares the result by path. Load looks in
 * the cache first, then reads the text and hands it to FromJson, which reads parameters, then
 * states, then transitions, since transitions are checked against both earlier lists. One bad
 * entry rejects the whole controller, so a returned one has at least one state and state indices
 * that exist. Failures are logged but not cached, so a later Load of the same path tries again.
 */
#include "engine/anim/AnimatorController.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"

namespace engine {
namespace {

using nlohmann::json;

// The map is built on first use, so callers do not depend on the order in which global objects are
// initialised.
std::map<std::string, std::shared_ptr<const AnimatorController>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
    return cache;
}

// The comma expression exists to run the registration while this file's globals are initialised;
// the bool's value is not read.
[[maybe_unused]] const bool g_reset = (RegisterStaticReset([] { AnimatorController::ClearCache(); }), true);

std::optional<AnimatorParameterType> TypeFromName(const std::string& n) {
    if (n == "Bool") return AnimatorParameterType::Bool;
    if (n == "Trigger") return AnimatorParameterType::Trigger;
    if (n == "Int") return AnimatorParameterType::Int;
    if (n == "Float") return AnimatorParameterType::Float;
    return std::nullopt;
}

std::optional<ConditionMode> ModeFromName(const std::string& n) {
    static const std::pair<const char*, ConditionMode> names[] = {
        {"If", ConditionMode::If},           {"IfNot", ConditionMode::IfNot},
        {"Greater", ConditionMode::Greater}, {"Less", ConditionMode::Less},
        {"Equals", ConditionMode::Equals},   {"NotEqual", ConditionMode::NotEqual}};
    for (auto& [name, mode] : names)
        if (n == name) return mode;
    return std::nullopt;
}

// Stores each kind of default as a float: true gives 1, false 0, and a number is kept. A string or
// null makes get<float> throw, which FromJson catches.
float DefaultOf(const json& j) {
    if (!j.contains("default")) return 0;
    const json& d = j["default"];
    return d.is_boolean() ? (d.get<bool>() ? 1.f : 0.f) : d.get<float>();
}

}  // namespace

// With duplicate names the first state wins, so a later one cannot be reached by name.
int AnimatorController::FindState(const std::string& name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(const std::string& name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

std::optional<AnimatorController> AnimatorController::FromJson(const std::string& text,
                                                               const std::string& source) {
    // The lambda returns nullopt itself, which converts to the function's optional, so a check can
    // log and leave in one statement.
    auto fail = [&](const std::string& why) {
        Debug::LogError("animator controller " + source + ": " + why);
        return std::nullopt;
    };
    try {
        json j = json::parse(text);
        AnimatorController c;
        for (const json& jp : j.value("parameters", json::array())) {
            auto type = TypeFromName(jp.value("type", "Bool"));
            if (!type) return fail("parameter '" + jp.value("name", "") + "' has an unknown type");
            c.parameters.push_back({jp.value("name", ""), *type, DefaultOf(jp)});
        }
        for (const json& js : j.value("states", json::array())) {
            AnimatorState s;
            s.name = js.value("name", "");
            if (std::string clip = js.value("clip", ""); !clip.empty()) s.clip = AnimationClip::Load(clip);
            s.speed = js.value("speed", 1.f);
            // An explicit "loop" wins over the clip's flag. The clip has to be loaded before this
            // line, and a state without one falls back to false.
            s.loop = js.value("loop", s.clip ? s.clip->loop : false);
            c.states.push_back(std::move(s));
        }
        if (c.states.empty()) return fail("it has no state");
        std::string def = j.value("defaultState", "");
        c.defaultState = def.empty() ? 0 : c.FindState(def);
        if (c.defaultState < 0) return fail("default state '" + def + "' does not exist");
        for (const json& jt : j.value("transitions", json::array())) {
            AnimatorTransition t;
            std::string from = jt.value("from", "Any"), to = jt.value("to", "");
            // -1 stands both for any state and for a failed lookup, so the check below also looks
            // at the name: "Any" gives -1 and passes, a misspelt "Idel" gives -1 and is rejected.
            // A missing "from" reads as "Any".
            t.from = from == "Any" ? -1 : c.FindState(from);
            t.to = c.FindState(to);
            if ((from != "Any" && t.from < 0) || t.to < 0)
                return fail("transition " + from + " -> " + to + " names a missing state");
            t.hasExitTime = jt.value("hasExitTime", false);
            t.exitTime = jt.value("exitTime", 1.f);
            t.canTransitionToSelf = jt.value("canTransitionToSelf", false);
            for (const json& jc : jt.value("conditions", json::array())) {
                auto mode = ModeFromName(jc.value("mode", "If"));
                std::string param = jc.value("param", "");
                if (!mode) return fail("condition on '" + param + "' has an unknown mode");
                if (c.FindParameter(param) < 0)
                    return fail("condition names a missing parameter '" + param + "'");
                t.conditions.push_back({param, *mode, jc.value("threshold", 0.f)});
            }
            c.transitions.push_back(std::move(t));
        }
        return c;
    } catch (const json::exception& ex) {
        // Catches malformed text and values of the wrong type alike, so "speed": "fast" ends here
        // rather than in the caller.
        return fail(std::string("not valid: ") + ex.what());
    }
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& path) {
    auto& cache = Cache();
    // The key is the path as the caller wrote it, so two spellings of one file get separate
    // entries.
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto text = Resources::LoadText(path);
    if (!text) {
        Debug::LogError("animator controller not found: " + path);
        return nullptr;
    }
    auto c = FromJson(*text, path);
    if (!c) return nullptr;
    auto shared = std::make_shared<const AnimatorController>(std::move(*c));
    cache[path] = shared;
    return shared;
}

void AnimatorController::ClearCache() {
    // Only the cache's references go. A controller still held elsewhere stays alive, and the next
    // Load of its path builds a new object.
    Cache().clear();
}

}  // namespace engine
