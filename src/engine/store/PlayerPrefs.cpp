/*
 * Keeps typed settings in one in-memory store backed by a JSON file. Getters, setters and Save
 * reach it through Load, which reads the file on first use. Setters change only the map and mark
 * it dirty; Save writes the whole map back if it is dirty. Reload empties the store, and also runs
 * as a static reset hook.
 */
#include "engine/store/PlayerPrefs.h"

#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/core/Debug.h"
#include "engine/core/Statics.h"
#include "engine/store/Storage.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

// Here loaded means a read was attempted, even if the file was missing or bad; dirty means the map
// has changes not yet on disk.
struct Store {
    bool loaded = false;
    bool dirty = false;
    std::map<std::string, Value> values;
};

Store& Load();

Store& Instance() {
    static Store store;
    // The static initialiser registers the hook once, on the first call.
    static bool registered = [] {
        RegisterStaticReset([] { PlayerPrefs::Reload(); });
        return true;
    }();
    (void)registered;
    return store;
}

const char* kFile = "prefs.json";

Store& Load() {
    Store& s = Instance();
    if (s.loaded) return s;
    // Set before reading, so a missing or bad file is not tried again on every access.
    s.loaded = true;
    s.values.clear();
    std::string path = Storage::PathOf(kFile);
    auto bytes = Storage::ReadFile(path);
    if (!bytes) return s;
    try {
        auto j = nlohmann::json::parse(*bytes);
        for (auto& [key, entry] : j.items()) {
            // Entries look like {"t": "i", "v": 5}. An unknown tag is skipped, but a missing field
            // or wrong value type throws and rejects the whole file.
            const std::string type = entry.at("t").get<std::string>();
            if (type == "i")
                s.values[key] = entry.at("v").get<int>();
            else if (type == "f")
                s.values[key] = entry.at("v").get<float>();
            else if (type == "s")
                s.values[key] = entry.at("v").get<std::string>();
        }
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Stored preferences unreadable, starting empty: ") + e.what());
        // Moved aside now because the next Save would overwrite it. The map is cleared since
        // entries ahead of the bad one may already be in it.
        Storage::KeepAsBackup(path);
        s.values.clear();
    }
    return s;
}

template <class T>
T Get(const std::string& key, T def) {
    auto& v = Load().values;
    auto it = v.find(key);
    if (it == v.end()) return def;
    // Types are not converted: after SetInt("a", 3), GetFloat("a", 0.5f) returns 0.5.
    if (auto* p = std::get_if<T>(&it->second)) return *p;
    return def;
}

void Set(const std::string& key, Value value) {
    auto& s = Load();
    s.values[key] = std::move(value);
    s.dirty = true;
}

}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int def) { return Get<int>(key, def); }
void PlayerPrefs::SetInt(const std::string& key, int value) { Set(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float def) { return Get<float>(key, def); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Set(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& def) { return Get<std::string>(key, def); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }
// True for a value of any type, so a getter of another type can still return its default.
bool PlayerPrefs::HasKey(const std::string& key) { return Load().values.count(key) != 0; }

void PlayerPrefs::DeleteKey(const std::string& key) {
    auto& s = Load();
    if (s.values.erase(key)) s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    auto& s = Load();
    s.values.clear();
    s.dirty = true;
}

void PlayerPrefs::Save() {
    auto& s = Load();
    if (!s.dirty) return;
    nlohmann::json j = nlohmann::json::object();
    for (auto& [key, value] : s.values) {
        if (auto* i = std::get_if<int>(&value))
            j[key] = {{"t", "i"}, {"v", *i}};
        else if (auto* f = std::get_if<float>(&value))
            j[key] = {{"t", "f"}, {"v", *f}};
        else
            j[key] = {{"t", "s"}, {"v", std::get<std::string>(value)}};
    }
    // A failed write leaves the store dirty, so the next Save tries again.
    if (Storage::WriteFileAtomic(Storage::PathOf(kFile), j.dump(1))) s.dirty = false;
}

void PlayerPrefs::Reload() {
    // Takes Instance rather than Load, which would read the file first. Unsaved changes are
    // dropped.
    Store& s = Instance();
    s.loaded = false;
    s.dirty = false;
    s.values.clear();
}

}  // namespace engine
