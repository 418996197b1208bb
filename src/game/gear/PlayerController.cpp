/*
 * Derives the hero's stats and level-up price from the stored level, shows them as text and writes
 * them to the save record. The preference is the source of truth: StatUpdate reads it again,
 * recomputes the current fields, formats them and saves, so a new level has to be stored before it
 * runs. LevelUp takes that path after a payment, and the currency event runs CheckEnoughCoin so
 * that the price colour follows the wallet. EnsureHeroStatsSaved reaches the same formula and
 * record without a panel instance.
 */
#include "game/gear/PlayerController.h"

#include <algorithm>
#include <limits>

#include "game/frame/BankSystem.h"
#include "game/frame/PlayerPrefsConst.h"
#include "game/frame/UIEvent.h"
#include "game/gear/FloatText.h"
#include "game/gear/PlayerSavecontroller.h"

namespace hexfall {
namespace {

// Stores level 1 when no hero level is stored yet.
void EnsureLevelStored() {
    if (!PlayerPrefs::HasKey(PlayerPrefsConst::CURRENT_LV_PLAYER))
        PlayerPrefs::SetInt(PlayerPrefsConst::CURRENT_LV_PLAYER, 1);
}

void WriteRecord(int level, const HeroStats& stats) {
    PlayerSavecontroller* saver = PlayerSavecontroller::Instance();
    // Without a saver the write is skipped silently. The price is left out of the record, as it
    // can be computed again from the level.
    if (!saver) return;
    saver->PlayerDataCollection() =
        PlayerDataCollection(static_cast<float>(level), stats.hp, stats.def, stats.res, stats.atk, stats.crit,
                             stats.elDame, stats.mana);
    saver->SaveData();
}

}  // namespace

HeroStats ComputeHeroStats(const PlayerBaseStatus& base, const PlayerUpgradeMultiplier& growth, int level) {
    HeroStats s;
    s.hp = static_cast<float>(base.baseHp);
    s.def = static_cast<float>(base.baseDef);
    s.res = static_cast<float>(base.baseRes);
    s.atk = static_cast<float>(base.baseAtk);
    s.crit = static_cast<float>(base.baseCrit);
    s.elDame = static_cast<float>(base.baseElDame);
    s.mana = static_cast<float>(base.baseMana);
    std::int64_t coin = base.baseCoin;
    // Each step adds growth times the level being reached, so the gains themselves grow: with
    // hpMultiplier 10, level 3 adds 20 + 30 = 50 to the base hp.
    for (int k = 2; k <= level; ++k) {
        const float f = static_cast<float>(k);
        s.hp += growth.hpMultiplier * f;
        s.def += growth.defenseMultiplier * f;
        s.res += growth.eleResMultiplier * f;
        s.atk += growth.attackMultiplier * f;
        s.crit += growth.critMultiplier * f;
        s.elDame += growth.eleAtkMultiplier * f;
        // Mana gains a flat amount per level, without the factor f: with manaResMultiplier 5,
        // level 3 adds 10.
        s.mana += growth.manaResMultiplier;
        // Widened before multiplying, so the product is formed in 64 bits. With baseCoin 100 and
        // coinMultiplier 10, the price at level 3 is 100 + 20 + 30 = 150.
        coin += static_cast<std::int64_t>(growth.coinMultiplier) * k;
    }
    // A price past the 32-bit range would wrap negative and make every wallet look rich enough.
    s.coin = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        coin, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    return s;
}

void PlayerController::EnsureHeroStatsSaved() {
    EnsureLevelStored();
    const int level = StoredLevel();
    WriteRecord(level, ComputeHeroStats(LoadPlayerBaseStatus(), LoadPlayerUpgradeMultiplier(), level));
}

int PlayerController::StoredLevel() {
    return std::max(1, PlayerPrefs::GetInt(PlayerPrefsConst::CURRENT_LV_PLAYER, 1));
}

void PlayerController::Start() {
    UIEvent::OnCurrencyChanged().AddListener(this, &PlayerController::CheckEnoughCoin);
    // Taken before CheckEnoughCoin, which may turn coinColor red; taken afterwards, red could
    // become the colour restored once the price is affordable.
    coinOriginalColor = coinColor;
    displayStatus();
    CheckEnoughCoin();
    gameObject().SetActive(false);
}

void PlayerController::displayStatus() {
    EnsureLevelStored();
    currentLv = StoredLevel();
    StatUpdate(currentLv);
    SaveStatsToData();
}

void PlayerController::UpdatePlayerStats() {
    const int level = StoredLevel();
    const HeroStats stats = ComputeHeroStats(baseStatus, upgradeMultiplier, level);
    currentHp = stats.hp;
    currentDef = stats.def;
    currentRes = stats.res;
    currentAtk = stats.atk;
    currentCrit = stats.crit;
    currentElDame = stats.elDame;
    currentMana = stats.mana;
    currentCoin = stats.coin;
    Lv = std::to_string(PlayerPrefs::GetInt(PlayerPrefsConst::CURRENT_LV_PLAYER, 1)) + "/" +
         std::to_string(baseStatus.maxLv);
}

void PlayerController::UpdateStatTexts() {
    Hp = FloatText(currentHp);
    Def = FloatText(currentDef);
    Res = FloatText(currentRes);
    Atk = FloatText(currentAtk);
    Crit = FloatText(currentCrit);
    ElDame = FloatText(currentElDame);
    Mana = FloatText(currentMana);
    CoinUplv = std::to_string(currentCoin);
}

void PlayerController::StatUpdate(int /*currentLv*/) {
    UpdatePlayerStats();
    UpdateStatTexts();
    SaveStatsToData();
}

void PlayerController::SaveStatsToData() {
    // The level comes from the field, which UpdatePlayerStats does not set, so displayStatus and
    // LevelUp assign currentLv first; otherwise new stats would be saved beside an old level.
    WriteRecord(currentLv, HeroStats{currentHp, currentDef, currentRes, currentAtk, currentCrit,
                                     currentElDame, currentMana, currentCoin});
}

void PlayerController::CheckEnoughCoin() {
    BankSystem* bank = BankSystem::Instance();
    // With no bank the wallet counts as 0, so a positive price is painted red. Holding exactly the
    // price leaves 0 and counts as enough.
    const std::int64_t coins = bank ? bank->Coin() : 0;
    isEnoughCoin = coins - currentCoin >= 0;
    coinColor = isEnoughCoin ? coinOriginalColor : Color::red();
}

void PlayerController::LevelUp() {
    currentLv = StoredLevel();
    // The condition below is tested left to right with the withdrawal last, so coins are taken
    // only after the flag, the level cap and the bank have passed.
    BankSystem* bank = BankSystem::Instance();
    // The cached flag can lag behind the wallet, so the level rises only when the payment goes through.
    if (isEnoughCoin && currentLv < baseStatus.maxLv && bank && bank->WithdrawCoin(currentCoin)) {
        ++currentLv;
        // Stored before StatUpdate, which ignores its argument and reads the preference; in the
        // other order the old level's stats would be shown and saved.
        PlayerPrefs::SetInt(PlayerPrefsConst::CURRENT_LV_PLAYER, currentLv);
        PlayerPrefs::Save();
        StatUpdate(currentLv);
    } else {
        // Also reached at the level cap or without a bank, not just when coins are short.
        Debug::Log("khong du tien");
    }
    // The price has moved with the level: 100 coins pay a price of 100 at level 1, but with
    // coinMultiplier 10 the next costs 120, so the text turns red.
    CheckEnoughCoin();
}

}  // namespace hexfall
