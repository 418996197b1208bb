#pragma once
// The equipment definitions: one weapon or armour piece as the designer authored it in
// assets/data/Equipment. Sprites are asset paths relative to assets/ ("sprites/equipment/SWoR1.svg");
// the screens load them. Definitions are shared (held by shared_ptr) so a caller may keep one.

#include <memory>
#include <string>
#include <vector>

#include "game/Common.h"
#include "game/frame/GameTypes.h"

namespace hexfall {

// How a piece is meant to be earned; definition data only.
enum class WaysToEarnEquipment : int { Gacha = 0, Free };

// The passive skill an armour names; shown by the detail popup, no battle effect.
enum class ArmorSkills : int { None = 0, BuffElementATK, VirtualShield, BuffATK, Healing, DirtShield };

class EquipmentDataSO {
public:
    virtual ~EquipmentDataSO() = default;

    std::string id;                          // the key of the piece everywhere
    std::vector<std::string> nameEquipment;  // [0] English, [1] Vietnamese
    std::vector<std::string> description;    // [0] English, [1] Vietnamese
    std::string avatar;                      // sprite path of the piece
    hexfall::ElementType elementType = hexfall::ElementType::None;
    hexfall::Rarity rarity = hexfall::Rarity::Rarity1;
    WaysToEarnEquipment ways = WaysToEarnEquipment::Gacha;
    hexfall::EquipmentType equipmentType = hexfall::EquipmentType::Weapon;
    int currentLevel = 1;                // level a newly owned piece starts at
    int maxLevel = 1;                    // highest level
    bool isLocked = false;               // set: a starter piece, owned from the first start
    std::vector<std::string> listImage;  // [0] rarity frame, [1] element icon
    std::string assetName;               // the definition asset's own name (its file name, no extension)

    // Read accessors of the fields above, as the screens and the battle name them.
    const std::string& Id() const { return id; }
    const std::vector<std::string>& Name() const { return nameEquipment; }
    const std::vector<std::string>& Description() const { return description; }
    const std::string& Avatar() const { return avatar; }
    hexfall::ElementType ElementType() const { return elementType; }
    hexfall::Rarity Rarity() const { return rarity; }
    WaysToEarnEquipment Ways() const { return ways; }
    hexfall::EquipmentType EquipmentType() const { return equipmentType; }
    int CurrentLevel() const { return currentLevel; }
    int MaxLevel() const { return maxLevel; }
    bool IsLocked() const { return isLocked; }
    const std::vector<std::string>& ListImage() const { return listImage; }
    const std::string& AssetName() const { return assetName; }
};

class WeaponDataSO final : public EquipmentDataSO {
public:
    WeaponTypeInGame type = WeaponTypeInGame::Sword;
    float baseWeaponATK = 0;
    float baseWeaponCrit = 0;  // a fraction of 1; the battle clamps the hero's crit rate to 0..1
    float baseWeaponElementATK = 0;

    WeaponTypeInGame WeaponType() const { return type; }
    float BaseWeaponATK() const { return baseWeaponATK; }
    float BaseWeaponCrit() const { return baseWeaponCrit; }
    float BaseWeaponElementATK() const { return baseWeaponElementATK; }
};

class ArmorDataSO final : public EquipmentDataSO {
public:
    float baseArmorHP = 0;
    float baseArmorDEF = 0;
    float baseArmorElementRes = 0;
    ArmorSkills armorSkills = ArmorSkills::None;
    std::vector<std::string> armorSkillsName;  // [0] English, [1] Vietnamese
    // Paper-doll sprite paths.
    std::string head;
    std::string body;
    std::string lArm;
    std::string rArm;

    float BaseArmorHP() const { return baseArmorHP; }
    float BaseArmorDEF() const { return baseArmorDEF; }
    float BaseArmorElementRes() const { return baseArmorElementRes; }
    ArmorSkills ArmorSkill() const { return armorSkills; }
    const std::vector<std::string>& ArmorSkillsName() const { return armorSkillsName; }
    const std::string& Head() const { return head; }
    const std::string& Body() const { return body; }
    const std::string& LArm() const { return lArm; }
    const std::string& RArm() const { return rArm; }
};

// Every definition of a resource folder, in catalogue order (files by name, then order in the file).
struct EquipmentCatalogue {
    std::vector<std::shared_ptr<EquipmentDataSO>> equipment;  // weapons and armour together
    std::vector<std::shared_ptr<ArmorDataSO>> armor;
    std::vector<std::shared_ptr<WeaponDataSO>> weapons;
};

// Reads every *.json of assets/<folder> (one definition object or a list of them per file). A bad file
// or entry is logged and skipped; the rest still load. Main thread.
EquipmentCatalogue LoadEquipmentCatalogue(const std::string& folder = "data/Equipment");

}  // namespace hexfall
