// The pay-centre client against the payment-centre stand-in over real HTTP on 127.0.0.1. The stand-in
// checks app key, timestamp window, nonce and signature itself, so every accepted request proves the
// client's signing; its request log shows exactly what went over the wire.
#ifdef HEXFALL_HAVE_PAYCENTRE_STANDIN

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "engine/crypto/Base64.h"
#include "engine/net/Url.h"
#include "game/payments/FunctionDefine.h"
#include "game/payments/PayCenterManager.h"
#include "game/payments/PayCenterResponse.h"
#include "game/payments/WaittingUI.h"
#include "paycentre/PayCentreStandin.h"
#include "support/Harness.h"

namespace hexfall::NetWorkPayC {
namespace {

using paycentre::Endpoint;
using paycentre::FaultKind;
using paycentre::OrderState;
using Replies = std::vector<std::string>;

// Both card values double as search words in ExpectNoSecretsLogged, so they have to be
// distinctive: a one-digit cvc would turn up in ordinary log lines and fail the check.
constexpr const char* kCardNumber = "4111111111111111";
constexpr const char* kCvc = "9173";

// Keeps arrival order and duplicates, so comparing the result with a literal list checks order,
// completeness and the absence of extra pairs at once.
std::vector<std::string> Keys(const paycentre::Params& params) {
    std::vector<std::string> keys;
    for (const auto& p : params) keys.push_back(p.first);
    return keys;
}

// Returns the first match. A missing key gives "(absent)" instead of an empty string, which keeps
// it apart from a parameter sent empty, such as white_list. It also matters to
// ExpectNoSecretsLogged, where an empty search word would be found in every line.
std::string Value(const paycentre::Params& params, const std::string& key) {
    for (const auto& [k, v] : params)
        if (k == key) return v;
    return "(absent)";
}

class PayCentreStandinClient : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        paycentre::Options options;
        options.log = [this](const std::string& line) {
            std::lock_guard lock(standinLogMutex_);
            standinLog_.push_back(line);
        };
        standin_ = std::make_unique<paycentre::PayCentreStandin>(options);
        // A fatal failure in SetUp makes gtest skip the test body but still run TearDown.
        ASSERT_TRUE(standin_->Start());

        // The game's own configuration path: the environment over the built-in settings.
        setenv("HEXFALL_PAY_HOST", standin_->BaseUrl().c_str(), 1);
        setenv("HEXFALL_APP_KEY", standin_->options().appKey.c_str(), 1);
        setenv("HEXFALL_APP_SECRET", standin_->options().appSecret.c_str(), 1);
        const PaymentSettings settings = PaymentSettings::Load();
        for (const char* name : {"HEXFALL_PAY_HOST", "HEXFALL_APP_KEY", "HEXFALL_APP_SECRET"}) unsetenv(name);

        fd_ = &CreateGameObject("FunctionDefine").AddComponent<FunctionDefine>();
        // The settings have to be in place before the frame stepped below, after which the
        // manager's address is checked.
        fd_->Configure(settings);
        GameObject& waitRoot = CreateGameObject("WaittingUI");
        WaittingUI::CreateTemplate(waitRoot);
        waitRoot.AddComponent<WaittingUI>();
        CreateGameObject("PayCenterManager").AddComponent<PayCenterManager>();
        Step(1, 1.f / 64);
        ASSERT_EQ(PayCenterManager::APIURL, standin_->BaseUrl() + "/api/v1");
    }
    void TearDown() override {
        // Stopping comes first because the log callback writes to standinLog_. That member is
        // declared after standin_ and so is destroyed before it.
        standin_->Stop();
        EngineTest::TearDown();
    }

    template <class Pred>
    void StepUntil(Pred pred, int maxMs = 5000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
        while (!pred() && std::chrono::steady_clock::now() < deadline) {
            Step(1, 1.f / 64);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // n is the vector's total size, not the number of new replies. The equality check fails on a
    // surplus reply as well as on a missing one.
    void StepUntilReplies(const Replies& replies, size_t n = 1) {
        StepUntil([&] { return replies.size() >= n; });
        ASSERT_EQ(replies.size(), n);
    }

    // A PayPal launch with the parameters the deposit screen adds.
    std::shared_ptr<LaunchPaypalRequest> Paypal(Replies& replies,
                                                const std::string& orderId = "2026-12-27-1-1") {
        // The callback holds a reference to the caller's vector, which therefore has to outlive
        // the request.
        auto r =
            std::make_shared<LaunchPaypalRequest>([&replies](const std::string& t) { replies.push_back(t); });
        // The overlay is looked up under this name with a "PayC_" prefix: "PayC_DepositInfoUI".
        r->waitName("DepositInfoUI");
        // These four follow the nonce, app_key and app_user_id added by the constructor. The first
        // attempt is sent in insertion order, so reordering these lines breaks the key list
        // expected in the launch test.
        r->AddParam("app_order_id", orderId);
        // Passed as a double and written as shortest decimal text, so the centre receives "4.99".
        r->AddParam("amount", 4.99);
        r->AddParam("callback_url", fd_->paypalCallbackUrl);
        r->AddParam("currency", "USD");
        return r;
    }
    // A launched PayPal order's number.
    std::string LaunchOrder(const std::string& orderId) {
        Replies replies;
        Paypal(replies, orderId)->Post();
        StepUntil([&] { return !replies.empty(); });
        // No reply, a text that does not map and a record without data all end as an empty order
        // number, which the caller has to test for.
        auto reply =
            replies.empty() ? std::nullopt : PayCenterResponse::ToObject<LaunchPaypalResponse>(replies[0]);
        return reply && reply->data ? reply->data->order_no : std::string();
    }
    // Gives nullopt when there is not exactly one reply or its text does not map to a record. An
    // answer in which the centre reports failure is still returned, with IsFailed set. pay_status
    // is sent only when a value is passed.
    std::optional<QueryOrderResponse> Query(const std::string& orderNo,
                                            std::optional<int32_t> payStatus = {}) {
        Replies replies;
        auto q =
            std::make_shared<QueryOrderRequest>(orderNo, [&](const std::string& t) { replies.push_back(t); });
        if (payStatus) q->AddParam("pay_status", *payStatus);
        q->Get();
        StepUntil([&] { return !replies.empty(); });
        if (replies.size() != 1) return std::nullopt;
        return PayCenterResponse::ToObject<QueryOrderResponse>(replies[0]);
    }
    int WarningsContaining(const std::string& text) const {
        int n = 0;
        // The comparison's bool is added as 0 or 1, so a line counts once however often it
        // contains the text. Tests use this to count failed attempts, as each one leaves one
        // "request failed" warning.
        for (auto& l : logs.lines())
            n += l.type == engine::LogType::Warning && l.text.find(text) != std::string::npos;
        return n;
    }
    // Nothing the client or the stand-in logged carries card data, the secret or a request's signing values.
    void ExpectNoSecretsLogged() {
        std::vector<std::string> forbidden = {kCardNumber, kCvc, standin_->options().appSecret};
        for (const auto& req : standin_->Requests())
            for (const char* key : {"nonce", "signature"}) forbidden.push_back(Value(req.params, key));
        std::vector<std::string> lines = logs.Texts();
        {
            // The lock covers just the copy; the search below works on the local list.
            std::lock_guard lock(standinLogMutex_);
            lines.insert(lines.end(), standinLog_.begin(), standinLog_.end());
        }
        for (const auto& line : lines)
            for (const auto& word : forbidden)
                EXPECT_EQ(line.find(word), std::string::npos) << word << " in: " << line;
    }

    std::unique_ptr<paycentre::PayCentreStandin> standin_;
    // Borrowed: the component belongs to its game object.
    FunctionDefine* fd_ = nullptr;
    // Guards standinLog_.
    std::mutex standinLogMutex_;
    std::vector<std::string> standinLog_;
};

TEST_F(PayCentreStandinClient, PaypalLaunchIsAcceptedAndAnsweredWithItsCheckoutPage) {
    Replies replies;
    Paypal(replies)->Post();
    // Post returns before the answer is in, so the overlay must be up at this point. It has to be
    // gone once the reply has been delivered.
    EXPECT_TRUE(WaittingUI::Instance()->IsShown("PayC_DepositInfoUI"));
    StepUntilReplies(replies);
    EXPECT_FALSE(WaittingUI::Instance()->IsShown("PayC_DepositInfoUI"));

    auto reply = PayCenterResponse::ToObject<LaunchPaypalResponse>(replies[0]);
    ASSERT_TRUE(reply);
    ASSERT_FALSE(reply->IsFailed()) << replies[0];
    EXPECT_EQ(reply->data->step, "webview");
    EXPECT_EQ(reply->data->app_order_id, "2026-12-27-1-1");
    EXPECT_EQ(reply->data->url, standin_->BaseUrl() + "/checkout/" + reply->data->order_no);
    EXPECT_TRUE(engine::IsHttpsOrLoopback(reply->data->url));
    EXPECT_EQ(reply->data->monitor.sub_string, paycentre::PayCentreStandin::EndSubstrings());
    const auto order = standin_->FindOrder(reply->data->order_no);
    ASSERT_TRUE(order);
    // Read from the centre's own order record, which shows that the user id and amount were
    // understood and not just echoed in the reply.
    EXPECT_EQ(order->app_user_id, fd_->userId);
    EXPECT_EQ(order->amount, "4.99");

    // Exactly the launch's parameters, in insertion order, with the signature last.
    const auto got = standin_->Requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].path, "/api/v1/payments/paypal");
    EXPECT_EQ(got[0].outcome, "ok");
    EXPECT_EQ(Keys(got[0].params),
              (std::vector<std::string>{"nonce", "app_key", "app_user_id", "app_order_id", "amount",
                                        "callback_url", "currency", "timestamp", "signature"}));
    EXPECT_EQ(Value(got[0].params, "nonce").size(), 16u);
    EXPECT_EQ(Value(got[0].params, "app_key"), standin_->options().appKey);
    EXPECT_EQ(Value(got[0].params, "app_user_id"), std::to_string(fd_->userId));
    EXPECT_EQ(Value(got[0].params, "amount"), "4.99");
    EXPECT_EQ(Value(got[0].params, "callback_url"), "https://");
    EXPECT_EQ(Value(got[0].params, "currency"), "USD");
    // Shows that the client did log the reply, so the secrets check that follows has real output
    // to search.
    EXPECT_TRUE(logs.Contains("【PayCenter Response payments/paypal】"));
    ExpectNoSecretsLogged();
}

TEST_F(PayCentreStandinClient, CardLaunchCarriesTheCardAndItsPageScriptsDecipher) {
    standin_->SetCardHelpers(
        {{"/checkout/", "function all(){return 1;}"}, {"/pay/return", "window.done=true;"}});
    Replies replies;
    auto r = std::make_shared<LaunchCreditCardRequest>([&](const std::string& t) { replies.push_back(t); });
    // Serves as both input and expected result. The last name holds a space and a plus, which form
    // encoding must keep apart, and white_list is empty but present: an empty value is sent, while
    // a null one is left out.
    const paycentre::Params own = {{"app_order_id", "2026-12-27-2-2"},
                                   {"amount", "9.99"},
                                   {"callback_url", fd_->cardCallbackUrl},
                                   {"currency", "USD"},
                                   {"country", "US"},
                                   {"card_number", kCardNumber},
                                   {"cvc", kCvc},
                                   {"year", "2029"},
                                   {"month", "7"},
                                   {"first_name", "Ada"},
                                   {"last_name", "Quill Smith+Jr"},
                                   {"email", "ada@example.com"},
                                   {"white_list", ""}};
    for (const auto& [k, v] : own) r->AddParam(k, v);
    r->Post();
    StepUntilReplies(replies);

    auto reply = PayCenterResponse::ToObject<LaunchCreditCardResponse>(replies[0]);
    ASSERT_TRUE(reply);
    ASSERT_FALSE(reply->IsFailed()) << reply->ErrorString();
    ASSERT_EQ(reply->data->fields.size(), 2u);
    EXPECT_EQ(reply->data->fields[0].key, "card_number");
    EXPECT_EQ(reply->data->fields[1].key, "cvc");
    EXPECT_FALSE(reply->data->request_id.empty());
    const auto scripts = reply->data->HelperToJavaScript();
    ASSERT_TRUE(scripts);
    ASSERT_EQ(scripts->size(), 2u);
    EXPECT_EQ((*scripts)[0].sub_string, "/checkout/");
    // Deciphering leaves the script in Base64, the form handed to the web view, hence one more
    // decode here.
    EXPECT_EQ(engine::Base64Decode((*scripts)[0].script), "function all(){return 1;}");
    EXPECT_EQ((*scripts)[1].sub_string, "/pay/return");
    EXPECT_EQ(engine::Base64Decode((*scripts)[1].script), "window.done=true;");

    const auto got = standin_->Requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].outcome, "ok");
    // Cuts off the constructor's three pairs (nonce, app_key, app_user_id) and the trailing
    // timestamp and signature: 18 received pairs leave the 13 in own. The offsets hold for a first
    // attempt only, since a retry is sent in key order.
    paycentre::Params sent(got[0].params.begin() + 3, got[0].params.end() - 2);
    EXPECT_EQ(sent, own);
    // The client adds no headers of its own: only what the transport itself sends.
    for (const auto& header : got[0].headers)
        EXPECT_TRUE(header.first == "Accept" || header.first == "Content-Length" ||
                    header.first == "Content-Type" || header.first == "Host")
            << header.first;
    ExpectNoSecretsLogged();
}

TEST_F(PayCentreStandinClient, OrderQueryReportsTheStateBeforeAndAfterPayment) {
    const std::string orderNo = LaunchOrder("2026-12-27-3-3");
    ASSERT_FALSE(orderNo.empty());
    auto before = Query(orderNo);
    ASSERT_TRUE(before);
    ASSERT_FALSE(before->IsFailed()) << before->ErrorString();
    EXPECT_EQ(before->data->order_no, orderNo);
    // The record keeps status as a plain number, so it is cast before comparing.
    EXPECT_EQ(static_cast<QueryOrderState>(before->data->status), QueryOrderState::Creat);
    EXPECT_TRUE(before->data->pay_at.empty());

    ASSERT_TRUE(standin_->MarkOrder(orderNo, OrderState::PaySuccess));
    auto after = Query(orderNo, 1);
    ASSERT_TRUE(after);
    ASSERT_FALSE(after->IsFailed()) << after->ErrorString();
    EXPECT_EQ(static_cast<QueryOrderState>(after->data->status), QueryOrderState::PaySuccess);
    EXPECT_EQ(after->data->amount, "4.99");
    EXPECT_EQ(after->data->app_order_id, "2026-12-27-3-3");
    EXPECT_FALSE(after->data->pay_at.empty());

    // A GET: signature first in the address, then the pairs in key order.
    const auto got = standin_->Requests();
    // One launch and two queries, so index 2 is the query made after payment, the one that carries
    // pay_status.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[2].method, "GET");
    EXPECT_EQ(got[2].path, "/api/v1/client/orders/query");
    EXPECT_EQ(got[2].outcome, "ok");
    EXPECT_EQ(Keys(got[2].params), (std::vector<std::string>{"signature", "app_key", "app_user_id", "nonce",
                                                             "order_no", "pay_status", "timestamp"}));
    EXPECT_EQ(Value(got[2].params, "pay_status"), "1");
    ExpectNoSecretsLogged();
}

TEST_F(PayCentreStandinClient, QueryOrderNumberWithReservedCharactersIsSignedRaw) {
    // The stand-in verifies the signature before it looks the order up: "order not found" means the
    // escaped address decoded back to the very text that was signed.
    auto reply = Query("PC&1 +x?=");
    ASSERT_TRUE(reply);
    // The centre's refusal still maps to a record, so the reply is present and its error code can
    // be read.
    EXPECT_TRUE(reply->IsFailed());
    ASSERT_TRUE(reply->error);
    EXPECT_EQ(reply->error->error_code, 1007) << reply->ErrorString();
    const auto got = standin_->Requests();
    ASSERT_EQ(got.size(), 1u);
    // An unescaped "&" would have ended the value after "PC".
    EXPECT_EQ(Value(got[0].params, "order_no"), "PC&1 +x?=");
}

TEST_F(PayCentreStandinClient, LaunchScriptedCompleteIsPaidAtOnce) {
    // Replaces the usual "webview" step, so the order is paid in the launch reply itself, with no
    // checkout page in between.
    standin_->SetLaunchStep(Endpoint::Paypal, "complete");
    Replies replies;
    Paypal(replies)->Post();
    StepUntilReplies(replies);
    auto reply = PayCenterResponse::ToObject<LaunchPaypalResponse>(replies[0]);
    ASSERT_TRUE(reply);
    ASSERT_FALSE(reply->IsFailed());
    EXPECT_EQ(reply->data->step, "complete");
    EXPECT_EQ(static_cast<QueryOrderState>(reply->data->status), QueryOrderState::PaySuccess);
    // Asks again by order number, to show that the order itself is paid and not just described so
    // in the launch reply.
    auto query = Query(reply->data->order_no);
    ASSERT_TRUE(query && query->data);
    EXPECT_EQ(static_cast<QueryOrderState>(query->data->status), QueryOrderState::PaySuccess);
}

// Answers that are not transport failures reach the caller at once, without a retry.
TEST_F(PayCentreStandinClient, FailedAnswersReachTheCallerWithoutRetry) {
    struct Case {
        FaultKind fault;
        bool maps;  // the reply text maps to a record
        int32_t errorCode;
        std::string messageStart;
    };
    // The three rows are a well-formed refusal, an HTTP error and a body that is not JSON. For the
    // last one the code and message are unused, because the loop moves on once the text has failed
    // to map.
    const Case cases[] = {
        {FaultKind::FailedStatus, true, 1008, "scripted failure"},
        {FaultKind::Http500, true, 0,
         "Request Successfully, but server error. Status Code: 500-Internal Server Error"},
        {FaultKind::NonJson, false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fault));
        // Drops the previous case's record, so the count of 1 below refers to this case alone.
        standin_->ClearRequests();
        standin_->ScriptNext(Endpoint::Paypal, {c.fault, {}});
        Replies replies;
        Paypal(replies, "fail-" + std::to_string(static_cast<int>(c.fault)))->Post();
        StepUntilReplies(replies);
        // The predicate stays false, so this runs frames for the full 100 ms.
        StepUntil([] { return false; }, 100);  // room for a retry that must not come
        EXPECT_EQ(standin_->Requests().size(), 1u);
        EXPECT_EQ(replies.size(), 1u);
        auto reply = PayCenterResponse::ToObject<LaunchPaypalResponse>(replies[0]);
        ASSERT_EQ(reply.has_value(), c.maps) << replies[0];
        if (!reply) continue;
        EXPECT_TRUE(reply->IsFailed());
        EXPECT_EQ(reply->Status(), 0);
        ASSERT_TRUE(reply->error);
        EXPECT_EQ(reply->error->error_code, c.errorCode);
        // rfind with position 0 can match only at the start, so this is a prefix test and the rest
        // of the message is left open.
        EXPECT_EQ(reply->error->error_msg.rfind(c.messageStart, 0), 0u) << reply->error->error_msg;
    }
    // An endpoint left in this set would count as in flight, and further launches to it would be
    // dropped.
    EXPECT_TRUE(PayCenterManager::uniqueAPIs.empty());
}

TEST_F(PayCentreStandinClient, DroppedConnectionIsRetriedWithTheSameNonceInKeyOrder) {
    // The fault applies to the next two requests, so the third attempt is the first to be
    // answered.
    standin_->ScriptNext(Endpoint::Paypal, {FaultKind::Drop, {}}, 2);
    Replies replies;
    auto r = Paypal(replies);
    r->Post();
    StepUntil([&] { return !replies.empty(); }, 8000);
    ASSERT_EQ(replies.size(), 1u);
    auto reply = PayCenterResponse::ToObject<LaunchPaypalResponse>(replies[0]);
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->IsFailed()) << reply->ErrorString();

    const auto got = standin_->Requests();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].outcome, "scripted drop");
    EXPECT_EQ(got[1].outcome, "scripted drop");
    EXPECT_EQ(got[2].outcome, "ok");
    // The nonce is made in the constructor, not per attempt, which lets the centre recognise a
    // retry as the same request.
    EXPECT_EQ(Value(got[0].params, "nonce"), Value(got[2].params, "nonce"));
    // Timestamps are whole seconds and are refreshed on each attempt, so the third attempt must
    // fall in a later second than the first.
    EXPECT_LT(std::stoll(Value(got[0].params, "timestamp")), std::stoll(Value(got[2].params, "timestamp")));
    // Signing sorts the request's own parameter list. The first attempt's fields keep insertion
    // order, but the retry starts from the sorted list, with signature still appended last.
    EXPECT_EQ(Keys(got[2].params),
              (std::vector<std::string>{"amount", "app_key", "app_order_id", "app_user_id", "callback_url",
                                        "currency", "nonce", "timestamp", "signature"}));
    EXPECT_EQ(WarningsContaining("request failed"), 2);
    // Each attempt uses up one of five: two dropped and one answered leave 2.
    EXPECT_EQ(r->repeat, 2);
}

TEST_F(PayCentreStandinClient, DroppedConnectionsEndWithoutAReplyOnceAttemptsRunOut) {
    standin_->ScriptNext(Endpoint::Paypal, {FaultKind::Drop, {}}, 5);
    Replies replies;
    auto r = Paypal(replies);
    r->Post();
    // Waits on the warnings because no reply will come to wait for.
    StepUntil([&] { return WarningsContaining("request failed") == 5; }, 10000);
    StepUntil([] { return false; }, 300);  // no sixth attempt follows
    EXPECT_EQ(standin_->Requests().size(), 5u);
    EXPECT_EQ(WarningsContaining("request failed"), 5);
    EXPECT_EQ(r->repeat, 0);
    // When the attempts run out the callback is not called at all. The caller sees just the
    // overlay closing and the endpoint becoming free.
    EXPECT_TRUE(replies.empty());
    EXPECT_FALSE(WaittingUI::Instance()->IsShown("PayC_DepositInfoUI"));
    EXPECT_TRUE(PayCenterManager::uniqueAPIs.empty());

    // The endpoint is free again and the next launch goes through.
    Paypal(replies, "2026-12-27-4-4")->Post();
    // replies is still empty from the failed launch, so one entry means the new launch was
    // answered.
    StepUntilReplies(replies);
    EXPECT_EQ(standin_->Requests().back().outcome, "ok");
}

TEST_F(PayCentreStandinClient, RetryOfATimedOutLaunchOpensNoSecondOrder) {
    // The first attempt is served only after the client gave up on it; the retry carries the same nonce,
    // so the centre takes exactly one of the two.
    standin_->ScriptNext(Endpoint::Paypal, {FaultKind::Delay, std::chrono::milliseconds(2500)});
    Replies replies;
    auto r = Paypal(replies);
    r->timeout = 1;
    r->Post();
    StepUntil([&] { return !replies.empty(); }, 8000);
    ASSERT_EQ(replies.size(), 1u);
    auto reply = PayCenterResponse::ToObject<LaunchPaypalResponse>(replies[0]);
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->IsFailed()) << reply->ErrorString();
    // The reply belongs to the retry; the delayed attempt is recorded later, so the test has to
    // wait for it separately.
    StepUntil([&] { return standin_->Requests().size() == 2; }, 5000);
    const auto got = standin_->Requests();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].outcome, "ok");  // the retry, answered while the first still waited
    EXPECT_EQ(got[1].outcome, "nonce was already used");
    // The late attempt was refused for its used nonce, so the user has one order and not two.
    EXPECT_EQ(standin_->OrdersOf(fd_->userId).size(), 1u);
    EXPECT_EQ(WarningsContaining("result=timeout"), 1);
}

TEST_F(PayCentreStandinClient, SecondRequestToAnEndpointInFlightIsDropped) {
    // The delay keeps the first launch unanswered while the second is posted.
    standin_->ScriptNext(Endpoint::Paypal, {FaultKind::Delay, std::chrono::milliseconds(300)});
    Replies first, second;
    Paypal(first, "2026-12-27-5-5")->Post();
    // The order ids differ, so it is the endpoint, not the order, that blocks the second launch.
    // It is dropped without a callback or a request.
    Paypal(second, "2026-12-27-5-6")->Post();
    StepUntilReplies(first);
    StepUntil([] { return false; }, 200);
    EXPECT_TRUE(second.empty());
    ASSERT_EQ(standin_->Requests().size(), 1u);
    EXPECT_EQ(Value(standin_->Requests()[0].params, "app_order_id"), "2026-12-27-5-5");

    // Once the first is answered the endpoint takes requests again.
    Paypal(second, "2026-12-27-5-7")->Post();
    StepUntilReplies(second);
    EXPECT_EQ(standin_->Requests().size(), 2u);
}

}  // namespace
}  // namespace hexfall::NetWorkPayC

#endif  // HEXFALL_HAVE_PAYCENTRE_STANDIN
