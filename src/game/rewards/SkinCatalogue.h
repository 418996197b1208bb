#pragma once
// Reads the authored skin definitions: assets/data/Skin/*.json (arrays of skins and ball entries),
// assets/data/Theme/*.json (one theme each, naming its skins by id) and the skin manager's ordered list
// (the file of the Skin folder whose object carries "skinDatas").

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/rewards/SkinSO.h"

namespace hexfall {

struct SkinCatalogue {
    // Every definition by id (themes included).
    std::map<std::string, std::shared_ptr<const SkinSO>> byId;
    // The skin manager's definitions, in authored order.
    std::vector<std::shared_ptr<const SkinSO>> skinDatas;

    // Loads the folders under the assets root. Broken files and unknown ids are logged and skipped.
    static SkinCatalogue Load(const std::string& skinFolder = "data/Skin",
                              const std::string& themeFolder = "data/Theme");
};

}  // namespace hexfall
