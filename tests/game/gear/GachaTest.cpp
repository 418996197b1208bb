/*
 * Plays weapon and armour draws against a small catalogue written to disk and checks gems,
 * counters, owned pieces and reward cells afterwards. A single draw costs 20 gems and a ten-fold
 * draw 200; the draw number is the stored counter of that kind plus one, and multiples of ten take
 * the row labelled "4" when it has pieces. ChoosePiece() makes the choice, and the display step
 * then adds a new piece to the owned list or pays gems for an owned one. Tests replace the rate
 * table directly, so they decide which piece can come out. The last two tests cover reading the
 * table from JSON.
 */
#include "game/gear/GachaController.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/gear/EquipmentDataController.h"
#include "game/gear/GachaRate.h"
#include "GearFixture.h"

namespace hexfall {
namespace {

// The small catalogue: W1 (Rarity1, starter), W2 (2), W3 (3), A1 (4, starter), A2 (5).
class Gacha : public GearTest {
protected:
    // The definition files must be on disk before the EquipmentDataController lookup, because the
    // tables are later built from the pieces it knows by id.
    void SetUp() override {
        GearTest::SetUp();
        WriteSmallCatalogue();
        // N0 to N9 have isLocked false, unlike the starters W1 and A1, so none of them is owned
        // when a test begins. The ten-piece test needs ten distinct pieces that are all new.
        for (int i = 0; i < 10; ++i)
            WriteDefinition("9_N" + std::to_string(i) + ".json",
                            Weapon("N" + std::to_string(i), "Sword", "Rarity3", false, 5, 1, 0, 0));
        // The fixed seed makes the weighted rolls repeatable from here on, and the seeded test
        // replays its draws by setting the same value again.
        Random::InitState(77);
        owner = EquipmentDataController::Instance();
        GameObject& canvas = CreateGameObject("Canvas");
        canvas.AddComponent<Canvas>();
        Transform& root = canvas.transform();
        auto ui = [&](const std::string& name) -> GameObject& {
            GameObject& go = CreateGameObject(name, &root);
            RectTransform::Of(go);
            return go;
        };
        gacha = &ui("Gacha").AddComponent<GachaController>();
        gacha->parent = &ui("Single").transform();
        gacha->pos = gacha->parent;
        gacha->rewardContainer = &ui("Ten").transform();
        gacha->popUpTab = &ui("PopUpTab");
        gacha->popUpGacha = &ui("PopUpGacha");
        // Both panels begin hidden, so a panel found active later was opened by the draw under
        // test.
        gacha->popUpTab->SetActive(false);
        gacha->popUpGacha->SetActive(false);
        // Runs for each cell made from the prefab. Avatar and Coin are siblings, so one can show
        // while the other is hidden, and Amount sits under Coin so that the number appears and
        // vanishes with it. Coin starts inactive, which is the state expected of a cell with a new
        // piece.
        gacha->onceTime = Prefab{"Cell", [](GameObject& go) {
                                     RectTransform::Of(go);
                                     GameObject& img = CreateGameObject("Avatar", &go.transform());
                                     GameObject& coin = CreateGameObject("Coin", &go.transform());
                                     coin.SetActive(false);
                                     GameObject& amount = CreateGameObject("Amount", &coin.transform());
                                     ItemInfor& cell = go.AddComponent<ItemInfor>();
                                     cell.img = &img.AddComponent<Image>();
                                     cell.Coin = &coin;
                                     cell.amount = &amount.AddComponent<Text>();
                                 }};
    }

    // A table row from piece ids of the catalogue.
    GachaRate Row(const std::string& label, int rate, std::vector<std::string> ids) {
        GachaRate row;
        row.rarity = label;
        row.rate = rate;
        for (const auto& id : ids) row.reward.push_back(owner->GetEquipmentDataSO(id));
        return row;
    }
    // Ordinary draws take W2, tenth draws A2.
    void PlainTable() { gacha->gacha = {Row("1", 100, {"W2"}), Row("4", 0, {"A2"})}; }

    // Emptying the wallet first makes the balance exactly the given number, whatever refunds an
    // earlier pass left behind.
    void SetGems(int gems) {
        bank().WithdrawGem(bank().Gem());
        bank().DepositGem(gems);
    }
    // A cell waiting to be destroyed can still hang under the container. Leaving it out keeps the
    // cells of an earlier ten-fold draw from being counted with the new ones.
    std::vector<ItemInfor*> TenCells() {
        std::vector<ItemInfor*> cells;
        for (Transform* child : gacha->rewardContainer->children())
            if (!child->gameObject().destroyPending()) cells.push_back(child->gameObject().GetComponent<ItemInfor>());
        return cells;
    }
    bool Owned(const std::string& id) { return owner->InventoryDataManager().GetEquipmentDataDTO(id) != nullptr; }

    EquipmentDataController* owner = nullptr;
    GachaController* gacha = nullptr;
};

TEST_F(Gacha, SingleDrawNeedsTwentyGemsElseShowsTheShortPanelAndChangesNothing) {
    struct Case { int gems; bool drawn; };
    // With the order turned round, W2 would already be owned in the 19-gem pass and the check that
    // nothing was granted would fail. In the 20-gem pass W2 is new, so the price is paid without a
    // refund and 0 gems remain.
    for (Case c : {Case{19, false}, Case{20, true}}) {  // the refused draw first: it must leave no trace
        SCOPED_TRACE(c.gems);
        PlainTable();
        SetGems(c.gems);
        GachaController::SaveGachaWeaponCount(0);
        // The refused pass leaves this panel open. It is hidden again so that the next pass
        // doesn't mistake the old panel for a new refusal.
        gacha->popUpTab->SetActive(false);
        gacha->GachaWeapon();
        EXPECT_EQ(bank().Gem(), c.drawn ? 0 : 19);
        EXPECT_EQ(GachaController::GetGachaWeaponCount(), c.drawn ? 1 : 0);
        EXPECT_EQ(gacha->popUpTab->activeSelf(), !c.drawn);
        EXPECT_EQ(gacha->popUpGacha->activeSelf(), c.drawn);
        EXPECT_EQ(bool(gacha->Item2), c.drawn);
        EXPECT_EQ(Owned("W2"), c.drawn);
    }
}

TEST_F(Gacha, EveryTenthDrawOfAKindComesFromRowFourAndTheOtherKindIsNotConsulted) {
    PlainTable();
    SetGems(1000);
    // A stored 9 makes the next weapon draw number 10. The armour draw made first is number 1 of
    // its own kind, so it must still take the ordinary row.
    GachaController::SaveGachaWeaponCount(9);
    gacha->GachaArmor();  // armour draw 1
    EXPECT_EQ(gacha->selectedEquipment->id, "W2");
    gacha->GachaWeapon();  // weapon draw 10
    EXPECT_EQ(gacha->selectedEquipment->id, "A2");
    EXPECT_EQ(GachaController::GetGachaWeaponCount(), 10);
    EXPECT_EQ(GachaController::GetGachaArmorCount(), 1);
    // Going from 19 to 20 shows that the rule holds for later multiples of ten too, not just for
    // the first one.
    GachaController::SaveGachaArmorCount(19);
    gacha->GachaArmor();  // armour draw 20
    EXPECT_EQ(gacha->selectedEquipment->id, "A2");
    // The counters are committed at once.
    Restart();
    // Only the static getters are used after Restart(); the gacha and owner pointers were taken
    // before it and must not be followed here.
    EXPECT_EQ(GachaController::GetGachaWeaponCount(), 10);
    EXPECT_EQ(GachaController::GetGachaArmorCount(), 20);
}

TEST_F(Gacha, TenDrawsFromFiveStoreFifteenWithTheFifthFromRowFourInDrawOrder) {
    for (bool weapon : {true, false}) {
        SCOPED_TRACE(weapon);
        PlainTable();
        SetGems(200);
        // From a stored 5 the ten draws are numbers 6 to 15. Number 10 is the fifth of them, which
        // is the cell at index 4.
        weapon ? GachaController::SaveGachaWeaponCount(5) : GachaController::SaveGachaArmorCount(5);
        weapon ? gacha->GachaTenTimes() : gacha->GachaTenTimesArmor();
        Step(1);
        EXPECT_EQ(weapon ? GachaController::GetGachaWeaponCount() : GachaController::GetGachaArmorCount(), 15);
        const auto cells = TenCells();
        ASSERT_EQ(cells.size(), 10u);
        for (size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(cells[i]->equipment->id, i == 4 ? "A2" : "W2") << i;
        // W2 is new at its first cell, so its other eight cells pay 3 gems each; A2 is new once.
        if (weapon) {
            // These checks hold for the weapon pass alone. By the armour pass both pieces are
            // owned, so all ten cells are refunds: nine times 3 for W2 plus 20 for A2 gives 47
            // gems, and the first cell is no longer a new piece.
            EXPECT_EQ(bank().Gem(), 8 * 3);
            EXPECT_TRUE(cells[0]->img->gameObject().activeSelf());
            EXPECT_FALSE(cells[0]->Coin->activeSelf());
        }
        // The second cell repeats W2 in both passes, so its coin shows either way.
        EXPECT_TRUE(cells[1]->Coin->activeSelf());
        EXPECT_EQ(cells[1]->amount->text(), "3");
        EXPECT_TRUE(Owned("W2"));
        EXPECT_TRUE(Owned("A2"));
    }
}

TEST_F(Gacha, OwnedPieceIsRefundedByRarityAndLeavesTheOwnedListAlone) {
    struct Case { const char* id; int gems; };
    // The wallet holds just the price of one draw, so the balance left afterwards is the refund
    // itself: A2 goes 20 to 0 to 20. Five draws from a fresh counter never reach a tenth, so row 4
    // isn't needed.
    for (Case c : {Case{"W1", 2}, Case{"W2", 3}, Case{"W3", 3}, Case{"A1", 5}, Case{"A2", 20}}) {
        SCOPED_TRACE(c.id);
        owner->UnLockEquipment(c.id);
        // Measured after the unlock, so that only the draw itself could change the size.
        const size_t owned = owner->InventoryDataManager().equipmentDatasDTO().size();
        // The table alone decides the piece. GachaWeapon() hands out A1 and A2 here just as it
        // does the weapons.
        gacha->gacha = {Row("1", 100, {c.id})};
        SetGems(20);
        gacha->GachaWeapon();
        EXPECT_EQ(bank().Gem(), c.gems);
        EXPECT_EQ(owner->InventoryDataManager().equipmentDatasDTO().size(), owned);
        ASSERT_TRUE(gacha->itemInfor);
        EXPECT_TRUE(gacha->itemInfor->Coin->activeSelf());
        EXPECT_FALSE(gacha->itemInfor->img->gameObject().activeSelf());
        EXPECT_EQ(gacha->itemInfor->amount->text(), std::to_string(c.gems));
    }
}

TEST_F(Gacha, NewPieceJoinsTheOwnedListUnequippedAndIsSaved) {
    gacha->gacha = {Row("1", 100, {"W3"})};
    SetGems(20);
    gacha->GachaWeapon();
    const auto* record = owner->InventoryDataManager().GetEquipmentDataDTO("W3");
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->isEquiped);
    EXPECT_EQ(record->currentLevel, 1);
    // No gems came back, so the piece was treated as new and not as a repeat.
    EXPECT_EQ(bank().Gem(), 0);
    EXPECT_NE(SavedText("inventory.dat").find("\"W3\""), std::string::npos);
    Step(1);  // the cell starts and takes its piece's id
    EXPECT_EQ(gacha->itemInfor->id, "W3");
}

TEST_F(Gacha, TenNewPiecesAreAllAddedWithoutRefund) {
    // Ten rows of one new piece each, weighted so that the seeded rolls take them in turn is not needed:
    // the grant is checked on the ten-draw result with ten distinct pieces.
    std::vector<std::shared_ptr<EquipmentDataSO>> pieces;
    for (int i = 0; i < 10; ++i) pieces.push_back(owner->GetEquipmentDataSO("N" + std::to_string(i)));
    SetGems(0);
    // Called directly, without the paying and choosing steps. With 0 gems before and after, a
    // refund for a piece taken as owned would show at once.
    gacha->DisplayGachaTenTimesResult(pieces);
    Step(1);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(Owned("N" + std::to_string(i))) << i;
    EXPECT_EQ(TenCells().size(), 10u);
    for (ItemInfor* cell : TenCells()) EXPECT_FALSE(cell->Coin->activeSelf());
    EXPECT_EQ(bank().Gem(), 0);
}

TEST_F(Gacha, TenthDrawWithoutAUsableRowFourFallsBackToTheWeightedRoll) {
    struct Case { const char* what; std::vector<GachaRate> table; };
    const std::vector<Case> cases = {
        {"no row 4", {Row("1", 100, {"W3"})}},
        {"empty row 4", {Row("1", 100, {"W3"}), Row("4", 0, {})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gacha->gacha = c.table;
        // Cleared for each table, so the line logged for the first can't satisfy the check for the
        // second.
        logs.Clear();
        auto piece = gacha->ChoosePiece(10);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->id, "W3");
        EXPECT_TRUE(logs.Contains("takes the weighted roll"));
    }
}

TEST_F(Gacha, RollPastTheRatesTotalTakesTheLastRow) {
    // Rates total 0, so every roll of 1..100 passes them.
    gacha->gacha = {Row("1", 0, {"W2"}), Row("2", 0, {"W3"})};
    // Stops at 9 because draw 10 would look for row 4 first and test a different path.
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(gacha->ChoosePiece(n)->id, "W3") << n;
}

TEST_F(Gacha, DrawsThatFindNoPieceArePaidBackAndLogged) {
    // Both rows are without pieces, so neither the ordinary draws nor the one that may fall on a
    // tenth can find anything.
    gacha->gacha = {Row("1", 100, {}), Row("4", 0, {})};
    SetGems(200);
    gacha->GachaTenTimes();
    EXPECT_EQ(bank().Gem(), 200);
    EXPECT_TRUE(logs.Contains("200 gems paid back"));
    SetGems(20);
    gacha->GachaArmor();
    EXPECT_EQ(bank().Gem(), 20);
    // No cell was made for the failed draw.
    EXPECT_FALSE(gacha->Item2);
    // A table with no rows at all must end in the same refund as rows without pieces.
    gacha->gacha.clear();
    gacha->GachaWeapon();
    EXPECT_EQ(bank().Gem(), 20);
}

TEST_F(Gacha, WeightedRollFollowsTheRatesWithASeededSource) {
    gacha->gacha = {Row("1", 70, {"W2"}), Row("2", 30, {"W3", "A2"})};
    std::map<std::string, int> seen;
    std::vector<std::string> first;
    for (int n = 1; n <= 900; ++n) {
        // Tenth draws would look for row 4, which this table lacks. Leaving out 90 of the 900
        // numbers keeps 810 plain weighted rolls.
        if (n % 10 == 0) continue;
        const std::string id = gacha->ChoosePiece(n)->id;
        ++seen[id];
        if (first.size() < 8) first.push_back(id);
    }
    // The 30 % row gets about 243 of the 810 draws, so its two pieces get about 121 each. The
    // margins are wide compared with the spread of such counts.
    EXPECT_NEAR(seen["W2"], 567, 60);  // 70 % of 810
    EXPECT_NEAR(seen["W3"], 121, 40);  // the 30 % row is shared evenly
    EXPECT_NEAR(seen["A2"], 121, 40);
    // The same seed gives the same draws.
    Random::InitState(77);
    std::vector<std::string> again;
    // Numbers 1 to 8 are drawn again, as in the first pass. The two lists agree only if nothing
    // takes a random number between the seeding in SetUp() and the first draw of this test.
    for (int n = 1; again.size() < first.size(); ++n) again.push_back(gacha->ChoosePiece(n)->id);
    EXPECT_EQ(again, first);
}

TEST(GachaTable, ReadsRowsInOrderAndSkipsUnknownIdsAndBadRows) {
    testing_support::LogCapture logs;
    auto known = std::make_shared<WeaponDataSO>();
    known->id = "K";
    const auto table = ordered_json::parse(R"({"gacha":[
        {"rarity":"1","rate":60,"_rarity":"Common","reward":["K","missing"]},
        {"rate":10},
        {"rarity":"4","rate":40,"reward":[]}]})");
    // A null result is how the lookup tells the reader that an id has no definition.
    const auto rows = ReadGachaTable(table, [&](const std::string& id) -> std::shared_ptr<EquipmentDataSO> {
        return id == "K" ? known : nullptr;
    });
    // The row without a rarity is dropped whole, while the unknown id costs the first row just
    // that one reward. A row with an empty reward list is kept.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Rarity(), "1");
    EXPECT_EQ(rows[0].Reward().size(), 1u);
    EXPECT_EQ(rows[1].Rarity(), "4");
    EXPECT_TRUE(rows[1].Reward().empty());
    EXPECT_TRUE(logs.Contains("no equipment definition has the id missing"));
    EXPECT_TRUE(logs.Contains("a row was skipped"));
}

TEST(GachaTable, ShippedTableTotalsOneHundredAndEveryPieceIsADefinition) {
    testing_support::LogCapture logs;
    const EquipmentCatalogue catalogue = LoadEquipmentCatalogue();
    // Returning null for an unmatched id makes the reader log it, so the absence of that line at
    // the end proves that the ids in the table were found.
    const auto rows = LoadGachaTable([&](const std::string& id) -> std::shared_ptr<EquipmentDataSO> {
        for (const auto& so : catalogue.equipment)
            if (so->id == id) return so;
        return nullptr;
    });
    int total = 0;
    bool four = false;
    for (const auto& row : rows) {
        total += row.rate;
        four = four || row.rarity == "4";
        EXPECT_FALSE(row.reward.empty()) << row.rarity;
    }
    // Rolls run from 1 to 100, so a smaller total would send the surplus rolls to the last row and
    // a larger one would leave some of the rates out of reach.
    EXPECT_EQ(total, 100);
    EXPECT_TRUE(four);
    EXPECT_FALSE(logs.Contains("no equipment definition"));
}

}  // namespace
}  // namespace hexfall
