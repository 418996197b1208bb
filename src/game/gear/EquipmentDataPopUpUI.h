#pragma once
// The detail popup of one owned piece: name, description, level, rarity frame, element icon, the
// level-scaled stats, the upgrade price (red when the wallet is short) and the equip and upgrade buttons.

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Common.h"
#include "game/frame/GameTypes.h"
#include "game/gear/EquipmentDataSO.h"

namespace hexfall {

class EquipmentDataPopUpUI final : public Component {
public:
    Ref<GameObject> armorDataPopUp, weaponDataPopUp;  // the two stat panels
    std::string id;
    int lv = 0;
    Ref<Text> nameEquipment, description, txtLevel;
    Ref<Image> avatar, rarity;
    Ref<Text> priceUpgrade;
    bool isEquiped = false;
    EquipmentType equipmentType = EquipmentType::Armor;
    ElementType elementType = ElementType::None;  // not filled
    Ref<Image> imageEquielementType;
    Ref<Text> baseArmorHP, baseArmorDEF, baseArmorElementRes, armorSkillsTxt;
    ArmorSkills armorSkills = ArmorSkills::None;  // not filled
    Ref<GameObject> statsAS;  // the passive-skill line
    Ref<Text> baseWeaponATK, baseWeaponCrit, baseWeaponElementATK;
    Ref<Button> Equip;
    Ref<Text> EquipText;
    Ref<Button> Upgrade;
    Ref<Text> UpgradeText;

    // Fills the popup for an owned piece and wires its buttons (one listener each). An id that is not
    // owned or has no record is logged and the popup is left as it was.
    void SetupPopupEquipmentDetail(const std::string& id);
    // The stat panel of the shown piece (its kind is equipmentType) at level curLv.
    void SetupDataUIEquipmentType(EquipmentType e, int curLv);
    void DataWeapon(const WeaponDataSO& w, int CurrentLevel);
    void DisplayArmorPassiveSkills(const ArmorDataSO& a);
    // Button actions.
    void OnClickEquip();
    void OnUpGradeLevel();

    static int CalculateCoinCost(int level);
    static float CalculateBaseHP(int level, float hpBase);
    static float CalculateBaseDEF(int level, float defBase);
    static float CalculateBaseRES(int level, float resBase);
    static float CalculateBaseDameAtkSword(int level, float baseDamage);
    static float CalculateBaseDameAtkBow(int level, float baseDamage);
    static float CalculateBaseDameCritBow(int level, float baseDamage);
    static float CalculateBaseDameElementBow(int level, float baseDamage);
    static float CalculateBaseDameElementMagic(int level, float baseDamage);
};

}  // namespace hexfall
