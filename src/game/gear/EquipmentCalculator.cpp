/*
 * Computes upgrade prices and displayed stats as series whose increment itself grows at each
 * level. The stat methods differ only in the constants they pass to Stepped, while the coin price
 * uses integers and a cap.
 */
#include "game/gear/EquipmentCalculator.h"

#include <cstdint>
#include <limits>

namespace hexfall {
namespace {

// base + sum over k = 2..level of (first + step * (k - 2)), one float addition per level.
float Stepped(int level, float base, float first, float step) {
    // For level 4 with base 10, first 10 and step 5, the loop adds 10, 15 and 20 and returns 55.
    // At level 1 or below it does not run and base comes back unchanged.
    float value = base;
    float add = first;
    for (int k = 2; k <= level; ++k) {
        value += add;
        add += step;
    }
    return value;
}

}  // namespace

int EquipmentCalculator::CalculateCoinCost(int level) {
    // The sum is kept in 64 bits so that it can pass the 32-bit maximum and be compared with it
    // before the cast. Level 3 gives 100 + 30 + 40 = 170.
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    std::int64_t price = BaseCoinCost;
    std::int64_t increment = 30;
    // The price passes the 32-bit maximum near level 20000, so the loop ends there at the latest.
    for (int k = 2; k <= level; ++k) {
        price += increment;
        increment += CoinCostIncrement;
        if (price >= kMax) return static_cast<int>(kMax);
    }
    return static_cast<int>(price);
}

float EquipmentCalculator::CalculateBaseDameAtkSword(int level, float baseDamage) {
    return Stepped(level, baseDamage, 10, 5);
}
float EquipmentCalculator::CalculateBaseDameAtkBow(int level, float baseDamage) {
    return Stepped(level, baseDamage, 4, 2);
}
float EquipmentCalculator::CalculateBaseDameCritBow(int level, float baseDamage) {
    // A step of 0 keeps the increment constant, so this stat grows in a straight line.
    return Stepped(level, baseDamage, 0.03f, 0);
}
float EquipmentCalculator::CalculateBaseDameElementBow(int level, float baseDamage) {
    return Stepped(level, baseDamage, 2, 1);
}
float EquipmentCalculator::CalculateBaseDameElementMagic(int level, float baseDamage) {
    return Stepped(level, baseDamage, 6, 3);
}
float EquipmentCalculator::CalculateBaseHP(int level, float hpBase) {
    return Stepped(level, hpBase, 20, 10);
}
float EquipmentCalculator::CalculateBaseDEF(int level, float defBase) {
    return Stepped(level, defBase, 10, 5);
}
float EquipmentCalculator::CalculateBaseRES(int level, float resBase) {
    return Stepped(level, resBase, 6, 3);
}

}  // namespace hexfall
