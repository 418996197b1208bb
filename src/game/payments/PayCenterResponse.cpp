/*
 * Turns the payment centre's reply text into typed records and prepares reply text for logging.
 * The from_json overloads read the envelope first, then "data" where the record has one; wrong
 * types throw, and ToObject catches that and discards the half-filled record. Launch replies lose
 * a checkout address that is neither https nor loopback and then count as failed. Card replies can
 * also carry enciphered page scripts, which HelperToJavaScript deciphers when called.
 * MaskReplyForLog works on the raw text, apart from the records.
 */
#include "game/payments/PayCenterResponse.h"

#include <algorithm>
#include <cctype>

#include "engine/net/Url.h"
#include "game/payments/AESTool.h"
#include "game/payments/FunctionDefine.h"

namespace hexfall::NetWorkPayC {
namespace {

using nlohmann::json;

// Assigns j[key] to field when present and not null; a wrong type throws json::type_error.
template <class T>
void Read(const json& j, const char* key, T& field) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    // The number 12 becomes "12"; a boolean, array or object still throws in get.
    if constexpr (std::is_same_v<T, std::string>) {
        // Some centres send numbers where text is declared (amounts, ids): keep their text form.
        field = it->is_string() ? it->get<std::string>() : it->is_number() ? it->dump() : it->get<std::string>();
    } else {
        it->get_to(field);
    }
}

template <class T>
void ReadOptional(const json& j, const char* key, std::optional<T>& field) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    T value{};
    from_json(*it, value);
    field = std::move(value);
}

// An error that is not an object, such as an empty array, is ignored, but a text status throws. A
// missing status stays unset, which Status() reports as -1, so the reply counts as failed.
void ReadEnvelope(const json& j, PayCenterResponse& r) {
    if (!j.is_object()) throw json::type_error::create(302, "reply must be an object", &j);
    Read(j, "info", r.info);
    if (auto it = j.find("status"); it != j.end() && !it->is_null()) r.status = it->get<int32_t>();
    if (auto it = j.find("error"); it != j.end() && it->is_object()) {
        PayCenterResponse::Error e;
        Read(*it, "error_code", e.error_code);
        Read(*it, "error_msg", e.error_msg);
        r.error = e;
    }
}

template <class D>
void ReadLaunchCommon(const json& j, D& d, bool& refusedUrl) {
    if (!j.is_object()) throw json::type_error::create(302, "data must be an object", &j);
    Read(j, "step", d.step);
    Read(j, "order_no", d.order_no);
    Read(j, "app_order_id", d.app_order_id);
    Read(j, "url", d.url);
    Read(j, "status", d.status);
    if (auto it = j.find("monitor"); it != j.end() && it->is_object()) Read(*it, "sub_string", d.monitor.sub_string);
    if (!d.url.empty() && !engine::IsHttpsOrLoopback(d.url)) {
        engine::Debug::LogWarning("PayCenter reply names a checkout page that is not https; refused: " +
                                  engine::StripQuery(d.url));
        // Emptying the address keeps it from reaching callers, and the flag makes IsFailed true
        // even when status is 1.
        d.url.clear();
        refusedUrl = true;
    }
}

// Only tests for presence: the result is a default T for the caller to fill, so an empty object
// still counts as data.
template <class T>
std::optional<T> ReadData(const json& j, const char* key = "data") {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return std::nullopt;
    return T{};
}

// Matches substrings of the lower-cased key, so "Card_No" hits "card" and "app_key" hits "key";
// unrelated keys that contain a listed word are masked too.
bool IsSensitiveKey(std::string key) {
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    static const char* const kWords[] = {"token", "secret", "signature", "nonce", "card", "cvc", "content", "script",
                                         "password", "key"};
    for (const char* w : kWords)
        if (key.find(w) != std::string::npos) return true;
    return false;
}

void MaskInPlace(json& j) {
    if (j.is_object()) {
        for (auto& [key, value] : j.items()) {
            // A hit replaces the whole value, nested objects included, so nothing below it is
            // visited.
            if (IsSensitiveKey(key) && !value.is_null())
                value = "***";
            else
                MaskInPlace(value);
        }
    } else if (j.is_array()) {
        for (auto& v : j) MaskInPlace(v);
    } else if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s.find("://") != std::string::npos) j = engine::StripQuery(s);
    }
}

}  // namespace

std::string PayCenterResponse::ErrorString() const {
    if (!error) return {};
    return "error_code=" + std::to_string(error->error_code) + ",error_msg=" + error->error_msg;
}

// Not virtual: calling IsFailed through a PayCenterResponse reference checks only the status, so
// ask the concrete type.
bool LaunchPaypalResponse::IsFailed() const { return PayCenterResponse::IsFailed() || !data || refusedUrl; }
bool LaunchCreditCardResponse::IsFailed() const { return PayCenterResponse::IsFailed() || !data || refusedUrl; }
bool QueryOrderResponse::IsFailed() const { return PayCenterResponse::IsFailed() || !data; }

void from_json(const json& j, PayCenterResponse& r) { ReadEnvelope(j, r); }

void from_json(const json& j, LaunchPaypalResponse& r) {
    ReadEnvelope(j, r);
    // An engaged result means "data" exists and is not null, so at finds it; a value that is not
    // an object throws in ReadLaunchCommon.
    if ((r.data = ReadData<LaunchPaypalResponse::Data>(j))) ReadLaunchCommon(j.at("data"), *r.data, r.refusedUrl);
}

void from_json(const json& j, LaunchCreditCardResponse& r) {
    ReadEnvelope(j, r);
    if (!(r.data = ReadData<LaunchCreditCardResponse::Data>(j))) return;
    const json& d = j.at("data");
    ReadLaunchCommon(d, *r.data, r.refusedUrl);
    // An element that is not an object has no keys to find and adds an empty Field.
    if (auto it = d.find("fields"); it != d.end() && it->is_array())
        for (const json& f : *it) {
            LaunchCreditCardResponse::Field field;
            Read(f, "key", field.key);
            Read(f, "type", field.type);
            Read(f, "title", field.title);
            Read(f, "placeholder", field.placeholder);
            r.data->fields.push_back(std::move(field));
        }
    Read(d, "request_id", r.data->request_id);
    if (auto it = d.find("helpers"); it != d.end() && it->is_array()) {
        // An empty array gives an engaged empty list, while a missing one stays nullopt;
        // HelperToJavaScript treats both as no helpers.
        r.data->helpers.emplace();
        for (const json& h : *it) {
            LaunchCreditCardResponse::Helper helper;
            Read(h, "sub_string", helper.sub_string);
            Read(h, "content", helper.content);
            r.data->helpers->push_back(std::move(helper));
        }
    }
}

void from_json(const json& j, QueryOrderResponse& r) {
    ReadEnvelope(j, r);
    if (!(r.data = ReadData<QueryOrderResponse::Data>(j))) return;
    const json& d = j.at("data");
    if (!d.is_object()) throw json::type_error::create(302, "data must be an object", &d);
    auto& o = *r.data;
    Read(d, "request_id", o.request_id);
    Read(d, "order_no", o.order_no);
    Read(d, "app_order_id", o.app_order_id);
    Read(d, "currency", o.currency);
    Read(d, "amount", o.amount);
    Read(d, "fee", o.fee);
    Read(d, "net_amount", o.net_amount);
    // Kept as a plain integer, so a state QueryOrderState does not list still parses.
    Read(d, "status", o.status);
    Read(d, "created_at", o.created_at);
    Read(d, "pay_at", o.pay_at);
}

// Once there are helpers the result is engaged, and it is an empty list when none was usable.
std::optional<std::vector<NetWork::JavaScript>> LaunchCreditCardResponse::Data::HelperToJavaScript() const {
    if (!helpers || helpers->empty()) return std::nullopt;
    const FunctionDefine* fd = FunctionDefine::Instance();
    const std::string secret = fd ? fd->payCenterAppSecret : std::string();
    std::vector<NetWork::JavaScript> out;
    for (const Helper& h : *helpers) {
        if (h.sub_string.empty() || h.content.empty()) continue;
        const size_t hash = h.content.find('#');
        // Exactly one # is required. For ab#cd, hash is 2, the IV is ab and the ciphertext is cd.
        if (hash == std::string::npos || h.content.find('#', hash + 1) != std::string::npos) continue;
        AESTool tool(secret, h.content.substr(0, hash));
        std::string script = tool.Decipher(h.content.substr(hash + 1));
        if (script.empty()) continue;  // did not decipher: no script to add
        out.push_back({h.sub_string, std::move(script)});
    }
    return out;
}

std::string MaskReplyForLog(const std::string& body) {
    // With exceptions off, malformed text comes back as a discarded value; a 17-byte body then
    // logs as "(17 bytes, not JSON)".
    auto j = json::parse(body, nullptr, false);
    if (j.is_discarded()) return std::string("(").append(std::to_string(body.size())).append(" bytes, not JSON)");
    MaskInPlace(j);
    return j.dump();
}

}  // namespace hexfall::NetWorkPayC
