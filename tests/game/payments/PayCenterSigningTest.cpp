// Golden values for the centre's signing rule, worked out by hand from the protocol: pairs sorted by key,
// Base64(key) Base64(value-text) "&" each, then the app secret; lower-case hex MD5.

#include <gtest/gtest.h>

#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "game/payments/FunctionDefine.h"
#include "game/payments/PayCenterManager.h"
#include "game/payments/PayCenterRequest.h"
#include "game/payments/PayCenterResponse.h"
#include "game/payments/ServerTimeTool.h"
#include "support/Harness.h"

namespace hexfall::NetWorkPayC {
namespace {

constexpr const char* kSecret = "hexfall-secret16";
// The six pairs of an order query from the web checkout, with fixed nonce, user and time.
constexpr const char* kSigningText =
    "YXBwX2tleQ==aGV4ZmFsbC1kZW1vLWFwcA==&YXBwX3VzZXJfaWQ=MTIzNDU=&bm9uY2U=YWJjZGVmZ2hpajAxMjM0NQ==&"
    "b3JkZXJfbm8=QSZCIDcvw6k=&cGF5X3N0YXR1cw==MQ==&dGltZXN0YW1wMTcwMDAwMDAwMA==&hexfall-secret16";
constexpr const char* kSignature = "1993e16c9038687d106aa93c8b5569b3";

class PayCenterSigning : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerPrefs::SetInt(FunctionDefine::kUserIdKey, 12345);
        auto& fd = CreateGameObject("FunctionDefine").AddComponent<FunctionDefine>();
        PaymentSettings s;
        s.payCenterAppKey = "hexfall-demo-app";
        s.payCenterAppSecret = kSecret;
        fd.Configure(s);
        // Pin the request clock to a known second.
        ServerTimeTool::serverTimeSpanSeconds = 1700000000;
        ServerTimeTool::realtimeSinceStartup = Time::unscaledTime;
    }
    // An order query whose constructor-made nonce is replaced by a fixed one.
    std::shared_ptr<QueryOrderRequest> Query(const std::string& orderNo) {
        auto q = std::make_shared<QueryOrderRequest>(orderNo, nullptr);
        EXPECT_EQ(q->Params.at(0).key, "nonce");
        q->Params.at(0).value = "abcdefghij012345";
        q->AddParam("pay_status", 1);
        return q;
    }
};

TEST_F(PayCenterSigning, ConstructorAddsNonceKeyAndUserInThatOrder) {
    auto q = std::make_shared<QueryOrderRequest>("N1", nullptr);
    ASSERT_EQ(q->Params.size(), 4u);
    EXPECT_EQ(q->Params[0].key, "nonce");
    EXPECT_EQ(q->Params[1].key, "app_key");
    EXPECT_EQ(*q->Params[1].value, "hexfall-demo-app");
    EXPECT_EQ(q->Params[2].key, "app_user_id");
    EXPECT_EQ(*q->Params[2].value, "12345");  // the integer's text, not its bytes
    EXPECT_EQ(q->Params[3].key, "order_no");
    const std::string nonce = *q->Params[0].value;
    ASSERT_EQ(nonce.size(), 16u);
    for (char c : nonce) EXPECT_NE(std::string(PayCenterRequest::nonceChars).find(c), std::string::npos) << c;
    // Two requests never share a nonce in practice (36^16 choices).
    auto other = std::make_shared<QueryOrderRequest>("N1", nullptr);
    EXPECT_NE(*other->Params[0].value, nonce);
}

TEST_F(PayCenterSigning, SignsTheKeySortedBase64PairsWithTheSecret) {
    auto q = Query("A&B 7/\xC3\xA9");
    q->AutoTimestampParam();
    q->GenSignature();
    std::vector<std::string> keys;
    for (auto& p : q->Params) keys.push_back(p.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"app_key", "app_user_id", "nonce", "order_no", "pay_status", "timestamp"}));
    EXPECT_EQ(BuildSigningText(q->Params, kSecret), kSigningText);
    EXPECT_EQ(q->signature, kSignature);
}

TEST_F(PayCenterSigning, GetAddressEscapesEveryValueButSignsTheRawText) {
    auto q = Query("A&B 7/\xC3\xA9");
    const std::string url = q->GenGetParams("https://pay.example/api/v1");
    EXPECT_EQ(url, std::string("https://pay.example/api/v1/client/orders/query?signature=") + kSignature +
                       "&app_key=hexfall-demo-app&app_user_id=12345&nonce=abcdefghij012345"
                       "&order_no=A%26B%207%2F%C3%A9&pay_status=1&timestamp=1700000000");
}

TEST_F(PayCenterSigning, TimestampIsAppendedOnceAndRefreshedInPlace) {
    auto q = Query("N1");
    q->AutoTimestampParam();
    ServerTimeTool::serverTimeSpanSeconds = 1700000100;
    q->AutoTimestampParam();
    int count = 0;
    for (auto& p : q->Params)
        if (p.key == "timestamp") {
            ++count;
            EXPECT_EQ(*p.value, "1700000100");
        }
    EXPECT_EQ(count, 1);
}

TEST_F(PayCenterSigning, PostFieldsKeepInsertionOrderThenSignatureLast) {
    auto q = Query("N1");
    q->AddNullParam("white_list");  // absent values are neither sent nor signed
    const auto fields = q->GenPostFields();
    std::vector<std::string> keys;
    for (auto& f : fields) keys.push_back(f.first);
    EXPECT_EQ(keys, (std::vector<std::string>{"nonce", "app_key", "app_user_id", "order_no", "pay_status",
                                              "timestamp", "signature"}));
    EXPECT_TRUE(logs.Contains("error:Value=null"));
    // The digest covers exactly the sent pairs (golden value of the six pairs without white_list).
    EXPECT_EQ(fields.back().second, "40d4f37ee2ec3776db069dd114e60349");
}

TEST_F(PayCenterSigning, CardReplyScriptsAreDecipheredAndMalformedHelpersSkipped) {
    const std::string iv = "0123456789abcdef";
    auto seal = [&](const std::string& script) {
        return iv + "#" + engine::Base64Encode(*engine::AesCbcEncrypt(kSecret, iv, engine::Base64Encode(script)));
    };
    LaunchCreditCardResponse::Data data;
    EXPECT_FALSE(data.HelperToJavaScript());  // no helpers: no list at all
    data.helpers = std::vector<LaunchCreditCardResponse::Helper>{
        {"/card", seal("fill();")},
        {"/none", "no-hash-here"},
        {"/two", iv + "#abc#def"},
        {"", seal("x();")},
        {"/wrongkey", iv + "#" + engine::Base64Encode(*engine::AesCbcEncrypt("another-key-1234", iv, "AAAA"))},
        {"/3ds", seal("confirm();")},
    };
    const auto scripts = data.HelperToJavaScript();
    ASSERT_TRUE(scripts);
    ASSERT_EQ(scripts->size(), 2u);
    EXPECT_EQ((*scripts)[0].sub_string, "/card");
    EXPECT_EQ((*scripts)[0].script, engine::Base64Encode("fill();"));  // still Base64 for the web view
    EXPECT_EQ((*scripts)[1].sub_string, "/3ds");
    EXPECT_EQ((*scripts)[1].script, engine::Base64Encode("confirm();"));
}

TEST(PayCenterDoubleText, PricesAreWrittenAsShortestDecimalText) {
    EXPECT_EQ(DoubleText(4.99), "4.99");
    EXPECT_EQ(DoubleText(5.0), "5");
    EXPECT_EQ(DoubleText(0.1), "0.1");
    EXPECT_EQ(DoubleText(19.99), "19.99");
}

}  // namespace
}  // namespace hexfall::NetWorkPayC
