/*
 * Reads the .json files of a folder and hands their definitions to a callback one at a time. The
 * accepted shapes are first reduced to one list. Errors are caught at two levels: a parse failure
 * costs the whole file, a throwing callback just its own entry.
 */
#include "game/rewards/DefinitionFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Resources.h"
#include "game/Common.h"

namespace hexfall {

void ForEachDefinition(const std::string& folder, const std::string& listKey,
                       const std::function<void(const nlohmann::json&, const std::string&)>& onEntry) {
    using json = nlohmann::json;
    for (const std::string& file : Resources::ListFiles(folder, ".json")) {
        const std::string rel = folder + "/" + std::filesystem::path(file).filename().string();
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        json doc;
        try {
            doc = json::parse(text.str());
        } catch (const std::exception& e) {
            Debug::LogError(rel + " is unreadable: " + e.what());
            continue;
        }
        if (doc.is_object() && doc.contains(listKey)) doc = doc[listKey];
        // An object without listKey counts as a single definition and becomes a list of one.
        const json list = doc.is_array() ? doc : json::array({doc});
        for (const json& entry : list) {
            try {
                onEntry(entry, rel);
            } catch (const std::exception& e) {
                Debug::LogError(rel + ": a definition is unreadable and skipped: " + e.what());
            }
        }
    }
}

}  // namespace hexfall
