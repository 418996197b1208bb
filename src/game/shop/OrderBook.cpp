/*
 * Ties pay-centre orders to the pending-order journal by one key, which Entry builds from the
 * branch "payc" and the order number. Remember files the full entry at launch; GrantPaid and
 * SettleUnpaid rebuild only the key to mark or remove it. No state is held here: the journal is
 * what one call leaves for the next.
 */
#include "game/shop/OrderBook.h"

#include <chrono>

#include "game/payments/DebugLog.h"
#include "game/payments/FunctionDefine.h"
#include "game/payments/PayCenterManager.h"
#include "game/payments/PendingOrderJournal.h"

namespace hexfall::OrderBook {
namespace {

// The same branch and number must go in here as when the order was filed, or Key() would address
// another entry.
PendingOrder Entry(const std::string& order_no) {
    PendingOrder order;
    order.branch = "payc";
    order.order_no = order_no;
    return order;
}

}  // namespace

void Remember(const Commodity& commodity, const std::string& order_no, const std::string& app_order_id,
              const std::string& deposite_type) {
    if (order_no.empty()) return;
    PendingOrder order = Entry(order_no);
    order.order_id = app_order_id;
    order.deposite_type = deposite_type;
    order.commodity = commodity;
    using namespace std::chrono;
    order.created = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    if (!PendingOrderJournal::Add(order))
        DebugLog::LogWarning("OrderBook: order " + order.Key() + " not journaled");
}

bool GrantPaid(const Commodity& commodity, const std::string& order_no) {
    const std::string key = Entry(order_no).Key();
    // The journal decides who grants: a second call for the same number gets false here and stops
    // before the event. An empty number has no entry to mark, so it skips this check.
    if (!order_no.empty() && !PendingOrderJournal::MarkGranted(key)) {
        DebugLog::LogWarning("OrderBook: order " + key + " was granted already; not again");
        return false;
    }
    FunctionDefine* fd = FunctionDefine::Instance();
    if (!fd) {
        DebugLog::LogError("OrderBook: no FunctionDefine; paid order " + key + " cannot be granted");
        return false;
    }
    fd->OnChargeSucc(commodity);
    return true;
}

bool QueryBusy() {
    return NetWorkPayC::PayCenterManager::uniqueAPIs.count("client/orders/query") != 0;
}

bool IsFinalUnpaid(int32_t status) {
    return status == 2 || status == 5 || status == 9;
}

void SettleUnpaid(const std::string& order_no, int32_t status) {
    // Status 5 removes the entry, for example, while a status outside 2, 5 and 9 leaves it pending
    // for a later query.
    if (!order_no.empty() && IsFinalUnpaid(status)) PendingOrderJournal::Remove(Entry(order_no).Key());
}

}  // namespace hexfall::OrderBook
