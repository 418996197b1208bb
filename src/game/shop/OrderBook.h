#pragma once
// What the deposit dialog and the card form share about a pay-centre order once it is launched: the
// pending-order journal entry (so an order whose reply is lost is still found at the next shop start)
// and the grant of a paid order, at most once, whoever learns of the payment first.

#include <cstdint>
#include <string>

#include "game/payments/ChargeMallResponse.h"

namespace hexfall::OrderBook {

using Commodity = NetWork::ChargeMallResponse::Commodity;

// Journals the order as pending (nothing for an empty order number).
void Remember(const Commodity& commodity, const std::string& order_no, const std::string& app_order_id,
              const std::string& deposite_type);
// Marks the order granted and raises the charge-success event, unless it was granted already (then
// only a log line). True when the event was raised.
bool GrantPaid(const Commodity& commodity, const std::string& order_no);
// Forgets a pending order whose unpaid status can never change (failed, refunded, cancelled).
void SettleUnpaid(const std::string& order_no, int32_t status);
// True while an order query is in flight: the client would drop a second one without a word.
bool QueryBusy();
// Failed, refunded or cancelled.
bool IsFinalUnpaid(int32_t status);

}  // namespace hexfall::OrderBook
