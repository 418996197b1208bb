#pragma once
// Fixtures of the gear tests: a small equipment catalogue of our own under a temporary assets folder,
// the wallet, and the decoded text of a save file.

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Resources.h"
#include "engine/store/Storage.h"
#include "game/frame/BankSystem.h"
#include "game/frame/SaveSystem.h"
#include "support/Harness.h"

namespace hexfall {

class GearTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        Resources::SetRoot("");
        EngineTest::TearDown();
    }

    // Makes <data folder>/assets the assets root (definitions then come only from WriteDefinition).
    void UseOwnAssets() {
        assetsDir_ = dataDir() + "/assets";
        std::filesystem::create_directories(assetsDir_ + "/data/Equipment");
        Resources::SetRoot(assetsDir_);
    }
    // Writes assets/data/Equipment/<file> with the given text.
    void WriteDefinition(const std::string& file, const std::string& text) {
        std::ofstream(assetsDir_ + "/data/Equipment/" + file) << text;
    }
    // Five pieces, one per rarity: W1 starter sword (1..5), W2 bow, W3 seal, A1 starter armour, A2 armour.
    void WriteSmallCatalogue() {
        UseOwnAssets();
        WriteDefinition("1_W1.json", Weapon("W1", "Sword", "Rarity1", true, 5, 50, 0.05f, 0));
        WriteDefinition("2_W2.json", Weapon("W2", "Bow", "Rarity2", false, 10, 30, 0.05f, 0));
        WriteDefinition("3_W3.json", Weapon("W3", "MagicSeal", "Rarity3", false, 10, 10, 0.01f, 20));
        WriteDefinition("4_armour.json",
                        "[" + Armor("A1", "Rarity4", true) + "," + Armor("A2", "Rarity5", false) + "]");
    }
    static std::string Weapon(const std::string& id, const std::string& type, const std::string& rarity,
                              bool locked, int maxLevel, float atk, float crit, float elAtk) {
        return R"({"id":")" + id + R"(","nameEquipment":[")" + id + R"( en",")" + id +
               R"( vi"],"description":["d","d"],"elementType":"Fire","rarity":")" + rarity +
               R"(","equipmentType":"Weapon","currentLevel":1,"maxLevel":)" + std::to_string(maxLevel) +
               R"(,"isLocked":)" + (locked ? "true" : "false") + R"(,"type":")" + type +
               R"(","baseWeaponATK":)" + std::to_string(atk) + R"(,"baseWeaponCrit":)" +
               std::to_string(crit) + R"(,"baseWeaponElementATK":)" + std::to_string(elAtk) + "}";
    }
    static std::string Armor(const std::string& id, const std::string& rarity, bool locked) {
        return R"({"id":")" + id +
               R"(","nameEquipment":["a","b"],"description":["c","d"],"elementType":"Water",)"
               R"("rarity":")" +
               rarity + R"(","equipmentType":"Armor","currentLevel":1,"maxLevel":8,"isLocked":)" +
               (locked ? "true" : "false") +
               R"(,"baseArmorHP":100,"baseArmorDEF":10,"baseArmorElementRes":5})";
    }

    BankSystem& bank() { return *BankSystem::Instance(); }
    // The unscrambled text of a save file, or "<missing>".
    static std::string SavedText(const std::string& file) {
        auto bytes = Storage::ReadFile(Storage::PathOf(file));
        return bytes ? SaveSystem::XOROperator(*bytes, SaveSystem::KEY()) : "<missing>";
    }
    // Writes a save file holding exactly this JSON text (scrambled as the game does).
    static void WriteSaved(const std::string& file, const std::string& json) {
        SaveSystem::SaveData(file, ordered_json::parse(json));
    }

    std::string assetsDir_;
};

}  // namespace hexfall
