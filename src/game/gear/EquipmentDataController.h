#pragma once
// EquipmentDataController: owns the equipment catalogue (assets/data/Equipment), one run-time record per
// definition, and the owned list saved as "inventory.dat". Its start-up replaces the manager base's: it
// neither registers itself nor removes a duplicate there and does not mark its object to survive scene
// loads; the first EquipmentDataController::Instance() registers it (and keeps an object it creates).

#include <memory>
#include <string>
#include <vector>

#include "game/frame/Singleton.h"
#include "game/gear/Equipment.h"
#include "game/gear/EquipmentDataSO.h"
#include "game/gear/InventoryDataManager.h"

namespace hexfall {

class EquipmentDataController final : public Singleton<EquipmentDataController> {
public:
    static constexpr const char* kTypeName = "EquipmentDataController";

    // The resource folder the definitions are read from, below assets/.
    static constexpr const char* kResourceFolder = "data/Equipment";

    const std::vector<std::shared_ptr<EquipmentDataSO>>& equipmentDataSOs() const {
        return _equipmentDataSOs;
    }
    const std::vector<std::shared_ptr<ArmorDataSO>>& armorDataSOs() const { return _armorDataSOs; }
    const std::vector<std::shared_ptr<WeaponDataSO>>& weaponDataSOs() const { return _weaponDataSOs; }
    // The owned list; changes made through it are kept once Save() runs.
    hexfall::InventoryDataManager& InventoryDataManager() { return _inventoryDataManager; }
    const std::vector<Equipment>& EquipmentDataList() const { return _equipmentDataList; }

    // The definition of the first equipped weapon (armour) record that names a known definition, as
    // authored (the piece's level does not change it); nullptr when none. Every caller accepts none.
    std::shared_ptr<WeaponDataSO> GetEquippedWeapon() const;
    std::shared_ptr<ArmorDataSO> GetEquippedArmor() const;
    // First run-time record / definition with that id (exact comparison), or nullptr. The record
    // pointer stays valid while this owner lives and InitData does not run again.
    Equipment* GetEquipment(const std::string& id);
    std::shared_ptr<WeaponDataSO> GetWeaponDataSO(const std::string& id) const;
    std::shared_ptr<ArmorDataSO> GetArmorDataSO(const std::string& id) const;
    // The definition with that id among all of them, or nullptr.
    std::shared_ptr<EquipmentDataSO> GetEquipmentDataSO(const std::string& id) const;

    // Makes the piece owned at its definition's start level, unequipped (an owned one is left as it
    // is), and saves in every case. An id no definition has is logged and not added.
    void UnLockEquipment(const std::string& id);
    // True when the piece is already owned: then pays its refund (2, 3, 3, 5, 20 gems by rarity)
    // straight into the wallet. False (nothing paid) for a piece not owned.
    bool DuplicateEquipment(const std::string& id);
    // Upgrade through the owned list, bounded by the definition's maxLevel (see
    // InventoryDataManager::UpGrade). Does not save.
    void UpGrade(const std::string& id, int lv);

    // Reads "inventory.dat" into the owned list and repairs what a damaged file got wrong.
    void Load();
    // Writes the owned list to "inventory.dat".
    void Save();
    // Start-up: run-time records, load, starter grant, snapshot into the records, save.
    void InitData();

protected:
    // Replaces the manager base's start-up (no registration, no duplicate check, no survival).
    void Awake() override;

private:
    std::vector<std::shared_ptr<EquipmentDataSO>> _equipmentDataSOs;
    std::vector<std::shared_ptr<ArmorDataSO>> _armorDataSOs;
    std::vector<std::shared_ptr<WeaponDataSO>> _weaponDataSOs;
    hexfall::InventoryDataManager _inventoryDataManager;
    std::vector<Equipment> _equipmentDataList;
};

// Gems paid for a piece drawn again, by rarity (0 for a value outside Rarity1..Rarity5).
int DuplicateRefundGems(Rarity rarity);

}  // namespace hexfall
