/*
 * Builds the gacha rows from JSON: the text is loaded and parsed, the list is found, and ReadRow
 * turns entries into rows while the lookup swaps piece ids for definitions. Problems are logged
 * and worked around, so a bad row or id costs only itself and a bad file gives an empty table.
 */
#include "game/gear/GachaRate.h"

#include "engine/core/Resources.h"
#include "game/gear/EnumText.h"

namespace hexfall {
namespace {

constexpr const char* kRNames[] = {"Common", "Uncommon", "Rare", "Epic", "Legendary"};

GachaRate ReadRow(const ordered_json& j, const EquipmentLookup& lookup) {
    GachaRate row;
    row.rarity = j.at("rarity").get<std::string>();
    row.rate = j.at("rate").get<int>();
    ReadEnumText(j, "_rarity", kRNames, row._rarity);
    // An odd rate is only reported; the row keeps it and it counts in the total.
    if (row.rate < 1 || row.rate > 100)
        Debug::LogWarning("Gacha row " + row.rarity + ": rate " + std::to_string(row.rate) + " is outside 1..100");
    for (const auto& id : j.value("reward", ordered_json::array())) {
        const std::string text = id.is_string() ? id.get<std::string>() : id.dump();
        // The empty-lookup test matters because calling an empty std::function throws, which would
        // cost the whole row.
        if (auto so = lookup ? lookup(text) : nullptr) {
            row.reward.push_back(std::move(so));
        } else {
            Debug::LogWarning("Gacha row " + row.rarity + ": no equipment definition has the id " + text);
        }
    }
    return row;
}

}  // namespace

std::vector<GachaRate> ReadGachaTable(const ordered_json& table, const EquipmentLookup& lookup) {
    std::vector<GachaRate> rows;
    const auto it = table.is_object() ? table.find("gacha") : table.end();
    if (it == table.end() || !it->is_array()) {
        Debug::LogError("Gacha table: no \"gacha\" list of rows");
        return rows;
    }
    int total = 0;
    for (const auto& j : *it) {
        try {
            rows.push_back(ReadRow(j, lookup));
            // Reached only when ReadRow did not throw, so a skipped row adds nothing to the total.
            total += rows.back().rate;
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Gacha table: a row was skipped: ") + e.what());
        }
    }
    if (total != 100) Debug::LogWarning("Gacha table: the rates total " + std::to_string(total) + ", not 100");
    return rows;
}

std::vector<GachaRate> LoadGachaTable(const EquipmentLookup& lookup, const std::string& name) {
    const std::string path = "config/" + name + ".json";
    auto text = Resources::LoadText(path);
    if (!text) {
        Debug::LogError("Gacha table " + path + " is missing: the gacha has no rows");
        return {};
    }
    // With exceptions switched off, parse reports bad text through a discarded value.
    auto j = ordered_json::parse(*text, nullptr, false);
    if (j.is_discarded()) {
        Debug::LogError("Gacha table " + path + " is not JSON: the gacha has no rows");
        return {};
    }
    return ReadGachaTable(j, lookup);
}

}  // namespace hexfall
