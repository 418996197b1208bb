// The game-server client: the SHA-1 signing rule, the three headers, and every kind of reply against the
// stand-in server on 127.0.0.1 (non-JSON, empty, HTTP 500, silent and error codes, retries).

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include "GameApiTestKit.h"
#include "game/payments/HttpRequest.h"
#include "game/payments/HttpRespCode.h"
#include "engine/device/Device.h"
#include "game/payments/ServerTimeTool.h"

namespace hexfall::NetWork {
namespace {

using testkit::kSalt;
using R = gamestandin::ScriptedReply;

// Tests the game-server requests at two levels. The signing tests build requests and inspect the
// text and hash without sending anything, while the client tests post to a loopback server and
// compare what it received with what the callback got. OpenSslSha1Hex hashes the expected text
// through a separate route, so the expectation does not depend on the code under test. Replies
// travel in real time but are awaited by stepping frames, so a client test steps until its
// callback has run and then checks the results. Replies queued with Script are used up one per
// request, after which the server gives its normal answer.
std::string OpenSslSha1Hex(const std::string& text) {
    unsigned char d[EVP_MAX_MD_SIZE];
    unsigned n = 0;
    EVP_Digest(text.data(), text.size(), d, &n, EVP_sha1(), nullptr);
    std::string hex;
    char buf[3];
    for (unsigned i = 0; i < n; ++i) {
        std::snprintf(buf, sizeof buf, "%02x", d[i]);
        hex += buf;
    }
    return hex;
}

class GameApiSigning : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The .invalid domain is reserved and never resolves, so a request posted here by mistake
        // could not reach a real host.
        testkit::MakeKit(*this, "https://game.hexfall.invalid", false, [this](int n) { Step(n, 1.f / 64); });
    }
};

TEST_F(GameApiSigning, ChargeCreationSignsSortedPairsThenTheSalt) {
    ChargeCreateRequest r("paypal", "paypal", 3, nullptr);
    r.AddParam("timestamp", "1700000000");
    r.GenSignature();
    // Written out by hand from the rule: charge_id, name, timestamp, "key=value" joined by '&', salt last.
    const std::string text = "charge_id=3&name=paypal&timestamp=1700000000hexfall-sign-salt";
    EXPECT_EQ(r.signature, text);
    EXPECT_EQ(r.signatured, OpenSslSha1Hex(text));
    // The fixed digest checks the helper too: if OpenSslSha1Hex and the signing code went wrong in
    // the same way, this line would still fail.
    EXPECT_EQ(r.signatured, "801a475bd5a0ef264108dd60ab801eb9ee5adf42");
    EXPECT_EQ(r.api, "charge/create/paypal");
    // The signing text ends in the salt, so logging that text anywhere would print the key.
    for (const auto& line : logs.Texts()) EXPECT_EQ(line.find(kSalt), std::string::npos) << line;
}

TEST_F(GameApiSigning, GetEscapesAmpersandsOnlyInPictureValuesAndFileIsNeverSigned) {
    HttpParams params = {{"a", "x&y"}, {"file", "bytes"}, {"picture_url", "p&q"}};
    // With the flag set, p&q in picture_url becomes p%26q, while x&y in the other field keeps its
    // ampersand. The file pair drops out entirely, and the salt S follows the last value with no
    // separator.
    EXPECT_EQ(BuildGameSigningText(params, "S", true), "a=x&y&picture_url=p%26qS");
    EXPECT_EQ(BuildGameSigningText(params, "S", false), "a=x&y&picture_url=p&qS");
}

TEST_F(GameApiSigning, CommitSendsEndAddressOnlyWhenGivenAndTimestampOnce) {
    ChargeWebviewCommitRequest bare("GS-1", "", "", nullptr);
    // Empty end address and parameters add no pairs at all, not pairs with empty values, so only
    // order_id remains.
    ASSERT_EQ(bare.Params.size(), 1u);
    EXPECT_EQ(bare.Params[0].key, "order_id");
    ChargeWebviewCommitRequest full("GS-1", "https://pay/done", "a=1", nullptr);
    EXPECT_EQ(full.Params.size(), 3u);
    EXPECT_EQ(full.repeat, 5);
    EXPECT_TRUE(full.CallOnceWhenError);
    full.AutoTimestampParam();
    // The second call must leave a single timestamp pair, since every pair in Params is a
    // candidate for the signing text.
    full.AutoTimestampParam();
    int stamps = 0;
    for (const auto& p : full.Params) stamps += p.key == "timestamp";
    EXPECT_EQ(stamps, 1);
}

TEST_F(GameApiSigning, IsInRiskNeedsARiskStepWithAnEndTimeStillAhead) {
    // Pins the clock the cases are measured against: the end times lie 600 s ahead and 1000 s
    // behind. The missing end time and the webview step each fail on one condition alone, so both
    // conditions are needed.
    ServerTimeTool::Set(1'700'000'000);
    struct Case {
        const char* step;
        std::optional<int32_t> end;
        bool inRisk;
    } cases[] = {{"risk_control", 1'700'000'600, true},
                 {"risk_control", 1'699'999'000, false},
                 {"risk_control", std::nullopt, false},
                 {"webview", 1'700'000'600, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        ChargeCreateResponse::Data d;
        d.step = c.step;
        d.risk_charge_end_time = c.end;
        EXPECT_EQ(d.IsInRisk(), c.inRisk);
    }
}

class GameApiClient : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The server has to exist before MakeKit, which copies its address into the payment
        // settings.
        server_ = std::make_unique<gamestandin::GameServerStandin>();
        testkit::MakeKit(*this, server_->Host(), false, [this](int n) { Step(n, 1.f / 64); });
    }
    void TearDown() override {
        server_.reset();
        EngineTest::TearDown();
    }
    // Each turn advances game time by 1/64 s but sleeps only 1 ms, so game time can run well ahead
    // of the wall clock that sets the deadline. Running out of time is not reported here; the
    // caller's next check has to notice it.
    template <class Pred>
    void StepUntil(Pred pred, int maxMs = 5000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
        while (!pred() && std::chrono::steady_clock::now() < deadline) {
            Step(1, 1.f / 64);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Sends a charge creation and waits for its callbacks (and a little longer, to see extra ones).
    std::vector<int32_t> CreateCharge() {
        std::vector<int32_t> codes;
        std::make_shared<ChargeCreateRequest>("paypal", "paypal", 2, [&](const Response& r) { codes.push_back(r.code); })
            ->Post();
        StepUntil([&] { return !codes.empty(); });
        Step(8, 1.f / 64);
        // The list is empty after a timeout and longer than one after a repeated callback, so
        // comparing it with a one-element vector catches both.
        return codes;
    }
    std::unique_ptr<gamestandin::GameServerStandin> server_;
};

TEST_F(GameApiClient, ChargeCreationIsSignedWithHeadersAndMapsItsReply) {
    std::optional<ChargeCreateResponse::Data> data;
    auto request = std::make_shared<ChargeCreateRequest>("paypal", "paypal", 2, [&](const Response& r) {
        // A failed ASSERT leaves only this lambda. data then stays empty, and the ASSERT_TRUE
        // after the wait ends the test.
        ASSERT_EQ(r.code, 0);
        ASSERT_NE(r.As<ChargeCreateResponse>(), nullptr);
        data = r.As<ChargeCreateResponse>()->data;
    });
    request->waitName = "DepositInfoUI";
    request->Post();
    // Checked before any frame is stepped: the waiting mask must go up within Post itself.
    EXPECT_TRUE(WaittingUI::Instance()->IsShown("DepositInfoUI"));
    StepUntil([&] { return data.has_value(); });
    ASSERT_TRUE(data);
    EXPECT_FALSE(WaittingUI::Instance()->IsShown("DepositInfoUI"));
    EXPECT_EQ(data->step, "webview");
    EXPECT_EQ(data->charge_id, 2);
    EXPECT_EQ(data->monitor.sub_string, std::vector<std::string>{"/checkout/done"});
    const auto got = server_->received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].signatureOk);
    EXPECT_TRUE(got[0].timestampOk);
    EXPECT_TRUE(got[0].headersOk);
    EXPECT_EQ(got[0].headers.at("AppVer"), engine::Device::appVersion());
    EXPECT_EQ(got[0].headers.at("AppPlatform"), "Linux");
    // The signature covers the other fields, so it is added after them.
    EXPECT_EQ(got[0].fields.back().first, "signature");
    // The checkout address carries a token in its query: logs keep only its path.
    for (const auto& line : logs.Texts()) EXPECT_EQ(line.find("STANDIN-TOKEN"), std::string::npos) << line;
}

TEST_F(GameApiClient, JsonBodyAndGetRequestsAreSignedTheSameWay) {
    int replies = 0;
    auto json = std::make_shared<HttpRequest>([&](const Response&) { ++replies; });
    json->api = "charge/webview/commit";
    json->useRawData = true;
    json->AddParam("order_id", "GS-9");
    json->Post();
    // The first reply must be in before the GET goes out, because both use the same endpoint and a
    // request to a busy endpoint is dropped.
    StepUntil([&] { return replies == 1; });
    auto get = std::make_shared<HttpRequest>([&](const Response&) { ++replies; });
    get->api = "charge/webview/commit";
    // The ampersand and the space both need escaping in a query string, so this value would show a
    // mismatch between what was signed and what the server decodes.
    get->AddParam("order_id", "a&b c");
    get->Get();
    StepUntil([&] { return replies == 2; });
    const auto got = server_->received();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_TRUE(got[0].signatureOk);
    EXPECT_EQ(got[1].method, "GET");
    EXPECT_TRUE(got[1].signatureOk);
}

TEST_F(GameApiClient, EveryReplyEndsInExactlyOneCallbackWithItsCode) {
    struct Case {
        const char* name;
        gamestandin::ScriptedReply reply;
        int32_t code;
    };
    // An empty body and a non-JSON body give different codes, and a success reply lacking its data
    // counts as a parse failure. The rows marked silent still call back, and a code the client
    // does not list, such as 4242, is passed on unchanged.
    const Case cases[] = {
        {"not JSON", R::Raw("<html>gateway</html>"), HttpRespCode::SerializeFail},
        {"empty body", R::Raw(""), HttpRespCode::UnZipFail},
        {"HTTP 500", R::Http(500), HttpRespCode::HttpStatusError},
        {"no account (silent by default)", R::Code(1204), HttpRespCode::NoAccount},
        {"server stopped (silent by default)", R::Code(1129), HttpRespCode::ServerStopped},
        {"sign error", R::Code(1099), HttpRespCode::SignError},
        {"success without data", R::NoData(), HttpRespCode::SerializeFail},
        {"unlisted code", R::Code(4242), 4242},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server_->Script("charge/create/paypal", c.reply);
        logs.Clear();
        EXPECT_EQ(CreateCharge(), std::vector<int32_t>{c.code});
    }
}

// The reply table checks only the callback for code 1099; here the log must also hold an Error
// line with the Chinese text for a signature error.
TEST_F(GameApiClient, SignErrorIsLoggedAsAnError) {
    server_->Script("charge/create/paypal", R::Code(1099));
    CreateCharge();
    bool logged = false;
    for (const auto& l : logs.lines())
        logged |= l.type == engine::LogType::Error && l.text.find("签名错误") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(GameApiClient, CommitRetriesFailuresAndCallsBackOnceAtTheEnd) {
    // Four failures are queued, so the fifth attempt meets the normal answer with status 3. That
    // makes five requests, matching the repeat value of 5, and one callback with code 0.
    for (auto reply : {R::Http(500), R::Raw("oops"),
                       R::Http(500), R::Http(502)})
        server_->Script("charge/webview/commit", reply);
    std::vector<int32_t> codes;
    int status = -1;
    std::make_shared<ChargeWebviewCommitRequest>("GS-1", "", "", [&](const Response& r) {
        codes.push_back(r.code);
        if (auto* c = r.As<ChargeWebviewCommitResponse>()) status = c->data->status;
    })->Post();
    StepUntil([&] { return !codes.empty(); });
    Step(8, 1.f / 64);
    EXPECT_EQ(codes, std::vector<int32_t>{0});
    EXPECT_EQ(status, 3);
    EXPECT_EQ(server_->CountFor("charge/webview/commit"), 5);

    // Five failures use up every attempt, so the last error reaches the callback. The server's
    // count is cumulative: 5 from the first order plus 5 here gives 10.
    for (int i = 0; i < 5; ++i) server_->Script("charge/webview/commit", R::Http(500));
    codes.clear();
    std::make_shared<ChargeWebviewCommitRequest>("GS-2", "", "", [&](const Response& r) { codes.push_back(r.code); })->Post();
    StepUntil([&] { return !codes.empty(); });
    Step(8, 1.f / 64);
    EXPECT_EQ(codes, std::vector<int32_t>{HttpRespCode::HttpStatusError});
    EXPECT_EQ(server_->CountFor("charge/webview/commit"), 10);
}

TEST_F(GameApiClient, ASecondRequestToABusyEndpointIsDropped) {
    // The delay keeps the first request in flight while the second is posted. The order ids
    // differ, so it is the endpoint and not the parameters that makes a request a duplicate.
    server_->Script("charge/webview/commit", R::Delay(300));
    int first = 0, second = 0;
    std::make_shared<ChargeWebviewCommitRequest>("GS-1", "", "", [&](const Response&) { ++first; })->Post();
    std::make_shared<ChargeWebviewCommitRequest>("GS-2", "", "", [&](const Response&) { ++second; })->Post();
    StepUntil([&] { return first == 1; });
    Step(8, 1.f / 64);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // One request at the server shows that the second was dropped before sending, not merely left
    // without a callback.
    EXPECT_EQ(server_->CountFor("charge/webview/commit"), 1);
}

TEST_F(GameApiClient, AStaleTimestampOrAnotherSaltIsRefusedByTheServer) {
    FunctionDefine::Instance()->authKey = "not-the-salt";
    EXPECT_EQ(CreateCharge(), std::vector<int32_t>{HttpRespCode::SignError});
    // The right salt is restored first, so only the old timestamp can explain the second refusal.
    FunctionDefine::Instance()->authKey = kSalt;
    std::vector<int32_t> codes;
    auto r = std::make_shared<ChargeCreateRequest>("paypal", "paypal", 2, [&](const Response& x) { codes.push_back(x.code); });
    // A timestamp added before Post is kept, not replaced by the current time; 1000 is a moment in
    // 1970.
    r->AddParam("timestamp", "1000");
    r->Post();
    StepUntil([&] { return !codes.empty(); });
    EXPECT_EQ(codes, std::vector<int32_t>{HttpRespCode::SignError});
}

}  // namespace
}  // namespace hexfall::NetWork
