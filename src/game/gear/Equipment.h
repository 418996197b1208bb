#pragma once
// Equipment: the run-time record of one catalogue entry, made once per definition when the owner
// starts. Its level and equipped flag are a snapshot of the owned record taken then; afterwards the
// owned record (InventoryDataManager) is the truth for both.

#include <string>
#include <vector>

#include "game/gear/EquipmentDataSO.h"
#include "game/gear/InventoryDataManager.h"

namespace hexfall {

class Equipment final {
public:
    // Copies every field of the same name; not equipped.
    explicit Equipment(const EquipmentDataSO& so);
    // Takes id, kind, level and equipped flag from an owned record.
    void GetData(const EquipmentDataBaseDTO& dto);

    const std::string& Id() const { return id; }
    const std::vector<std::string>& NameEquipment() const { return nameEquipment; }
    const std::vector<std::string>& Description() const { return description; }
    hexfall::EquipmentType EquipmentType() const { return equipmentType; }
    bool IsEquipped() const { return isEquiped; }
    bool IsLocked() const { return isLocked; }
    const std::string& Avatar() const { return avatar; }
    const std::vector<std::string>& ListImage() const { return listImage; }
    hexfall::ElementType ElementType() const { return elementType; }
    void SetElementType(hexfall::ElementType value) { elementType = value; }
    hexfall::Rarity Rarity() const { return rarity; }
    void SetRarity(hexfall::Rarity value) { rarity = value; }
    WaysToEarnEquipment Ways() const { return ways; }
    void SetWays(WaysToEarnEquipment value) { ways = value; }
    int MaxLevel() const { return maxLevel; }
    void SetMaxLevel(int value) { maxLevel = value; }
    int CurrentLevel() const { return currentLevel; }
    void SetCurrentLevel(int value) { currentLevel = value; }
    int PriceUpgrade() const { return priceUpgrade; }
    void SetPriceUpgrade(int value) { priceUpgrade = value; }

private:
    std::string id;
    std::vector<std::string> nameEquipment;
    std::vector<std::string> description;
    hexfall::ElementType elementType;
    hexfall::Rarity rarity;
    WaysToEarnEquipment ways;
    hexfall::EquipmentType equipmentType;
    int currentLevel;
    int maxLevel;
    bool isEquiped = false;
    bool isLocked;
    int priceUpgrade = 0;  // no rule sets it
    std::string avatar;
    std::vector<std::string> listImage;
};

}  // namespace hexfall
