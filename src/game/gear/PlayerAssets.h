#pragma once
// The hero's authored data assets: base stats at level 1 and the growth per level, read from
// assets/data/Player/PlayerBaseStatus.json and PlayerUpgradeMultiplier.json.

#include <cstdint>
#include <string>

namespace hexfall {

struct PlayerBaseStatus {
    std::int32_t maxLv = 1;  // highest hero level
    std::int32_t baseHp = 0;
    std::int32_t baseDef = 0;
    std::int32_t baseRes = 0;  // elemental resistance
    std::int32_t baseAtk = 0;
    std::int32_t baseCrit = 0;
    std::int32_t baseElDame = 0;  // elemental attack
    std::int32_t baseMana = 0;
    std::int32_t baseCoin = 0;  // level-up price at level 1

    std::int32_t MaxLv() const { return maxLv; }
    std::int32_t BaseHp() const { return baseHp; }
    std::int32_t BaseDef() const { return baseDef; }
    std::int32_t BaseRes() const { return baseRes; }
    std::int32_t BaseAtk() const { return baseAtk; }
    std::int32_t BaseCrit() const { return baseCrit; }
    std::int32_t BaseElDame() const { return baseElDame; }
    std::int32_t BaseMana() const { return baseMana; }
    std::int32_t BaseCoin() const { return baseCoin; }
};

struct PlayerUpgradeMultiplier {
    float hpMultiplier = 10;
    float attackMultiplier = 1;
    float defenseMultiplier = 3;
    float eleAtkMultiplier = 0;
    float eleResMultiplier = 2;
    float manaResMultiplier = 5;
    float critMultiplier = 5;
    std::int32_t coinMultiplier = 10;

    float HpMultiplier() const { return hpMultiplier; }
    float AttackMultiplier() const { return attackMultiplier; }
    float DefenseMultiplier() const { return defenseMultiplier; }
    float EleAtkMultiplier() const { return eleAtkMultiplier; }
    float EleResMultiplier() const { return eleResMultiplier; }
    float ManaMultiplier() const { return manaResMultiplier; }
    float CritMultiplier() const { return critMultiplier; }
    std::int32_t CoinMultiplier() const { return coinMultiplier; }
};

// Reads assets/<path>.json (fields it does not name keep the defaults above); a missing or unreadable
// file is logged and gives the defaults.
PlayerBaseStatus LoadPlayerBaseStatus(const std::string& path = "data/Player/PlayerBaseStatus");
PlayerUpgradeMultiplier LoadPlayerUpgradeMultiplier(
    const std::string& path = "data/Player/PlayerUpgradeMultiplier");

}  // namespace hexfall
