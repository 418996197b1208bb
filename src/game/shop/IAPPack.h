#pragma once
// One pack of the shop page: its real-money price, its rewards, what it grants, and the labels that show
// (and give) its booster counts and its coin or gem price. A name starting with "D" marks the daily
// offer, one starting with "w" the weekly offer.

#include <cstdint>

#include "engine/ui/Text.h"
#include "game/Common.h"

namespace hexfall {

class IAPPack final : public Component {
public:
    enum class RewardType : int32_t {
        None = 0,
        COIN = 1,
        GEM = 2,
        RemoveADS = 4,
        IAPCOIN = 8,
        IAPGEM = 16,
        HELPER = 32,
        SKIN = 64,
        START = 128,
        EXCOIN = 256,
    };

    double amount = 0;  // US dollars (real-money packs only)
    int32_t rewardGem = 0;
    int32_t rewardCoin = 0;
    RewardType rewardType = RewardType::None;
    Ref<Text> boomtxt, rainbowtxt, ziczactxt, fireworktxt;  // "x<count>"
    Ref<Text> Coin, Gem;                                    // the coin or gem price

    // The daily offer (name starts with "D") and the weekly offer (name starts with "w").
    bool IsDailyOffer() const;
    bool IsWeeklyOffer() const;
};

}  // namespace hexfall
