/*
 * Moves record text between memory and scrambled files, while the header's templates convert
 * records to and from JSON. Reading and writing both set dataPath first, then pass the text
 * through the same XOR with the same cached key. Failed reads give no text, which makes LoadData
 * write a fresh record. The path and key are shared static state, cleared by ResetStatics.
 */
#include "game/frame/SaveSystem.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "engine/core/Utf8.h"

namespace hexfall {
namespace {
// The authored key; a deployment may replace it through the setting (files then need the same key).
constexpr const char* kDefaultKey = "Hx";

// A key unit below 0x80 changes only the low seven bits of a text unit, so a surrogate stays in
// its range: 0xD83D ^ 0x48 gives 0xD875, still a high surrogate.
bool IsUsableKey(const std::string& key) {
    if (key.empty()) return false;
    for (unsigned char c : key)
        if (c >= 0x80) return false;
    return true;
}

std::string ResolveKey() {
    // An empty variable counts as unset and falls through to the config file. A set but unusable
    // one goes straight to the built-in key, without looking at the config file.
    if (const char* env = std::getenv("HEXFALL_SAVE_KEY"); env && *env) {
        if (IsUsableKey(env)) return env;
        Debug::LogWarning("HEXFALL_SAVE_KEY is not an ASCII text; the built-in save key is used");
        return kDefaultKey;
    }
    if (std::optional<std::string> text = Resources::LoadText("config/save")) {
        try {
            // Malformed JSON throws here and ends at the built-in key, so a broken config file
            // does not stop loading or saving.
            auto config = ordered_json::parse(*text);
            if (auto it = config.find("saveKey"); it != config.end()) {
                if (it->is_string() && IsUsableKey(it->get<std::string>())) return it->get<std::string>();
                Debug::LogWarning(
                    "config/save.json: saveKey is not an ASCII text; the built-in save key is used");
            }
        } catch (const std::exception& e) {
            Debug::LogWarning(std::string("config/save.json cannot be read: ") + e.what());
        }
    }
    return kDefaultKey;
}

struct KeyState {
    std::string key;
    bool resolved = false;
};

KeyState& Key();

// The cached key and dataPath are cleared by ResetStatics (tests change the setting and the folder).
void EnsureResetRegistered() {
    static const bool registered = (RegisterStaticReset([] {
                                        Key() = KeyState{};
                                        SaveSystem::dataPath.clear();
                                    }),
                                    true);
    (void)registered;
}

KeyState& Key() {
    static KeyState state;
    return state;
}
}  // namespace

std::string SaveSystem::dataPath;

void SaveSystem::UsePath(const std::string& fileName) {
    EnsureResetRegistered();
    dataPath = Storage::PathOf(fileName);
}

const std::string& SaveSystem::KEY() {
    EnsureResetRegistered();
    KeyState& state = Key();
    // The key is resolved once and kept until the reset, so a setting changed in between does not
    // split files across two keys.
    if (!state.resolved) {
        state.key = ResolveKey();
        state.resolved = true;
    }
    return state.key;
}

std::string SaveSystem::XOROperator(const std::string& input, const std::string& key) {
    if (key.empty()) return input;
    // ASCII text and key: each byte is one text unit, so the bytes are scrambled directly.
    auto isAscii = [](const std::string& t) {
        return std::all_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    };
    // Two ASCII bytes XOR to a value below 0x80, so the output is ASCII and descrambling takes
    // this branch again. With key "ab", "AAA" becomes bytes 0x20, 0x23, 0x20, as the key index
    // wraps to 0 at the third byte.
    if (isAscii(input) && isAscii(key)) {
        std::string out = input;
        for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char>(out[i] ^ key[i % key.size()]);
        return out;
    }
    // Here the key advances per UTF-16 unit, not per byte: "é" is two bytes in UTF-8 but uses one
    // key unit.
    std::u16string units = Utf8ToUtf16(input);
    const std::u16string keyUnits = Utf8ToUtf16(key);
    for (size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(units[i] ^ keyUnits[i % keyUnits.size()]);
    return Utf16ToUtf8(units);
}

std::optional<std::string> SaveSystem::ReadRecordText(const std::string& fileName) {
    UsePath(fileName);
    // A missing file is normal on a first run, so it is only logged and no backup is attempted.
    if (!Storage::Exists(dataPath)) {
        Debug::Log(fileName + " does not exist!");
        return std::nullopt;
    }
    std::optional<std::string> bytes = Storage::ReadFile(dataPath);
    if (!bytes) {
        LoadFailed("the file cannot be read");
        return std::nullopt;
    }
    std::string json = XOROperator(*bytes, KEY());
    Debug::Log("LoadData " + fileName + ": \n" + json);
    if (json.empty()) {
        LoadFailed("the file is empty");
        return std::nullopt;
    }
    return json;
}

// Relies on dataPath still naming the file that failed. LoadData calls this before it saves the
// fresh record, so the old content is put aside before the file is overwritten.
void SaveSystem::LoadFailed(const std::string& message) {
    Debug::LogError("Error loading data: " + message);
    Storage::KeepAsBackup(dataPath);
}

bool SaveSystem::WriteRecordText(const std::string& fileName, const std::string& json) {
    UsePath(fileName);
    Debug::Log("Save Data " + fileName + ": \n" + json);
    if (!Storage::WriteFileAtomic(dataPath, XOROperator(json, KEY()))) {
        Debug::LogError("Error saving data: " + fileName + " was not written to " + dataPath);
        return false;
    }
    Debug::Log("Data saved to: " + dataPath);
    return true;
}

}  // namespace hexfall
