#pragma once
// Stored preferences: int, float and text values by key, kept in "prefs.json" in the data folder.
// Writes are visible at once; Save() commits them to disk (also done at scene activation and at quit).

#include <string>

namespace engine {

class PlayerPrefs final {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the store to disk atomically when it changed since the last save.
    static void Save();
    // Forgets the in-memory copy; the next access reads the file again (new data folder, tests).
    static void Reload();
};

}  // namespace engine
