#pragma once
// Orders whose checkout has opened but whose final status is not known yet, kept in the data folder
// ("pendingOrders.json", written atomically), so that an order paid while the game was closed, in the
// system browser or after a lost reply is still found and granted. Also remembers which orders were
// granted, so that no order is granted twice. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/payments/ChargeMallResponse.h"

namespace hexfall {

struct PendingOrder {
    std::string branch;         // "payc" (payment centre) or "bs" (game server)
    std::string order_no;       // the centre's order number (empty on the game-server branch)
    std::string order_id;       // the app order id (game-server branch: the server's order id)
    std::string deposite_type;  // the screen that launched it
    NetWork::ChargeMallResponse::Commodity commodity;  // without its shop page
    int64_t created = 0;        // Unix seconds

    // The order's identity: branch + ":" + the number its branch queries by.
    std::string Key() const;
};

class PendingOrderJournal final {
public:
    static constexpr const char* kFileName = "pendingOrders.json";
    // Pending orders older than this are dropped (seconds): a checkout not paid in three days never will be.
    static constexpr int64_t kMaxAgeSeconds = 3 * 24 * 3600;
    // How many granted keys are remembered.
    static constexpr size_t kGrantedKept = 200;

    // The pending orders, oldest first (expired ones left out). An unreadable file is kept as .bak.
    static std::vector<PendingOrder> Pending();
    // Adds (or replaces, by key) a pending order and writes the file; false when the write failed.
    static bool Add(const PendingOrder& order);
    // Forgets a pending order (a final status without a grant).
    static void Remove(const std::string& key);
    // Records the grant and forgets the pending order, before the grant is raised; false when the order
    // was granted already (the grant must then not be raised again).
    static bool MarkGranted(const std::string& key);
    static bool WasGranted(const std::string& key);
};

}  // namespace hexfall
