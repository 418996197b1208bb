/*
 * Turns asset names into paths under one root folder, then reads or lists what is there. The root
 * is worked out again on every call, so a later SetRoot takes effect at once.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/store/Storage.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
std::string& RootOverride() {
    static std::string root;
    return root;
}
}  // namespace

const std::string& Resources::Root() {
    static std::string resolved;
    // A path given to SetRoot wins over a non-empty environment variable, and the compiled-in
    // folder comes last.
    if (!RootOverride().empty()) {
        resolved = RootOverride();
    } else if (const char* env = std::getenv("HEXFALL_ASSETS_DIR"); env && *env) {
        resolved = env;
    } else {
        resolved = HEXFALL_SOURCE_ASSETS;
    }
    return resolved;
}

void Resources::SetRoot(std::string path) { RootOverride() = std::move(path); }

std::string Resources::PathOf(const std::string& relative) { return (fs::path(Root()) / relative).string(); }

std::optional<std::string> Resources::LoadText(const std::string& resourcePath) {
    for (const char* ext : {"", ".txt", ".csv", ".json"}) {
        std::string p = PathOf(resourcePath + ext);
        if (Storage::Exists(p)) return Storage::ReadFile(p);
    }
    return std::nullopt;
}

std::vector<std::string> Resources::ListFiles(const std::string& folder, const std::string& extension) {
    std::vector<std::string> out;
    std::error_code ec;
    // With ec, a folder that cannot be opened gives an empty list instead of an exception.
    for (auto& entry : fs::directory_iterator(PathOf(folder), ec))
        if (entry.is_regular_file() && entry.path().extension() == extension) out.push_back(entry.path().string());
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
