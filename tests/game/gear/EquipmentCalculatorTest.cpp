/*
 * Pins the upgrade price and stat growth formulas to worked values, including levels below 1 and
 * levels too large for an int. Expected results are compared exactly, so changing a step or the
 * order of the float sums shows up here.
 */
#include "game/gear/EquipmentCalculator.h"

#include <gtest/gtest.h>

#include <climits>

#include "game/gear/InventoryDataManager.h"

namespace hexfall {
namespace {

TEST(EquipmentCalculator, UpgradePriceFollowsTheSeries) {
    // Slot level + 1 holds the price, so level -1 uses slot 0. Level 4 gives 100 + 30*3 + 5*3*2 =
    // 220, in slot 5.
    const int expected[] = {100, 100, 100, 130, 170, 220, 280, 350, 430, 520};  // levels -1..8
    for (int level = -1; level <= 8; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(EquipmentCalculator::CalculateCoinCost(level), expected[level + 1]);
        EXPECT_EQ(InventoryDataManager::CalculateCoinCost(level), expected[level + 1]);
    }
    // Closed form 100 + 30(L-1) + 5(L-1)(L-2) further out.
    EXPECT_EQ(EquipmentCalculator::CalculateCoinCost(20), 100 + 30 * 19 + 5 * 19 * 18);
}

TEST(EquipmentCalculator, UpgradePriceSaturatesInsteadOfWrapping) {
    EXPECT_EQ(EquipmentCalculator::CalculateCoinCost(INT_MAX), INT_MAX);
    // The last term alone is about 5e10 here, far above INT_MAX. Level 20000 comes to
    // 2,000,300,080, which still fits.
    EXPECT_EQ(EquipmentCalculator::CalculateCoinCost(100000), INT_MAX);
    EXPECT_GT(EquipmentCalculator::CalculateCoinCost(20000), 0);
}

TEST(EquipmentCalculator, StatGrowthSeries) {
    using C = EquipmentCalculator;
    // The documented examples at level 3.
    EXPECT_EQ(C::CalculateBaseDameAtkSword(3, 50), 75.f);
    // Written as repeated additions so that float rounding matches the calculator's running sum.
    EXPECT_EQ(C::CalculateBaseDameCritBow(3, 0.05f), 0.05f + 0.03f + 0.03f);
    EXPECT_EQ(C::CalculateBaseDameElementBow(3, 0), 5.f);
    EXPECT_EQ(C::CalculateBaseHP(3, 100), 150.f);
    // Level 1 (or lower) shows the base unchanged.
    for (int level : {1, 0, -4}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(C::CalculateBaseDameAtkBow(level, 7), 7.f);
        EXPECT_EQ(C::CalculateBaseDEF(level, 7), 7.f);
        EXPECT_EQ(C::CalculateBaseDameCritBow(level, 0.05f), 0.05f);
    }
    // base + a(L-1) + d(L-1)(L-2)/2 at level 6 for every integer series.
    struct Series {
        float (*fn)(int, float);
        int a, d;
    };
    for (const Series s :
         {Series{C::CalculateBaseDameAtkSword, 10, 5}, Series{C::CalculateBaseDameAtkBow, 4, 2},
          Series{C::CalculateBaseDameElementBow, 2, 1}, Series{C::CalculateBaseDameElementMagic, 6, 3},
          Series{C::CalculateBaseHP, 20, 10}, Series{C::CalculateBaseDEF, 10, 5},
          Series{C::CalculateBaseRES, 6, 3}}) {
        SCOPED_TRACE(s.a);
        // For HP this is 10 + 20*5 + 10*5*4/2 = 210; such small whole numbers are exact in a
        // float.
        EXPECT_EQ(s.fn(6, 10), static_cast<float>(10 + s.a * 5 + s.d * 5 * 4 / 2));
    }
}

}  // namespace
}  // namespace hexfall
