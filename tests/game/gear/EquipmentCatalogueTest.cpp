/*
 * Loads the equipment catalogue twice over: once from the shipped definitions, to check that the
 * data is complete, and once from small files written by the test, to check how bad input is
 * handled. Every loaded piece is listed in equipment and again in weapons or armor, so the tests
 * compare the lists with each other. The log is part of the result, since skipped entries are
 * found by file name and position.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "GearFixture.h"
#include "engine/store/Storage.h"
#include "game/gear/EquipmentDataSO.h"

namespace hexfall {
namespace {

using EquipmentCatalogueTest = GearTest;

// The shipped definitions: every one loads, texts come in two languages, every sprite exists, and the
// pieces that the bundle and the starter grant name are there with the right class.
TEST_F(EquipmentCatalogueTest, ShippedDefinitionsLoadCompleteAndConsistent) {
    const EquipmentCatalogue catalogue = LoadEquipmentCatalogue();
    // Any line above plain Log level fails, so a shipped entry that was skipped or corrected
    // cannot go unnoticed.
    for (const auto& line : logs.lines()) EXPECT_EQ(line.type, LogType::Log) << line.text;

    std::map<WeaponTypeInGame, int> weaponsByType;
    for (const auto& w : catalogue.weapons) ++weaponsByType[w->type];
    EXPECT_GE(weaponsByType[WeaponTypeInGame::Sword], 3);
    EXPECT_GE(weaponsByType[WeaponTypeInGame::Bow], 3);
    EXPECT_GE(weaponsByType[WeaponTypeInGame::MagicSeal], 3);
    EXPECT_GE(catalogue.armor.size(), 4u);
    EXPECT_EQ(catalogue.equipment.size(), catalogue.weapons.size() + catalogue.armor.size());

    std::set<std::string> ids;
    std::set<Rarity> rarities;
    std::set<ElementType> elements;
    bool starterWeapon = false, starterArmor = false;
    for (const auto& so : catalogue.equipment) {
        SCOPED_TRACE(so->id);
        // insert reports false in second when the id is already in the set.
        EXPECT_TRUE(ids.insert(so->id).second) << "id defined twice";
        rarities.insert(so->rarity);
        elements.insert(so->elementType);
        ASSERT_EQ(so->nameEquipment.size(), 2u);
        ASSERT_EQ(so->description.size(), 2u);
        for (const auto& text : so->nameEquipment) EXPECT_FALSE(text.empty());
        for (const auto& text : so->description) EXPECT_FALSE(text.empty());
        // The loader fills a missing translation by repeating the English text, so equal names
        // would mean that a shipped piece lacks one.
        EXPECT_NE(so->nameEquipment[0], so->nameEquipment[1]);
        EXPECT_GE(so->currentLevel, 1);
        EXPECT_GE(so->maxLevel, so->currentLevel);
        ASSERT_EQ(so->listImage.size(), 2u);
        std::vector<std::string> sprites = {so->avatar, so->listImage[0], so->listImage[1]};
        // A piece that is not armor must be a weapon. Armor adds four body sprites to the three
        // that every piece has, and all of them are looked up in Storage below.
        if (auto armor = std::dynamic_pointer_cast<ArmorDataSO>(so)) {
            sprites.insert(sprites.end(), {armor->head, armor->body, armor->lArm, armor->rArm});
            // One locked armor piece anywhere in the catalogue is enough, and likewise one locked
            // weapon in the other branch.
            starterArmor |= so->isLocked;
            ASSERT_EQ(armor->armorSkillsName.size(), 2u);
        } else {
            auto weapon = std::dynamic_pointer_cast<WeaponDataSO>(so);
            ASSERT_TRUE(weapon);
            EXPECT_GE(weapon->baseWeaponCrit, 0.f);
            EXPECT_LE(weapon->baseWeaponCrit, 0.2f) << "crit is a fraction of 1";
            starterWeapon |= so->isLocked;
        }
        for (const auto& sprite : sprites) EXPECT_TRUE(Storage::Exists(Resources::PathOf(sprite))) << sprite;
    }
    EXPECT_EQ(rarities.size(), 5u);
    EXPECT_GE(elements.size(), 4u);
    EXPECT_TRUE(starterWeapon);
    EXPECT_TRUE(starterArmor);

    // Searches weapons only, so an id that exists but belongs to armor does not count.
    auto weaponWithId = [&](const std::string& id) {
        for (const auto& w : catalogue.weapons)
            if (w->id == id) return true;
        return false;
    };
    EXPECT_TRUE(weaponWithId("BWoR1"));
    EXPECT_TRUE(weaponWithId("MWoR1"));
    EXPECT_TRUE(weaponWithId("SWoR1"));
    bool bundleArmor = false;
    for (const auto& a : catalogue.armor) bundleArmor |= a->id == "AWoR1";
    EXPECT_TRUE(bundleArmor);
}

// A broken file or entry costs only itself, and the log names it.
TEST_F(EquipmentCatalogueTest, BadFilesAndEntriesAreLoggedAndSkipped) {
    // Switches away from the shipped assets first, so the counts below cover just the files
    // written here.
    UseOwnAssets();
    WriteDefinition("a_broken.json", "{\"id\": \"X\",");
    // The list holds one good entry at position 0 and four bad ones: no equipment type, no id, an
    // unknown element, and text where a number belongs. The positions in the expected log lines
    // count from 0 in this array.
    WriteDefinition("b_list.json",
                    "[" + Weapon("Good", "Bow", "Rarity2", false, 5, 1, 0, 0) +
                        R"(,{"id":"NoKind"},{"equipmentType":"Armor"},)" +
                        R"({"id":"BadElement","equipmentType":"Weapon","elementType":"Ice"},)" +
                        R"({"id":"BadAtk","equipmentType":"Weapon","baseWeaponATK":"lots"}])");
    WriteDefinition("c_one.json", Armor("Solo", "Rarity1", false));
    // The current level of 9 exceeds the maximum of 3, so the current level falls back to 1 while
    // the maximum is kept. The piece still loads, because this is corrected and logged rather than
    // skipped.
    WriteDefinition("d_levels.json", R"({"id":"Odd","equipmentType":"Armor","currentLevel":9,"maxLevel":3,)"
                                     R"("nameEquipment":["Only English"]})");

    const EquipmentCatalogue catalogue = LoadEquipmentCatalogue();
    // Three survive: Good from the list, then Solo and Odd. Their order follows the file names,
    // which is why the names start with a_ to d_.
    ASSERT_EQ(catalogue.equipment.size(), 3u);
    EXPECT_EQ(catalogue.equipment[0]->id, "Good");
    EXPECT_EQ(catalogue.equipment[1]->id, "Solo");
    EXPECT_EQ(catalogue.equipment[2]->id, "Odd");
    EXPECT_EQ(catalogue.weapons.size(), 1u);
    EXPECT_EQ(catalogue.armor.size(), 2u);
    // Absurd levels fall back to a sane range; a missing translation repeats the English text.
    EXPECT_EQ(catalogue.armor[1]->currentLevel, 1);
    EXPECT_EQ(catalogue.armor[1]->maxLevel, 3);
    EXPECT_EQ(catalogue.armor[1]->nameEquipment, (std::vector<std::string>{"Only English", "Only English"}));

    EXPECT_TRUE(logs.Contains("a_broken.json is not JSON"));
    EXPECT_TRUE(logs.Contains("b_list.json [1] skipped: no \"equipmentType\""));
    EXPECT_TRUE(logs.Contains("b_list.json [2] skipped: no \"id\""));
    EXPECT_TRUE(logs.Contains("b_list.json [3] skipped: \"elementType\" has no known value: \"Ice\""));
    EXPECT_TRUE(logs.Contains("b_list.json [4] skipped"));
    EXPECT_TRUE(logs.Contains("d_levels.json (Odd): levels 9..3"));
}

}  // namespace
}  // namespace hexfall
