#pragma once
// The owned equipment: EquipmentDataBaseDTO is one owned piece, InventoryDataManager the list and the
// root record of "inventory.dat" ({"_equipmentDatasDTO":[{"id":..,"equipmentType":..,"currentLevel":..,
// "isEquiped":..},...]}). Nothing here saves; the owner (EquipmentDataController) does.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/Common.h"
#include "game/frame/GameTypes.h"
#include "game/frame/SaveRecord.h"

namespace hexfall {

class EquipmentDataBaseDTO {
public:
    EquipmentDataBaseDTO() = default;
    EquipmentDataBaseDTO(std::string id, hexfall::EquipmentType equipmentType, int currentLevel,
                         bool IsEquipped);
    virtual ~EquipmentDataBaseDTO() = default;
    EquipmentDataBaseDTO(const EquipmentDataBaseDTO&) = default;
    EquipmentDataBaseDTO& operator=(const EquipmentDataBaseDTO&) = default;

    const std::string& Id() const { return id; }
    hexfall::EquipmentType EquipmentType() const { return equipmentType; }
    bool IsEquipped() const { return isEquiped; }
    int CurrentLevel() const { return currentLevel; }
    void SetCurrentLevel(int level) { currentLevel = level; }

    // Sets the equipped flag (logs "<id> has been equipped." or "<id> is already equipped.").
    virtual void EquipItem();
    // Clears it (logs "<id> has been unequipped." or "<id> is not equipped.").
    virtual void UnEquipItem();
    // Adds one level; returns the level before.
    int LevelUp();

    std::string id;
    hexfall::EquipmentType equipmentType = hexfall::EquipmentType::Armor;
    int currentLevel = 0;
    bool isEquiped = false;
};

void to_json(ordered_json& j, const EquipmentDataBaseDTO& d);
void from_json(const ordered_json& j, EquipmentDataBaseDTO& d);

class InventoryDataManager {
public:
    // The owned records in the order they were added.
    std::vector<EquipmentDataBaseDTO>& equipmentDatasDTO() { return _equipmentDatasDTO; }
    const std::vector<EquipmentDataBaseDTO>& equipmentDatasDTO() const { return _equipmentDatasDTO; }

    // Appends an owned record unless one with that id exists. Does not save.
    void AddEquipmentData(const std::string& id, int currentLevel, EquipmentType equipmentType,
                          bool IsEquipped);
    // The first owned record with that id, or nullptr (valid until the list changes).
    EquipmentDataBaseDTO* GetEquipmentDataDTO(const std::string& id);
    // Id of the first equipped record of the kind; nullopt when none (or the kind is unknown, logged).
    std::optional<std::string> GetEquippedEquipmentId(EquipmentType type) const;
    // Equip toggle, at most one equipped piece per kind: the equipped one is unequipped, another one
    // replaces the kind's equipped piece. An id not owned under that kind changes nothing. No save.
    void EquipedEquipment(const std::string& id, EquipmentType type);
    // Pays CalculateCoinCost(lv) and raises the record one level. Refused (logged, nothing paid) when
    // the record is already at maxLevel or the wallet is short; an unknown id does nothing. No save.
    void UpGrade(const std::string& id, int lv, int maxLevel);
    // The upgrade price series (see EquipmentCalculator::CalculateCoinCost).
    static int CalculateCoinCost(int level);
    // Logs "Id: <id> / isEquip: True|False" per owned record.
    void DisplayListToSave() const;

    // Makes a loaded list sane: a repeated id keeps its first record, each kind keeps its first
    // equipped record, levels are clamped to 1..maxLevelOf(id) (only the lower bound for an id that
    // maxLevelOf does not know). Each repair is logged; true when anything changed.
    bool Repair(const std::function<std::optional<int>(const std::string&)>& maxLevelOf);

private:
    std::vector<EquipmentDataBaseDTO> _equipmentDatasDTO;
};

void to_json(ordered_json& j, const InventoryDataManager& d);
void from_json(const ordered_json& j, InventoryDataManager& d);

}  // namespace hexfall
