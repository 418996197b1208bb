#pragma once
// The persistent data folder and safe file writes.
// Folder: --data-dir / HEXFALL_DATA_DIR, else $XDG_DATA_HOME/hexfall, else ~/.local/share/hexfall.

#include <optional>
#include <string>

namespace engine {

class Storage final {
public:
    // The folder every save file lives in (created on first use).
    static const std::string& DataPath();
    // Overrides the folder (tests, --data-dir). Empty restores the default lookup.
    static void SetDataPath(std::string path);
    // Joins the data folder and a file name.
    static std::string PathOf(const std::string& fileName);

    // Writes bytes atomically: temporary file, flush, rename over the target. False (and a log line) on failure.
    static bool WriteFileAtomic(const std::string& path, const std::string& bytes);
    // Reads a whole file as bytes; nullopt when it does not exist or cannot be read.
    static std::optional<std::string> ReadFile(const std::string& path);
    static bool Exists(const std::string& path);
    // Keeps an unreadable file as "<path>.bak" (replacing an older backup) before a default replaces it.
    static void KeepAsBackup(const std::string& path);

    // Test hook: when set, WriteFileAtomic stops after writing the temporary file (a simulated crash).
    static bool simulateCrashBeforeRename;
};

}  // namespace engine
