#pragma once
// PlayerController: the hero panel's logic. The hero level lives in the stored preference
// "currentLvPlayer"; the stats follow from it over the two authored assets and are written to
// "playerStatus.dat", which the battle reads. The panel's widgets copy the texts held here.
//
// The menu scene's builder calls PlayerController::EnsureHeroStatsSaved() when the menu starts, so that
// the hero record holds real stats even when the hero panel is never shown before a boss level.

#include <cstdint>
#include <string>

#include "game/Common.h"
#include "game/gear/PlayerAssets.h"
#include "game/gear/PlayerDataCollection.h"

namespace hexfall {

// The hero's stats at one level, and the price of the next.
struct HeroStats {
    float hp = 0, def = 0, res = 0, atk = 0, crit = 0, elDame = 0, mana = 0;
    std::int32_t coin = 0;
};

// Stats at level (sums over k = 2..level, empty at level 1), accumulated level by level in floats.
HeroStats ComputeHeroStats(const PlayerBaseStatus& base, const PlayerUpgradeMultiplier& growth, int level);

class PlayerController final : public Component {
public:
    // Texts the panel shows (level "3/20", stats in the float's shortest form, the price as an integer).
    std::string Lv, Hp, Def, Res, Atk, Crit, ElDame, Mana, CoinUplv;
    // Colour of the price text: coinOriginalColor, or red while the wallet is short.
    Color coinColor = Color::white();

    PlayerBaseStatus baseStatus = LoadPlayerBaseStatus();
    PlayerUpgradeMultiplier upgradeMultiplier = LoadPlayerUpgradeMultiplier();

    std::int32_t currentLv = 0;
    float currentHp = 0, currentDef = 0, currentRes = 0, currentAtk = 0, currentCrit = 0, currentElDame = 0,
          currentMana = 0;
    std::int32_t currentCoin = 100;  // the level-up price
    bool isEnoughCoin = false;       // last CheckEnoughCoin result
    Color coinOriginalColor = Color::white();

    // Menu start: stores level 1 when no hero level is stored, computes the stats from the authored
    // assets and writes them to "playerStatus.dat". Main thread, once a World exists.
    static void EnsureHeroStatsSaved();

    // Panel start: hears currency changes, takes the price colour, shows and saves, checks the price,
    // then hides its object (the menu shows it).
    void Start() override;
    // First-time set-up: stores level 1 if none, then computes, shows and saves the stats.
    void displayStatus();
    // Computes stats and price from the stored level and writes the level text.
    void UpdatePlayerStats();
    // Writes the stat texts and the price text.
    void UpdateStatTexts();
    // UpdatePlayerStats, UpdateStatTexts, SaveStatsToData (the argument is not used).
    void StatUpdate(int currentLv);
    // Copies level and stats into the PlayerSavecontroller record and saves it.
    void SaveStatsToData();
    // Caches whether the wallet holds the price and paints the price text.
    void CheckEnoughCoin();
    // The level-up button: pays the price and raises the stored level when the wallet holds it and the
    // level is below maxLv; else logs "khong du tien". Always ends with CheckEnoughCoin.
    void LevelUp();

private:
    // The stored level, at least 1.
    static int StoredLevel();
};

}  // namespace hexfall
