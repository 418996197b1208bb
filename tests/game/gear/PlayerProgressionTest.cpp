/*
 * Checks how the hero's level turns into statistics, how a level-up is paid for, and what is
 * stored. The level lives in PlayerPrefs, the computed statistics in the save controller's record
 * and its file, and the coins in the bank. PlayerController ties them together: it reads the
 * stored level, computes the statistics from the authored base values and multipliers, and saves
 * the record, with or without a panel on screen. Expected values are mostly derived from the
 * loaded assets, so the numbers there can change without touching these tests.
 */
#include "game/gear/PlayerController.h"

#include <gtest/gtest.h>

#include "GearFixture.h"
#include "game/frame/CurrencyDataController.h"
#include "game/frame/GameConst.h"
#include "game/frame/PlayerPrefsConst.h"
#include "game/frame/UIEvent.h"
#include "game/gear/PlayerSavecontroller.h"

namespace hexfall {
namespace {

class PlayerProgressionTest : public GearTest {
protected:
    // A hero panel on the menu, started (it hides itself when it starts).
    PlayerController& Panel() {
        // The Step() starts the panel; baseStatus and currentCoin are read by the tests only after
        // that.
        auto& panel = CreateGameObject("HeroPanel").AddComponent<PlayerController>();
        Step();
        return panel;
    }
    // The default of -1 tells a level that was never stored from any real one.
    static int StoredLevel() { return PlayerPrefs::GetInt(PlayerPrefsConst::CURRENT_LV_PLAYER, -1); }
    // Returns the controller's live record, not a snapshot. A test that compares before and after
    // must copy it.
    static const PlayerDataCollection& Saved() {
        return PlayerSavecontroller::Instance()->PlayerDataCollection();
    }
};

TEST_F(PlayerProgressionTest, FirstPanelStartStoresLevelOneAndSavesBaseStats) {
    PlayerController& panel = Panel();
    EXPECT_EQ(StoredLevel(), 1);
    EXPECT_FALSE(panel.gameObject().activeSelf());
    // At level 1 no multiplier has been applied yet, so the texts must equal the base values
    // themselves.
    const PlayerBaseStatus& b = panel.baseStatus;
    EXPECT_EQ(panel.Lv, "1/" + std::to_string(b.maxLv));
    EXPECT_EQ(panel.Hp, std::to_string(b.baseHp));
    EXPECT_EQ(panel.Crit, std::to_string(b.baseCrit));
    EXPECT_EQ(panel.CoinUplv, std::to_string(b.baseCoin));
    // Keys in this order, every value a number, the level too.
    const std::string f = ".0";
    // Compares the whole text, so key order and number format count too. Adding ".0" works because
    // the base values are whole numbers. The spelling "currenHp" is part of the file format:
    // changing it would leave that value unread in existing saves.
    EXPECT_EQ(SavedText(GameConst::PLAYERSTATUS_FILE),
              "{\"currentLv\":1.0,\"currenHp\":" + std::to_string(b.baseHp) + f + ",\"currentDef\":" +
                  std::to_string(b.baseDef) + f + ",\"currentRes\":" + std::to_string(b.baseRes) + f +
                  ",\"currentAtk\":" + std::to_string(b.baseAtk) + f + ",\"currentCrit\":" +
                  std::to_string(b.baseCrit) + f + ",\"currentElDame\":" + std::to_string(b.baseElDame) + f +
                  ",\"currentMana\":" + std::to_string(b.baseMana) + f + "}");
}

// The authored assets, read back through the closed forms S = L(L+1)/2 - 1 and L - 1.
TEST_F(PlayerProgressionTest, HeroStatsAtLevelsOneTwoAndMaximumFollowAuthoredAssets) {
    const PlayerBaseStatus b = LoadPlayerBaseStatus();
    const PlayerUpgradeMultiplier m = LoadPlayerUpgradeMultiplier();
    // Loading either asset must not log a warning or error, which could hide a fallback to default
    // values.
    for (const auto& line : logs.lines()) EXPECT_EQ(line.type, LogType::Log) << line.text;
    ASSERT_GE(b.maxLv, 2);
    EXPECT_EQ(b.baseCrit, 0);
    for (int level : {1, 2, static_cast<int>(b.maxLv)}) {
        SCOPED_TRACE(level);
        // EnsureHeroStatsSaved() works from the stored level, so setting the preference is enough
        // to have the record computed for that level.
        PlayerPrefs::SetInt(PlayerPrefsConst::CURRENT_LV_PLAYER, level);
        PlayerController::EnsureHeroStatsSaved();
        // Reaching level L adds L times the multiplier, so the sum runs over 2 to L. Level 1 gives
        // 0, level 2 gives 2 and level 3 gives 2 + 3 = 5.
        const float S = static_cast<float>(level * (level + 1) / 2 - 1);
        const PlayerDataCollection& r = Saved();
        EXPECT_EQ(r.currentLv, static_cast<float>(level));
        EXPECT_FLOAT_EQ(r.currenHp, b.baseHp + m.hpMultiplier * S);
        EXPECT_FLOAT_EQ(r.currentDef, b.baseDef + m.defenseMultiplier * S);
        EXPECT_FLOAT_EQ(r.currentRes, b.baseRes + m.eleResMultiplier * S);
        EXPECT_FLOAT_EQ(r.currentAtk, b.baseAtk + m.attackMultiplier * S);
        EXPECT_FLOAT_EQ(r.currentCrit, b.baseCrit + m.critMultiplier * S);
        EXPECT_FLOAT_EQ(r.currentElDame, b.baseElDame + m.eleAtkMultiplier * S);
        // Mana grows by the same amount at each level, so it uses level - 1 and not S.
        EXPECT_FLOAT_EQ(r.currentMana, b.baseMana + m.manaResMultiplier * (level - 1));
        EXPECT_EQ(ComputeHeroStats(b, m, level).coin, b.baseCoin + m.coinMultiplier * static_cast<int>(S));
        // Crit stays a fraction of 1 up to the top level, so the battle's clamp is not what caps it.
        EXPECT_GE(r.currentCrit, 0.f);
        EXPECT_LT(r.currentCrit, 0.5f);
    }
}

TEST_F(PlayerProgressionTest, DefaultMultipliersGiveDocumentedLevelThree) {
    PlayerBaseStatus b;
    b.baseHp = 100;
    b.baseMana = 40;
    b.baseCoin = 200;
    // At level 3, S is 5. With default multipliers of 10 for health and coins, 100 + 10 * 5 = 150
    // and 200 + 10 * 5 = 250. Mana takes two steps of 5, so 40 + 10 = 50, and crit goes from 0 to
    // 5 * 5 = 25.
    const HeroStats s = ComputeHeroStats(b, PlayerUpgradeMultiplier{}, 3);
    EXPECT_EQ(s.hp, 150.f);
    EXPECT_EQ(s.mana, 50.f);
    EXPECT_EQ(s.coin, 250);
    EXPECT_EQ(s.crit, 25.f);  // the new-asset default of 5 is why the shipped asset authors a fraction
}

TEST_F(PlayerProgressionTest, LevelUpPaysPriceAndRewritesLevelAndStats) {
    PlayerController& panel = Panel();
    // Kept before LevelUp(), because currentCoin moves on to the price of the next level.
    const int price = panel.currentCoin;
    bank().DepositCoin(price + 7);
    EXPECT_TRUE(panel.isEnoughCoin);

    panel.LevelUp();
    EXPECT_EQ(StoredLevel(), 2);
    EXPECT_EQ(bank().Coin(), 7);
    EXPECT_EQ(Saved().currentLv, 2.f);
    EXPECT_EQ(panel.Lv, "2/" + std::to_string(panel.baseStatus.maxLv));
    // The 7 coins left over don't cover the next price, so the flag and the colour must have been
    // refreshed after the payment.
    EXPECT_FALSE(panel.isEnoughCoin);
    EXPECT_EQ(panel.coinColor, Color::red());

    // Both the level and the stats are on disk before any scene change.
    PlayerPrefs::Reload();
    EXPECT_EQ(StoredLevel(), 2);
    // Copied by value before LoadData() refills the record. The check then compares what LevelUp()
    // left in memory with what the file gives back.
    const PlayerDataCollection onDisk = Saved();
    PlayerSavecontroller::Instance()->LoadData();
    EXPECT_EQ(Saved().currenHp, onDisk.currenHp);
    EXPECT_EQ(Saved().currentLv, 2.f);
}

TEST_F(PlayerProgressionTest, RefusedLevelUpKeepsCoinsAndLevel) {
    PlayerController& panel = Panel();
    const int price = panel.currentCoin;
    struct Case {
        const char* name;
        int storedLevel;
        int coins;
        bool staleFlag;  // the cached flag says "enough" but the wallet no longer holds the price
    };
    const int top = panel.baseStatus.maxLv;
    // The two short cases stay at level 1, where the price was read, so price - 1 is exactly one
    // coin too few. The top-level case is refused because of the level, whatever the wallet holds.
    for (const Case c :
         {Case{"short wallet", 1, price - 1, false}, Case{"at the top level", top, 1000000, false},
          Case{"stale cached flag", 1, price - 1, true}}) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::SetInt(PlayerPrefsConst::CURRENT_LV_PLAYER, c.storedLevel);
        // Brings the hidden panel in line with the level just stored, before the wallet is set and
        // the snapshot is taken.
        panel.UpdatePlayerStats();
        // Writes the field directly, so it is the deposit after it that makes the panel compare
        // the new balance with the price.
        CurrencyDataController::Instance()->CurrencyData().Coin = 0;
        bank().DepositCoin(c.coins);
        // Must follow the deposit, which works the flag out again. LevelUp() then has to ask the
        // wallet itself and not rely on the flag.
        if (c.staleFlag) panel.isEnoughCoin = true;
        logs.Clear();
        const std::string savedBefore = SavedText(GameConst::PLAYERSTATUS_FILE);

        panel.LevelUp();
        // The same line answers a refusal at the top level as one for too few coins.
        EXPECT_TRUE(logs.Contains("khong du tien"));
        EXPECT_EQ(StoredLevel(), c.storedLevel);
        EXPECT_EQ(bank().Coin(), c.coins);
        EXPECT_EQ(SavedText(GameConst::PLAYERSTATUS_FILE), savedBefore);
        // The colour follows the wallet and the price even where the level is what stopped the
        // purchase.
        EXPECT_EQ(panel.coinColor, c.coins >= panel.currentCoin ? Color::white() : Color::red());
    }
}

TEST_F(PlayerProgressionTest, CurrencyChangeWhileHiddenFollowsTheWallet) {
    PlayerController& panel = Panel();
    ASSERT_FALSE(panel.gameObject().activeSelf());
    EXPECT_FALSE(panel.isEnoughCoin);
    // Exactly the price is enough; one coin less, withdrawn below, turns the flag back.
    bank().DepositCoin(panel.currentCoin);
    EXPECT_TRUE(panel.isEnoughCoin);
    EXPECT_EQ(panel.coinColor, Color::white());
    bank().WithdrawCoin(1);
    EXPECT_FALSE(panel.isEnoughCoin);
    EXPECT_EQ(panel.coinColor, Color::red());
}

// The battle reads the record even when the hero panel was never opened.
TEST_F(PlayerProgressionTest, MenuStartSavesHeroStatsWithoutThePanel) {
    // Works without any panel object. With no level stored yet it stores 1 and saves the base
    // statistics.
    PlayerController::EnsureHeroStatsSaved();
    EXPECT_EQ(StoredLevel(), 1);
    const PlayerBaseStatus b = LoadPlayerBaseStatus();
    EXPECT_EQ(Saved().currentLv, 1.f);
    EXPECT_EQ(Saved().currenHp, static_cast<float>(b.baseHp));
    EXPECT_GT(Saved().currenHp, 0.f);
    EXPECT_EQ(Saved().currentMana, static_cast<float>(b.baseMana));

    // A stored level is kept and used.
    PlayerPrefs::SetInt(PlayerPrefsConst::CURRENT_LV_PLAYER, 4);
    PlayerController::EnsureHeroStatsSaved();
    EXPECT_EQ(StoredLevel(), 4);
    EXPECT_EQ(Saved().currentLv, 4.f);
}

// Kept across scene loads from its own start-up, but registered only by the first lookup, which finds
// the kept object and loads nothing again.
TEST_F(PlayerProgressionTest, SaveControllerSurvivesScenesAndRegistersAtFirstLookup) {
    // Written before a controller exists, so it is there to be read when the scene creates one.
    // The keys left out must come back as 0, as the mana check at the end shows.
    WriteSaved(GameConst::PLAYERSTATUS_FILE, R"({"currentLv":3.0,"currenHp":640.5})");
    // Only Menu creates a controller. After Boss is loaded, the object found must be the one
    // carried over.
    app().world().RegisterScene(
        "Menu", [](Scene&) { CreateGameObject("Saver").AddComponent<PlayerSavecontroller>(); });
    app().world().RegisterScene("Boss", [](Scene&) {});
    app().world().LoadSceneNow("Menu");
    Step();
    app().world().LoadSceneNow("Boss");
    Step();
    // This is the first lookup in the test, made after the scene that created the object is gone.
    // The name check below rules out a new object made on demand.
    PlayerSavecontroller* saver = PlayerSavecontroller::Instance();
    ASSERT_NE(saver, nullptr);
    EXPECT_EQ(saver->gameObject().name(), "Saver");
    EXPECT_EQ(saver->PlayerDataCollection().currenHp, 640.5f);
    EXPECT_EQ(saver->PlayerDataCollection().currentMana, 0.f);
}

}  // namespace
}  // namespace hexfall
