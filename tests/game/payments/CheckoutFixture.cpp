/*
 * Sets up a checkout for payment tests: two local servers, a fake web view and the canvas that
 * shows the payment page. Calling MakeCheckout decides whether the game talks to the payment
 * centre or straight to the game server, and it must come before a test uses the canvas or the
 * parameter builders. Those builders give either made-up launch parameters or ones from a real
 * exchange with the centre. Outcomes are collected as the ids of granted and failed purchases and
 * as the status queries the centre received.
 */
#include "CheckoutFixture.h"

#include "game/payments/HelperFuncs.h"
#include "game/payments/PayCenterRequest.h"
#include "game/payments/PayCenterResponse.h"

namespace hexfall::testkit {

void CheckoutTest::SetUp() {
    EngineTest::SetUp();
    server = std::make_unique<gamestandin::GameServerStandin>();
    paycentre::Options options;
    options.appKey = "hexfall-demo-app";
    options.appSecret = "hexfall-secret16";
    centre = std::make_unique<paycentre::PayCentreStandin>(options);
    ASSERT_TRUE(centre->Start());
}

void CheckoutTest::TearDown() {
    server.reset();
    centre.reset();
    EngineTest::TearDown();
}

// The choice is remembered because Params() later fills in order_no only for the payment centre.
void CheckoutTest::MakeCheckout(bool payCentre) {
    payCentre_ = payCentre;
    // The fake is installed before the canvas is created, so the canvas finds it when it needs a
    // web view.
    hub = engine::web::InstallFakeWebView();
    MakeKit(*this, payCentre ? centre->BaseUrl() : server->Host(), payCentre, [this](int n) { Step(n, 1.f / 64); });
    // The client must use the same key and secret the centre was started with, so both are copied
    // from its options instead of being written out twice.
    FunctionDefine::Instance()->payCenterAppKey = centre->options().appKey;
    FunctionDefine::Instance()->payCenterAppSecret = centre->options().appSecret;
    CreateGameObject("PayCenterManager").AddComponent<NetWorkPayC::PayCenterManager>();
    GameObject& root = CreateGameObject("WebViewCanvas");
    WebViewCanvas::BuildLayout(root);
    canvas = &root.AddComponent<WebViewCanvas>();
    auto* fd = FunctionDefine::Instance();
    // Ids are appended on every call, so a purchase granted twice appears twice in the list.
    fd->chargeSuccessCallBackParams1.AddListener(nullptr, "test", [this](const Commodity& c) { granted.push_back(c.id); });
    fd->chargeFailCallBackParams1.AddListener(nullptr, "test", [this](const Commodity& c) { failed.push_back(c.id); });
    Step(1, 1.f / 64);
}

WebViewCanvas::WebViewParams CheckoutTest::Params(const std::string& order) const {
    WebViewCanvas::WebViewParams p;
    p.deposite_type = "paypal";
    p.charge_id = 3;
    p.order_id = order;
    p.order_no = payCentre_ ? order : "";
    p.url = server->Host() + "/checkout/" + order + "?token=SECRET-TOKEN";
    p.currency = "USD";
    // The list opens with an empty entry, the same shape LaunchAtCentre() produces, and the
    // address part to watch for comes second.
    p.sub_string = {"", "/checkout/done"};
    return p;
}

WebViewCanvas::WebViewParams CheckoutTest::LaunchAtCentre() {
    std::optional<NetWorkPayC::LaunchPaypalResponse> reply;
    // The handler writes into a local variable by reference, so the function must stay here,
    // stepping frames, until the reply has arrived.
    auto r = std::make_shared<NetWorkPayC::LaunchPaypalRequest>([&](const std::string& text) {
        reply = NetWorkPayC::PayCenterResponse::ToObject<NetWorkPayC::LaunchPaypalResponse>(text);
    });
    r->AddParam("app_order_id", HelperFuncs::GenerateOrderId(HelperFuncs::GetUserId()));
    r->AddParam("amount", 4.99);
    r->AddParam("callback_url", "https://");
    r->AddParam("currency", "USD");
    r->Post();
    StepUntil([&] { return reply.has_value(); });
    WebViewCanvas::WebViewParams p;
    // A fatal assertion cannot be used in a function that returns a value, so a refusal is
    // recorded as a failure and blank parameters are returned. This check also guards the reads of
    // data below.
    if (!reply || reply->IsFailed()) {
        ADD_FAILURE() << "the centre refused the launch";
        return p;
    }
    p.deposite_type = "paypal";
    p.charge_id = 3;
    p.order_id = reply->data->app_order_id;
    p.order_no = reply->data->order_no;
    p.url = reply->data->url;
    p.currency = "USD";
    p.sub_string = reply->data->monitor.sub_string;
    p.sub_string.insert(p.sub_string.begin(), "");
    return p;
}

// Returns order number and pay status for each status query, in the order the centre lists its
// requests. A parameter that was not sent leaves an empty string.
std::vector<std::pair<std::string, std::string>> CheckoutTest::Queries() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& req : centre->Requests()) {
        if (req.path.find("client/orders/query") == std::string::npos) continue;
        std::string orderNo, payStatus;
        for (const auto& [k, v] : req.params) {
            if (k == "order_no") orderNo = v;
            if (k == "pay_status") payStatus = v;
        }
        out.emplace_back(orderNo, payStatus);
    }
    return out;
}

// Values follow from the id, so packs can be told apart: id 3 gives product "3" and posision 3000.
// The amount is the same 4.99 that LaunchAtCentre() asks for.
WebViewCanvas::Commodity CheckoutTest::Pack(int id) {
    Commodity c;
    c.id = id;
    c.amount = 4.99;
    c.productId = std::to_string(id);
    c.posision = 1000 * id;
    return c;
}

}  // namespace hexfall::testkit
