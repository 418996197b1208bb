#include "CheckoutFixture.h"

namespace hexfall::testkit {

OrderQueryCentre::OrderQueryCentre() {
    server_.set_keep_alive_max_count(1);
    server_.set_keep_alive_timeout(2);  // the client may write its request a frame after connecting
    server_.Get("/api/v1/client/orders/query", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string order = req.get_param_value("order_no");
        int status = 3;
        {
            std::lock_guard lock(mutex_);
            queries_.emplace_back(order, req.get_param_value("pay_status"));
            if (auto it = status_.find(order); it != status_.end()) status = it->second;
        }
        res.set_content(R"({"status":1,"data":{"order_no":")" + order + R"(","status":)" + std::to_string(status) + "}}",
                        "application/json");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

OrderQueryCentre::~OrderQueryCentre() {
    server_.stop();
    thread_.join();
}

void OrderQueryCentre::SetStatus(const std::string& orderNo, int status) {
    std::lock_guard lock(mutex_);
    status_[orderNo] = status;
}

std::vector<std::pair<std::string, std::string>> OrderQueryCentre::queries() const {
    std::lock_guard lock(mutex_);
    return queries_;
}

void CheckoutTest::SetUp() {
    EngineTest::SetUp();
    server = std::make_unique<gamestandin::GameServerStandin>();
    centre = std::make_unique<OrderQueryCentre>();
}

void CheckoutTest::TearDown() {
    server.reset();
    centre.reset();
    EngineTest::TearDown();
}

void CheckoutTest::MakeCheckout(bool payCentre) {
    payCentre_ = payCentre;
    hub = engine::web::InstallFakeWebView();
    MakeKit(*this, payCentre ? centre->Host() : server->Host(), payCentre, [this](int n) { Step(n, 1.f / 64); });
    CreateGameObject("PayCenterManager").AddComponent<NetWorkPayC::PayCenterManager>();
    GameObject& root = CreateGameObject("WebViewCanvas");
    WebViewCanvas::BuildLayout(root);
    canvas = &root.AddComponent<WebViewCanvas>();
    auto* fd = FunctionDefine::Instance();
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
    p.sub_string = {"", "/checkout/done"};
    return p;
}

WebViewCanvas::Commodity CheckoutTest::Pack(int id) {
    Commodity c;
    c.id = id;
    c.amount = 4.99;
    c.productId = std::to_string(id);
    c.posision = 1000 * id;
    return c;
}

}  // namespace hexfall::testkit
