// Reply parsing by endpoint: the registered records, the prefix entry of charge creation, unregistered
// endpoints and mapping errors.

#include <gtest/gtest.h>

#include "game/payments/GameApiRecords.h"
#include "game/payments/HttpRespCode.h"
#include "game/payments/ResponseParser.h"
#include "support/Harness.h"

namespace hexfall::NetWork {
namespace {

using ResponseParsing = testing_support::EngineTest;

// Feeds literal reply texts to the parser and checks which record comes back, how its fields are
// filled and what a failed parse yields. The endpoint string selects the record, and As confirms
// the type before the fields are read. The last test needs no parser: it inspects requests as
// their constructors leave them.
TEST_F(ResponseParsing, EachEndpointMapsToItsOwnRecord) {
    auto paypal = ResponseParser::ToObjectEx(
        "charge/create/paypal", R"({"code":0,"data":{"step":"webview","order_id":"GS-1","url":"https://pay.example/x"}})");
    ASSERT_NE(paypal->As<ChargeCreateResponse>(), nullptr);
    EXPECT_EQ(paypal->As<ChargeCreateResponse>()->data->order_id, "GS-1");

    // This endpoint also begins with charge/create/, yet it gets its own credit record, so the
    // specific entry must win over the prefix entry that serves paypal.
    auto card = ResponseParser::ToObjectEx("charge/create/credit_card", R"({"code":0,"data":{"js":"x","error_code":7}})");
    ASSERT_NE(card->As<ChargeCreateCreditResponse>(), nullptr);
    EXPECT_EQ(card->As<ChargeCreateCreditResponse>()->data->error_code, 7);

    auto mall = ResponseParser::ToObjectEx(
        "charge/mall",
        R"({"code":0,"data":{"list":[{"id":4,"amount":4.99,"extra_items":{"2":4.99},"first_buy":1}],"config":{"diamond":30}}})");
    const auto* m = mall->As<ChargeMallReply>();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->data->list.size(), 1u);
    EXPECT_EQ(m->data->list[0].id, 4);
    EXPECT_EQ(m->data->list[0].first_buy, 1);
    EXPECT_EQ(m->data->list[0].extra_items.at("2"), 4.99);
    // The reply nests diamond under config, but the record exposes it directly on data.
    EXPECT_EQ(m->data->diamond, 30);

    auto query = ResponseParser::ToObjectEx("payment/query", R"({"code":0,"data":{"status":3,"balance":{"money":"1.5"}}})");
    ASSERT_NE(query->As<QueryOrderPayCResponse>(), nullptr);
    EXPECT_EQ(query->As<QueryOrderPayCResponse>()->data->balance.money, "1.5");
}

TEST_F(ResponseParsing, UnregisteredEndpointsAndMismatchedTextGiveSerializeFail) {
    auto none = ResponseParser::ToObjectEx("rank/info", R"({"code":0})");
    EXPECT_EQ(none->code, HttpRespCode::SerializeFail);
    EXPECT_EQ(none->error, "[rank/info]: error=未注册解析器");
    // This text is valid JSON with a string where status needs a number, while the prose below is
    // not JSON at all. Both still return an object carrying SerializeFail, so callers can read its
    // code.
    auto bad = ResponseParser::ToObjectEx("charge/webview/commit", R"({"code":0,"data":{"status":"paid"}})");
    EXPECT_EQ(bad->code, HttpRespCode::SerializeFail);
    EXPECT_EQ(bad->error.rfind("[charge/webview/commit]: error=", 0), 0u) << bad->error;
    auto prose = ResponseParser::ToObjectEx("charge/webview/commit", "Service temporarily unavailable");
    EXPECT_EQ(prose->code, HttpRespCode::SerializeFail);
}

TEST_F(ResponseParsing, AChargeReplyNamingAPlainHttpPageLosesTheAddress) {
    auto r = ResponseParser::ToObjectEx("charge/create/paypal", R"({"code":0,"data":{"url":"http://evil.example/pay?t=1"}})");
    // Only the address is blanked; the record and its data survive.
    EXPECT_EQ(r->As<ChargeCreateResponse>()->data->url, "");
}

TEST_F(ResponseParsing, OrderCreationCarriesA32CharacterSessionId) {
    CraeteOrderPayCRequest r("paypal", 3, 1, nullptr);
    ASSERT_EQ(r.Params.size(), 4u);
    EXPECT_EQ(r.Params[3].key, "session_id");
    EXPECT_EQ(r.Params[3].value->size(), 32u);
    // npos means that no character falls outside digits and lower-case letters.
    EXPECT_EQ(r.Params[3].value->find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz"), std::string::npos);
    QueryOrderPayCRequest q("A-1", nullptr);
    EXPECT_EQ(q.repeat, 3);
    EXPECT_TRUE(q.CallOnceWhenError);
}

}  // namespace
}  // namespace hexfall::NetWork
