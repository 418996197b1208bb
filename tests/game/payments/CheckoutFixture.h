#pragma once
// The web checkout over a fake web view, with the kit's managers talking to real servers on 127.0.0.1:
// the game-server stand-in, or a small order-query centre for the pay-centre branch.

#include <httplib.h>

#include <map>
#include <mutex>

#include "GameApiTestKit.h"
#include "engine/web/FakeWebView.h"
#include "game/payments/PayCenterManager.h"
#include "game/payments/WebViewCanvas.h"

namespace hexfall::testkit {

// GET /api/v1/client/orders/query: answers each order number with its set status (3 when unset) and
// records the pay_status that came with it.
class OrderQueryCentre final {
public:
    OrderQueryCentre();
    ~OrderQueryCentre();
    std::string Host() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void SetStatus(const std::string& orderNo, int status);
    // (order_no, pay_status) of every query, in arrival order.
    std::vector<std::pair<std::string, std::string>> queries() const;

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, int> status_;
    std::vector<std::pair<std::string, std::string>> queries_;
};

class CheckoutTest : public testing_support::EngineTest {
protected:
    using Commodity = WebViewCanvas::Commodity;

    void SetUp() override;
    void TearDown() override;
    // The kit on the game-server branch (the stand-in) or the pay-centre branch (the query centre).
    void MakeCheckout(bool payCentre);
    // Steps 1/64 s frames (sleeping a little) until pred or the time limit.
    template <class Pred>
    void StepUntil(Pred pred, int maxMs = 5000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
        while (!pred() && std::chrono::steady_clock::now() < deadline) {
            Step(1, 1.f / 64);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Game time past the next end-poll tick.
    void PollTick() { Step(9, 0.125f); }
    // Launch parameters of an order on the current branch, its page on the stand-in.
    WebViewCanvas::WebViewParams Params(const std::string& order) const;
    static Commodity Pack(int id);
    engine::web::FakeWebView& view() { return *hub->current(); }

    std::shared_ptr<engine::web::FakeWebViewHub> hub;
    std::unique_ptr<gamestandin::GameServerStandin> server;
    std::unique_ptr<OrderQueryCentre> centre;
    WebViewCanvas* canvas = nullptr;
    bool payCentre_ = false;
    std::vector<int> granted;
    std::vector<int> failed;
};

}  // namespace hexfall::testkit
