/*
 * Exercises the owned-equipment list and its controller against a small catalogue of three weapons
 * and two armours, checking the records, the wallet, the log and the saved files after each
 * action. The fixture writes the catalogue first, because the controller reads it when it starts,
 * and it starts at its first lookup. Tests then go through the controller for unlocks, duplicates
 * and paid upgrades, and through its list for equipping and record lookups. The saved inventory
 * text is the state that links two runs: a restart drops the running controller, and the next
 * lookup loads, repairs and rewrites that file.
 */
#include "game/gear/EquipmentDataController.h"

#include <gtest/gtest.h>

#include "GearFixture.h"
#include "game/frame/CurrencyDataController.h"
#include "game/frame/GameConst.h"

namespace hexfall {
namespace {

// Adds short accessors over the gear fixture. None of them keeps a pointer to the controller, so
// they stay usable after a restart has replaced it.
class EquipmentDataControllerTest : public GearTest {
protected:
    // The base set-up has to run first, and the catalogue has to be on disk before a test calls
    // owner(), since that call starts the controller.
    void SetUp() override {
        GearTest::SetUp();
        WriteSmallCatalogue();
    }
    EquipmentDataController& owner() { return *EquipmentDataController::Instance(); }
    InventoryDataManager& owned() { return owner().InventoryDataManager(); }
    // Looks the record up afresh at each call, so the checks see the current list. A missing id is
    // reported as a non-fatal failure and the test goes on with a default record.
    const EquipmentDataBaseDTO& Record(const std::string& id) {
        const EquipmentDataBaseDTO* r = owned().GetEquipmentDataDTO(id);
        EXPECT_NE(r, nullptr) << id;
        // Static because the function returns a reference: a plain local would be gone by the time
        // the caller reads it.
        static const EquipmentDataBaseDTO none;
        return r ? *r : none;
    }
    std::string EquippedWeaponId() {
        auto w = owner().GetEquippedWeapon();
        return w ? w->id : "<none>";
    }
    std::string EquippedArmorId() {
        auto a = owner().GetEquippedArmor();
        return a ? a->id : "<none>";
    }
};

// With no saved inventory, the start grants W1 and A1 at level 1 and saves at once. Five pieces
// are defined but two are owned, so the definition lists and the owned list have to be kept apart.
TEST_F(EquipmentDataControllerTest, FirstRunOwnsStarterPiecesUnequippedAndWritesFile) {
    ASSERT_EQ(owner().equipmentDataSOs().size(), 5u);
    EXPECT_EQ(owner().weaponDataSOs().size(), 3u);
    EXPECT_EQ(owner().armorDataSOs().size(), 2u);
    EXPECT_EQ(owner().EquipmentDataList().size(), 5u);
    EXPECT_TRUE(logs.Contains("List equipment clone SO5"));
    // Compared as exact text, so key order, spacing and record order are part of the file format.
    // Weapons are stored as type 1 and armours as type 0.
    EXPECT_EQ(SavedText(GameConst::INVENTORY_FILE),
              R"({"_equipmentDatasDTO":[{"id":"W1","equipmentType":1,"currentLevel":1,"isEquiped":false},)"
              R"({"id":"A1","equipmentType":0,"currentLevel":1,"isEquiped":false}]})");
    EXPECT_EQ(EquippedWeaponId(), "<none>");
    EXPECT_EQ(EquippedArmorId(), "<none>");

    // A second start reads the file and grants nothing again.
    Restart();
    EXPECT_EQ(owned().equipmentDatasDTO().size(), 2u);
}

// Not registered and not kept at start-up; the first lookup takes the scene's object, and a scene
// change takes that object away with its scene. A lookup with none in the scene makes a kept one.
TEST_F(EquipmentDataControllerTest, BecomesInstanceAtFirstLookupAndStaysWithItsScene) {
    // Counts runs of the Menu builder. It has to end at 1, which shows that the controller found
    // after the scene change did not come from building Menu a second time.
    int built = 0;
    app().world().RegisterScene("Menu", [&](Scene&) {
        CreateGameObject("Gear").AddComponent<EquipmentDataController>();
        CreateGameObject("Gear2").AddComponent<EquipmentDataController>();
        ++built;
    });
    app().world().RegisterScene("Other", [](Scene&) {});
    app().world().LoadSceneNow("Menu");
    Step();
    EXPECT_EQ(FindObjectsOfType<EquipmentDataController>().size(), 2u) << "no duplicate removal at start-up";
    EquipmentDataController* first = EquipmentDataController::Instance();
    ASSERT_NE(first, nullptr);
    // The lookup adopts the scene's object without moving it to the persistent scene, which is why
    // the next scene load can destroy it.
    EXPECT_NE(first->gameObject().scene(), &app().world().persistentScene());

    app().world().LoadSceneNow("Other");
    Step();
    EXPECT_TRUE(FindObjectsOfType<EquipmentDataController>().empty());
    EquipmentDataController* made = EquipmentDataController::Instance();
    ASSERT_NE(made, nullptr);
    // No controller is left in the scene here, so Instance() builds its own object, named after
    // the class and placed in the persistent scene to outlive later loads.
    EXPECT_EQ(made->gameObject().name(), "EquipmentDataController");
    EXPECT_EQ(made->gameObject().scene(), &app().world().persistentScene());
    EXPECT_EQ(built, 1);
}

TEST_F(EquipmentDataControllerTest, EquipTogglesKeepOneEquippedPieceOfEachKind) {
    owner().UnLockEquipment("W2");
    // The armour goes on before the weapons, so the later checks on A1 show that changing weapons
    // leaves the other kind alone.
    owned().EquipedEquipment("A1", EquipmentType::Armor);
    owned().EquipedEquipment("W1", EquipmentType::Weapon);
    EXPECT_EQ(EquippedWeaponId(), "W1");
    EXPECT_TRUE(logs.Contains("W1 has been equipped."));
    EXPECT_TRUE(logs.Contains("Id: W1 / isEquip: True"));

    // Equipping a second weapon is a swap: W1 loses its flag in the same call that sets it on W2.
    owned().EquipedEquipment("W2", EquipmentType::Weapon);
    EXPECT_FALSE(Record("W1").isEquiped);
    EXPECT_TRUE(Record("W2").isEquiped);
    EXPECT_TRUE(Record("A1").isEquiped);
    EXPECT_EQ(EquippedWeaponId(), "W2");
    EXPECT_EQ(EquippedArmorId(), "A1");

    // The same call on a piece already equipped takes it off, so a caller cannot repeat it to make
    // sure the piece is on.
    owned().EquipedEquipment("W2", EquipmentType::Weapon);
    EXPECT_EQ(EquippedWeaponId(), "<none>");
    EXPECT_TRUE(logs.Contains("W2 has been unequipped."));

    // Under the other kind, or not owned: nothing happens.
    owned().EquipedEquipment("W1", EquipmentType::Armor);
    owned().EquipedEquipment("W3", EquipmentType::Weapon);
    EXPECT_EQ(EquippedWeaponId(), "<none>");
    EXPECT_EQ(EquippedArmorId(), "A1");

    logs.Clear();
    // 7 is outside the two kinds in use. The call logs the number and changes no record: A1 stays
    // on, and the weapon slot stays empty.
    owned().EquipedEquipment("W1", static_cast<EquipmentType>(7));
    EXPECT_TRUE(logs.Contains("Unsupported EquipmentType: 7"));
    EXPECT_EQ(owned().GetEquippedEquipmentId(EquipmentType::Armor), "A1");
    EXPECT_EQ(owned().GetEquippedEquipmentId(EquipmentType::Weapon), std::nullopt);
}

TEST_F(EquipmentDataControllerTest, EquippedDefinitionIsAsAuthoredWhateverTheLevel) {
    owned().EquipedEquipment("W1", EquipmentType::Weapon);
    bank().DepositCoin(1000);
    // The second argument is the level the piece holds before the step, so going from 1 to 3 takes
    // calls with 1 and then 2, for 100 + 130 of the 1000 coins.
    owner().UpGrade("W1", 1);
    owner().UpGrade("W1", 2);
    ASSERT_EQ(Record("W1").currentLevel, 3);
    auto weapon = owner().GetEquippedWeapon();
    ASSERT_TRUE(weapon);
    EXPECT_EQ(weapon->type, WeaponTypeInGame::Sword);
    // Still the authored 50 at level 3. Level scaling is not applied to the definition, so code
    // that wants the scaled figure has to compute it from the record's level.
    EXPECT_EQ(weapon->baseWeaponATK, 50.f);
    EXPECT_EQ(weapon->elementType, ElementType::Fire);
}

TEST_F(EquipmentDataControllerTest, DuplicatePaysGemsByRarityAndNewPieceNothing) {
    struct Case {
        const char* id;
        int gems;
    };
    // W1 and A1 are starters and already owned; W2, W3 and A2 are not, so they pass through the
    // unlock branch before their duplicate is paid.
    for (const Case c : {Case{"W1", 2}, Case{"W2", 3}, Case{"W3", 3}, Case{"A1", 5}, Case{"A2", 20}}) {
        SCOPED_TRACE(c.id);
        const bool wasOwned = owned().GetEquipmentDataDTO(c.id) != nullptr;
        int gems = bank().Gem();
        if (!wasOwned) {
            // False tells the caller that the piece is new, and no gems are paid for it.
            EXPECT_FALSE(owner().DuplicateEquipment(c.id));
            EXPECT_EQ(bank().Gem(), gems);
            owner().UnLockEquipment(c.id);
        }
        const std::string fileBefore = SavedText(GameConst::INVENTORY_FILE);
        // Read again after the unlock, so the difference measured below belongs to the duplicate
        // alone.
        gems = bank().Gem();
        EXPECT_TRUE(owner().DuplicateEquipment(c.id));
        EXPECT_EQ(bank().Gem(), gems + c.gems);
        // A duplicate touches the wallet and not the inventory: the file text is unchanged and the
        // level stays at 1.
        EXPECT_EQ(SavedText(GameConst::INVENTORY_FILE), fileBefore);
        EXPECT_EQ(Record(c.id).currentLevel, 1);
    }
    EXPECT_TRUE(logs.Contains("Equipment duplicate: A2"));
    EXPECT_TRUE(logs.Contains("Gacha get new equipment"));
    // The five payments add up in the saved wallet: 2 + 3 + 3 + 5 + 20 = 33.
    EXPECT_EQ(SavedText(GameConst::CURRENCY_FILE), R"({"Gem":33,"Coin":0})");
}

// Unlocking an owned piece must not reset it. W1 is first raised to level 2 and equipped, so a
// record replaced by a fresh one would show in both fields.
TEST_F(EquipmentDataControllerTest, UnlockOfOwnedPieceKeepsItAndWritesAgain) {
    bank().DepositCoin(100);
    owner().UpGrade("W1", 1);
    owned().EquipedEquipment("W1", EquipmentType::Weapon);
    logs.Clear();
    owner().UnLockEquipment("W1");
    EXPECT_EQ(Record("W1").currentLevel, 2);
    EXPECT_TRUE(Record("W1").isEquiped);
    EXPECT_TRUE(logs.Contains("Save Data inventory.dat"));

    // An id without a definition is logged and gets no record, which keeps unknown ids out of the
    // list.
    owner().UnLockEquipment("Nowhere");
    EXPECT_EQ(owned().GetEquipmentDataDTO("Nowhere"), nullptr);
    EXPECT_TRUE(logs.Contains("no equipment definition has the id Nowhere"));
}

TEST_F(EquipmentDataControllerTest, UpgradeRefusedForShortWalletChangesNothing) {
    // 100 pays for the first step and leaves 129, one coin short of the 130 asked for the second.
    bank().DepositCoin(100 + 129);
    owner().UpGrade("W1", 1);
    ASSERT_EQ(Record("W1").currentLevel, 2);
    ASSERT_EQ(bank().Coin(), 129);

    owner().UpGrade("W1", 2);  // costs 130
    EXPECT_EQ(Record("W1").currentLevel, 2);
    EXPECT_EQ(bank().Coin(), 129);
    EXPECT_TRUE(logs.Contains("Not enough coin"));

    // One more coin makes exactly 130. A wallet equal to the price is enough and ends at 0.
    bank().DepositCoin(1);
    owner().UpGrade("W1", 2);
    EXPECT_EQ(Record("W1").currentLevel, 3);
    EXPECT_EQ(bank().Coin(), 0);

    // Not owned: nothing paid, nothing said.
    bank().DepositCoin(500);
    // The refusal above already logged "Not enough coin", so the log has to be emptied before
    // checking that the message is absent.
    logs.Clear();
    owner().UpGrade("W2", 1);
    EXPECT_EQ(bank().Coin(), 500);
    EXPECT_FALSE(logs.Contains("Not enough coin"));
}

// W1 tops out at level 5: a call past it (from the popup or any other caller) pays nothing.
TEST_F(EquipmentDataControllerTest, UpgradeStopsAtMaximumLevel) {
    bank().DepositCoin(100000);
    // Four steps, from level 1 up to 5, cost 100 + 130 + 170 + 220 = 620 and leave 99380 coins.
    for (int lv = 1; lv < 5; ++lv) owner().UpGrade("W1", lv);
    ASSERT_EQ(Record("W1").currentLevel, 5);
    const int coins = bank().Coin();
    EXPECT_EQ(coins, 100000 - (100 + 130 + 170 + 220));

    owner().UpGrade("W1", 5);
    // Goes straight to the list's own method, past the controller, so the limit has to hold there
    // as well.
    owned().UpGrade("W1", 5, 5);
    EXPECT_EQ(Record("W1").currentLevel, 5);
    EXPECT_EQ(bank().Coin(), coins);
}

// Damaged files load to a sane owned list, and the repaired list is what start-up writes back.
TEST_F(EquipmentDataControllerTest, DamagedInventoryLoadsSane) {
    struct Case {
        const char* name;
        const char* saved;
        const char* expected;
    };
    // Loaded records keep their order and missing starters are appended after them: a file with W2
    // alone becomes W2, W1, A1. Levels are pulled into the piece's range, so 999 becomes 5 for W1
    // and -3 becomes 1 for A1.
    const Case cases[] = {
        {"repeated id: first record wins",
         R"({"_equipmentDatasDTO":[{"id":"W2","equipmentType":1,"currentLevel":2,"isEquiped":false},)"
         R"({"id":"W2","equipmentType":1,"currentLevel":4,"isEquiped":true}]})",
         R"({"_equipmentDatasDTO":[{"id":"W2","equipmentType":1,"currentLevel":2,"isEquiped":false},)"
         R"({"id":"W1","equipmentType":1,"currentLevel":1,"isEquiped":false},)"
         R"({"id":"A1","equipmentType":0,"currentLevel":1,"isEquiped":false}]})"},
        {"two equipped weapons: the first stays equipped",
         R"({"_equipmentDatasDTO":[{"id":"W3","equipmentType":1,"currentLevel":1,"isEquiped":true},)"
         R"({"id":"A2","equipmentType":0,"currentLevel":1,"isEquiped":true},)"
         R"({"id":"W2","equipmentType":1,"currentLevel":1,"isEquiped":true}]})",
         R"({"_equipmentDatasDTO":[{"id":"W3","equipmentType":1,"currentLevel":1,"isEquiped":true},)"
         R"({"id":"A2","equipmentType":0,"currentLevel":1,"isEquiped":true},)"
         R"({"id":"W2","equipmentType":1,"currentLevel":1,"isEquiped":false},)"
         R"({"id":"W1","equipmentType":1,"currentLevel":1,"isEquiped":false},)"
         R"({"id":"A1","equipmentType":0,"currentLevel":1,"isEquiped":false}]})"},
        {"absurd levels are clamped",
         R"({"_equipmentDatasDTO":[{"id":"W1","equipmentType":1,"currentLevel":999,"isEquiped":false},)"
         R"({"id":"A1","equipmentType":0,"currentLevel":-3,"isEquiped":false}]})",
         R"({"_equipmentDatasDTO":[{"id":"W1","equipmentType":1,"currentLevel":5,"isEquiped":false},)"
         R"({"id":"A1","equipmentType":0,"currentLevel":1,"isEquiped":false}]})"},
        {"a piece no longer defined is kept but never answered",
         R"({"_equipmentDatasDTO":[{"id":"Gone","equipmentType":1,"currentLevel":3,"isEquiped":true}]})",
         R"({"_equipmentDatasDTO":[{"id":"Gone","equipmentType":1,"currentLevel":3,"isEquiped":true},)"
         R"({"id":"W1","equipmentType":1,"currentLevel":1,"isEquiped":false},)"
         R"({"id":"A1","equipmentType":0,"currentLevel":1,"isEquiped":false}]})"},
        {"not a record at all: a fresh list with the starters", R"({"_equipmentDatasDTO":{"id":"W1"}})",
         R"({"_equipmentDatasDTO":[{"id":"W1","equipmentType":1,"currentLevel":1,"isEquiped":false},)"
         R"({"id":"A1","equipmentType":0,"currentLevel":1,"isEquiped":false}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file has to be in place before the restarted controller is first looked up, because
        // that lookup loads it and writes the repaired text over it.
        WriteSaved(GameConst::INVENTORY_FILE, c.saved);
        Restart();
        owner();  // start-up: load, repair, starter grant, save
        EXPECT_EQ(SavedText(GameConst::INVENTORY_FILE), c.expected);
        // Serialising the list in memory gives the same text, so the repair changed the running
        // list and not just the file.
        EXPECT_EQ(SavedText(GameConst::INVENTORY_FILE), ordered_json(owned()).dump());
    }
    // The last-but-one case left "Gone" equipped: it is skipped, and its duplicate pays nothing.
    WriteSaved(GameConst::INVENTORY_FILE, cases[3].saved);
    Restart();
    EXPECT_EQ(EquippedWeaponId(), "<none>");
    EXPECT_TRUE(logs.Contains("Owned equipment Gone has no definition"));
    // The answer is true because the record is owned, yet the wallet stays at 0: the gems depend
    // on the definition's rarity, and this piece has none.
    EXPECT_TRUE(owner().DuplicateEquipment("Gone"));
    EXPECT_EQ(bank().Gem(), 0);
}

}  // namespace
}  // namespace hexfall
