#pragma once
// The weapon data editor, a developer screen: EquipmentDataModify lists weapon definitions as rows
// (EquipmentWeaponButton) and writes edited values back into the shared in-memory definitions, so
// every screen that reads them afterwards sees the edit until the app ends. Nothing is saved to disk.

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/Common.h"
#include "game/gear/EquipmentDataSO.h"

namespace hexfall {

class EquipmentWeaponButton final : public Component {
public:
    // Fills the dropdowns, then the fields from weaponData.
    void Start() override;

    // The dropdowns get the enumerations' value names in value order (index = value).
    void SetDropDownVal();
    // Shows data in the row's fields, dropdowns and counter line.
    void SetUpData(const WeaponDataSO& data);
    // Writes every field whose text or choice differs from the definition into it, logging each.
    // A numeric field whose text is no finite number warns and keeps its value; the rest still write.
    void CheckDataWeapon();

    std::shared_ptr<WeaponDataSO> weaponData;
    Ref<Image> img;
    Ref<InputField> id, nameEN, nameVI, ATK, CRIT, ElementATK, maxLevel, assetName;
    Ref<Text> isCounter;
    Ref<Dropdown> type, element, EarnWays, Rarity;
};

class EquipmentDataModify final : public Component {
public:
    // One row per weaponSO entry, from the row template under pos.
    void Start() override;
    // The save button's action: every row writes itself back, then the button flashes green for 2 s.
    void SaveValueWeapon();

    std::vector<std::shared_ptr<WeaponDataSO>> weaponSO;
    std::vector<std::shared_ptr<ArmorDataSO>> ArmorSO;
    Ref<Button> weaponBtn, armorBtn, saveBtn;
    Ref<Transform> pos;
    Prefab rowTemplate;       // builds an EquipmentWeaponButton
    Prefab armorRowTemplate;  // kept for the armour rows to come
    std::vector<Ref<EquipmentWeaponButton>> listEquipmentWeapon;

    static constexpr float kFlashSeconds = 2.f;

private:
    Routine FlashSaveButton();
};

// The counter line of a row: "<element> khắc <countered element>", nothing after " khắc " for None.
std::string CounterLine(ElementType element);

}  // namespace hexfall
