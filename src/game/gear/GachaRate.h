#pragma once
// GachaRate: one row of the gacha table (a label, a weight in percent and the pieces it holds), and the
// reader of the authored table in assets/config/gacha.json:
//   {"gacha":[{"rarity":"1","rate":40,"_rarity":"Common","reward":["SWoS1","MWoG1"]}, ...]}
// Piece ids are looked up among the loaded equipment definitions.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/Common.h"
#include "game/frame/SaveRecord.h"
#include "game/gear/EquipmentDataSO.h"

namespace hexfall {

// Authored beside each row; no rule reads it.
enum class R : int { Common = 0, Uncommon, Rare, Epic, Legendary };

struct GachaRate {
    std::string rarity;  // the row's label ("4" is the tenth-draw row)
    int rate = 0;        // weight in percent, 1..100
    std::vector<std::shared_ptr<EquipmentDataSO>> reward;
    R _rarity = R::Common;

    const std::string& Rarity() const { return rarity; }
    int Rate() const { return rate; }
    const std::vector<std::shared_ptr<EquipmentDataSO>>& Reward() const { return reward; }
};

// Finds a definition by id; nullptr when there is none.
using EquipmentLookup = std::function<std::shared_ptr<EquipmentDataSO>(const std::string&)>;

// Rows of a table object ({"gacha":[...]}) in authored order. A malformed row is logged and skipped; an id
// no definition has is logged and left out of its row. Never throws.
std::vector<GachaRate> ReadGachaTable(const ordered_json& table, const EquipmentLookup& lookup);
// ReadGachaTable over assets/config/<name>.json; no rows (logged) when the file is missing or unreadable.
std::vector<GachaRate> LoadGachaTable(const EquipmentLookup& lookup, const std::string& name = "gacha");

}  // namespace hexfall
