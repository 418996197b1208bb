/*
 * Joins the equipment catalogue with the player's owned records and answers lookups on both. Awake
 * loads the definitions, and InitData then builds the run-time list, loads and repairs the save,
 * adds missing records and copies owned state into the list. That order matters, because both the
 * repair and the added records depend on the definitions. Later changes go to the owned records,
 * not to the run-time list.
 */
#include "game/gear/EquipmentDataController.h"

#include "game/frame/BankSystem.h"
#include "game/frame/GameConst.h"
#include "game/frame/SaveSystem.h"

namespace hexfall {
namespace {

// First definition in list with that id.
template <class SO>
std::shared_ptr<SO> FindById(const std::vector<std::shared_ptr<SO>>& list, const std::string& id) {
    for (const auto& so : list)
        if (so->id == id) return so;
    return nullptr;
}

// The first equipped record of the kind whose id a definition of list has; records of pieces no
// longer in the catalogue are passed over (they stay in the file).
template <class SO>
std::shared_ptr<SO> FirstEquipped(const InventoryDataManager& owned, EquipmentType kind,
                                  const std::vector<std::shared_ptr<SO>>& list) {
    // An equipped record without a definition does not end the search. If the first equipped
    // weapon is unknown and the second is known, the second is returned.
    for (const auto& record : owned.equipmentDatasDTO()) {
        if (record.equipmentType != kind || !record.isEquiped) continue;
        if (auto so = FindById(list, record.id)) return so;
    }
    return nullptr;
}

}  // namespace

int DuplicateRefundGems(Rarity rarity) {
    // With no default case, a compiler can warn when a new rarity is not handled. A value outside
    // the enumeration falls through to 0, which DuplicateEquipment treats as no refund.
    switch (rarity) {
        case Rarity::Rarity1:
            return 2;
        case Rarity::Rarity2:
            return 3;
        case Rarity::Rarity3:
            return 3;
        case Rarity::Rarity4:
            return 5;
        case Rarity::Rarity5:
            return 20;
    }
    return 0;
}

void EquipmentDataController::Awake() {
    // The definitions must be in place before InitData, which copies them and consults them for
    // maximum levels.
    EquipmentCatalogue catalogue = LoadEquipmentCatalogue(kResourceFolder);
    _equipmentDataSOs = std::move(catalogue.equipment);
    _armorDataSOs = std::move(catalogue.armor);
    _weaponDataSOs = std::move(catalogue.weapons);
    InitData();
}

void EquipmentDataController::InitData() {
    // Clearing lets the list be rebuilt without duplicates, but it invalidates pointers handed out
    // earlier by GetEquipment.
    _equipmentDataList.clear();
    for (const auto& so : _equipmentDataSOs) _equipmentDataList.emplace_back(*so);
    Debug::Log("List equipment clone SO" + std::to_string(_equipmentDataList.size()));

    Load();
    for (const Equipment& equipment : _equipmentDataList) {
        // Only a piece whose isLocked is true and which has no record yet gets one here,
        // unequipped and at its definition's level. Existing records keep their progress.
        if (!equipment.IsLocked() || _inventoryDataManager.GetEquipmentDataDTO(equipment.Id())) continue;
        Debug::Log(equipment.Id());
        _inventoryDataManager.AddEquipmentData(equipment.Id(), equipment.CurrentLevel(),
                                               equipment.EquipmentType(), false);
    }
    // This runs after the additions so that the new records are copied into the run-time list as
    // well.
    for (const auto& record : _inventoryDataManager.equipmentDatasDTO()) {
        if (Equipment* equipment = GetEquipment(record.id)) {
            equipment->GetData(record);
        } else {
            Debug::LogWarning("Owned equipment " + record.id + " has no definition; its record is kept");
        }
    }
    // Writes the repaired and added records back at once.
    Save();
}

void EquipmentDataController::Load() {
    // Starting from an empty inventory keeps records of an earlier load from mixing with the new
    // ones.
    _inventoryDataManager = hexfall::InventoryDataManager{};
    SaveSystem::LoadData(GameConst::INVENTORY_FILE, _inventoryDataManager);
    // Gives Repair the maximum level for a known id and no value for an id outside the catalogue,
    // so it can tell the two apart.
    _inventoryDataManager.Repair([this](const std::string& id) -> std::optional<int> {
        if (auto so = GetEquipmentDataSO(id)) return so->maxLevel;
        return std::nullopt;
    });
}

void EquipmentDataController::Save() {
    SaveSystem::SaveData(GameConst::INVENTORY_FILE, _inventoryDataManager);
}

std::shared_ptr<WeaponDataSO> EquipmentDataController::GetEquippedWeapon() const {
    return FirstEquipped(_inventoryDataManager, EquipmentType::Weapon, _weaponDataSOs);
}

std::shared_ptr<ArmorDataSO> EquipmentDataController::GetEquippedArmor() const {
    return FirstEquipped(_inventoryDataManager, EquipmentType::Armor, _armorDataSOs);
}

// The pointer leads into the list itself, so changes through it stick, but it must not be kept
// across InitData.
Equipment* EquipmentDataController::GetEquipment(const std::string& id) {
    for (Equipment& equipment : _equipmentDataList)
        if (equipment.Id() == id) return &equipment;
    return nullptr;
}

std::shared_ptr<WeaponDataSO> EquipmentDataController::GetWeaponDataSO(const std::string& id) const {
    return FindById(_weaponDataSOs, id);
}

std::shared_ptr<ArmorDataSO> EquipmentDataController::GetArmorDataSO(const std::string& id) const {
    return FindById(_armorDataSOs, id);
}

std::shared_ptr<EquipmentDataSO> EquipmentDataController::GetEquipmentDataSO(const std::string& id) const {
    return FindById(_equipmentDataSOs, id);
}

void EquipmentDataController::UnLockEquipment(const std::string& id) {
    // The starting level and kind come from the run-time entry, so an unknown id adds no record.
    if (const Equipment* equipment = GetEquipment(id)) {
        _inventoryDataManager.AddEquipmentData(id, equipment->CurrentLevel(), equipment->EquipmentType(),
                                               false);
    } else {
        Debug::LogWarning("UnLockEquipment: no equipment definition has the id " + id);
    }
    Save();
}

// The result tells whether the piece was already owned. False means it is new and nothing has
// changed; true means a duplicate, even when no refund could be paid. An owned Rarity4 piece pays
// 5 gems.
bool EquipmentDataController::DuplicateEquipment(const std::string& id) {
    if (!_inventoryDataManager.GetEquipmentDataDTO(id)) {
        Debug::Log("Gacha get new equipment");
        return false;
    }
    Debug::Log("Equipment duplicate: " + id);
    const Equipment* equipment = GetEquipment(id);
    if (!equipment) {
        Debug::LogWarning("Equipment duplicate " + id + " has no definition; no refund");
        return true;
    }
    const int gems = DuplicateRefundGems(equipment->Rarity());
    if (gems > 0) {
        // Without a bank the refund is dropped, yet the piece still counts as a duplicate.
        if (BankSystem* bank = BankSystem::Instance()) bank->DepositGem(gems);
    }
    return true;
}

void EquipmentDataController::UpGrade(const std::string& id, int lv) {
    const auto so = GetEquipmentDataSO(id);
    if (!so) return;  // not a catalogue piece: nothing happens, as for an id not owned
    // The definition's maximum goes along as the limit. This method does not call Save itself.
    _inventoryDataManager.UpGrade(id, lv, so->maxLevel);
}

}  // namespace hexfall
