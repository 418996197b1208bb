#pragma once
// Read-only game assets (the assets/ folder): text assets by resource path, files by relative path.

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Resources final {
public:
    // The assets folder: HEXFALL_ASSETS_DIR, else the folder set here, else the source tree's assets/.
    static const std::string& Root();
    static void SetRoot(std::string path);
    // Full path of an asset file.
    static std::string PathOf(const std::string& relative);
    // A text asset by path without extension ("CSVFILE/Language"): tries the path as given, then
    // .txt, .csv, .json; nullopt when none exists.
    static std::optional<std::string> LoadText(const std::string& resourcePath);
    // Every file directly in a folder of the assets with that extension (".json"), sorted by name.
    static std::vector<std::string> ListFiles(const std::string& folder, const std::string& extension);
};

}  // namespace engine
