/*
 * Maps reward items to their names and booster kinds, and credits or counts what the player holds
 * of them. Coins and gems go through BankSystem; boosters are counters in the stored preferences,
 * found by turning the item into a BallType with HelperOf and that into a key with StockKey.
 */
#include "game/rewards/RewardItems.h"

#include "game/Common.h"
#include "game/frame/BankSystem.h"
#include "game/frame/PlayerPrefsConst.h"

namespace hexfall {
namespace {

// The order must match the RewardItem values, because names are found by index and items by
// position.
const char* const kItemNames[kRewardItemCount] = {"Coin", "Gem", "Bomb", "ZicZac", "Rainbow", "Firework"};

// Stored-preference key of a booster kind, or nullptr.
const char* StockKey(BallType type) {
    switch (type) {
        case BallType::Bomb:
            return PlayerPrefsConst::BOMB_HELPER;
        case BallType::Firework:
            return PlayerPrefsConst::FIREWORK_HELPER;
        case BallType::Rainbow:
            return PlayerPrefsConst::RAINBOW_HELPER;
        case BallType::Ziczac:
            return PlayerPrefsConst::ZICZAC_HELPER;
        default:
            // Callers take this as "not a booster": AddHelperStock then refuses and HelperStock
            // reports 0.
            return nullptr;
    }
}

BallType HelperOf(RewardItem item) {
    switch (item) {
        case RewardItem::Bomb:
            return BallType::Bomb;
        case RewardItem::ZicZac:
            return BallType::Ziczac;
        case RewardItem::Rainbow:
            return BallType::Rainbow;
        case RewardItem::Firework:
            return BallType::Firework;
        default:
            // Normal has no stock key, so an item without a booster kind neither adds to nor reads
            // a counter.
            return BallType::Normal;
    }
}

}  // namespace

std::optional<RewardItem> RewardItemFromName(const std::string& name) {
    // The match is exact, so "coin" finds nothing.
    for (int i = 0; i < kRewardItemCount; ++i)
        if (name == kItemNames[i]) return static_cast<RewardItem>(i);
    return std::nullopt;
}

const char* RewardItemName(RewardItem item) {
    return kItemNames[static_cast<int>(item)];
}

// Reverses HelperOf for the four boosters; the two switches have to change together.
std::optional<RewardItem> RewardItemOfHelper(BallType type) {
    switch (type) {
        case BallType::Bomb:
            return RewardItem::Bomb;
        case BallType::Firework:
            return RewardItem::Firework;
        case BallType::Rainbow:
            return RewardItem::Rainbow;
        case BallType::Ziczac:
            return RewardItem::ZicZac;
        default:
            return std::nullopt;
    }
}

void CreditRewardItem(RewardItem item, int amount) {
    // A zero amount returns before the bank or the preferences are touched.
    if (amount == 0) return;
    switch (item) {
        case RewardItem::Coin:
            BankSystem::Instance()->DepositCoin(amount);
            return;
        case RewardItem::Gem:
            BankSystem::Instance()->DepositGem(amount);
            return;
        default:
            AddHelperStock(HelperOf(item), amount);
            return;
    }
}

int RewardItemCount(RewardItem item) {
    switch (item) {
        case RewardItem::Coin:
            return BankSystem::Instance()->Coin();
        case RewardItem::Gem:
            return BankSystem::Instance()->Gem();
        default:
            return HelperStock(HelperOf(item));
    }
}

bool AddHelperStock(BallType type, int amount) {
    const char* key = StockKey(type);
    if (!key) return false;
    // A missing counter starts from 0: adding 2 stores 2, and adding 2 to a stored 3 gives 5. A
    // negative amount lowers the counter, with no floor at 0.
    PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key, 0) + amount);
    return true;
}

int HelperStock(BallType type) {
    const char* key = StockKey(type);
    return key ? PlayerPrefs::GetInt(key, 0) : 0;
}

}  // namespace hexfall
