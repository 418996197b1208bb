#pragma once
// The purchasable item of a charge: made by the shop page, carried by the charge events.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "game/Common.h"

namespace hexfall {

class IAPController;  // the shop page that sells real-money packs

namespace NetWork {

struct ChargeMallResponse {
    struct Commodity {
        int32_t id = 0;                      // the pack index; sent as the charge id
        std::string type;
        double amount = 0;                   // price in US dollars
        std::map<std::string, double> extra_items;
        int32_t posision = 0;                // the pack's coin reward
        std::optional<int32_t> first_buy;
        std::string productId;               // the pack index as decimal text
        std::string productType;
        Ref<IAPController> buyIAPController; // the page that made this commodity
        int32_t extra_recommend = 0;
    };
};

}  // namespace NetWork

}  // namespace hexfall
