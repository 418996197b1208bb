// The payment-centre stand-in, driven over real HTTP on 127.0.0.1 by a plain cpp-httplib client.
#ifdef HEXFALL_HAVE_PAYCENTRE_STANDIN

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "paycentre/PayCentreStandin.h"

namespace {

using nlohmann::json;
using paycentre::Endpoint;
using paycentre::FaultKind;
using paycentre::OrderState;
using paycentre::Params;
using paycentre::PayCentreStandin;

constexpr int64_t kUser = 23456;

// Whole seconds since the Unix epoch, the unit in which the requests carry their timestamp.
int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// "k=v&k=v" with both sides percent-encoded, in the given order.
std::string Encode(const Params& params) {
    std::string text;
    for (const auto& [k, v] : params) {
        if (!text.empty()) text.push_back('&');
        // Both sides are escaped, so an '&' or '=' inside a value cannot split a pair. The order
        // is kept because a test compares the recorded fields with the sent ones position by
        // position.
        text.append(paycentre::PercentEncode(k)).append("=").append(paycentre::PercentEncode(v));
    }
    return text;
}

// The expected texts are literals, so an error shared by the signing and the checking code would
// still be noticed. The fields are deliberately not in key order, and one value contains '&', the
// character that also ends each pair.
TEST(PayCentreSigning, MatchesIndependentlyComputedDigest) {
    // Digest worked out by hand from the rule: key-sorted pairs, Base64(key) Base64(value) '&', then secret.
    const Params params = {{"nonce", "abcdefghij012345"}, {"app_key", "key1"}, {"app_user_id", "12345"},
                           {"order_no", "PC0&01"},        {"pay_status", "1"}, {"timestamp", "1700000000"}};
    EXPECT_EQ(
        paycentre::SigningText(params, "standin-secret16"),
        "YXBwX2tleQ==a2V5MQ==&YXBwX3VzZXJfaWQ=MTIzNDU=&bm9uY2U=YWJjZGVmZ2hpajAxMjM0NQ==&b3JkZXJfbm8=UEMwJjAx&"
        "cGF5X3N0YXR1cw==MQ==&dGltZXN0YW1wMTcwMDAwMDAwMA==&standin-secret16");
    EXPECT_EQ(paycentre::Signature(params, "standin-secret16"), "c98e39827e06122ad115d31c32319f47");

    // Because an existing signature is skipped, a received field list can be checked as it stands,
    // and Resign can compute a new value while the old one is still in the list.
    Params withSignature = params;
    withSignature.emplace_back("signature", "c98e39827e06122ad115d31c32319f47");
    EXPECT_EQ(paycentre::Signature(withSignature, "standin-secret16"), "c98e39827e06122ad115d31c32319f47")
        << "the signature field itself is never signed";
}

class PayCentreStandinTest : public ::testing::Test {
protected:
    // The server has to be started before the client is made, since the client needs the port it
    // listens on. The read timeout bounds how long a test can hang on a missing reply.
    void SetUp() override {
        ASSERT_TRUE(standin.Start());
        client = std::make_unique<httplib::Client>("127.0.0.1", standin.port());
        client->set_read_timeout(5, 0);
    }

    // The three common fields, the endpoint's own, then timestamp and signature, in the client's order.
    Params Signed(Params own, int64_t timestampOffset = 0, int64_t user = kUser) {
        // The counter makes every nonce of a test different, because the server refuses one it has
        // already accepted. Several tests edit fields by position: 0 is the nonce, 1 the app key,
        // 2 the user, and the endpoint's own fields start at 3.
        Params params = {{"nonce", "n" + std::to_string(++nonceCount) + "abcdefghijklmn"},
                         {"app_key", standin.options().appKey},
                         {"app_user_id", std::to_string(user)}};
        params.insert(params.end(), own.begin(), own.end());
        params.emplace_back("timestamp", std::to_string(Now() + timestampOffset));
        // Computed when all other fields are in place. It must stay last, since Resign overwrites
        // the last element and the timestamp is looked up as the one before it.
        params.emplace_back("signature", paycentre::Signature(params, standin.options().appSecret));
        return params;
    }
    // Call this after editing a field to make the request valid again, or with a different secret
    // to forge it. It overwrites the last field whatever that is, so the list must end in the
    // signature.
    static void Resign(Params& params, const std::string& secret) {
        params.back().second = paycentre::Signature(params, secret);
    }
    // The order of these fields matters to the tests: the amount is index 1 here and index 4 once
    // Signed has put the three common fields in front.
    Params PaypalFields(const std::string& appOrderId) {
        return {{"app_order_id", appOrderId},
                {"amount", "4.99"},
                {"callback_url", "https:"},
                {"currency", "USD"}};
    }
    // The card request is the PayPal one plus the card and holder fields. The card number is a
    // parameter so that a test can send a badly shaped one.
    Params CardFields(const std::string& appOrderId, const std::string& cardNumber = "4111111111111111") {
        Params p = PaypalFields(appOrderId);
        p.insert(p.end(), {{"country", "US"},
                           {"card_number", cardNumber},
                           {"cvc", "123"},
                           {"year", "2029"},
                           {"month", "07"},
                           {"first_name", "Lan"},
                           {"last_name", "Tran"},
                           {"email", "lan@example.com"},
                           {"white_list", ""}});
        return p;
    }

    // The result is false when no HTTP reply arrived at all, which is different from a reply with
    // an error status.
    httplib::Result Post(Endpoint endpoint, const Params& params) {
        return client->Post((std::string("/api/v1/") + paycentre::EndpointPath(endpoint)).c_str(),
                            Encode(params), "application/x-www-form-urlencoded");
    }
    httplib::Result Query(const Params& params) {
        return client->Get(("/api/v1/client/orders/query?" + Encode(params)).c_str());
    }
    // Expects HTTP 200 even for refused requests, because a refusal is reported inside the JSON by
    // "status" 0 and an error code. Without a reply it returns a null value. EXPECT is used since
    // the ASSERT macros cannot be used in a function that returns a value.
    static json Body(const httplib::Result& res) {
        EXPECT_TRUE(res);
        EXPECT_EQ(res ? res->status : 0, 200);
        return res ? json::parse(res->body) : json();
    }
    // Launches a PayPal order for kUser and returns its order number.
    std::string LaunchPaypal(const std::string& appOrderId) {
        // Every launch is signed afresh, so several orders can be opened in one test without
        // repeating a nonce.
        const json reply = Body(Post(Endpoint::Paypal, Signed(PaypalFields(appOrderId))));
        EXPECT_EQ(reply["status"], 1) << reply.dump();
        return reply["data"]["order_no"].get<std::string>();
    }

    // Members are destroyed in reverse order, so the client goes before the server it is connected
    // to.
    PayCentreStandin standin;
    std::unique_ptr<httplib::Client> client;
    int nonceCount = 0;
};

TEST_F(PayCentreStandinTest, SignedPaypalLaunchOpensAnOrderWithItsCheckoutPage) {
    const Params sent = Signed(PaypalFields("2026-1-2-99-23456"));
    const json reply = Body(Post(Endpoint::Paypal, sent));
    ASSERT_EQ(reply["status"], 1) << reply.dump();
    EXPECT_TRUE(reply["error"].is_null());
    const json& data = reply["data"];
    EXPECT_EQ(data["step"], "webview");
    EXPECT_EQ(data["app_order_id"], "2026-1-2-99-23456");
    EXPECT_EQ(data["status"], 0);
    const std::string orderNo = data["order_no"];
    EXPECT_EQ(data["url"], standin.BaseUrl() + "/checkout/" + orderNo);
    EXPECT_EQ(data["monitor"]["sub_string"].get<std::vector<std::string>>(),
              PayCentreStandin::EndSubstrings());

    const auto orders = standin.OrdersOf(kUser);
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].order_no, orderNo);
    EXPECT_EQ(orders[0].amount, "4.99");
    // The same state appears as the number 0 in the reply; paid is 3 and failed is 2 in the later
    // tests.
    EXPECT_EQ(orders[0].status, OrderState::Creat);
    EXPECT_TRUE(standin.OrdersOf(kUser + 1).empty());

    // The record keeps the fields exactly as they came, in their order, "signature" last.
    const auto requests = standin.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/api/v1/payments/paypal");
    EXPECT_EQ(requests[0].params, sent);
    EXPECT_EQ(requests[0].outcome, "ok");
}

TEST_F(PayCentreStandinTest, RefusesRequestsThatFailACheck) {
    struct Case {
        const char* name;
        // A function and not a ready list, so nonce and timestamp are produced when the case runs.
        std::function<Params()> make;
        int code;
    };
    // Each request has one defect and is otherwise valid, so the code shows which check refused
    // it. Edits made after signing are signed again, except where the broken signature is the
    // point.
    const Case cases[] = {
        {"wrong secret",
         [&] {
             Params p = Signed(PaypalFields("a1"));
             Resign(p, "other-secret-000");
             return p;
         },
         1004},
        {"field changed after signing",
         [&] {
             Params p = Signed(PaypalFields("a2"));
             // Index 4 is the amount: three common fields, then the order id, then this one. The
             // signature still covers the old value.
             p[4].second = "0.01";
             return p;
         },
         1004},
        {"stale timestamp", [&] { return Signed(PaypalFields("a3"), -1000); }, 1003},
        {"future timestamp", [&] { return Signed(PaypalFields("a4"), +1000); }, 1003},
        {"timestamp far out of range",
         [&] {
             Params p = Signed(PaypalFields("a8"));
             // The second field from the end is the timestamp. This is the smallest 64-bit
             // integer, for which a plain subtraction of the current time would overflow. The
             // answer must still be the one for a timestamp outside the window.
             p[p.size() - 2].second = "-9223372036854775808";
             Resign(p, standin.options().appSecret);
             return p;
         },
         1003},
        {"unknown app key",
         [&] {
             Params p = Signed(PaypalFields("a5"));
             // Signing again rules out the signature as the reason, leaving the unknown key.
             p[1].second = "someone-else";
             Resign(p, standin.options().appSecret);
             return p;
         },
         1002},
        {"no nonce",
         [&] {
             Params p = Signed(PaypalFields("a6"));
             p.erase(p.begin());
             Resign(p, standin.options().appSecret);
             return p;
         },
         1001},
        {"no amount",
         [&] {
             Params own = PaypalFields("a7");
             // Index 1 of the endpoint's own fields is the amount. It is dropped before signing,
             // so the signature matches the shorter list.
             own.erase(own.begin() + 1);
             return Signed(own);
         },
         1001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const json reply = Body(Post(Endpoint::Paypal, c.make()));
        EXPECT_EQ(reply["status"], 0);
        EXPECT_EQ(reply["error"]["error_code"], c.code);
        EXPECT_FALSE(reply["info"].get<std::string>().empty());
        EXPECT_EQ(reply["info"], reply["error"]["error_msg"]);
        EXPECT_TRUE(reply["data"].is_null());
    }
    // None of the refused launches may leave an order behind.
    EXPECT_TRUE(standin.OrdersOf(kUser).empty());
}

TEST_F(PayCentreStandinTest, NonceIsSpentOnlyByARequestThatPassedEveryCheck) {
    Params first = Signed(PaypalFields("n1"));
    // The copy shares its nonce with the original, so the second launch succeeds only if the
    // forged one did not use it up.
    Params forged = first;
    Resign(forged, "other-secret-000");
    EXPECT_EQ(Body(Post(Endpoint::Paypal, forged))["error"]["error_code"], 1004);
    EXPECT_EQ(Body(Post(Endpoint::Paypal, first))["status"], 1)
        << "a refused request must not burn the nonce";

    // Same nonce again, even with fresh fields and a valid signature.
    Params again = Signed(PaypalFields("n2"));
    // Only the nonce is taken over. Order id and signature are new, so the repeated nonce alone
    // explains code 1005.
    again[0] = first[0];
    Resign(again, standin.options().appSecret);
    const json reply = Body(Post(Endpoint::Paypal, again));
    EXPECT_EQ(reply["status"], 0);
    EXPECT_EQ(reply["error"]["error_code"], 1005);
}

TEST_F(PayCentreStandinTest, QueryReportsTheOrderStateForItsOwnerOnly) {
    const std::string orderNo = LaunchPaypal("q1");
    // Signs a new request on each call, with a fresh nonce, so the state can be asked for
    // repeatedly. Passing another user yields a valid request from someone who does not own the
    // order.
    const auto state = [&](int64_t user) {
        return Body(Query(Signed({{"order_no", orderNo}, {"pay_status", "1"}}, 0, user)));
    };

    json reply = state(kUser);
    ASSERT_EQ(reply["status"], 1) << reply.dump();
    EXPECT_EQ(reply["data"]["order_no"], orderNo);
    EXPECT_EQ(reply["data"]["app_order_id"], "q1");
    EXPECT_EQ(reply["data"]["amount"], "4.99");
    EXPECT_EQ(reply["data"]["currency"], "USD");
    EXPECT_EQ(reply["data"]["status"], 0);
    EXPECT_EQ(reply["data"]["pay_at"], "");

    // Marking stands in for the payment itself. Once paid, the order also carries a payment time,
    // which was an empty string before.
    ASSERT_TRUE(standin.MarkOrder(orderNo, OrderState::PaySuccess));
    reply = state(kUser);
    EXPECT_EQ(reply["data"]["status"], 3);
    EXPECT_NE(reply["data"]["pay_at"], "");

    // MarkOrder may move even a paid order to failed, unlike the pay link of the checkout page,
    // which leaves a failed order alone.
    ASSERT_TRUE(standin.MarkOrder(orderNo, OrderState::PayFailed));
    EXPECT_EQ(state(kUser)["data"]["status"], 2);

    EXPECT_EQ(state(kUser + 1)["error"]["error_code"], 1007) << "another user's order is not found";
    EXPECT_FALSE(standin.MarkOrder("PC99999999", OrderState::PaySuccess));
}

TEST_F(PayCentreStandinTest, QueryAddressIsDecodedBeforeItIsVerified) {
    // The client signs the raw order number and escapes only its '&' (as %26) in the address.
    const Params params = Signed({{"order_no", "PC0&01+x"}});
    // The signature goes first here although it was made last. The check sorts by key, so the
    // order in the address plays no part.
    std::string query = "signature=" + params.back().second;
    // Stops before the last field, the signature, which is already in the address. The test i + 1
    // < size also avoids subtracting from an unsigned size.
    for (size_t i = 0; i + 1 < params.size(); ++i) {
        std::string value = params[i].second;
        // The replacement contains no '&' itself, so each pass removes one and the loop ends.
        for (size_t at; (at = value.find('&')) != std::string::npos;) value.replace(at, 1, "%26");
        query += "&" + params[i].first + "=" + value;
    }
    const json reply = Body(client->Get(("/api/v1/client/orders/query?" + query).c_str()));
    EXPECT_EQ(reply["error"]["error_code"], 1007) << "signature passes, the order simply does not exist";
    // The '+' was sent unescaped and must arrive as a plus. Read as a space, as form decoding
    // does, it would also have broken the signature.
    EXPECT_EQ(*paycentre::FindParam(standin.Requests().at(0).params, "order_no"), "PC0&01+x");
}

TEST_F(PayCentreStandinTest, CardLaunchCarriesDecipherablePageScripts) {
    // Each pair is an address part and the script for pages whose address contains it. The reply
    // must keep their order, since they are compared by index.
    standin.SetCardHelpers(
        {{"/checkout/", "function all(){return 1;}"}, {"/pay/", "function all(){return 2;}"}});
    const json reply = Body(Post(Endpoint::CreditCard, Signed(CardFields("c1"))));
    ASSERT_EQ(reply["status"], 1) << reply.dump();
    const json& data = reply["data"];
    EXPECT_EQ(data["step"], "webview");
    EXPECT_FALSE(data["request_id"].get<std::string>().empty());
    EXPECT_FALSE(data["fields"].empty());
    ASSERT_EQ(data["helpers"].size(), 2u);

    // Each content is "<16-char IV>#<Base64 of AES-CBC(key = app secret) of the Base64 of the script>".
    const char* scripts[] = {"function all(){return 1;}", "function all(){return 2;}"};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const std::string content = data["helpers"][i]["content"];
        const size_t hash = content.find('#');
        // The first 16 characters are the initialisation vector, the length of one AES block.
        // Base64 has no '#', so the separator is unambiguous and a second one would be an error.
        ASSERT_EQ(hash, 16u);
        ASSERT_EQ(content.find('#', hash + 1), std::string::npos);
        const auto cipher = engine::Base64Decode(content.substr(hash + 1));
        ASSERT_TRUE(cipher);
        const auto plain =
            engine::AesCbcDecrypt(standin.options().appSecret, content.substr(0, hash), *cipher);
        ASSERT_TRUE(plain);
        // The decrypted text is still Base64, so a second decoding is needed to reach the script.
        EXPECT_EQ(engine::Base64Decode(*plain), std::optional<std::string>(scripts[i]));
    }
    EXPECT_EQ(data["helpers"][1]["sub_string"], "/pay/");
}

TEST_F(PayCentreStandinTest, CardLaunchRefusesMisshapenCardFields) {
    // The card number is grouped with spaces. The request is correctly signed, so only the shape
    // of the field can be refused, and no order may be opened.
    const json reply = Body(Post(Endpoint::CreditCard, Signed(CardFields("c2", "4111 1111 1111 1111"))));
    EXPECT_EQ(reply["status"], 0);
    EXPECT_EQ(reply["error"]["error_code"], 1006);
    EXPECT_TRUE(standin.OrdersOf(kUser).empty());
}

TEST_F(PayCentreStandinTest, CompleteStepPaysTheOrderAtOnce) {
    // This step skips the checkout page: the launch reply already reports state 3, and the query
    // must agree with it.
    standin.SetLaunchStep(Endpoint::Paypal, "complete");
    const json reply = Body(Post(Endpoint::Paypal, Signed(PaypalFields("s1"))));
    EXPECT_EQ(reply["data"]["step"], "complete");
    EXPECT_EQ(reply["data"]["status"], 3);
    EXPECT_EQ(Body(Query(Signed({{"order_no", reply["data"]["order_no"]}})))["data"]["status"], 3);
}

TEST_F(PayCentreStandinTest, CheckoutPayLinkPaysAndEndsOnAnEndAddress) {
    const std::string orderNo = LaunchPaypal("p1");
    // Fetching the page is not a pure read, as it moves the order on from its created state.
    const auto page = client->Get(("/checkout/" + orderNo).c_str());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_NE(page->body.find("id=\"pay\""), std::string::npos);
    EXPECT_EQ(standin.FindOrder(orderNo)->status, OrderState::Paying) << "an opened checkout is being paid";

    const auto pay = client->Get(("/checkout/" + orderNo + "/pay").c_str());
    ASSERT_TRUE(pay);
    // The client does not follow redirects by default, so the 302 and its target can be examined
    // here before the target is fetched separately.
    EXPECT_EQ(pay->status, 302);
    const std::string end = pay->get_header_value("Location");
    // The app recognises the end of a payment by these address parts, the same list that the
    // launch reply carries in its "monitor" field.
    EXPECT_NE(end.find(PayCentreStandin::EndSubstrings().at(0)), std::string::npos) << end;
    EXPECT_EQ(standin.FindOrder(orderNo)->status, OrderState::PaySuccess);
    const auto landing = client->Get(end.c_str());
    ASSERT_TRUE(landing);
    EXPECT_EQ(landing->status, 200);

    // A failed order stays failed when its page is paid afterwards.
    const std::string failed = LaunchPaypal("p2");
    standin.MarkOrder(failed, OrderState::PayFailed);
    client->Get(("/checkout/" + failed + "/pay").c_str());
    EXPECT_EQ(standin.FindOrder(failed)->status, OrderState::PayFailed);
}

TEST_F(PayCentreStandinTest, ScriptedFaultsHitOnlyTheNextRequestsAndSpareTheNonce) {
    struct Case {
        FaultKind kind;
        const char* name;
    };
    for (const Case c : {Case{FaultKind::FailedStatus, "failed status"}, Case{FaultKind::Http500, "HTTP 500"},
                         Case{FaultKind::NonJson, "non-JSON"}, Case{FaultKind::Drop, "drop"},
                         Case{FaultKind::Delay, "delay"}}) {
        SCOPED_TRACE(c.name);
        // No count is given, so one request is hit; the retry further down depends on that.
        standin.ScriptNext(Endpoint::Paypal, {c.kind, std::chrono::milliseconds(20)});
        const Params params = Signed(PaypalFields(std::string("f-") + c.name));
        const auto res = Post(Endpoint::Paypal, params);
        // Each fault has its own visible result: a JSON refusal, a bare HTTP error, a body that
        // does not parse, no reply, or a late but normal answer.
        switch (c.kind) {
            case FaultKind::FailedStatus:
                EXPECT_EQ(Body(res)["error"]["error_code"], 1008);
                break;
            case FaultKind::Http500:
                ASSERT_TRUE(res);
                EXPECT_EQ(res->status, 500);
                break;
            case FaultKind::NonJson:
                ASSERT_TRUE(res);
                EXPECT_FALSE(json::accept(res->body));
                break;
            case FaultKind::Drop:
                EXPECT_FALSE(res) << "no reply at all";
                break;
            case FaultKind::Delay:
                EXPECT_EQ(Body(res)["status"], 1) << "a delayed reply still answers";
                // Continues the loop over the cases and so skips the retry below. The delayed
                // request was accepted and has spent its nonce, so sending it again would be
                // refused.
                continue;
        }
        // The client's retry resends the same nonce: it must get through now.
        EXPECT_EQ(Body(Post(Endpoint::Paypal, params))["status"], 1);
    }
    // Faults are per endpoint: the query was never scripted.
    standin.ScriptNext(Endpoint::Paypal, {FaultKind::Http500}, 2);
    // Two faults are now waiting for PayPal. The query in between must succeed without using one
    // up, so the next two launches fail and the third passes.
    const std::string orderNo = standin.OrdersOf(kUser).at(0).order_no;
    EXPECT_EQ(Body(Query(Signed({{"order_no", orderNo}})))["status"], 1);
    EXPECT_EQ(Post(Endpoint::Paypal, Signed(PaypalFields("g1")))->status, 500);
    EXPECT_EQ(Post(Endpoint::Paypal, Signed(PaypalFields("g2")))->status, 500);
    EXPECT_EQ(Body(Post(Endpoint::Paypal, Signed(PaypalFields("g3"))))["status"], 1);
}

TEST_F(PayCentreStandinTest, LongDelayTimesTheClientOutAndDoesNotHoldStop) {
    standin.SetReplyDelay(Endpoint::QueryOrder, std::chrono::seconds(30));
    // The second argument is in microseconds, so the client gives up after 0.2 s while the server
    // still holds its reply.
    client->set_read_timeout(0, 200 * 1000);
    EXPECT_FALSE(Query(Signed({{"order_no", "PC00000001"}})));
    standin.Stop();  // would wait the full 30 s if the delay ignored it
    EXPECT_FALSE(standin.running());
    // Port 0 is what a stopped server reports.
    EXPECT_EQ(standin.port(), 0);
}

TEST_F(PayCentreStandinTest, RecordsHeadersAndWrongMethods) {
    client->set_default_headers({{"X-Probe", "yes"}});
    // The path exists but accepts only POST, so the answer is 405, still with a JSON body of the
    // usual form. It is not added to the recorded requests.
    const auto res = client->Get("/api/v1/payments/paypal");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 405);
    EXPECT_EQ(json::parse(res->body)["status"], 0);
    EXPECT_EQ(Body(Post(Endpoint::Paypal, Signed(PaypalFields("h1"))))["status"], 1);
    const auto requests = standin.Requests();
    ASSERT_EQ(requests.size(), 1u) << "only the served endpoint is recorded";
    EXPECT_NE(std::find(requests[0].headers.begin(), requests[0].headers.end(),
                        std::pair<std::string, std::string>("X-Probe", "yes")),
              requests[0].headers.end());
    standin.ClearRequests();
    EXPECT_TRUE(standin.Requests().empty());
}

TEST(PayCentreStandinAdmin, ScriptsTheServerAndListsRequestsWithCardDataMasked) {
    paycentre::Options options;
    // The admin paths are switched on through the options, which have to be set before the server
    // is constructed, so this test does not use the fixture.
    options.admin = true;
    PayCentreStandin standin(options);
    ASSERT_TRUE(standin.Start());
    httplib::Client admin("127.0.0.1", standin.port());
    // Returns the HTTP status, or 0 when no reply came, so one comparison covers both kinds of
    // failure.
    const auto post = [&](const char* path, const std::string& form) {
        const auto res = admin.Post(path, form, "application/x-www-form-urlencoded");
        return res ? res->status : 0;
    };
    // Scripts a single failure, used up by the first card launch below. The unknown endpoint after
    // it must be rejected, not ignored.
    EXPECT_EQ(post("/__admin/script", "endpoint=credit_card&fault=http500&count=1"), 200);
    EXPECT_EQ(post("/__admin/script", "endpoint=nowhere&fault=http500"), 400);
    EXPECT_EQ(post("/__admin/step", "endpoint=credit_card&step=browser"), 200);

    // The position of the card number, index 8, is used again at the end of the test.
    Params card = {{"nonce", "adminnonce000001"},
                   {"app_key", options.appKey},
                   {"app_user_id", "777"},
                   {"app_order_id", "x1"},
                   {"amount", "9.99"},
                   {"callback_url", "https://cb"},
                   {"currency", "USD"},
                   {"country", "US"},
                   {"card_number", "4111111111111111"},
                   {"cvc", "321"},
                   {"year", "2030"},
                   {"month", "1"},
                   {"first_name", "A"},
                   {"last_name", "B"},
                   {"email", "a@b.co"},
                   {"white_list", ""},
                   {"timestamp", std::to_string(Now())}};
    card.emplace_back("signature", paycentre::Signature(card, options.appSecret));
    const std::string body = Encode(card);
    // The same body is sent twice. The first attempt meets the scripted failure without spending
    // the nonce, so the second can open the order.
    EXPECT_EQ(post("/api/v1/payments/credit_card", body), 500);
    const auto launched =
        admin.Post("/api/v1/payments/credit_card", body, "application/x-www-form-urlencoded");
    ASSERT_TRUE(launched);
    const json reply = json::parse(launched->body);
    EXPECT_EQ(reply["data"]["step"], "browser");
    const std::string orderNo = reply["data"]["order_no"];

    EXPECT_EQ(post("/__admin/orders/mark", "order_no=" + orderNo + "&status=paid"), 200);
    EXPECT_EQ(standin.FindOrder(orderNo)->status, OrderState::PaySuccess);
    const json orders = json::parse(admin.Get("/__admin/orders?app_user_id=777")->body);
    // The order is found under the user id from the signed request, and only one exists because
    // the failed attempt opened none.
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0]["status"], 3);

    const std::string listing = admin.Get("/__admin/requests")->body;
    EXPECT_EQ(listing.find("4111111111111111"), std::string::npos);
    // Searched with its quotes, since the bare digits could also turn up inside a timestamp or
    // signature.
    EXPECT_EQ(listing.find("\"321\""), std::string::npos);
    // Twelve of the sixteen digits are masked and the last four stay readable.
    EXPECT_NE(listing.find("************1111"), std::string::npos);
    // Both card launches are listed, including the one answered with 500. The calls to the admin
    // paths are not.
    EXPECT_EQ(json::parse(listing).size(), 2u);
    EXPECT_EQ(standin.Requests().at(1).params.at(8).second, "4111111111111111")
        << "in-process records stay whole";
}

TEST(PayCentreStandinBinding, ServesLoopbackOnly) {
    paycentre::Options options;
    // This host means all network interfaces. Start has to fail outright here and leave the server
    // not running, rather than quietly listening on another address.
    options.host = "0.0.0.0";
    PayCentreStandin standin(options);
    EXPECT_FALSE(standin.Start());
    EXPECT_FALSE(standin.running());
}

}  // namespace

#endif  // HEXFALL_HAVE_PAYCENTRE_STANDIN
