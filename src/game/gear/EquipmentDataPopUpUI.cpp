/*
 * Fills the detail popup of one piece from three sources looked up by the same id: the run-time
 * record (texts, images, kind), the owned entry (level, equipped flag) and the definition
 * (maxLevel, base stats). The fill stores id, lv and equipmentType in the component, and the stat
 * panel and the button handlers read them back later. The buttons do not touch the owned list
 * themselves: each raises a UIEvent, saves, and fills the popup again from whatever the listeners
 * changed.
 */
#include "game/gear/EquipmentDataPopUpUI.h"

#include "engine/core/GameObject.h"
#include "game/frame/BankSystem.h"
#include "game/frame/UIEvent.h"
#include "game/gear/EquipmentCalculator.h"
#include "game/gear/EquipmentDataController.h"
#include "game/gear/FloatText.h"
#include "game/gear/GearScreenText.h"

namespace hexfall {
namespace {

// An unset widget is skipped, so a popup with only some of its texts wired still fills the rest.
void Put(const Ref<Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

// "<label> +<value>" in the shown language.
std::string Line(const char* english, const char* vietnamese, float value) {
    return std::string(GearText(english, vietnamese)) + " +" + FloatText(value);
}

}  // namespace

// Looks everything up before the first write, so a failed lookup cannot leave the popup half
// changed. The record and owned pointers point into the controller's data and are used within this
// call only, not stored.
void EquipmentDataPopUpUI::SetupPopupEquipmentDetail(const std::string& equipmentId) {
    EquipmentDataController* owner = EquipmentDataController::Instance();
    const Equipment* record = owner->GetEquipment(equipmentId);
    const EquipmentDataBaseDTO* owned = owner->InventoryDataManager().GetEquipmentDataDTO(equipmentId);
    const auto so = owner->GetEquipmentDataSO(equipmentId);
    if (!record || !owned || !so) {
        // "is not owned" wins when several lookups fail; for an owned piece the other text covers
        // a missing record as well as a missing definition.
        Debug::LogWarning("Equipment popup: " + equipmentId + (owned ? " has no equipment record" : " is not owned") +
                          "; nothing shown");
        return;
    }
    const int language = GearLanguageIndex();
    const int level = owned->currentLevel;
    const int maxLevel = so->maxLevel;
    // Must be set before SetupDataUIEquipmentType, which finds the weapon or armour by this id; lv
    // is what the next upgrade press sends.
    id = equipmentId;
    lv = level;
    Put(description, PickLanguage(record->Description(), language));
    Put(nameEquipment, PickLanguage(record->NameEquipment(), language));

    // At or past the top level (a damaged record may hold more) nothing more can be bought.
    if (level >= maxLevel) {
        const char* top = GearText("MaxLevel", "Tối Đa");
        Put(txtLevel, top);
        Put(priceUpgrade, top);
        Put(UpgradeText, top);
        if (priceUpgrade) priceUpgrade->setColor(Color::white());
        // The popup is reused from piece to piece, so both branches set text, colour and button
        // state; leaving one out would keep the look of the piece shown before.
        if (Upgrade) Upgrade->setInteractable(false);
    } else {
        // Level 3 of a piece with maxLevel 10 reads "3/10"; the price is worked out from the
        // current level, 3.
        Put(txtLevel, std::to_string(level) + "/" + std::to_string(maxLevel));
        const int price = CalculateCoinCost(level);
        Put(priceUpgrade, std::to_string(price));
        BankSystem* bank = BankSystem::Instance();
        // A missing bank counts as a short wallet, so the price turns red. The result drives the
        // colour alone; the button is enabled either way.
        const bool holds = bank && bank->CheckCoinWithValue(price);
        if (priceUpgrade) priceUpgrade->setColor(holds ? Color{1, 1, 1, 1} : Color{1, 0, 0, 1});
        Put(UpgradeText, GearText("Upgrade", "Nâng Cấp"));
        if (Upgrade) Upgrade->setInteractable(true);
    }
    Put(EquipText, owned->isEquiped ? GearText("Equipped", "Đã Trang Bị") : GearText("Equip", "Trang Bị"));

    if (rarity) rarity->setSprite(GearSpriteAt(record->ListImage(), 0));
    if (imageEquielementType) imageEquielementType->setSprite(GearSpriteAt(record->ListImage(), 1));
    isEquiped = owned->isEquiped;
    // Stored before the call because the panel code branches on this member and ignores its first
    // parameter.
    equipmentType = record->EquipmentType();
    SetupDataUIEquipmentType(equipmentType, level);

    if (Equip) {
        // Removed before it is added because the fill runs on every opening and after every press;
        // adding alone would stack listeners, and one press would then run the action several
        // times.
        Equip->onClick.RemoveListener(this, &EquipmentDataPopUpUI::OnClickEquip);
        Equip->onClick.AddListener(this, &EquipmentDataPopUpUI::OnClickEquip);
    }
    if (Upgrade) {
        Upgrade->onClick.RemoveListener(this, &EquipmentDataPopUpUI::OnUpGradeLevel);
        Upgrade->onClick.AddListener(this, &EquipmentDataPopUpUI::OnUpGradeLevel);
    }
}

void EquipmentDataPopUpUI::SetupDataUIEquipmentType(EquipmentType e, int curLv) {
    (void)e;  // the shown piece's kind decides, as stored by the fill
    EquipmentDataController* owner = EquipmentDataController::Instance();
    if (equipmentType == EquipmentType::Weapon) {
        if (armorDataPopUp) armorDataPopUp->SetActive(false);
        if (weaponDataPopUp) weaponDataPopUp->SetActive(true);
        const auto w = owner->GetWeaponDataSO(id);
        if (!w) {
            Debug::Log("weapon null");
            return;
        }
        DataWeapon(*w, curLv);
        if (avatar) {
            avatar->setSprite(GearSprite(w->avatar));
            // The same avatar image serves both kinds, so the weapon sets its tilt here and the
            // armour path turns it back to 0.
            avatar->transform().setLocalEulerZ(WeaponPictureAngle(w->type));
        }
        return;
    }
    if (armorDataPopUp) armorDataPopUp->SetActive(true);
    if (weaponDataPopUp) weaponDataPopUp->SetActive(false);
    const auto a = owner->GetArmorDataSO(id);
    if (!a) {
        Debug::Log("armor null");
        return;
    }
    // The passive-skill line belongs to Rarity5 armour; the else hides it again when a lower piece
    // follows in the same popup. Skills 1 to 5 are BuffElementATK to DirtShield, so None (0)
    // writes no name.
    if (a->rarity == Rarity::Rarity5) {
        if (statsAS) statsAS->SetActive(true);
        const int skill = static_cast<int>(a->armorSkills);
        if (skill >= 1 && skill <= 5) DisplayArmorPassiveSkills(*a);
    } else if (statsAS) {
        statsAS->SetActive(false);
    }
    Put(baseArmorHP, Line("HP", "Máu", CalculateBaseHP(curLv, a->baseArmorHP)));
    Put(baseArmorDEF, Line("DEF", "Phòng Thủ", CalculateBaseDEF(curLv, a->baseArmorDEF)));
    Put(baseArmorElementRes,
        Line("Elemental Resist", "Kháng Nguyên Tố", CalculateBaseRES(curLv, a->baseArmorElementRes)));
    if (avatar) {
        avatar->setSprite(GearSprite(a->avatar));
        avatar->transform().setLocalEulerZ(0);
    }
}

void EquipmentDataPopUpUI::DataWeapon(const WeaponDataSO& w, int L) {
    // Starts from the authored values so that a stat the weapon type does not scale is still
    // shown: a Sword scales attack only, a Bow all three, a MagicSeal elemental attack only.
    float atk = w.baseWeaponATK, crit = w.baseWeaponCrit, element = w.baseWeaponElementATK;
    switch (w.type) {
        case WeaponTypeInGame::Sword:
            atk = CalculateBaseDameAtkSword(L, w.baseWeaponATK);
            break;
        case WeaponTypeInGame::Bow:
            atk = CalculateBaseDameAtkBow(L, w.baseWeaponATK);
            crit = CalculateBaseDameCritBow(L, w.baseWeaponCrit);
            element = CalculateBaseDameElementBow(L, w.baseWeaponElementATK);
            break;
        case WeaponTypeInGame::MagicSeal:
            element = CalculateBaseDameElementMagic(L, w.baseWeaponElementATK);
            break;
    }
    Put(baseWeaponATK, Line("ATK", "Sát Thương", atk));
    Put(baseWeaponCrit, Line("CRIT", "Chí Mạng", crit));
    Put(baseWeaponElementATK, Line("Elemental ATK", "Sát Thương Nguyên Tố", element));
}

void EquipmentDataPopUpUI::DisplayArmorPassiveSkills(const ArmorDataSO& a) {
    Put(armorSkillsTxt, PickLanguage(a.armorSkillsName, GearLanguageIndex()));
}

void EquipmentDataPopUpUI::OnClickEquip() {
    // A copy, because a listener could refill the popup and change id while the steps below still
    // need the piece that was pressed.
    const std::string shown = id;
    // The order matters: the equip event changes the owned list, the mirroring event then lets
    // other views redraw from it, Save writes the result, and the refill shows the new button
    // text.
    UIEvent::OnEquipedEquipment().Invoke(shown, equipmentType);
    UIEvent::OnUpdatePlayerMirroring().Invoke();
    EquipmentDataController::Instance()->Save();
    SetupPopupEquipmentDetail(shown);
}

void EquipmentDataPopUpUI::OnUpGradeLevel() {
    const std::string shown = id;
    // Sends the level stored by the last fill. The refill below reads the new level into lv, so a
    // second press does not send the old one again.
    UIEvent::OnUpgradeEquipment().Invoke(shown, lv);
    EquipmentDataController::Instance()->Save();
    SetupPopupEquipmentDetail(shown);
}

// These forward to EquipmentCalculator and hold no formula here, so a change of price or stat
// scaling belongs there.
int EquipmentDataPopUpUI::CalculateCoinCost(int level) { return EquipmentCalculator::CalculateCoinCost(level); }
float EquipmentDataPopUpUI::CalculateBaseHP(int l, float b) { return EquipmentCalculator::CalculateBaseHP(l, b); }
float EquipmentDataPopUpUI::CalculateBaseDEF(int l, float b) { return EquipmentCalculator::CalculateBaseDEF(l, b); }
float EquipmentDataPopUpUI::CalculateBaseRES(int l, float b) { return EquipmentCalculator::CalculateBaseRES(l, b); }
float EquipmentDataPopUpUI::CalculateBaseDameAtkSword(int l, float b) {
    return EquipmentCalculator::CalculateBaseDameAtkSword(l, b);
}
float EquipmentDataPopUpUI::CalculateBaseDameAtkBow(int l, float b) {
    return EquipmentCalculator::CalculateBaseDameAtkBow(l, b);
}
float EquipmentDataPopUpUI::CalculateBaseDameCritBow(int l, float b) {
    return EquipmentCalculator::CalculateBaseDameCritBow(l, b);
}
float EquipmentDataPopUpUI::CalculateBaseDameElementBow(int l, float b) {
    return EquipmentCalculator::CalculateBaseDameElementBow(l, b);
}
float EquipmentDataPopUpUI::CalculateBaseDameElementMagic(int l, float b) {
    return EquipmentCalculator::CalculateBaseDameElementMagic(l, b);
}

}  // namespace hexfall
