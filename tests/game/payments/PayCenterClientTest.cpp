// The pay-centre client against a small in-test HTTP server on 127.0.0.1, for what the payment-centre
// stand-in cannot script (PayCentreStandinClientTest.cpp has the rest): masked reply logs, an HTTP 503,
// replies without data or not JSON, a refused checkout address, a timed-out attempt, a refused connection.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "PayCentreTestServer.h"
#include "engine/net/Http.h"
#include "game/payments/FunctionDefine.h"
#include "game/payments/PayCenterManager.h"
#include "game/payments/PayCenterResponse.h"
#include "game/payments/WaittingUI.h"
#include "support/Harness.h"

namespace hexfall::NetWorkPayC {
namespace {

// Runs the pay-centre client against a loopback server that shares this secret and checks
// signatures with it. The fixture configures the settings, the waiting mask and the manager, then
// steps a frame so the manager can pick up its address. Tests send requests, step frames until the
// raw reply text arrives, and turn it into records with PayCenterResponse::ToObject. Further
// fixtures cover a port that refuses connections, a host that is not allowed and a scene with no
// manager. Special order numbers such as 503 or slow-once select the server's behaviour.
constexpr const char* kSecret = "hexfall-secret16";

class PayCenterClient : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        server_ = std::make_unique<paytest::PayCentreTestServer>(kSecret);
        UseHost(server_->Host());
    }
    void TearDown() override {
        server_.reset();
        EngineTest::TearDown();
    }
    // Kept apart from SetUp so that a derived fixture can aim the same components at another
    // address. The settings must be configured before the frame is stepped, because the manager
    // reads its host at that point.
    void UseHost(const std::string& host) {
        auto& fd = CreateGameObject("FunctionDefine").AddComponent<FunctionDefine>();
        PaymentSettings s;
        s.payCenterUrl = host;
        s.payCenterAppKey = "hexfall-demo-app";
        s.payCenterAppSecret = kSecret;
        fd.Configure(s);
        GameObject& waitRoot = CreateGameObject("WaittingUI");
        WaittingUI::CreateTemplate(waitRoot);
        waitRoot.AddComponent<WaittingUI>();
        CreateGameObject("PayCenterManager").AddComponent<PayCenterManager>();
        Step(1, 1.f / 64);  // Start: the manager takes its address
    }
    template <class Pred>
    void StepUntil(Pred pred, int maxMs = 5000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
        while (!pred() && std::chrono::steady_clock::now() < deadline) {
            Step(1, 1.f / 64);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // The callback keeps a reference to replies, so the vector must outlive the request. Only four
    // fields are added here; the nonce, app key and user id seen on the wire come from the request
    // itself.
    std::shared_ptr<LaunchPaypalRequest> Paypal(const std::string& orderId, std::vector<std::string>& replies) {
        auto r = std::make_shared<LaunchPaypalRequest>([&replies](const std::string& t) { replies.push_back(t); });
        r->waitName("DepositInfoUI");
        r->AddParam("app_order_id", orderId);
        r->AddParam("amount", 4.99);
        r->AddParam("callback_url", "https://");
        r->AddParam("currency", "USD");
        return r;
    }
    int WarningsContaining(const std::string& text) const {
        int n = 0;
        // Each comparison adds 0 or 1, so the result is a number of matching lines, which lets
        // tests count failed attempts.
        for (auto& l : logs.lines()) n += l.type == engine::LogType::Warning && l.text.find(text) != std::string::npos;
        return n;
    }

    std::unique_ptr<paytest::PayCentreTestServer> server_;
};

TEST_F(PayCenterClient, SignedPostReachesTheCentreAndASuccessReplyMaps) {
    std::vector<std::string> replies;
    Paypal("2025-3-5-1-123456-12345", replies)->Post();
    // The mask name set on the request gains a PayC_ prefix when shown.
    EXPECT_TRUE(WaittingUI::Instance()->IsShown("PayC_DepositInfoUI"));
    StepUntil([&] { return !replies.empty(); });
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_FALSE(WaittingUI::Instance()->IsShown("PayC_DepositInfoUI"));
    // The endpoint must be released once the reply is in, or it would stay marked as busy.
    EXPECT_TRUE(PayCenterManager::uniqueAPIs.empty());

    const auto got = server_->received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_TRUE(got[0].signatureOk);
    std::vector<std::string> keys;
    for (auto& f : got[0].fields) keys.push_back(f.first);
    // A first attempt sends fields in the order they were added: the request's own three, the four
    // from Paypal, then timestamp and signature. That puts amount at index 4.
    EXPECT_EQ(keys, (std::vector<std::string>{"nonce", "app_key", "app_user_id", "app_order_id", "amount",
                                              "callback_url", "currency", "timestamp", "signature"}));
    // The double must go out as the short text 4.99, without extra digits from its binary form.
    EXPECT_EQ(got[0].fields[4].second, "4.99");

    auto reply = PayCenterResponse::ToObject<LaunchPaypalResponse>(replies[0]);
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->IsFailed());
    EXPECT_EQ(reply->data->step, "webview");
    EXPECT_EQ(reply->data->order_no, "PC-77");
    EXPECT_EQ(reply->data->monitor.sub_string, (std::vector<std::string>{"/done", "/cancel"}));
    // The logged body has its checkout token masked away.
    EXPECT_TRUE(logs.Contains("【PayCenter Response payments/paypal】"));
    for (const auto& line : logs.Texts()) {
        EXPECT_EQ(line.find("EC-SECRET"), std::string::npos) << line;
        EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
    }
}

TEST_F(PayCenterClient, GetCarriesEscapedSignedQueryAndAPaidOrderMaps) {
    std::vector<std::string> replies;
    // The ampersand and the space make the raw and the escaped order number differ, so signing the
    // wrong one would be caught.
    auto q = std::make_shared<QueryOrderRequest>("PC-1&2 x", [&](const std::string& t) { replies.push_back(t); });
    q->AddParam("pay_status", 1);
    q->Get();
    StepUntil([&] { return !replies.empty(); });
    ASSERT_EQ(replies.size(), 1u);
    const auto got = server_->received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "GET");
    EXPECT_TRUE(got[0].signatureOk);  // the raw order number was signed, the escaped one sent
    // In a GET query the signature comes first, whereas a POST body carries it last.
    EXPECT_EQ(got[0].fields.front().first, "signature");
    auto reply = PayCenterResponse::ToObject<QueryOrderResponse>(replies[0]);
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->IsFailed());
    EXPECT_EQ(reply->data->order_no, "PC-1&2 x");
    EXPECT_EQ(static_cast<QueryOrderState>(reply->data->status), QueryOrderState::PaySuccess);
}

TEST_F(PayCenterClient, HttpErrorStatusBecomesAStatusZeroReplyWithoutRetry) {
    std::vector<std::string> replies;
    std::make_shared<QueryOrderRequest>("503", [&](const std::string& t) { replies.push_back(t); })->Get();
    StepUntil([&] { return !replies.empty(); });
    ASSERT_EQ(replies.size(), 1u);
    // The server sent no such body: the client builds this JSON itself, so callers parse an HTTP
    // error the same way as a refusal from the centre.
    EXPECT_EQ(replies[0].rfind(R"({"info":"","status":0,"error":{"error_code":0,"error_msg":)", 0), 0u) << replies[0];
    auto reply = PayCenterResponse::ToObject<QueryOrderResponse>(replies[0]);
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->IsFailed());
    EXPECT_EQ(reply->error->error_msg.rfind("Request Successfully, but server error. Status Code: 503-Service Unavailable", 0),
              0u);
    // The server did answer, so this is not a transport failure and uses no further attempt.
    EXPECT_EQ(server_->received().size(), 1u);
}

TEST_F(PayCenterClient, MalformedRepliesAreFailedRepliesNotCrashes) {
    std::vector<std::string> replies;
    std::make_shared<QueryOrderRequest>("nodata", [&](const std::string& t) { replies.push_back(t); })->Get();
    // Waiting here keeps the two queries from overlapping and fixes the order of replies: index 0
    // is nodata, index 1 is garbage.
    StepUntil([&] { return replies.size() == 1; });
    std::make_shared<QueryOrderRequest>("garbage", [&](const std::string& t) { replies.push_back(t); })->Get();
    StepUntil([&] { return replies.size() == 2; });
    ASSERT_EQ(replies.size(), 2u);
    auto noData = PayCenterResponse::ToObject<QueryOrderResponse>(replies[0]);
    ASSERT_TRUE(noData);
    EXPECT_EQ(noData->Status(), 1);
    EXPECT_TRUE(noData->IsFailed());  // success without data cannot be acted on
    // Text that cannot be mapped gives a null result, unlike the reply without data, which gives
    // an object that reports failure. Callers have to check for null before calling IsFailed.
    EXPECT_FALSE(PayCenterResponse::ToObject<QueryOrderResponse>(replies[1]));
    EXPECT_TRUE(logs.Contains("not a JSON object"));
    EXPECT_FALSE(PayCenterResponse::ToObject<QueryOrderResponse>(R"({"status":"one"})"));
    auto noStatus = PayCenterResponse::ToObject<PayCenterResponse>(R"({"info":"x"})");
    ASSERT_TRUE(noStatus);
    // A missing status reads as -1, which keeps it distinct from the 0 of an error reply and the 1
    // of success.
    EXPECT_EQ(noStatus->Status(), -1);
    EXPECT_TRUE(noStatus->IsFailed());
}

TEST_F(PayCenterClient, CheckoutPageThatIsNotHttpsIsRefused) {
    std::vector<std::string> replies;
    auto r = std::make_shared<LaunchCreditCardRequest>([&](const std::string& t) { replies.push_back(t); });
    r->Post();
    StepUntil([&] { return !replies.empty(); });
    ASSERT_EQ(replies.size(), 1u);
    auto reply = PayCenterResponse::ToObject<LaunchCreditCardResponse>(replies[0]);
    ASSERT_TRUE(reply);
    // The address is emptied during mapping, and a launch reply without an address then counts as
    // failed even though its data is present.
    EXPECT_TRUE(reply->data->url.empty());
    EXPECT_TRUE(reply->IsFailed());
}

TEST_F(PayCenterClient, TimedOutPostIsRetriedWithTheSameNonceAndFieldsInKeyOrder) {
    std::vector<std::string> replies;
    auto r = Paypal("slow-once", replies);
    // One second is enough for slow-once to time out on the first attempt, and the 8 s limit below
    // leaves room for the second.
    r->timeout = 1;
    r->Post();
    StepUntil([&] { return !replies.empty(); }, 8000);
    ASSERT_EQ(replies.size(), 1u);
    const auto got = server_->received();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_TRUE(got[0].signatureOk);
    EXPECT_TRUE(got[1].signatureOk);
    // Returns an empty string for a missing key, so equal nonces alone would prove little; the key
    // list checked afterwards shows that the nonce was really sent.
    auto value = [](const paytest::Fields& f, const std::string& k) {
        for (auto& [key, v] : f)
            if (key == k) return v;
        return std::string();
    };
    EXPECT_EQ(value(got[0].fields, "nonce"), value(got[1].fields, "nonce"));
    std::vector<std::string> keys;
    for (auto& f : got[1].fields) keys.push_back(f.first);
    // A retry sends its fields sorted by key, with timestamp now among them, and the signature
    // still goes last. Both orders must pass the server's signature check.
    EXPECT_EQ(keys, (std::vector<std::string>{"amount", "app_key", "app_order_id", "app_user_id", "callback_url",
                                              "currency", "nonce", "timestamp", "signature"}));
    EXPECT_EQ(WarningsContaining("result=timeout"), 1);
    // The count starts at 5 and each attempt takes one, so the timeout and the successful retry
    // leave 3.
    EXPECT_EQ(r->repeat, 3);
}

// Calls the engine's SetUp directly and skips the parent's, so no test server is started. server_
// stays null, and resetting it in the inherited TearDown does nothing.
class PayCenterClientRefused : public PayCenterClient {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof addr;
        // The zeroed address asks for port 0, so the system picks a free port and getsockname
        // reads back which one it was.
        bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &size);
        close(fd);  // bound, never listened on: connections are refused
        UseHost("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)));
    }
};

TEST_F(PayCenterClientRefused, TransportFailureIsRetriedWhileAttemptsRemainThenEndsSilently) {
    std::vector<std::string> replies;
    auto r = Paypal("x", replies);
    r->Post();
    StepUntil([&] { return WarningsContaining("request failed") == 5; }, 8000);
    // The predicate never holds, so this simply steps frames for the full 300 ms.
    StepUntil([] { return false; }, 300);  // no sixth attempt follows
    EXPECT_EQ(WarningsContaining("request failed"), 5);
    EXPECT_EQ(r->repeat, 0);
    // When every attempt fails in transport the callback is not called at all, unlike after an
    // HTTP error. The mask must still close and the endpoint must still be released.
    EXPECT_TRUE(replies.empty());
    EXPECT_FALSE(WaittingUI::Instance()->IsShown("PayC_DepositInfoUI"));
    EXPECT_TRUE(PayCenterManager::uniqueAPIs.empty());  // a later request may go out
}

using PaymentHostPolicy = testing_support::EngineTest;

TEST_F(PaymentHostPolicy, PlainHttpHostOtherThanLoopbackIsRefused) {
    auto& fd = CreateGameObject("FunctionDefine").AddComponent<FunctionDefine>();
    PaymentSettings s;
    s.payCenterUrl = "http://pay.example.com";
    fd.Configure(s);
    CreateGameObject("PayCenterManager").AddComponent<PayCenterManager>();
    Step();
    // The refused host leaves the address empty, and that is what later requests run into.
    EXPECT_TRUE(PayCenterManager::APIURL.empty());
    bool called = false;
    std::make_shared<QueryOrderRequest>("N1", [&](const std::string&) { called = true; })->Get();
    Step(4);
    EXPECT_FALSE(called);
    // The request must stop before it claims its endpoint or queues anything with the HTTP client;
    // a claim left behind would have no reply to clear it.
    EXPECT_TRUE(PayCenterManager::uniqueAPIs.empty());
    EXPECT_EQ(engine::HttpClient::Current().pendingCount(), 0u);
    EXPECT_TRUE(logs.Contains("not an https address"));
}

// No manager object is created here, so Get must return quietly without marking the endpoint as
// busy.
TEST_F(PaymentHostPolicy, WithoutAManagerRequestsDoNothing) {
    bool called = false;
    std::make_shared<QueryOrderRequest>("N1", [&](const std::string&) { called = true; })->Get();
    Step(2);
    EXPECT_FALSE(called);
    EXPECT_TRUE(PayCenterManager::uniqueAPIs.empty());
}

}  // namespace
}  // namespace hexfall::NetWorkPayC
