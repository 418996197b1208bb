#pragma once
// EquipmentCalculator: the fixed upgrade price series and the stat growth series the detail popup shows.
// The battle does not scale gear by level; these are display values.

namespace hexfall {

class EquipmentCalculator final {
public:
    EquipmentCalculator() = delete;

    static constexpr int BaseCoinCost = 100;
    static constexpr int CoinCostIncrement = 10;

    // Coins to raise a piece from level: 100, 130, 170, 220, 280, 350, ... (100 below level 2).
    // Saturates at the 32-bit maximum instead of wrapping.
    static int CalculateCoinCost(int level);

    // Stat shown at level: base + a(L-1) + d(L-1)(L-2)/2, added level by level in 32-bit floats.
    static float CalculateBaseDameAtkSword(int level, float baseDamage);      // a 10, d 5
    static float CalculateBaseDameAtkBow(int level, float baseDamage);        // a 4,  d 2
    static float CalculateBaseDameCritBow(int level, float baseDamage);       // +0.03 per level
    static float CalculateBaseDameElementBow(int level, float baseDamage);    // a 2,  d 1
    static float CalculateBaseDameElementMagic(int level, float baseDamage);  // a 6,  d 3
    static float CalculateBaseHP(int level, float hpBase);                    // a 20, d 10
    static float CalculateBaseDEF(int level, float defBase);                  // a 10, d 5
    static float CalculateBaseRES(int level, float resBase);                  // a 6,  d 3
};

}  // namespace hexfall
