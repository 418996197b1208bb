/*
 * Keeps each user's orders in one vector and an index from order number to user and position in
 * that vector. Orders are appended but not erased or reordered, so a stored position stays right,
 * and Find and Mark go straight to it without a search.
 */
#include "Orders.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace paycentre {

std::string UtcNowText() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return text;
}

const Order& OrderBook::Create(int64_t user, std::string channel, std::string appOrderId, std::string amount,
                               std::string currency) {
    // With next_ at 1 this gives "PC00000001", and the request id below shares the count as
    // "RQ00000001".
    char number[16];
    std::snprintf(number, sizeof number, "PC%08d", next_);
    char request[16];
    std::snprintf(request, sizeof request, "RQ%08d", next_);
    ++next_;

    Order order;
    order.order_no = number;
    order.app_order_id = std::move(appOrderId);
    order.app_user_id = user;
    order.channel = std::move(channel);
    order.amount = std::move(amount);
    order.currency = std::move(currency);
    order.request_id = request;
    order.created_at = UtcNowText();

    auto& list = byUser_[user];
    // The size before the push is the position the new order will take.
    index_[order.order_no] = {user, list.size()};
    list.push_back(std::move(order));
    // The reference lasts until this user's next Create, which may move the vector's storage.
    return list.back();
}

const Order* OrderBook::Find(const std::string& orderNo) const {
    const auto it = index_.find(orderNo);
    if (it == index_.end()) return nullptr;
    return &byUser_.at(it->second.first)[it->second.second];
}

bool OrderBook::HasAppOrder(int64_t user, const std::string& appOrderId) const {
    const auto it = byUser_.find(user);
    if (it == byUser_.end()) return false;
    for (const auto& o : it->second)
        if (o.app_order_id == appOrderId) return true;
    return false;
}

std::vector<Order> OrderBook::OfUser(int64_t user) const {
    const auto it = byUser_.find(user);
    return it == byUser_.end() ? std::vector<Order>{} : it->second;
}

bool OrderBook::Mark(const std::string& orderNo, OrderState state) {
    const auto it = index_.find(orderNo);
    if (it == index_.end()) return false;
    Order& order = byUser_[it->second.first][it->second.second];
    order.status = state;
    // Marking a paid order with another state clears pay_at again.
    order.pay_at = state == OrderState::PaySuccess ? UtcNowText() : std::string();
    return true;
}

}  // namespace paycentre
