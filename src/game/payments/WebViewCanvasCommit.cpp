// The end of a checkout: the order query on either branch, its reply, the grant, and the journal's
// pending orders queried again.

#include "game/payments/DebugLog.h"
#include "game/payments/FunctionDefine.h"
#include "game/payments/GameApiManager.h"
#include "game/payments/HelperFuncs.h"
#include "game/payments/HttpRespCode.h"
#include "game/payments/PayCenterManager.h"
#include "game/payments/PayCenterRequest.h"
#include "game/payments/WebViewCanvas.h"

namespace hexfall {
namespace {

const char* const kFailedNotice = "<color=#00FFDFFF>Failed</color>";
const char* const kQueryApi = "client/orders/query";
const char* const kCommitApi = "charge/webview/commit";
// A re-query round that has heard nothing for this long (real seconds) may be started again: a query
// whose every attempt failed in transport never calls back.
constexpr float kRequeryStallSeconds = 600;

// Statuses after which an order never changes: failed, refunded, cancelled.
bool IsFinalUnpaid(int32_t status) { return status == 2 || status == 5 || status == 9; }

}  // namespace

// Without a FunctionDefine the order goes to the pay centre. The game-server branch ignores
// order_no and pay_status and takes its order id from webViewParams, so those params must still
// belong to this checkout when the page ends.
void WebViewCanvas::ConfirmCommit(const std::string& order_no, int32_t pay_status, const std::string& end_url,
                                  const std::string& url_params) {
    const FunctionDefine* fd = FunctionDefine::Instance();
    if (!fd || fd->isPayCenter)
        ConfirmCommit_PayC(order_no, pay_status);
    else
        ConfirmCommit_BS(webViewParams.order_id, end_url, url_params);
}

void WebViewCanvas::ConfirmCommit_PayC(const std::string& order_no, int32_t pay_status) {
    // buyStatus makes the query run once per checkout: 0 is open, 1 query sent, 2 reply received,
    // 3 reply usable. A second end signal, such as a close after the poll has seen the end
    // address, stops here.
    if (buyStatus > 0) return;
    buyStatus = 1;
    // The checkout is copied before sending, because a later Show may replace the members while
    // the reply is still on its way.
    const Checkout c = Current();
    Ref<WebViewCanvas> self(this);
    auto request = std::make_shared<NetWorkPayC::QueryOrderRequest>(order_no, [self, c](const std::string& text) {
        if (self) self->OnQueryResult_PayC(c, text);
    });
    request->waitName("WebViewCanvas");
    request->AddParam("pay_status", pay_status);
    request->Get();
    if (webView) webView->Hide(0);
    // With the object inactive, buyStatus 1 is what still tells QueryPendingOrders that this
    // checkout is open and queries its own order.
    gameObject().SetActive(false);
}

void WebViewCanvas::ConfirmCommit_BS(const std::string& order_id, const std::string& end_url,
                                     const std::string& url_params) {
    // Both branches share this guard, so a checkout sends one query whichever branch it takes.
    if (buyStatus > 0) return;
    buyStatus = 1;
    const Checkout c = Current();
    Ref<WebViewCanvas> self(this);
    auto request = std::make_shared<NetWork::ChargeWebviewCommitRequest>(
        order_id, end_url, url_params, [self, c](const NetWork::Response& reply) {
            if (self) self->OnCommitResult_BS(c, reply);
        });
    request->waitName = "WebViewCanvas";
    request->Post();
    if (webView) webView->Hide(0);
    gameObject().SetActive(false);
}

void WebViewCanvas::OnQueryResult_PayC(const Checkout& c, const std::string& text) {
    // A late reply must not touch buyStatus, which by then belongs to a newer checkout and guards
    // that one's query.
    if (IsCurrent(c)) buyStatus = 2;
    const auto reply = NetWorkPayC::PayCenterResponse::ToObject<NetWorkPayC::QueryOrderResponse>(text);
    // A reply that can't be parsed or reports failure carries no order status, so it ends as
    // Failed and the order stays in the journal for a later re-query.
    if (!reply || reply->IsFailed()) {
        Finish(c, Outcome::Failed, std::nullopt);
        return;
    }
    if (IsCurrent(c)) {
        buyStatus = 3;
        webViewParams.channel.clear();
    }
    const int32_t status = reply->data->status;
    // Only status 3 is paid. Status 2 gives Unpaid and Settle drops the order; status 1 also gives
    // Unpaid, but the order stays pending because it isn't final.
    Finish(c, status == 3 ? Outcome::Paid : Outcome::Unpaid, status);
}

void WebViewCanvas::OnCommitResult_BS(const Checkout& c, const NetWork::Response& reply) {
    if (IsCurrent(c)) buyStatus = 2;
    const auto* commit = reply.As<NetWork::ChargeWebviewCommitResponse>();
    // The order of these tests matters: commit is null when the reply is of another type, and data
    // is read below without a further check.
    if (reply.code != NetWork::HttpRespCode::Succ || !commit || !commit->data) {
        Finish(c, Outcome::Failed, std::nullopt);
        return;
    }
    if (IsCurrent(c)) buyStatus = 3;
    const int32_t status = commit->data->status;
    Finish(c, status == 3 ? Outcome::Paid : Outcome::Unpaid, status);
}

// Static and driven only by its arguments, so it works for late replies and for re-queries whose
// canvas is gone. True means that this call made the grant.
bool WebViewCanvas::Settle(const PendingOrder& order, Outcome outcome, std::optional<int32_t> status) {
    if (outcome == Outcome::Paid) {
        // The journal is marked before the event is raised. If the checkout's own query and a
        // re-query both report the order paid, the second finds it granted and raises nothing.
        if (!PendingOrderJournal::MarkGranted(order.Key())) {
            DebugLog::LogWarning("WebViewCanvas: order " + order.Key() + " was granted already; not again");
            return false;
        }
        if (FunctionDefine* fd = FunctionDefine::Instance()) fd->OnChargeSucc(order.commodity);
        return true;
    }
    // A failed reply says nothing about the order, and an open one may still be paid: both stay pending.
    if (outcome == Outcome::Unpaid && status && IsFinalUnpaid(*status)) PendingOrderJournal::Remove(order.Key());
    return false;
}

// Both branches end here. For the current checkout it settles the order, informs the player and
// the game, and closes the screen.
void WebViewCanvas::Finish(const Checkout& c, Outcome outcome, std::optional<int32_t> status) {
    const bool current = IsCurrent(c);
    if (!current) {
        // A late reply of an earlier checkout: it settles that order only and leaves the open one alone.
        DebugLog::Log("WebViewCanvas: late reply for order " + c.order.Key());
        // No notice, close or charge-fail event follows, since those would hit the checkout now on
        // screen; a paid order still gets its grant.
        Settle(c.order, outcome, status);
        return;
    }
    FunctionDefine* fd = FunctionDefine::Instance();
    if (outcome == Outcome::Failed) {
        // Settle is not called, as a failed query leaves the journal unchanged.
        HelperFuncs::ShowNotification(kFailedNotice);
        OnClose(true);
        if (fd) fd->OnChargeFailed(c.order.commodity, 0, "query failed", false);
        return;
    }
    if (outcome == Outcome::Paid) {
        Settle(c.order, outcome, status);
        // The result of Settle is ignored on purpose here: an order that a re-query has already
        // granted must still close the screen that launched it.
        if (c.order.branch == "payc") closeLaunchingScreen.Invoke(c.order.deposite_type);
    } else {
        // The player sees a failure for any unpaid status, yet an order with a status that isn't
        // final can still be granted by a later re-query.
        Settle(c.order, outcome, status);
        HelperFuncs::ShowNotification(kFailedNotice);
        if (fd) fd->OnChargeFailed(c.order.commodity, 0, "not paid", false);
    }
    OnClose(true);
}

void WebViewCanvas::QueryPendingOrders() {
    // The clock restarts with each order taken from the queue, so the limit measures silence and
    // not the length of the round. After 599 seconds of silence a call still returns; at 600 it
    // starts a new round.
    if (requerying_ && Time::unscaledTime - requeryStarted_ < kRequeryStallSeconds) return;
    requery_.clear();
    // The open checkout (page shown, or its query in flight) queries its own order.
    const bool open = buyStatus == 1 || (buyStatus == 0 && gameObject().activeSelf());
    const std::string openKey = open ? Current().order.Key() : "";
    for (auto& o : PendingOrderJournal::Pending())
        if (o.Key() != openKey) requery_.push_back(std::move(o));
    requerying_ = true;
    requeryStarted_ = Time::unscaledTime;
    QueryNextPending();
}

// Handles one order per call. Each reply calls it again, which keeps the queries in sequence until
// the empty queue ends the round.
void WebViewCanvas::QueryNextPending() {
    if (requery_.empty()) {
        requerying_ = false;
        return;
    }
    const PendingOrder order = requery_.front();
    const bool payc = order.branch == "payc";
    // One request per endpoint is in flight: a busy endpoint would drop this query without a word.
    const bool busy = payc ? NetWorkPayC::PayCenterManager::uniqueAPIs.count(kQueryApi) != 0
                           : NetWork::GameApiManager::uniqueAPIs.count(kCommitApi) != 0;
    if (busy) {
        // The order is still at the front of the queue, so the retry a second later picks up the
        // same one.
        Invoke([this] { QueryNextPending(); }, 1.0f);
        return;
    }
    // The order leaves the queue before it is sent, so a failed reply can't make the round repeat
    // it forever. The copy taken above stays valid after the erase.
    requery_.erase(requery_.begin());
    requeryStarted_ = Time::unscaledTime;
    Ref<WebViewCanvas> self(this);
    if (payc) {
        // Without a manager the order is skipped for this round only; its journal entry remains.
        if (!NetWorkPayC::PayCenterManager::Instance()) return QueryNextPending();
        auto request = std::make_shared<NetWorkPayC::QueryOrderRequest>(order.order_no, [self, order](const std::string& text) {
            const auto reply = NetWorkPayC::PayCenterResponse::ToObject<NetWorkPayC::QueryOrderResponse>(text);
            if (reply && !reply->IsFailed()) {
                const int32_t status = reply->data->status;
                Settle(order, status == 3 ? Outcome::Paid : Outcome::Unpaid, status);
            }
            // The round moves on even after a failed reply. Settle runs before self is tested, so
            // a paid order is granted even if the canvas has gone.
            if (self) self->QueryNextPending();
        });
        request->AddParam("pay_status", int32_t{0});
        request->Get();
    } else {
        if (!NetWork::GameApiManager::Instance()) return QueryNextPending();
        auto request = std::make_shared<NetWork::ChargeWebviewCommitRequest>(
            order.order_id, "", "", [self, order](const NetWork::Response& reply) {
                const auto* commit = reply.As<NetWork::ChargeWebviewCommitResponse>();
                if (reply.code == NetWork::HttpRespCode::Succ && commit && commit->data) {
                    const int32_t status = commit->data->status;
                    Settle(order, status == 3 ? Outcome::Paid : Outcome::Unpaid, status);
                }
                if (self) self->QueryNextPending();
            });
        request->Post();
    }
}

}  // namespace hexfall
