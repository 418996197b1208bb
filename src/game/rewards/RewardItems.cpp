#include "game/rewards/RewardItems.h"

#include "game/Common.h"
#include "game/board/HelperController.h"
#include "game/frame/BankSystem.h"
#include "game/frame/PlayerPrefsConst.h"

namespace hexfall {
namespace {

const char* const kItemNames[kRewardItemCount] = {"Coin", "Gem", "Bomb", "ZicZac", "Rainbow", "Firework"};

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
            return BallType::Normal;
    }
}

}  // namespace

std::optional<RewardItem> RewardItemFromName(const std::string& name) {
    for (int i = 0; i < kRewardItemCount; ++i)
        if (name == kItemNames[i]) return static_cast<RewardItem>(i);
    return std::nullopt;
}

const char* RewardItemName(RewardItem item) {
    return kItemNames[static_cast<int>(item)];
}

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
    if (amount == 0) return;
    switch (item) {
        case RewardItem::Coin:
            BankSystem::Instance()->DepositCoin(amount);
            return;
        case RewardItem::Gem:
            BankSystem::Instance()->DepositGem(amount);
            return;
        default:
            HelperController::Instance()->AddHelper(HelperOf(item), amount);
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
            return HelperController::Instance()->GetHelperCount(HelperOf(item));
    }
}

}  // namespace hexfall
