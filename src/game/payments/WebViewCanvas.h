#pragma once
// The web checkout: shows the checkout page of a launch reply in the embedded web view laid over the
// game (or, without a display, in the system browser), polls the page address once a second for the end
// fragments of the reply, and once the page has ended (or the player closed it) queries the order and
// raises the charge-success or charge-fail event of FunctionDefine. Orders stay in the pending-order
// journal until a final status is known.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/web/WebView.h"
#include "game/payments/ChargeMallResponse.h"
#include "game/payments/GameApiResponse.h"
#include "game/payments/InstanceMonoBase.h"
#include "game/payments/IntervalTime.h"
#include "game/payments/PayCenterResponse.h"
#include "game/payments/PendingOrderJournal.h"

namespace hexfall {

class WebViewCanvas final : public InstanceMonoBase<WebViewCanvas> {
public:
    using Commodity = NetWork::ChargeMallResponse::Commodity;

    struct WebViewParams {
        std::string deposite_type;  // "paypal" or "credit_card"
        int32_t charge_id = 0;
        std::string order_id;
        std::string order_no;  // empty on the game-server branch
        std::string channel;
        std::string url;
        std::string currency;
        std::vector<std::string> sub_string;  // end fragments
        std::optional<std::vector<NetWork::JavaScript>> javascripts;  // card orders only; scripts in Base64
    };

    // Builds the checkout's parts under root (scene builders and tests): "MobilePlatform" with "WebRect",
    // "DevpWebRect" and the toolbar, and "Editor" with its fields and buttons.
    static void BuildLayout(GameObject& root);

    // Finds the parts, wires the buttons and hides the checkout.
    void Start() override;
    // The end poll, once a second of game time.
    void Update() override;

    // Opens the checkout for commodity (see the class comment). A page that is not https (or the local
    // stand-in) is refused: the charge fails at once.
    void Show(const Commodity& commodity, WebViewParams params);
    // Reports the close (a no-op once the end was reported), drops the web view and hides the checkout.
    void OnClose(bool _dis);
    // The end of the payment page: queries the order once per Show (pay_status 1 end address, 0 close).
    void ConfirmCommit(const std::string& order_no, int32_t pay_status, const std::string& end_url,
                       const std::string& url_params);
    void ConfirmCommit_PayC(const std::string& order_no, int32_t pay_status);
    void ConfirmCommit_BS(const std::string& order_id, const std::string& end_url, const std::string& url_params);

    // Developer actions: load the toolbar's address, one page back, report the editor's fields.
    void OnGo();
    void OnBack();
    void OnCommit();

    // Queries every pending order of the journal again, one after the other, granting the paid ones once.
    // The shop calls it when it starts and when the game resumes.
    void QueryPendingOrders();

    // Raised with deposite_type when a paid pay-centre order should close the screen that launched it.
    Event<const std::string&> closeLaunchingScreen;

    std::string monitor_url;
    Ref<GameObject> gob_MobilePlatform;
    std::unique_ptr<engine::web::WebView> webView;
    Ref<RectTransform> rtf_WebRect;
    Ref<RectTransform> rtf_DevpWebRect;
    Ref<Text> inputField;  // the toolbar's address (typed by the developer)
    Ref<Text> desc;
    Ref<GameObject> gob_Editor;
    Ref<Text> if_order_id, if_end_url, if_url_params, if_js;
    IntervalTime intervalTime{1.0f};
    std::string currPageStartedUrl;
    std::string currPageFinishedUrl;
    int32_t buyStatus = 0;
    Commodity commodity;
    WebViewParams webViewParams;

private:
    // What one checkout started with: replies are settled against it, never against a later Show.
    struct Checkout {
        uint64_t serial = 0;
        PendingOrder order;
    };
    enum class Outcome { Paid, Unpaid, Failed };

    Checkout Current() const;
    bool IsCurrent(const Checkout& c) const { return c.serial == serial_; }
    void OpenView();
    void DropView();
    void OnPageStarted(const std::string& url);
    void OnPageFinished(int statusCode, const std::string& url);
    void InjectScript(const std::string& script);
    void Describe(const std::string& what, const std::string& url);
    // Records the outcome in the journal and raises the grant (at most once per order).
    static bool Settle(const PendingOrder& order, Outcome outcome, std::optional<int32_t> status);
    void OnQueryResult_PayC(const Checkout& c, const std::string& text);
    void OnCommitResult_BS(const Checkout& c, const NetWork::Response& reply);
    void Finish(const Checkout& c, Outcome outcome, std::optional<int32_t> status);
    void QueryNextPending();

    uint64_t serial_ = 0;
    std::vector<std::unique_ptr<engine::web::WebView>> graveyard_;  // dropped inside their own events
    std::vector<PendingOrder> requery_;
    bool requerying_ = false;
    float requeryStarted_ = 0;
    bool started_ = false;
};

}  // namespace hexfall
