#pragma once
// SaveSystem: one record per file in the persistent data folder. A file holds the record's compact JSON
// (fields in declaration order) scrambled by XOR of each UTF-16 unit with the key unit at its index
// modulo the key length. Files are written atomically and read as bytes (the scramble can make NULs).

#include <optional>
#include <string>

#include "engine/store/Storage.h"
#include "game/Common.h"
#include "game/frame/SaveRecord.h"

namespace hexfall {

class SaveSystem final {
  public:
    SaveSystem() = delete;

    // Fills record from the file; a missing or unreadable file (kept as "<name>.bak") gives a fresh
    // record, which is written at once. Main thread.
    template <class T>
    static void LoadData(const std::string& fileName, T& record) {
        if (std::optional<std::string> json = ReadRecordText(fileName)) {
            try {
                T loaded{};
                from_json(ordered_json::parse(*json), loaded);
                record = std::move(loaded);
                Debug::Log(ordered_json(record).dump());
                return;
            } catch (const std::exception& e) {
                LoadFailed(e.what());
            }
        }
        ResetData(record);
        SaveData(fileName, record);
    }

    // Writes record whole; true when the file now holds it (a failure is logged). Main thread.
    template <class T>
    static bool SaveData(const std::string& fileName, const T& record) {
        std::string json;
        try {
            json = ordered_json(record).dump();
        } catch (const std::exception& e) {
            UsePath(fileName);
            Debug::LogError("Error saving data: " + std::string(e.what()));
            return false;
        }
        return WriteRecordText(fileName, json);
    }

    // Replaces record with a new T built by its parameterless constructor.
    template <class T>
    static void ResetData(T& record) {
        record = T{};
    }

    // The scramble (its own inverse): UTF-8 in, UTF-8 out. An empty key returns input unchanged.
    static std::string XOROperator(const std::string& input, const std::string& key);

    // The scramble key: HEXFALL_SAVE_KEY, else "saveKey" of assets/config/save.json, else the built-in
    // one. Only ASCII keys are taken (they keep surrogates intact). Never logged.
    static const std::string& KEY();

    // Full path of the file last loaded or saved.
    static std::string dataPath;

  private:
    // Sets dataPath to the file's full path.
    static void UsePath(const std::string& fileName);
    // Sets dataPath and returns the unscrambled text, or nullopt (logged) when the file is missing or
    // cannot be read or is empty.
    static std::optional<std::string> ReadRecordText(const std::string& fileName);
    // Logs the failure and keeps the unreadable file as a backup.
    static void LoadFailed(const std::string& message);
    // Sets dataPath, logs, scrambles and writes atomically.
    static bool WriteRecordText(const std::string& fileName, const std::string& json);
};

}  // namespace hexfall
