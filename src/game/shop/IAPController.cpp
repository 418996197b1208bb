/*
 * Runs the shop page from click to grant. A click on a real-money pack becomes a commodity that
 * goes to the deposit dialog, and the grant waits for the charge-success event; a click on another
 * pack goes straight to Purchase. Both routes end in Purchase, where the paid flag tells them
 * apart. The times of bought offers are stored in PlayerPrefs, and the next Start reads them to
 * decide which offers to show.
 */
#include "game/shop/IAPController.h"

#include "engine/core/DateTime.h"
#include "game/frame/BankSystem.h"
#include "game/payments/FunctionDefine.h"
#include "game/payments/WebViewCanvas.h"
#include "game/shop/CreditCardUI.h"
#include "game/shop/DepositInfoUI.h"
#include "game/shop/IAPPurchase.h"

namespace hexfall {
namespace {

// Start and OnDestroy find the same registration through these keys, so both must keep using the
// same constant.
const char* const kSuccessKey = "IAPController.OnChargeSuccess";
const char* const kFailKey = "IAPController.OnChargeFailed";
const char* const kCloseKey = "IAPController.closeLaunchingScreen";

}  // namespace

void IAPController::Start() {
    ActivateRandomDailyPack();
    CheckPlayerHasBuyWeeklyOrDailyPack();
    if (FunctionDefine* fd = FunctionDefine::Instance()) {
        // Removing under the key first keeps a repeated Start from adding a second handler, which
        // would grant one paid order twice.
        fd->chargeSuccessCallBackParams1.RemoveListener(this, kSuccessKey);
        fd->chargeSuccessCallBackParams1.AddListener(this, kSuccessKey,
                                                     [this](const Commodity& c) { OnChargeSuccess(c); });
        fd->chargeFailCallBackParams1.RemoveListener(this, kFailKey);
        fd->chargeFailCallBackParams1.AddListener(this, kFailKey,
                                                  [this](const Commodity& c) { OnChargeFailed(c); });
    } else {
        Debug::LogWarning("IAPController: no payment kit; real-money packs cannot be granted");
    }
    if (WebViewCanvas* canvas = WebViewCanvas::Instance()) {
        canvas->closeLaunchingScreen.RemoveListener(this, kCloseKey);
        canvas->closeLaunchingScreen.AddListener(
            this, kCloseKey, [this](const std::string& type) { OnCloseLaunchingScreen(type); });
    }
    // Comes after the listeners are registered, so that an order reported as paid finds
    // OnChargeSuccess attached.
    QueryPendingOrders();
}

// The handlers capture this, so they must be gone before the component is. Either singleton may
// already have been destroyed, hence the null checks.
void IAPController::OnDestroy() {
    if (FunctionDefine* fd = FunctionDefine::Instance()) {
        fd->chargeSuccessCallBackParams1.RemoveListener(this, kSuccessKey);
        fd->chargeFailCallBackParams1.RemoveListener(this, kFailKey);
    }
    if (WebViewCanvas* canvas = WebViewCanvas::Instance())
        canvas->closeLaunchingScreen.RemoveListener(this, kCloseKey);
}

void IAPController::OnApplicationPause(bool paused) {
    if (paused) return;
    // The card form asks for its own browser checkout at this resume; a second query would be dropped.
    const CreditCardUI* card = CreditCardUI::Instance();
    if (card && card->AwaitsBrowserOrder()) return;
    QueryPendingOrders();
}

void IAPController::QueryPendingOrders() {
    if (WebViewCanvas* canvas = WebViewCanvas::Instance()) canvas->QueryPendingOrders();
}

void IAPController::OnCloseLaunchingScreen(const std::string& deposite_type) {
    // The type is compared with the dialogs' channel keys; any other value closes nothing.
    if (deposite_type == DepositInfoUI::channel_key_paypal) {
        if (DepositInfoUI* deposit = DepositInfoUI::Instance()) deposit->CloseUI();
    } else if (deposite_type == DepositInfoUI::channel_key_credit_card) {
        if (CreditCardUI* card = CreditCardUI::Instance()) card->CloseUI();
    }
}

void IAPController::OnIAPPackClick(int index) {
    // Indexes 0 to 17 take the deposit route; 18 is the first one granted through the lookup
    // below.
    if (index >= 0 && index < kRealMoneyPacks) {
        CustomProduct(index);
        return;
    }
    if (index < 0 || index >= static_cast<int>(iapPackObjects.size())) return;
    IAPPack* pack = iapPackObjects[static_cast<size_t>(index)].get();
    if (!pack) return;
    Purchase(*pack, index, false);
}

// UpdateIAPPopup must run before BuyItem, which works on the pack and counts stored by it.
void IAPController::Purchase(IAPPack& pack, int index, bool paid) {
    if (auto* purchase = gameObject().GetComponent<IAPPurchase>()) {
        Debug::Log("Buy Here");
        purchase->UpdateIAPPopup(pack, index);
        // An offer counts as bought only when something was granted (not when offline or short of money).
        if (purchase->BuyItem(paid)) {
            // This text is what Due parses later, so both sides must keep the same DateTime
            // format.
            const std::string now = DateTime::Now().ToString();
            if (pack.IsDailyOffer()) PlayerPrefs::SetString(kDailyKey, now);
            if (pack.IsWeeklyOffer()) PlayerPrefs::SetString(kWeeklyKey, now);
            // The coroutine gets a Ref, so a pack destroyed during the wait can be noticed
            // afterwards.
            StartCoroutine(disableTabOnComplete(Ref<IAPPack>(&pack), kOfferHideSeconds));
        }
    }
    // Reached whether or not something was granted.
    if (BankSystem* bank = BankSystem::Instance()) bank->SaveData();
}

void IAPController::CustomProduct(int index) {
    if (index < 0 || index >= static_cast<int>(iapPackObjects.size()) ||
        !iapPackObjects[static_cast<size_t>(index)]) {
        Debug::LogError("IAPController: no real-money pack at index " + std::to_string(index));
        return;
    }
    const IAPPack& pack = *iapPackObjects[static_cast<size_t>(index)];
    Commodity commodity;
    // The index travels with the order and is how OnChargeSuccess finds the pack again: pack 3
    // gives id 3 and productId "3". Reordering iapPackObjects would make open orders point at
    // other packs.
    commodity.id = index;
    commodity.amount = pack.amount;
    commodity.extra_items = {{"2", pack.amount}};
    commodity.posision = pack.rewardCoin;
    commodity.productId = std::to_string(index);
    // Marks the order as this page's, for the owner test in OnChargeSuccess.
    commodity.buyIAPController = this;
    if (DepositInfoUI* deposit = DepositInfoUI::Instance())
        deposit->Show(commodity);
    else
        Debug::LogError("IAPController: no deposit dialog in the scene");
}

void IAPController::OnChargeSuccess(const Commodity& commodity) {
    Debug::Log("IAPController OnChargeSuccess index = " + std::to_string(commodity.id) +
               " productId = " + commodity.productId);
    const IAPController* owner = commodity.buyIAPController.get();
    // The event can reach several live pages; the one that does not own the order steps aside, so
    // the pack is granted once.
    if (owner && owner != this) {
        Debug::Log("IAPController OnChargeSuccess buyIAPController != this");
        return;
    }
    // No live owner: the order was paid after its page closed (or was found again in the journal);
    // it is granted here by its pack index.
    if (commodity.id < 0 || commodity.id >= static_cast<int>(iapPackObjects.size()) ||
        !iapPackObjects[static_cast<size_t>(commodity.id)]) {
        Debug::LogError("IAPController: paid order for unknown pack " + std::to_string(commodity.id));
        return;
    }
    Purchase(*iapPackObjects[static_cast<size_t>(commodity.id)], commodity.id, true);
}

// Real-money rewards are handed out in OnChargeSuccess, so a failed charge has nothing to take
// back.
void IAPController::OnChargeFailed(const Commodity& commodity) {
    Debug::Log("IAPController OnChargeFailed index = " + std::to_string(commodity.id) +
               " productId = " + commodity.productId);
}

// A missing or unreadable time counts as due. With a limit of 24, a purchase 23.5 hours ago is not
// due and one exactly 24 hours ago is. A stored time in the future gives negative hours and is not
// due.
bool IAPController::Due(const char* key, double hours) {
    if (!PlayerPrefs::HasKey(key)) return true;
    const auto last = DateTime::Parse(PlayerPrefs::GetString(key));
    return !last || DateTime::Now().HoursSince(*last) >= hours;
}

bool IAPController::CheckDaily() const {
    return Due(kDailyKey, 24);
}
bool IAPController::CheckWeekly() const {
    // 168 hours are 7 days of 24.
    return Due(kWeeklyKey, 168);
}

void IAPController::ActivateRandomDailyPack() {
    if (dailyPack.empty()) return;
    // Relies on Range leaving out its upper bound: three packs must give 0, 1 or 2.
    const int pick = Random::Range(0, static_cast<int>(dailyPack.size()));
    // The pick is switched on; the other entries are left as they are.
    if (IAPPack* pack = dailyPack[static_cast<size_t>(pick)].get()) pack->gameObject().SetActive(true);
}

// Shows offers that are due but hides none: one that is not due keeps the state it has in the
// scene.
void IAPController::CheckPlayerHasBuyWeeklyOrDailyPack() {
    if (CheckDaily() && dailyPackonScreen) dailyPackonScreen->SetActive(true);
    if (CheckWeekly() && weeklyPackonScreen) weeklyPackonScreen->SetActive(true);
}

Routine IAPController::disableTabOnComplete(Ref<IAPPack> pack, float time) {
    co_await WaitForSeconds{time};
    // The pack may have been destroyed during the wait, and its name is needed to tell which offer
    // to hide.
    if (!pack) co_return;
    if (pack->IsDailyOffer()) {
        if (dailyPackonScreen) dailyPackonScreen->SetActive(false);
        if (parentPopUpDaily) parentPopUpDaily->SetActive(false);
    }
    if (pack->IsWeeklyOffer()) {
        if (weeklyPackonScreen) weeklyPackonScreen->SetActive(false);
        if (parentPopUpWeekly) parentPopUpWeekly->SetActive(false);
    }
}

}  // namespace hexfall
