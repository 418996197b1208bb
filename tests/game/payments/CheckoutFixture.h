#pragma once
// The web checkout over a fake web view, with the kit's managers talking to real servers on 127.0.0.1:
// the game-server stand-in, or the pay-centre stand-in for the pay-centre branch.

#include "GameApiTestKit.h"
#include "engine/web/FakeWebView.h"
#include "game/payments/PayCenterManager.h"
#include "game/payments/WebViewCanvas.h"
#include "paycentre/PayCentreStandin.h"

namespace hexfall::testkit {

class CheckoutTest : public testing_support::EngineTest {
protected:
    using Commodity = WebViewCanvas::Commodity;

    void SetUp() override;
    void TearDown() override;
    // The kit on the game-server branch or the pay-centre branch, each over its stand-in.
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
    // Launch parameters of an order on the current branch, its page on the game-server stand-in.
    WebViewCanvas::WebViewParams Params(const std::string& order) const;
    // Launches a PayPal order at the pay-centre stand-in and returns its checkout parameters.
    WebViewCanvas::WebViewParams LaunchAtCentre();
    // (order_no, pay_status) of every order query the centre received, in order.
    std::vector<std::pair<std::string, std::string>> Queries() const;
    static Commodity Pack(int id);
    engine::web::FakeWebView& view() { return *hub->current(); }

    std::shared_ptr<engine::web::FakeWebViewHub> hub;
    std::unique_ptr<gamestandin::GameServerStandin> server;
    std::unique_ptr<paycentre::PayCentreStandin> centre;
    WebViewCanvas* canvas = nullptr;
    bool payCentre_ = false;
    std::vector<int> granted;
    std::vector<int> failed;
};

}  // namespace hexfall::testkit
