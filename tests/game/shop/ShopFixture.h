#pragma once
// The shop page as the menu builds it (page, popups, fly-in, a no-network panel of the test's own), its
// payment kit talking to the payment-centre stand-in on 127.0.0.1, a fake web view and a captured URL
// opener.

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/web/FakeWebView.h"
#include "game/menu/CheckInternet.h"
#include "game/payments/ChargeMallResponse.h"
#include "game/shop/CreditCardUI.h"
#include "game/shop/DepositInfoUI.h"
#include "game/shop/IAPController.h"
#include "game/shop/IAPPurchase.h"
#include "paycentre/PayCentreStandin.h"
#include "support/Harness.h"

namespace hexfall::shoptest {

using Commodity = NetWork::ChargeMallResponse::Commodity;

class ShopTest : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds a shop page on a canvas of its own.
    void BuildShop();
    // Destroys the page (and its popups) and builds a new one, as a new menu visit does.
    void RebuildShop();
    // Steps 1/64 s frames, sleeping a little for the stand-in, until pred holds or the time is up.
    template <class Pred>
    bool StepUntil(Pred pred, int maxMs = 5000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
        while (!pred() && std::chrono::steady_clock::now() < deadline) {
            Step(1, 1.f / 64);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return pred();
    }
    // Lets every fly-in land (game time).
    void LetRewardsLand() { Step(64, 0.125f); }
    // Requests the stand-in received on an endpoint path ("payments/paypal", ...).
    std::vector<paycentre::ReceivedRequest> RequestsTo(const std::string& path) const;
    // The value of key in a received request ("(absent)" when missing).
    static std::string Param(const paycentre::ReceivedRequest& r, const std::string& key);
    // Types text into a field one character at a time, as the keyboard would.
    static void Type(InputField& field, const std::string& text);
    InputField& CardInput(const char* name);
    // Fills all six card fields with a valid card.
    void FillCard(const std::string& number = "4111111111111111");
    // The app order id of the latest launch to path.
    std::string LastOrderNo(paycentre::Endpoint endpoint) const;

    std::unique_ptr<paycentre::PayCentreStandin> centre;
    std::shared_ptr<engine::web::FakeWebViewHub> hub;
    IAPController* shop = nullptr;
    IAPPurchase* purchase = nullptr;
    CheckInternet* net = nullptr;
    Transform* popups = nullptr;
    GameObject* canvasRoot = nullptr;
    bool online = true;
    std::vector<std::string> opened;  // URLs handed to the desktop
    std::vector<int> granted;         // charge-success events, by commodity id
    std::vector<int> failed;          // charge-fail events
};

}  // namespace hexfall::shoptest
