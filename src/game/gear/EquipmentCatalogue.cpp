/*
 * Loads equipment definitions from a folder of JSON files into one combined list plus separate
 * weapon and armour lists. Each file holds one definition or an array of them, and AddDefinition
 * picks the reader for its kind. Both readers share ReadCommon for the fields that weapons and
 * armour have in common. A failure is logged and skips only the file or the entry concerned, so
 * the rest still loads.
 */
#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Resources.h"
#include "engine/store/Storage.h"
#include "game/frame/SaveRecord.h"
#include "game/gear/EnumText.h"
#include "game/gear/EquipmentDataSO.h"

namespace hexfall {
namespace {

// In these tables the index is the enumeration value, so their order must match the enumerations.
// For an element, "Thunder" and 2 both give value 2. The table length also bounds the integers
// that are accepted.
constexpr const char* kElementNames[] = {"Fire", "Water", "Thunder", "Earth", "Plant", "None"};
constexpr const char* kRarityNames[] = {"Rarity1", "Rarity2", "Rarity3", "Rarity4", "Rarity5"};
constexpr const char* kWaysNames[] = {"Gacha", "Free"};
constexpr const char* kKindNames[] = {"Armor", "Weapon"};
constexpr const char* kWeaponNames[] = {"Sword", "Bow", "MagicSeal"};
constexpr const char* kSkillNames[] = {"None",    "BuffElementATK", "VirtualShield",
                                       "BuffATK", "Healing",        "DirtShield"};

// A two-entry text list (English, Vietnamese). A missing Vietnamese entry repeats the English one
// so that a lookup by language index never runs off the end.
std::vector<std::string> ReadTwoTexts(const ordered_json& j, const char* key, const std::string& fallback,
                                      const std::string& where) {
    std::vector<std::string> texts;
    // A value that is not a list of texts throws here, and the loader then skips the whole
    // definition.
    if (auto it = j.find(key); it != j.end()) it->get_to(texts);
    if (texts.size() < 2) {
        Debug::LogWarning(where + ": \"" + key + "\" should list an English and a Vietnamese text");
        if (texts.empty()) texts.push_back(fallback);
        // Only lists shorter than two get here, so this never cuts one. A single "Bow" becomes
        // "Bow", "Bow", and an empty list becomes the fallback twice.
        texts.resize(2, texts.front());
    }
    return texts;
}

void ReadCommon(const ordered_json& j, EquipmentDataSO& so, const std::string& where) {
    // The id serves as the fallback name, so the callers must have read it before they call this.
    so.nameEquipment = ReadTwoTexts(j, "nameEquipment", so.id, where);
    so.description = ReadTwoTexts(j, "description", "", where);
    ReadField(j, "avatar", so.avatar);
    ReadEnumText(j, "elementType", kElementNames, so.elementType);
    ReadEnumText(j, "rarity", kRarityNames, so.rarity);
    ReadEnumText(j, "ways", kWaysNames, so.ways);
    ReadField(j, "currentLevel", so.currentLevel);
    ReadField(j, "maxLevel", so.maxLevel);
    ReadField(j, "isLocked", so.isLocked);
    ReadField(j, "listImage", so.listImage);
    // Afterwards 1 <= currentLevel <= maxLevel holds. Levels 5..3 become 1..3, 0..10 become 1..10,
    // and 0..0 become 1..1.
    if (so.currentLevel < 1 || so.maxLevel < so.currentLevel) {
        Debug::LogWarning(where + ": levels " + std::to_string(so.currentLevel) + ".." +
                          std::to_string(so.maxLevel) + " make no sense; using 1.." +
                          std::to_string(std::max(1, so.maxLevel)));
        so.currentLevel = 1;
        so.maxLevel = std::max(1, so.maxLevel);
    }
}

std::shared_ptr<WeaponDataSO> ReadWeapon(const ordered_json& j, const std::string& where) {
    auto so = std::make_shared<WeaponDataSO>();
    ReadField(j, "id", so->id);
    // ReadCommon does not read the kind, so each reader sets its own.
    so->equipmentType = EquipmentType::Weapon;
    ReadCommon(j, *so, where);
    ReadEnumText(j, "type", kWeaponNames, so->type);
    ReadField(j, "baseWeaponATK", so->baseWeaponATK);
    ReadField(j, "baseWeaponCrit", so->baseWeaponCrit);
    ReadField(j, "baseWeaponElementATK", so->baseWeaponElementATK);
    return so;
}

std::shared_ptr<ArmorDataSO> ReadArmor(const ordered_json& j, const std::string& where) {
    auto so = std::make_shared<ArmorDataSO>();
    ReadField(j, "id", so->id);
    so->equipmentType = EquipmentType::Armor;
    ReadCommon(j, *so, where);
    ReadField(j, "baseArmorHP", so->baseArmorHP);
    ReadField(j, "baseArmorDEF", so->baseArmorDEF);
    ReadField(j, "baseArmorElementRes", so->baseArmorElementRes);
    ReadEnumText(j, "armorSkills", kSkillNames, so->armorSkills);
    so->armorSkillsName = ReadTwoTexts(j, "armorSkillsName", "", where);
    ReadField(j, "head", so->head);
    ReadField(j, "body", so->body);
    ReadField(j, "lArm", so->lArm);
    ReadField(j, "rArm", so->rArm);
    return so;
}

// One definition object; its "equipmentType" says whether it is a weapon or an armour.
void AddDefinition(const ordered_json& j, const std::string& where, EquipmentCatalogue& out) {
    RequireObject(j, "EquipmentDataSO");
    // The id is checked by hand because it is the lookup key and names the piece in log messages;
    // a missing, non-text or empty one rejects the definition.
    auto id = j.find("id");
    if (id == j.end() || !id->is_string() || id->get<std::string>().empty())
        throw std::runtime_error("no \"id\" text");
    EquipmentType kind = EquipmentType::Weapon;
    // ReadEnumText leaves the field alone when the key is absent, so without this check a
    // definition with no kind would pass as a weapon.
    if (!j.contains("equipmentType")) throw std::runtime_error("no \"equipmentType\"");
    ReadEnumText(j, "equipmentType", kKindNames, kind);
    const std::string name = where + " (" + id->get<std::string>() + ")";
    // A repeated id only warns, and the later definition is still added to the lists.
    for (const auto& known : out.equipment)
        if (known->id == *id) Debug::LogWarning(name + ": id defined twice; lookups take the first");
    if (kind == EquipmentType::Weapon) {
        // The piece is read completely before it is added, so an exception in the reader leaves no
        // half-filled entry in any list.
        auto weapon = ReadWeapon(j, name);
        out.weapons.push_back(weapon);
        // Both lists share one object, so a change made through either is seen in the other.
        out.equipment.push_back(weapon);
    } else {
        auto armor = ReadArmor(j, name);
        out.armor.push_back(armor);
        out.equipment.push_back(armor);
    }
}

}  // namespace

EquipmentCatalogue LoadEquipmentCatalogue(const std::string& folder) {
    EquipmentCatalogue out;
    const std::vector<std::string> files = Resources::ListFiles(folder, ".json");
    if (files.empty()) Debug::LogWarning("No equipment definitions in " + Resources::PathOf(folder));
    for (const std::string& file : files) {
        std::optional<std::string> text = Storage::ReadFile(file);
        ordered_json doc;
        try {
            // A file that could not be read gives empty text, which is not valid JSON and so ends
            // in the same log and skip.
            doc = ordered_json::parse(text.value_or(""));
        } catch (const std::exception& e) {
            Debug::LogError("Equipment definition file " + file + " is not JSON, skipped: " + e.what());
            continue;
        }
        const bool list = doc.is_array();
        // A document that is not an array counts as a list of one, so both forms go through the
        // same loop.
        const std::size_t count = list ? doc.size() : 1;
        for (std::size_t i = 0; i < count; ++i) {
            const std::string where = list ? file + " [" + std::to_string(i) + "]" : file;
            try {
                AddDefinition(list ? doc[i] : doc, where, out);
                // A file of one definition names it; entries of a list get their index as well.
                const std::string stem = std::filesystem::path(file).stem().string();
                // AddDefinition has just put the new piece at the end of this list, so back() is
                // that piece. Entry 2 of bows.json is named bows_2, and a file holding a single
                // definition gives plain bows.
                out.equipment.back()->assetName = list ? stem + "_" + std::to_string(i) : stem;
            } catch (const std::exception& e) {
                Debug::LogError("Equipment definition " + where + " skipped: " + e.what());
            }
        }
    }
    return out;
}

}  // namespace hexfall
