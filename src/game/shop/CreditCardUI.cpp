/*
 * Runs a card payment from typed fields to a granted or refused order. Update gates the confirm
 * button; a confirm sends the field texts as a launch request, and the step named in the reply
 * picks the web canvas, the system browser, a direct query or a failure notice. Direct and browser
 * orders end in Query and OnQueryResult, while a canvas takes its order over. The launch reply is
 * kept in a member because a browser order is queried only when the application resumes. Each
 * launched order carries its own copy of the commodity, since the static one changes with each
 * Show.
 */
#include "game/shop/CreditCardUI.h"

#include "engine/device/Device.h"
#include "engine/tween/Tweening.h"
#include "game/payments/DebugLog.h"
#include "game/payments/FunctionDefine.h"
#include "game/payments/HelperFuncs.h"
#include "game/payments/PayCenterRequest.h"
#include "game/payments/WebViewCanvas.h"
#include "game/shop/CreditCard.h"
#include "game/shop/DepositInfoUI.h"
#include "game/shop/OrderBook.h"
#include "game/shop/ShopUiPaths.h"

namespace hexfall {
namespace {

const char* const kFailedNotice = "<color=#00FFDFFF>Failed</color>";
const char* const kContent = "No_Main/ScrollView/Viewport/Content";
// The comma expression registers the reset during static initialisation and leaves true in the
// constant. The two members are static and so outlive a form instance, which is why they need a
// reset of their own.
const bool kResetRegistered = (RegisterStaticReset([] {
                                   CreditCardUI::IsBrowserMode = false;
                                   CreditCardUI::commodity = {};
                               }),
                               true);

}  // namespace

void CreditCardUI::OnInstanceAwake() {
    (void)kResetRegistered;
    Transform& t = transform();
    scrollRect = shopui::Find<ScrollRect>(t, "No_Main/ScrollView");
    if (scrollRect && scrollRect->content()) srcContentHeight = scrollRect->content()->sizeDelta.y;
    struct Spec {
        std::unique_ptr<NoticeInputField>* field;
        const char* name;
        const char* title;
        NIFType mode;
    };
    // Each row holds the address of a member pointer, so the loop can fill all six fields with the
    // same code.
    const Spec specs[] = {{&if_cardnumber, "InputField_Number", "Card Number", NIFType::CardNumber},
                          {&if_carddate, "InputField_Date", "Vaild Thru", NIFType::CreditDate},
                          {&if_cardcvc, "InputField_CVC", "CVC", NIFType::CVC},
                          {&if_firstname, "InputField_First", "First Name", NIFType::EnName},
                          {&if_lastname, "InputField_Last", "Last Name", NIFType::EnName},
                          {&if_email, "InputField_Email", "Email", NIFType::Email}};
    for (const Spec& s : specs) {
        GameObject* go = shopui::FindPath(t, std::string(kContent) + "/" + s.name);
        // A field that is not found stays null. Update never counts it, so checkCount cannot reach
        // 6 and the confirm button stays unusable.
        if (!go) {
            DebugLog::LogError(std::string("CreditCardUI: no field ") + s.name);
            continue;
        }
        *s.field = std::make_unique<NoticeInputField>(go->transform(), s.title, s.mode);
        (*s.field)->InputClearNotice = false;
    }
    btn_confirm = shopui::Find<Button>(t, "No_Main/OnConfirm");
    closeBtn = shopui::Find<Button>(t, "No_Main/_OnClose_");
    gob_ClickCVC = shopui::FindPath(t, "ClickCVC");
    if (GameObject* hint = shopui::FindPath(t, "FloatCVC")) tf_floatCVC = &hint->transform();
    if (btn_confirm) btn_confirm->onClick.AddListener(this, "OnConfirm", [this] { OnConfirm(); });
    if (auto* help = shopui::Find<Button>(t, "No_Main/Title/HelpBtn"))
        help->onClick.AddListener(this, "ShowFloatCVC", [this] { ShowFloatCVC(); });
    if (gob_ClickCVC)
        if (auto* catcher = gob_ClickCVC->GetComponent<Button>())
            catcher->onClick.AddListener(this, "HideFloatCVC", [this] { HideFloatCVC(); });
    if (closeBtn) closeBtn->onClick.AddListener(this, "OnCloseBtn", [this] { OnCloseBtn(); });
    if (gob_ClickCVC) gob_ClickCVC->SetActive(false);
    if (tf_floatCVC) tf_floatCVC->gameObject().SetActive(false);
    gameObject().SetActive(false);
}

// The index order has to match the cases of CheckField, as Update passes the same i to both.
// Callers keep i within 0 to 5, and the result is null for a field whose object was not found.
NoticeInputField* CreditCardUI::Field(int i) const {
    const std::unique_ptr<NoticeInputField>* all[] = {&if_cardnumber, &if_carddate, &if_cardcvc,
                                                      &if_firstname,  &if_lastname, &if_email};
    return all[i]->get();
}

void CreditCardUI::Show(const Commodity& c) {
    // From here on a resume no longer queries an earlier browser order through this form, and
    // AwaitsBrowserOrder stops claiming it. That order was journaled when it was launched.
    IsBrowserMode = false;
    awaitingBrowserOrder_ = false;
    commodity = c;
    // ClosePanel only tests whether this is empty; the name itself is not used to find the dialog.
    backShowUI = "DepositInfoUI";
    // Activation refreshes the form through OnEnable. A form that is already active gets no such
    // call, so it is refreshed directly.
    const bool wasOpen = gameObject().activeSelf();
    gameObject().SetActive(true);
    if (wasOpen) OnRefreshUI();
}

void CreditCardUI::OnEnable() {
    OnRefreshUI();
}

// Clears the inputs on a deactivation that does not go through ClosePanel as well.
void CreditCardUI::OnDisable() {
    ClearFields();
}

void CreditCardUI::OnRefreshUI() {
    ClearFields();
    if (btn_confirm) btn_confirm->gameObject().SetActive(true);
}

void CreditCardUI::ClearFields() {
    for (int i = 0; i < 6; ++i)
        if (NoticeInputField* f = Field(i)) f->ClearText();
}

bool CreditCardUI::CheckField(NoticeInputField& f, int i) {
    switch (i) {
        case 0:
            return f.CheckCardNumber(true);
        case 1:
            return f.CheckDateLen7(true);
        case 2:
            return f.CheckCVC(true);
        case 3:
            return f.CheckFirstName(true);
        case 4:
            return f.CheckLastName(true);
        default:
            return f.CheckEmail(true);
    }
}

void CreditCardUI::Update() {
    // The count starts from zero on each call, so a field that turns invalid takes the button away
    // again.
    checkCount = 0;
    for (int i = 0; i < 6; ++i) {
        NoticeInputField* f = Field(i);
        if (!f) continue;
        // An empty field is neither checked nor counted: its notice is cleared, so an untouched
        // form shows no complaints. With five valid fields and one empty the count is 5 and the
        // button stays disabled.
        if (f->Text().empty()) {
            if (f->noticePanel) f->noticePanel->Clear();
        } else if (CheckField(*f, i)) {
            ++checkCount;
        }
    }
    if (btn_confirm) btn_confirm->setInteractable(checkCount == 6);
}

void CreditCardUI::OnApplicationPause(bool paused) {
    // Only a resume passes, and only when a browser checkout is pending and its launch reply is
    // still held.
    if (paused || !IsBrowserMode || !launchCreditCardPayResponse) return;
    // Dropped before the query so that a second resume does not start another one for the same
    // order. OnQueryResult sets it again when the query fails or the order is not final.
    IsBrowserMode = false;
    const auto& data = launchCreditCardPayResponse->data;
    if (!data) {
        ConfirmCommit_PayC(std::nullopt);
        return;
    }
    Query(browserCommodity_, data->order_no, true);
}

void CreditCardUI::OnConfirm() {
    OnConfirm_PayC();
}

void CreditCardUI::OnConfirm_PayC() {
    NetWork::DepositChargeData data;
    data.name = "credit_card";
    data.app_order_id = HelperFuncs::GenerateOrderId(HelperFuncs::GetUserId());
    data.amount = commodity.amount;
    const FunctionDefine* fd = FunctionDefine::Instance();
    // Without a FunctionDefine instance, the callback address comes from a default-constructed
    // PaymentSettings.
    data.call_back_url = fd ? fd->cardCallbackUrl : PaymentSettings{}.cardCallbackUrl;
    data.currency = "USD";
    data.charge_id = commodity.id;
    // The launch reads the inputs before it returns, so it has to come before the clearing; the
    // other way round it would send empty texts.
    LaunchCharge_PayC(data);
    // The card data went with the request; the form keeps none of it.
    ClearFields();
}

void CreditCardUI::LaunchCharge_PayC(const NetWork::DepositChargeData& data) {
    Ref<CreditCardUI> self(this);
    // A later Show overwrites the static commodity, so the reply and the query work on this copy
    // of what was launched.
    const Commodity paid = commodity;
    auto request =
        std::make_shared<NetWorkPayC::LaunchCreditCardRequest>([self, paid, data](const std::string& text) {
            if (self) self->OnLaunchResult(paid, data, text);
        });
    auto text = [](const std::unique_ptr<NoticeInputField>& f) { return f ? f->Text() : std::string(); };
    // The request takes month and year apart: "12/27" becomes month "12" and year "2027".
    const CreditCard::Expiry expiry = CreditCard::SplitExpiry(text(if_carddate));
    request->AddParam("app_order_id", data.app_order_id);
    request->AddParam("amount", data.amount);
    request->AddParam("callback_url", data.call_back_url);
    request->AddParam("currency", data.currency);
    request->AddParam("country", "US");
    request->AddParam("card_number", if_cardnumber ? if_cardnumber->ToCardNumber() : std::string());
    request->AddParam("cvc", text(if_cardcvc));
    request->AddParam("year", expiry.year);
    request->AddParam("month", expiry.month);
    request->AddParam("first_name", text(if_firstname));
    request->AddParam("last_name", text(if_lastname));
    request->AddParam("email", text(if_email));
    request->AddParam("white_list", "");
    request->waitName("CreditCardUI");
    request->Post();
}

void CreditCardUI::OnLaunchResult(const Commodity& paid, const NetWork::DepositChargeData& data,
                                  const std::string& text) {
    // Kept in the member because OnApplicationPause needs the order number long after this
    // callback has ended.
    launchCreditCardPayResponse =
        NetWorkPayC::PayCenterResponse::ToObject<NetWorkPayC::LaunchCreditCardResponse>(text);
    const auto& reply = launchCreditCardPayResponse;
    if (!reply || reply->IsFailed()) {
        DebugLog::Log("<color=orange>OnConfirm_PayC: status=" + std::to_string(reply ? reply->Status() : -1) +
                      " " + (reply ? reply->ErrorString() : std::string("unreadable reply")) + "</color>");
        // A failed launch may still name an order. Its queried status then decides the outcome;
        // without data there is nothing to ask for and only the failure notice is left.
        if (reply && reply->data)
            Query(paid, reply->data->order_no, false);
        else
            ConfirmCommit_PayC(std::nullopt);
        return;
    }
    DebugLog::Log("<color=purple>OnConfirm_PayC.order_no => " + reply->data->order_no + "</color>");
    OnSelectChargeStep_PayC(paid, data);
}

void CreditCardUI::OnSelectChargeStep_PayC(const Commodity& paid, const NetWork::DepositChargeData& data) {
    // OnLaunchResult stores the reply and calls this only after the failure check, so the data is
    // read here without another test. The reference points into the member and not into a copy.
    const auto& d = *launchCreditCardPayResponse->data;
    if (d.step == "wait_form") {
        HelperFuncs::ShowNotification(kFailedNotice);
        if (FunctionDefine* fd = FunctionDefine::Instance()) fd->OnChargeFailed(paid, 0, "wait_form", false);
    } else if (d.step == "webview") {
        WebViewCanvas* canvas = WebViewCanvas::Instance();
        if (!canvas) {
            // With no canvas to run the checkout, the journal entry is what remains to find this
            // order by.
            OrderBook::Remember(paid, d.order_no, data.app_order_id, "credit_card");
            DebugLog::LogError("CreditCardUI: no web checkout in the scene for order " + d.order_no);
            return;
        }
        WebViewCanvas::WebViewParams params;
        params.order_no = d.order_no;
        params.order_id = data.app_order_id;
        params.url = d.url;
        params.charge_id = data.charge_id;
        params.sub_string = d.monitor.sub_string;
        params.javascripts = d.HelperToJavaScript();
        params.deposite_type = "credit_card";
        params.currency = data.currency;
        canvas->Show(paid, std::move(params));
    } else if (d.step == "complete") {
        // The step "complete" does not count as paid: the order is journaled and the goods wait
        // for the status that the query returns.
        OrderBook::Remember(paid, d.order_no, data.app_order_id, "credit_card");
        Query(paid, d.order_no, false);
    } else if (d.step == "browser") {
        // Journaled first: if the player never comes back here, the next shop start finds the order.
        OrderBook::Remember(paid, d.order_no, data.app_order_id, "credit_card");
        // All three members are set before the URL opens, because opening it can send the
        // application to the background and the resume handler relies on them. IsBrowserMode drops
        // during each query, while awaitingBrowserOrder_ holds until the order is settled.
        IsBrowserMode = true;
        awaitingBrowserOrder_ = true;
        browserCommodity_ = paid;
        engine::Device::OpenURL(d.url);
    }
}

void CreditCardUI::ConfirmCommit_PayC(const std::optional<std::string>& order_no) {
    // Query sends an empty order number back here as nullopt, and this early return keeps the two
    // methods from calling each other in a loop.
    if (!order_no || order_no->empty()) {
        DebugLog::Log("ConfirmCommit_PayC order_no = null");
        HelperFuncs::ShowNotification(kFailedNotice);
        return;
    }
    Query(commodity, *order_no, false);
}

void CreditCardUI::Query(const Commodity& paid, const std::string& order_no, bool fromBrowser) {
    if (order_no.empty()) return ConfirmCommit_PayC(std::nullopt);
    if (OrderBook::QueryBusy()) {
        // While another query is running, the same call is tried again after a delay, as often as
        // needed. The captures copy the arguments, because the references may no longer be valid
        // by then.
        Invoke([this, paid, order_no, fromBrowser] { Query(paid, order_no, fromBrowser); }, 1.0f);
        return;
    }
    Ref<CreditCardUI> self(this);
    auto request = std::make_shared<NetWorkPayC::QueryOrderRequest>(
        order_no, [self, paid, order_no, fromBrowser](const std::string& text) {
            if (self) self->OnQueryResult(paid, order_no, fromBrowser, text);
        });
    request->waitName("CreditCardUI");
    request->Get();
}

void CreditCardUI::OnQueryResult(const Commodity& paid, const std::string& order_no, bool fromBrowser,
                                 const std::string& text) {
    const auto reply = NetWorkPayC::PayCenterResponse::ToObject<NetWorkPayC::QueryOrderResponse>(text);
    FunctionDefine* fd = FunctionDefine::Instance();
    // An unreadable or failed reply says nothing about the payment, so the order is neither
    // granted nor settled here.
    if (!reply || reply->IsFailed()) {
        HelperFuncs::ShowNotification(kFailedNotice);
        if (fd) fd->OnChargeFailed(paid, 0, "query failed", false);
        // A browser checkout is asked again at the next resume (and stays in the journal meanwhile).
        if (fromBrowser) IsBrowserMode = true;
        return;
    }
    const int32_t status = reply->data->status;
    // Placed ahead of the paid branch because that branch returns early and would skip it.
    if (fromBrowser && (status == 3 || OrderBook::IsFinalUnpaid(status))) awaitingBrowserOrder_ = false;
    if (status == static_cast<int32_t>(NetWorkPayC::QueryOrderState::PaySuccess)) {
        // Emptied before ClosePanel, which would otherwise reopen the deposit dialog after a paid
        // order.
        backShowUI.clear();
        OrderBook::GrantPaid(paid, order_no);
        ClosePanel();
        return;
    }
    OrderBook::SettleUnpaid(order_no, status);
    // An order that is still open arms the resume handler again, so the next return to the
    // application asks once more.
    if (fromBrowser && !OrderBook::IsFinalUnpaid(status)) IsBrowserMode = true;
    // The error part is optional. A default one stands in so that its message can be read, while
    // the code is logged only when a real error came with the reply.
    const auto error = reply->error.value_or(NetWorkPayC::PayCenterResponse::Error{});
    DebugLog::Log("<color=orange>ConfirmResult: status=" + std::to_string(status) +
                  " error_code=" + (reply->error ? std::to_string(error.error_code) : std::string()) +
                  " tips_msg=" + error.error_msg + "</color>");
    HelperFuncs::ShowNotification(kFailedNotice);
    if (fd) fd->OnChargeFailed(paid, 0, "not paid", false);
}

void CreditCardUI::OnCloseBtn() {
    ClosePanel();
}

void CreditCardUI::ClosePanel() {
    ClearFields();
    gameObject().SetActive(false);
    if (!backShowUI.empty()) {
        // The commodity goes back with the call, so the dialog shows the same purchase again.
        if (DepositInfoUI* deposit = DepositInfoUI::Instance()) deposit->Show(commodity);
    }
}

void CreditCardUI::CloseUI() {
    backShowUI.clear();
    ClosePanel();
}

void CreditCardUI::ShowFloatCVC() {
    if (!tf_floatCVC) return;
    Transform& hint = *tf_floatCVC;
    if (gob_ClickCVC) gob_ClickCVC->SetActive(true);
    hint.gameObject().SetActive(true);
    // Tweens left from an earlier show or hide would go on driving the scale, and their completion
    // could switch off the hint just opened.
    KillTweensOf(hint);
    hint.setLocalScale({1, 0, 1});
    Ref<CreditCardUI> self(this);
    TweenScaleY(hint, 1, 0.3f).SetEase(Ease::OutBack).OnComplete([self] {
        // The form or the hint may be gone by the time a tween completes, so both are tested again
        // in the callbacks.
        if (!self || !self->tf_floatCVC) return;
        TweenScaleY(*self->tf_floatCVC, 0, 0.2f).SetDelay(2).SetEase(Ease::InBack).OnComplete([self] {
            if (!self) return;
            if (self->tf_floatCVC) self->tf_floatCVC->gameObject().SetActive(false);
            if (self->gob_ClickCVC) self->gob_ClickCVC->SetActive(false);
        });
    });
}

void CreditCardUI::HideFloatCVC() {
    if (!tf_floatCVC) return;
    // Also stops the delayed fold-up that ShowFloatCVC may have queued, so that only the tween
    // below moves the hint.
    KillTweensOf(*tf_floatCVC);
    Ref<CreditCardUI> self(this);
    // Both objects are switched off on completion and not at once, or the fold-up would not be
    // seen.
    TweenScaleY(*tf_floatCVC, 0, 0.2f).SetEase(Ease::InBack).OnComplete([self] {
        if (!self) return;
        if (self->tf_floatCVC) self->tf_floatCVC->gameObject().SetActive(false);
        if (self->gob_ClickCVC) self->gob_ClickCVC->SetActive(false);
    });
}

}  // namespace hexfall
