#pragma once
// The stand-in's order book: orders kept per user ("app_user_id"), found by the centre's order number.
// Not locked: the server guards it with its own mutex.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace paycentre {

// Order states as the centre reports them; 3 is the only paid one.
enum class OrderState : int32_t {
    Creat = 0,
    Paying = 1,
    PayFailed = 2,
    PaySuccess = 3,
    PayBacking = 4,
    PayBacked = 5,
    PayCancel = 9,
};

struct Order {
    std::string order_no;      // the centre's number, "PC" + 8 digits
    std::string app_order_id;  // the app's own id, echoed back
    int64_t app_user_id = 0;
    std::string channel;  // "paypal" or "credit_card"
    std::string amount;   // as the app sent it
    std::string currency;
    std::string request_id;
    OrderState status = OrderState::Creat;
    std::string created_at;  // "YYYY-MM-DD HH:MM:SS", UTC
    std::string pay_at;      // empty until paid
};

class OrderBook final {
public:
    // Adds a new order with the next order number and returns it.
    const Order& Create(int64_t user, std::string channel, std::string appOrderId, std::string amount,
                        std::string currency);
    // The order with this number, or nullptr.
    const Order* Find(const std::string& orderNo) const;
    // True when this user already has an order with this app order id.
    bool HasAppOrder(int64_t user, const std::string& appOrderId) const;
    // Every order of a user, oldest first.
    std::vector<Order> OfUser(int64_t user) const;
    // Sets the state (stamping pay_at when it becomes paid); false for an unknown order.
    bool Mark(const std::string& orderNo, OrderState state);

private:
    std::map<int64_t, std::vector<Order>> byUser_;
    std::map<std::string, std::pair<int64_t, size_t>> index_;  // order_no -> (user, position)
    int next_ = 1;
};

// Now as "YYYY-MM-DD HH:MM:SS" in UTC.
std::string UtcNowText();

}  // namespace paycentre
