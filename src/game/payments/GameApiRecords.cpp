/*
 * Turns the JSON replies of the shop, payment and identity-check endpoints into typed records, and
 * builds the matching requests. ParseFurtherReply looks the endpoint up in Table, whose entry runs
 * Parse for its record type; Parse fills the common reply part, then hands "data" to that record's
 * Get overload, which reads its keys through Fields. The request constructors set the same
 * endpoint names, so a name changed in one place must change in the other. Malformed JSON and
 * wrong value types leave as exceptions.
 */
#include "game/payments/GameApiRecords.h"

#include "game/payments/RandomCenter.h"

namespace hexfall::NetWork {
namespace {

using nlohmann::json;

// Accepts a number where text is expected: 12 becomes "12", and 1.50 becomes "1.5" since it is
// printed from the parsed value. A boolean, array or object throws.
void Get(const json& v, std::string& f) { f = v.is_number() ? v.dump() : v.get<std::string>(); }
void Get(const json& v, json& f) { f = v; }
template <class T>
    requires std::is_arithmetic_v<T>
void Get(const json& v, T& f) {
    // Quoted numbers are not converted: "5" throws a type error. A fraction read into an integer
    // field loses its decimals, so 1.9 gives 1.
    v.get_to(f);
}
template <class T>
void Get(const json& v, std::optional<T>& f) {
    // Read into a local first, so the field stays empty if the value throws. As Fields skips
    // absent and null keys, an empty optional means "not sent", while a sent 0 is kept as 0.
    T value{};
    Get(v, value);
    f = value;
}
// These must stand above the vector template. Its unqualified call to Get sees the overloads
// declared before it, and argument-dependent lookup does not search the unnamed namespace. A new
// record type used as a list element needs its declaration here too.
void Get(const json& v, Balance& b);
void Get(const json& v, AdjustData& a);
void Get(const json& v, ChargeMonitor& m);
void Get(const json& v, ChargeChannel& c);
void Get(const json& v, ChargeMallResponse::Commodity& c);
template <class T>
void Get(const json& v, std::vector<T>& list) {
    // Elements are appended to what the list already holds. Unlike a null field, a null element is
    // not skipped: it reaches Get, which throws for numbers, strings and records.
    for (const json& item : v) {
        T value{};
        Get(item, value);
        list.push_back(std::move(value));
    }
}

// Reads each (key, field) pair that is present and not null.
void Fields(const json&) {}
// Takes one key and field off the argument list per call and recurses until just the JSON is left,
// where the overload above ends it. A missing or null key leaves the field at its default, so keys
// added or omitted by the server do no harm.
template <class T, class... Rest>
void Fields(const json& j, const char* key, T& field, Rest&&... rest) {
    if (auto it = j.find(key); it != j.end() && !it->is_null()) Get(*it, field);
    Fields(j, std::forward<Rest>(rest)...);
}

// Without this check an array or a string in place of a record would pass unnoticed, because find
// on a non-object matches nothing and every field would keep its default.
const json& Obj(const json& j) {
    if (!j.is_object()) throw json::type_error::create(302, "record must be an object", &j);
    return j;
}

void Get(const json& v, Balance& b) { Fields(Obj(v), "money", b.money, "chips", b.chips, "bonus", b.bonus); }
void Get(const json& v, AdjustData& a) { Fields(Obj(v), "amount", a.amount, "is_push", a.is_push); }
void Get(const json& v, ChargeMonitor& m) { Fields(Obj(v), "sub_string", m.sub_string); }
void Get(const json& v, ChargeChannel& c) { Fields(Obj(v), "name", c.name, "method", c.method, "merchant_id", c.merchant_id); }
void Get(const json& v, ChargeMallResponse::Commodity& c) {
    Fields(Obj(v), "id", c.id, "type", c.type, "amount", c.amount, "posision", c.posision, "first_buy", c.first_buy,
           "productId", c.productId, "productType", c.productType, "extra_recommend", c.extra_recommend);
    // Read by hand, as there is no Get overload for maps. An extra_items that is not an object is
    // ignored, but a value inside it that is not a number throws.
    if (auto it = v.find("extra_items"); it != v.end() && it->is_object())
        for (auto& [k, x] : it->items()) c.extra_items[k] = x.get<double>();
}

// Accepts the channels either as a bare array or under "list" in an object, so [a, b] and {"list":
// [a, b]} give the same records. An object without "list" gives an empty list.
void Get(const json& v, ChargeChannelData& d) { Get(v.is_array() ? v : Obj(v).value("list", json::array()), d.list); }
void Get(const json& v, ChargeMallData& d) {
    Fields(Obj(v), "list", d.list, "season_card_list", d.season_card_list);
    // The diamond list sits one level deeper than the other two, inside "config"; without that
    // object it stays as it was.
    if (auto it = v.find("config"); it != v.end() && it->is_object()) Fields(*it, "diamond", d.diamond);
}
void Get(const json& v, ChargeCreateCreditData& d) {
    Fields(Obj(v), "step", d.step, "charge_id", d.charge_id, "order_id", d.order_id, "url", d.url, "js", d.js, "monitor",
           d.monitor, "javascript", d.javascript, "fields", d.fields, "_channel", d._channel, "user_id", d.user_id, "id", d.id,
           "error", d.error, "error_handle", d.error_handle, "error_code", d.error_code, "charge_activity_id",
           d.charge_activity_id, "channel", d.channel);
}
void Get(const json& v, ChargeRecommendChannelData& d) { Fields(Obj(v), "channel", d.channel, "fields", d.fields); }
void Get(const json& v, ChargeWebviewCommitResponse::Data& d) {
    Fields(Obj(v), "step", d.step, "charge_id", d.charge_id, "status", d.status, "order_id", d.order_id, "balance", d.balance,
           "user_id", d.user_id, "id", d.id, "error", d.error, "error_handle", d.error_handle, "charge_activity_id",
           d.charge_activity_id, "charge_amount", d.charge_amount, "channel", d.channel, "net_amount", d.net_amount,
           "adjust", d.adjust);
}
void Get(const json& v, ChargeChannelPayCData& d) { Fields(Obj(v), "white_list", d.white_list, "channel_list", d.channel_list); }
void Get(const json& v, CraeteOrderPayCData& d) {
    Fields(Obj(v), "app_order_id", d.app_order_id, "amount", d.amount, "call_back_url", d.call_back_url, "currency",
           d.currency, "charge_id", d.charge_id, "step", d.step, "risk_charge_end_time", d.risk_charge_end_time,
           "except_risk_control", d.except_risk_control, "app_data", d.app_data, "white_list", d.white_list, "kyc_info",
           d.kyc_info, "extra_params", d.extra_params);
}
void Get(const json& v, QueryOrderPayCData& d) {
    Fields(Obj(v), "id", d.id, "order_no", d.order_no, "app_order_id", d.app_order_id, "charge_id", d.charge_id, "amount",
           d.amount, "status", d.status, "source_name", d.source_name, "balance", d.balance, "net_amount", d.net_amount,
           "recommend_charge", d.recommend_charge, "error_code", d.error_code, "error_msg", d.error_msg, "tips_msg",
           d.tips_msg, "kyc_info_optional", d.kyc_info_optional, "adjust", d.adjust);
}
void Get(const json& v, KYCTokenData& d) { Fields(Obj(v), "status", d.status, "token", d.token); }
void Get(const json& v, KYCCompleteData& d) { Fields(Obj(v), "status", d.status, "kyc_status", d.kyc_status); }
void Get(const json& v, KYCOptionalInfoData& d) {
    Fields(Obj(v), "token", d.token, "kyc_level", d.kyc_level, "status", d.status, "need_kyc", d.need_kyc, "reward_bonus",
           d.reward_bonus, "kyc_type", d.kyc_type, "kyc_source", d.kyc_source, "is_artificial", d.is_artificial);
}
void Get(const json& v, KYCOptionalGetRewardData& d) { Fields(Obj(v), "status", d.status, "reward_bonus", d.reward_bonus); }
void Get(const json& v, KYCStatusData& d) { Fields(Obj(v), "status", d.status, "kyc_level", d.kyc_level); }

// The base part is read first, so code and message are there even when the reply has no "data". In
// that case, or when it is null, the optional stays empty, which lets a caller tell a missing
// payload from one with default values.
template <class D>
std::unique_ptr<Response> Parse(const std::string& text) {
    const json j = json::parse(text);
    auto out = std::make_unique<DataResponse<D>>();
    from_json(j, static_cast<Response&>(*out));
    if (auto it = j.find("data"); it != j.end() && !it->is_null()) Get(*it, out->data.emplace());
    return out;
}

using Parser = std::unique_ptr<Response> (*)(const std::string&);
// Built on the first call and kept for the life of the program. Support for another endpoint takes
// a Get overload for its record and a row here.
const std::vector<std::pair<std::string, Parser>>& Table() {
    static const std::vector<std::pair<std::string, Parser>> table = {
        {"charge/channel", Parse<ChargeChannelData>},
        {"charge/mall", Parse<ChargeMallData>},
        {"charge/create/credit_card", Parse<ChargeCreateCreditData>},
        {"charge/recommend/channel", Parse<ChargeRecommendChannelData>},
        {"charge/form/commit", Parse<ChargeWebviewCommitResponse::Data>},
        {"payment/user/channel", Parse<ChargeChannelPayCData>},
        {"payment/order", Parse<CraeteOrderPayCData>},
        {"payment/query", Parse<QueryOrderPayCData>},
        {"kyc/token", Parse<KYCTokenData>},
        {"kyc/submit", Parse<KYCCompleteData>},
        {"kyc/info", Parse<KYCOptionalInfoData>},
        {"kyc/reward", Parse<KYCOptionalGetRewardData>},
        {"kyc/status", Parse<KYCStatusData>},
    };
    return table;
}

}  // namespace

// Needs an exact match of the endpoint name. Null means the endpoint is not in the table, not that
// the text was bad; bad text throws.
std::unique_ptr<Response> ParseFurtherReply(const std::string& api, const std::string& text) {
    for (const auto& [name, parser] : Table())
        if (name == api) return parser(text);
    return nullptr;
}

const std::vector<std::string>& FurtherReplyApis() {
    // Taken from the table, so the list of names cannot drift from the parsers.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& entry : Table()) out.push_back(entry.first);
        return out;
    }();
    return names;
}

ChargeChannelRequest::ChargeChannelRequest(OnResultDelegate r) : HttpRequest(std::move(r)) { api = "charge/channel"; }
ChargeMallRequest::ChargeMallRequest(OnResultDelegate r) : HttpRequest(std::move(r)) { api = "charge/mall"; }
ChargeCreateCreditRequest::ChargeCreateCreditRequest(OnResultDelegate r) : HttpRequest(std::move(r)) {
    api = "charge/create/credit_card";
}
ChargeRecommendChannelRequest::ChargeRecommendChannelRequest(OnResultDelegate r) : HttpRequest(std::move(r)) {
    api = "charge/recommend/channel";
}
ChargeFormCommitRequest::ChargeFormCommitRequest(OnResultDelegate r) : HttpRequest(std::move(r)) {
    api = "charge/form/commit";
    // Build hands this to the HTTP client as seconds, so a form commit may take two and a half
    // minutes.
    timeout = 150;
}
ChargeChannelPayCRequest::ChargeChannelPayCRequest(OnResultDelegate r) : HttpRequest(std::move(r)) {
    api = "payment/user/channel";
    timeout = 15;
}
CraeteOrderPayCRequest::CraeteOrderPayCRequest(const std::string& name, int32_t charge_id, int32_t use_channel_recommend,
                                               OnResultDelegate r)
    : HttpRequest(std::move(r)) {
    api = "payment/order";
    AddParam("name", name);
    AddParam("charge_id", charge_id);
    AddParam("use_channel_recommend", use_channel_recommend);
    // Drawn once, at construction: a retry of this request carries the same id, while a new
    // request object draws its own 32 characters.
    AddParam("session_id", RandomCenter::Instance().Chars("0123456789abcdefghijklmnopqrstuvwxyz", 32));
}
QueryOrderPayCRequest::QueryOrderPayCRequest(const std::string& app_order_id, OnResultDelegate r) : HttpRequest(std::move(r)) {
    api = "payment/query";
    AddParam("app_order_id", app_order_id);
    // Three sends at most, each following a failed one without a pause. With 60 seconds apiece, a
    // query that keeps timing out lasts about 180 seconds before CallOnceWhenError lets the
    // delegate hear of it.
    repeat = 3;
    repeatSpace = 0;
    timeout = 60;
    CallOnceWhenError = true;
}
KYCTokenRequest::KYCTokenRequest(int32_t kycLevel, OnResultDelegate r) : HttpRequest(std::move(r)) {
    api = "kyc/token";
    AddParam("kyc_level", kycLevel);
}
KYCCompleteRequest::KYCCompleteRequest(int32_t kycLevel, int32_t authType, OnResultDelegate r) : HttpRequest(std::move(r)) {
    api = "kyc/submit";
    AddParam("kyc_level", kycLevel);
    AddParam("kyc_type", authType);
}
KYCOptionalInfoRequest::KYCOptionalInfoRequest(int32_t kycLevel, OnResultDelegate r) : HttpRequest(std::move(r)) {
    api = "kyc/info";
    AddParam("kyc_level", kycLevel);
}
KYCOptionalGetRewardRequest::KYCOptionalGetRewardRequest(int32_t kycLevel, OnResultDelegate r) : HttpRequest(std::move(r)) {
    api = "kyc/reward";
    AddParam("kyc_level", kycLevel);
    // Up to three sends with one second between a failure and the next try, so at most two such
    // waits.
    repeat = 3;
    repeatSpace = 1.0f;
}
KYCStatusRequest::KYCStatusRequest(int32_t kycLevel, OnResultDelegate r) : HttpRequest(std::move(r)) {
    api = "kyc/status";
    AddParam("kyc_level", kycLevel);
}

}  // namespace hexfall::NetWork
