#pragma once
// The launch data of one charge.

#include <cstdint>
#include <string>

namespace hexfall::NetWork {

struct DepositChargeData {
    std::string name;  // the channel: "paypal" or "credit_card"
    std::string method;
    std::string merchant_id;
    std::string app_order_id;
    double amount = 0;  // US dollars
    std::string call_back_url;
    std::string currency;
    int32_t charge_id = 0;  // the commodity's id
};

}  // namespace hexfall::NetWork
