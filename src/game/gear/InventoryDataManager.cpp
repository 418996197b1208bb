/*
 * Keeps the list of owned equipment with its equipped flags and levels, and converts it to and
 * from JSON. Repair brings a loaded list to the state the other methods count on: one record per
 * id, at most one equipped piece of a kind and levels from 1 up. After that EquipedEquipment keeps
 * the one-per-kind rule by clearing the old piece before setting the new one, and UpGrade raises a
 * level only once the coins are withdrawn. Records are found by linear search, and changes stay in
 * memory until the owner saves.
 */
#include "game/gear/InventoryDataManager.h"

#include <algorithm>
#include <set>

#include "game/frame/BankSystem.h"
#include "game/gear/EquipmentCalculator.h"

namespace hexfall {
namespace {

bool IsKnownKind(EquipmentType type) {
    return type == EquipmentType::Armor || type == EquipmentType::Weapon;
}

void LogUnsupported(EquipmentType type) {
    Debug::LogWarning("Unsupported EquipmentType: " + std::to_string(static_cast<int>(type)));
}

}  // namespace

EquipmentDataBaseDTO::EquipmentDataBaseDTO(std::string id, hexfall::EquipmentType equipmentType,
                                           int currentLevel, bool IsEquipped)
    : id(std::move(id)), equipmentType(equipmentType), currentLevel(currentLevel), isEquiped(IsEquipped) {}

void EquipmentDataBaseDTO::EquipItem() {
    if (isEquiped) {
        Debug::Log(id + " is already equipped.");
        return;
    }
    isEquiped = true;
    Debug::Log(id + " has been equipped.");
}

void EquipmentDataBaseDTO::UnEquipItem() {
    if (!isEquiped) {
        Debug::Log(id + " is not equipped.");
        return;
    }
    isEquiped = false;
    Debug::Log(id + " has been unequipped.");
}

int EquipmentDataBaseDTO::LevelUp() {
    return currentLevel++;
}

void to_json(ordered_json& j, const EquipmentDataBaseDTO& d) {
    // from_json reads these same keys, including the spelling isEquiped, so a key must change on
    // both sides together.
    j = ordered_json{{"id", d.id},
                     {"equipmentType", WriteEnum(d.equipmentType)},
                     {"currentLevel", d.currentLevel},
                     {"isEquiped", d.isEquiped}};
}

void from_json(const ordered_json& j, EquipmentDataBaseDTO& d) {
    RequireObject(j, "EquipmentDataBaseDTO");
    ReadField(j, "id", d.id);
    ReadField(j, "equipmentType", d.equipmentType);
    ReadField(j, "currentLevel", d.currentLevel);
    ReadField(j, "isEquiped", d.isEquiped);
}

void InventoryDataManager::AddEquipmentData(const std::string& id, int currentLevel,
                                            EquipmentType equipmentType, bool IsEquipped) {
    // The existing record wins: its level and equipped flag are not overwritten.
    if (GetEquipmentDataDTO(id)) return;
    _equipmentDatasDTO.emplace_back(id, equipmentType, currentLevel, IsEquipped);
}

EquipmentDataBaseDTO* InventoryDataManager::GetEquipmentDataDTO(const std::string& id) {
    for (auto& record : _equipmentDatasDTO)
        if (record.id == id) return &record;
    return nullptr;
}

std::optional<std::string> InventoryDataManager::GetEquippedEquipmentId(EquipmentType type) const {
    if (!IsKnownKind(type)) {
        LogUnsupported(type);
        return std::nullopt;
    }
    for (const auto& record : _equipmentDatasDTO)
        if (record.equipmentType == type && record.isEquiped) return record.id;
    return std::nullopt;
}

void InventoryDataManager::EquipedEquipment(const std::string& id, EquipmentType type) {
    if (!IsKnownKind(type)) {
        LogUnsupported(type);
        return;
    }
    // Looked up before anything changes, so an unknown id or one of the other kind leaves the
    // current piece equipped.
    auto chosen = std::find_if(_equipmentDatasDTO.begin(), _equipmentDatasDTO.end(),
                               [&](const auto& r) { return r.id == id && r.equipmentType == type; });
    if (chosen == _equipmentDatasDTO.end()) return;
    if (chosen->isEquiped) {
        chosen->UnEquipItem();
    } else {
        for (auto& record : _equipmentDatasDTO) {
            // One clear is enough while at most one piece of the kind is equipped.
            if (record.equipmentType == type && record.isEquiped) {
                record.UnEquipItem();
                break;
            }
        }
        chosen->EquipItem();
    }
    if (type == EquipmentType::Weapon) DisplayListToSave();
}

void InventoryDataManager::UpGrade(const std::string& id, int lv, int maxLevel) {
    EquipmentDataBaseDTO* record = GetEquipmentDataDTO(id);
    if (!record) return;
    // The popup greys its button at the maximum; this keeps a stray call from going past it.
    if (record->currentLevel >= maxLevel) {
        Debug::Log(id + " is at its maximum level " + std::to_string(maxLevel));
        return;
    }
    BankSystem* bank = BankSystem::Instance();
    // lv sets the price, while the check above uses the record's own level. The withdrawal is the
    // last step that can fail, so coins are not taken without the level going up.
    if (!bank || !bank->WithdrawCoin(CalculateCoinCost(lv))) {
        Debug::Log("Not enough coin");
        return;
    }
    record->LevelUp();
}

int InventoryDataManager::CalculateCoinCost(int level) {
    return EquipmentCalculator::CalculateCoinCost(level);
}

void InventoryDataManager::DisplayListToSave() const {
    for (const auto& record : _equipmentDatasDTO)
        Debug::Log("Id: " + record.id + " / isEquip: " + (record.isEquiped ? "True" : "False"));
}

bool InventoryDataManager::Repair(const std::function<std::optional<int>(const std::string&)>& maxLevelOf) {
    bool changed = false;
    std::set<std::string> seen;
    std::set<EquipmentType> equippedKinds;
    std::vector<EquipmentDataBaseDTO> kept;
    for (auto& record : _equipmentDatasDTO) {
        // Comes before the equipped check, so a dropped repeat cannot claim its kind's equipped
        // slot.
        if (!seen.insert(record.id).second) {
            Debug::LogWarning("inventory.dat lists " + record.id + " twice; the first record is kept");
            changed = true;
            continue;
        }
        // The insert fails for the second equipped record of a kind: with two equipped weapons,
        // the earlier in the list stays equipped.
        if (record.isEquiped && !equippedKinds.insert(record.equipmentType).second) {
            Debug::LogWarning("inventory.dat equips a second piece of one kind; " + record.id +
                              " is unequipped");
            record.isEquiped = false;
            changed = true;
        }
        // For an unknown id the record's own level is the top, so 12 stays 12 and 0 becomes 1;
        // with a known maximum of 30, level 45 becomes 30. The floor of 1 keeps the upper bound
        // from dropping below the lower, which std::clamp requires.
        const int top = std::max(1, maxLevelOf(record.id).value_or(record.currentLevel));
        const int level = std::clamp(record.currentLevel, 1, top);
        if (level != record.currentLevel) {
            Debug::LogWarning("inventory.dat gives " + record.id + " level " +
                              std::to_string(record.currentLevel) + "; using " + std::to_string(level));
            record.currentLevel = level;
            changed = true;
        }
        kept.push_back(std::move(record));
    }
    // Replaces the storage, so pointers taken earlier from GetEquipmentDataDTO are no longer
    // valid.
    _equipmentDatasDTO = std::move(kept);
    return changed;
}

void to_json(ordered_json& j, const InventoryDataManager& d) {
    j = ordered_json{{"_equipmentDatasDTO", d.equipmentDatasDTO()}};
}

void from_json(const ordered_json& j, InventoryDataManager& d) {
    RequireObject(j, "InventoryDataManager");
    // Without the key the list in d is left as it was; with it the whole list is replaced.
    if (j.contains("_equipmentDatasDTO")) {
        d.equipmentDatasDTO() = j.at("_equipmentDatasDTO").get<std::vector<EquipmentDataBaseDTO>>();
    }
}

}  // namespace hexfall
