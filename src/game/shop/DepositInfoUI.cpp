/*
 * Shows the price of a chosen commodity and starts its payment through the channel whose button is
 * clicked. The card channel hands the commodity to the card form and closes this dialog. PayPal
 * goes either to the payment centre, whose reply leads to the web canvas or to an order query, or
 * to a charge-create request that leads to the canvas alone. Goods are granted here only from a
 * query that reports success. Callbacks work on a copy of the commodity taken at launch, because
 * Show can replace the member while a request is under way.
 */
#include "game/shop/DepositInfoUI.h"

#include "engine/ui/RectTransform.h"
#include "game/payments/DebugLog.h"
#include "game/payments/FunctionDefine.h"
#include "game/payments/HelperFuncs.h"
#include "game/payments/HttpRequest.h"
#include "game/payments/PayCenterRequest.h"
#include "game/payments/PayCenterResponse.h"
#include "game/payments/WebViewCanvas.h"
#include "game/shop/CreditCardUI.h"
#include "game/shop/OrderBook.h"
#include "game/shop/ServiceEmail.h"
#include "game/shop/ShopUiPaths.h"

namespace hexfall {
namespace {

const char* const kFailedNotice = "<color=#00FFDFFF>Failed</color>";
// Registers the reset once during static initialisation; the stored reply is static and would
// otherwise outlast the dialog that received it.
const bool kResetRegistered =
    (RegisterStaticReset([] { DepositInfoUI::chargeCreateResponse.reset(); }), true);

}  // namespace

void DepositInfoUI::OnInstanceAwake() {
    (void)kResetRegistered;
    Transform& t = transform();
    text_amount = shopui::Find<Text>(t, "No_Main/Info/Amount/Value");
    OnPaypal = shopui::Find<Button>(t, "No_Main/Info/Channels/OnPaypal");
    OnCredit = shopui::Find<Button>(t, "No_Main/Info/Channels/OnCredit");
    closeBtn = shopui::Find<Button>(t, "No_Main/OnClose");
    contactUsBtn = shopui::Find<Button>(t, "No_Main/Contact/Button");
    // A missing part is reported but does not stop the setup: each button is tested on its own
    // below, so those that exist still work.
    if (!text_amount || !OnPaypal || !OnCredit || !closeBtn || !contactUsBtn)
        DebugLog::LogError("DepositInfoUI: a part of the dialog is missing under " + gameObject().name());
    if (OnPaypal) {
        // The lambda fixes the channel key, so both buttons share OnCharge and differ only in this
        // argument.
        OnPaypal->onClick.AddListener(this, "OnCharge", [this] { OnCharge(channel_key_paypal); });
        // The rename has to follow the lookups above, which find the button by its name in the
        // scene.
        OnPaypal->gameObject().setName(channel_key_paypal);
    }
    if (OnCredit) {
        OnCredit->onClick.AddListener(this, "OnCharge", [this] { OnCharge(channel_key_credit_card); });
        OnCredit->gameObject().setName(channel_key_credit_card);
    }
    if (closeBtn) {
        // Listeners already on the button are dropped, so that a click runs this handler alone.
        closeBtn->onClick.RemoveAllListeners();
        closeBtn->onClick.AddListener(this, "OnCloseBtn", [this] { OnCloseBtn(); });
    }
    if (contactUsBtn) {
        contactUsBtn->onClick.RemoveAllListeners();
        contactUsBtn->onClick.AddListener(this, "OnContactUsBtn", [this] { OnContactUsBtn(); });
    }
    gameObject().SetActive(false);
}

void DepositInfoUI::Show(const Commodity& c) {
    // Set before the activation, because OnEnable calls UpdateUI, which reads the amount from it.
    commodity = c;
    gameObject().SetActive(true);
    UpdateUI();  // also when the dialog was open already
}

void DepositInfoUI::OnEnable() {
    UpdateUI();
}

void DepositInfoUI::UpdateUI() {
    if (text_amount) text_amount->setText("$" + HelperFuncs::AutoDoubleCash(commodity.amount));
}

void DepositInfoUI::ClosePanel(bool) {
    gameObject().SetActive(false);
}
void DepositInfoUI::CloseUI() {
    ClosePanel(true);
}
void DepositInfoUI::OnCloseBtn() {
    ClosePanel(true);
}
void DepositInfoUI::OnContactUsBtn() {
    SendServiceEmail();
}
void DepositInfoUI::SendServiceEmail() {
    ServiceEmail::Send();
}

// Builds the charge from the commodity on show. The PayPal branch leaves the dialog open while its
// request runs, and OnQueryResult closes it once the order is paid; the card branch closes it at
// once.
void DepositInfoUI::OnCharge(const std::string& channel_key) {
    if (channel_key == channel_key_paypal) {
        NetWork::DepositChargeData data;
        data.name = channel_key_paypal;
        data.app_order_id = HelperFuncs::GenerateOrderId(HelperFuncs::GetUserId());
        data.amount = commodity.amount;
        const FunctionDefine* fd = FunctionDefine::Instance();
        data.call_back_url = fd ? fd->paypalCallbackUrl : PaymentSettings{}.paypalCallbackUrl;
        data.currency = "USD";
        data.charge_id = commodity.id;
        // The payment centre is the default route: the other one is taken only when a
        // FunctionDefine exists and its isPayCenter is false.
        if (!fd || fd->isPayCenter)
            LaunchPaypalCharge_PayC(data);
        else
            OnPaypalCharge_BS(data);
    } else if (channel_key == channel_key_credit_card) {
        if (CreditCardUI* card = CreditCardUI::Instance())
            card->Show(commodity);
        else
            DebugLog::LogError("DepositInfoUI: no card form in the scene");
        ClosePanel(true);
    }
}

void DepositInfoUI::LaunchPaypalCharge_PayC(const NetWork::DepositChargeData& data) {
    Ref<DepositInfoUI> self(this);
    // This copy travels with the request, so the reply is matched to the commodity that was
    // launched even if the dialog shows another one by then.
    const Commodity paid = commodity;
    auto request =
        std::make_shared<NetWorkPayC::LaunchPaypalRequest>([self, paid, data](const std::string& text) {
            // The reply can arrive after the dialog is gone, in which case it is dropped.
            if (self) self->OnLaunchPaypalResult(paid, data, text);
        });
    request->waitName("DepositInfoUI");
    request->AddParam("app_order_id", data.app_order_id);
    request->AddParam("amount", data.amount);
    request->AddParam("callback_url", data.call_back_url);
    request->AddParam("currency", data.currency);
    request->Post();
}

void DepositInfoUI::OnLaunchPaypalResult(const Commodity& paid, const NetWork::DepositChargeData& data,
                                         const std::string& text) {
    using NetWorkPayC::LaunchPaypalResponse;
    const auto reply = NetWorkPayC::PayCenterResponse::ToObject<LaunchPaypalResponse>(text);
    // A launch that fails ends here with a notice; nothing has been journaled for it at this
    // point.
    if (!reply || reply->IsFailed()) {
        HelperFuncs::ShowNotification(kFailedNotice);
        DebugLog::Log("<color=orange>LaunchPaypalCharge_PayC: status=" +
                      (reply && reply->status ? std::to_string(*reply->status) : std::string()) + " " +
                      (reply ? reply->ErrorString() : std::string("unreadable reply")) + "</color>");
        return;
    }
    const LaunchPaypalResponse::Data& d = *reply->data;
    DebugLog::Log("<color=purple>LaunchPaypalCharge_PayC.order_no => " + d.order_no + "</color>");
    if (d.step == "webview") {
        WebViewCanvas* canvas = WebViewCanvas::Instance();
        if (!canvas) {
            // The order stays journaled: the next shop start asks for it again.
            OrderBook::Remember(paid, d.order_no, data.app_order_id, channel_key_paypal);
            DebugLog::LogError("DepositInfoUI: no web checkout in the scene for order " + d.order_no);
            return;
        }
        WebViewCanvas::WebViewParams params;
        params.order_no = d.order_no;
        params.order_id = data.app_order_id;
        params.url = d.url;
        params.charge_id = data.charge_id;
        params.sub_string = d.monitor.sub_string;
        params.deposite_type = channel_key_paypal;
        params.currency = data.currency;
        canvas->Show(paid, std::move(params));
    } else if (d.step == "complete") {
        // Journaled before the query, so the order can still be found if the query fails or its
        // reply does not arrive.
        OrderBook::Remember(paid, d.order_no, data.app_order_id, channel_key_paypal);
        QueryOrder(paid, d.order_no);
    } else {
        // The Chinese text says that this step should not occur in a PayPal top-up. Steps such as
        // "browser" and "wait_form", which the card form handles, end up here and are only logged.
        DebugLog::LogError("paypal 充值不应该出现的步骤 payc_response.data.step = " + d.step);
    }
}

void DepositInfoUI::ConfirmCommitPaypalCharge_PayC(const std::string& order_no) {
    // Uses the commodity on show at the time of the call, unlike the launch path, which passes its
    // own copy.
    QueryOrder(commodity, order_no);
}

void DepositInfoUI::QueryOrder(const Commodity& paid, const std::string& order_no) {
    // Waits for its turn: while another query is running, the call repeats itself after a delay
    // with copies of both arguments.
    if (OrderBook::QueryBusy()) {
        Invoke([this, paid, order_no] { QueryOrder(paid, order_no); }, 1.0f);
        return;
    }
    Ref<DepositInfoUI> self(this);
    auto request = std::make_shared<NetWorkPayC::QueryOrderRequest>(
        order_no, [self, paid, order_no](const std::string& text) {
            if (self) self->OnQueryResult(paid, order_no, text);
        });
    request->waitName("DepositInfoUI");
    request->Get();
}

void DepositInfoUI::OnQueryResult(const Commodity& paid, const std::string& order_no,
                                  const std::string& text) {
    const auto reply = NetWorkPayC::PayCenterResponse::ToObject<NetWorkPayC::QueryOrderResponse>(text);
    FunctionDefine* fd = FunctionDefine::Instance();
    // A failed query leaves the payment undecided, so it raises the failure event but neither
    // grants nor settles the order.
    if (!reply || reply->IsFailed()) {
        HelperFuncs::ShowNotification(kFailedNotice);
        if (fd) fd->OnChargeFailed(paid, 0, "query failed", false);
        return;
    }
    const auto& d = *reply->data;
    if (d.status == static_cast<int32_t>(NetWorkPayC::QueryOrderState::PaySuccess)) {
        // Granting comes first and closing second; this is the one place in the dialog where goods
        // are handed out.
        OrderBook::GrantPaid(paid, order_no);
        ClosePanel(true);
        return;
    }
    // Any status other than PaySuccess arrives here, and SettleUnpaid gets it together with the
    // order number.
    OrderBook::SettleUnpaid(order_no, d.status);
    // A reply may come without an error part; the default one keeps the log line below from
    // reading an empty optional.
    const auto error = reply->error.value_or(NetWorkPayC::PayCenterResponse::Error{});
    DebugLog::Log("<color=orange>ConfirmResult: status=" + std::to_string(d.status) +
                  " error_code=" + (reply->error ? std::to_string(error.error_code) : std::string()) +
                  " tips_msg=" + error.error_msg + "</color>");
    HelperFuncs::ShowNotification(kFailedNotice);
    if (fd) fd->OnChargeFailed(paid, 0, "not paid", false);
}

// The route without the payment centre: the reply brings the address to open, and the canvas takes
// over from there with no order query in this dialog.
void DepositInfoUI::OnPaypalCharge_BS(const NetWork::DepositChargeData& data) {
    Ref<DepositInfoUI> self(this);
    const Commodity paid = commodity;
    auto request = std::make_shared<NetWork::ChargeCreateRequest>(
        data.method, data.name, paid.id, [self, paid](const NetWork::Response& r) {
            if (!self) return;
            const auto* reply = r.As<NetWork::ChargeCreateResponse>();
            // The tests run from left to right, so reply and its data are known to exist before
            // IsInRisk is asked. A charge marked as in risk gets the same notice as a failed one.
            if (r.code != 0 || !reply || !reply->data || reply->data->IsInRisk()) {
                HelperFuncs::ShowNotification(kFailedNotice);
                return;
            }
            // Stored only after the checks, so a rejected reply does not replace the last accepted
            // one.
            chargeCreateResponse = *reply;
            WebViewCanvas* canvas = WebViewCanvas::Instance();
            if (!canvas) {
                DebugLog::LogError("DepositInfoUI: no web checkout in the scene");
                return;
            }
            WebViewCanvas::WebViewParams params;
            // The order id comes from the reply here, not from the one OnCharge generated.
            // order_no and currency are not set on this route and keep their defaults.
            params.order_id = reply->data->order_id;
            params.url = reply->data->url;
            params.charge_id = reply->data->charge_id;
            params.sub_string = reply->data->monitor.sub_string;
            params.deposite_type = channel_key_paypal;
            canvas->Show(paid, std::move(params));
        });
    request->waitName = "DepositInfoUI";
    request->Post();
}

}  // namespace hexfall
