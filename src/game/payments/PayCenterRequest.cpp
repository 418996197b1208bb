/*
 * Builds the parameter list of a payment request and turns it into a signed GET address or POST
 * field list. Constructors fill Params, callers may add more, and Post or Get passes shared
 * ownership to PayCenterManager, which calls GenGetParams or GenPostFields once per attempt. Both
 * refresh the timestamp before signing, since the signature covers it. The send loops must skip
 * the same pairs as the signing text, or the signature would not describe what is sent.
 */
#include "game/payments/PayCenterRequest.h"

#include <algorithm>
#include <charconv>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Digest.h"
#include "engine/net/Url.h"
#include "game/payments/DebugLog.h"
#include "game/payments/FunctionDefine.h"
#include "game/payments/HelperFuncs.h"
#include "game/payments/PayCenterManager.h"
#include "game/payments/RandomCenter.h"
#include "game/payments/ServerTimeTool.h"

namespace hexfall::NetWorkPayC {

// Pairs are taken in the given order, so GenSignature sorts first. One pair a=1 with secret S
// gives YQ==MQ==&S.
std::string BuildSigningText(const PayCenterParams& params, const std::string& secret) {
    std::string text;
    for (const auto& p : params) {
        if (p.key.empty() || !p.value) continue;  // never sent, so never signed
        text += engine::Base64Encode(p.key);
        text += engine::Base64Encode(*p.value);
        text += '&';
    }
    text += secret;
    return text;
}

std::string DoubleText(double value) {
    char buf[64];
    // The shortest form of a double needs at most 24 characters, so 64 are enough and the error
    // code needs no check.
    const auto res = std::to_chars(buf, buf + sizeof buf, value);  // shortest round-trip form, locale-free
    return std::string(buf, res.ptr);
}

// The nonce and user id are fixed here, so retries of one request repeat them while the timestamp
// and signature are renewed.
PayCenterRequest::PayCenterRequest(delegate_OnResult onResult) : OnResult(std::move(onResult)) {
    const FunctionDefine* fd = FunctionDefine::Instance();
    AddParam("nonce", RandomCenter::Instance().Chars(nonceChars, 16));
    AddParam("app_key", fd ? fd->payCenterAppKey : std::string());
    AddParam("app_user_id", HelperFuncs::GetUserId());
}

void PayCenterRequest::AddParam(std::string key, std::string value) {
    Params.push_back({std::move(key), std::move(value)});
}
void PayCenterRequest::AddParam(std::string key, const char* value) {
    if (value)
        AddParam(std::move(key), std::string(value));
    else
        AddNullParam(std::move(key));
}
void PayCenterRequest::AddParam(std::string key, int32_t value) { AddParam(std::move(key), std::to_string(value)); }
void PayCenterRequest::AddParam(std::string key, int64_t value) { AddParam(std::move(key), std::to_string(value)); }
void PayCenterRequest::AddParam(std::string key, double value) { AddParam(std::move(key), DoubleText(value)); }
void PayCenterRequest::AddNullParam(std::string key) { Params.push_back({std::move(key), std::nullopt}); }

void PayCenterRequest::Post() {
    // lock gives null, with no exception, when no shared_ptr owns the object. Ownership is needed
    // because the request must live on through the send and its retries.
    auto self = weak_from_this().lock();
    if (!self) {
        DebugLog::LogError("PayCenterRequest " + api + ": requests must be made with std::make_shared");
        return;
    }
    PayCenterManager::Post(std::move(self));
}

void PayCenterRequest::Get() {
    auto self = weak_from_this().lock();
    if (!self) {
        DebugLog::LogError("PayCenterRequest " + api + ": requests must be made with std::make_shared");
        return;
    }
    PayCenterManager::Get(std::move(self));
}

void PayCenterRequest::AutoTimestampParam() {
    const std::string now = std::to_string(ServerTimeTool::ServerTimeSpanSecondsInt32());
    // Updating in place keeps a single timestamp when a retry builds the request again.
    for (auto& p : Params)
        if (p.key == "timestamp") {
            p.value = now;
            return;
        }
    Params.push_back({"timestamp", now});
}

std::string PayCenterRequest::AppSecret() {
    const FunctionDefine* fd = FunctionDefine::Instance();
    return fd ? fd->payCenterAppSecret : std::string();
}

void PayCenterRequest::GenSignature() {
    // Stable, so pairs with the same key stay in the order they were added and the signed text is
    // predictable.
    std::stable_sort(Params.begin(), Params.end(),
                     [](const PayCenterParam& a, const PayCenterParam& b) { return a.key < b.key; });
    signature = engine::Md5Hex(BuildSigningText(Params, AppSecret()));
}

std::string PayCenterRequest::GenGetParams(const std::string& base) {
    AutoTimestampParam();
    // Must come before the loop: it sorts Params, so the query lists pairs in signing order. The
    // signature covers the raw values; percent-encoding applies only to the address.
    GenSignature();
    std::string url = base + "/" + api + "?" + SignatureName + "=" + signature;
    for (const auto& p : Params) {
        if (p.key.empty() || !p.value) {
            DebugLog::LogError("PayCenterRequest.GenGetParams " + api +
                               (p.key.empty() ? " error:Key=null" : " error:Value=null"));
            continue;
        }
        url.append("&").append(engine::PercentEncode(p.key)).append("=").append(engine::PercentEncode(*p.value));
    }
    return url;
}

std::vector<std::pair<std::string, std::string>> PayCenterRequest::GenPostFields() {
    AutoTimestampParam();
    std::vector<std::pair<std::string, std::string>> fields;
    for (const auto& p : Params) {
        if (p.key.empty() || !p.value) {
            DebugLog::LogError("PayCenterRequest.GenPostFields " + api +
                               (p.key.empty() ? " error:Key=null" : " error:Value=null"));
            continue;
        }
        fields.emplace_back(p.key, *p.value);
    }
    // Signing sorts Params in place, so a retry sends its fields in key order.
    GenSignature();
    // Kept outside Params, so a retry does not sign the previous signature.
    fields.emplace_back(SignatureName, signature);
    return fields;
}

// If all five sends time out, with four one-second pauses between them, giving up takes about 5 x
// 30 + 4 x 1 = 154 seconds.
LaunchPaypalRequest::LaunchPaypalRequest(delegate_OnResult onResult) : PayCenterRequest(std::move(onResult)) {
    api = "payments/paypal";
    repeat = 5;
    repeatSpace = 1.0f;
    timeout = 30;
}

LaunchCreditCardRequest::LaunchCreditCardRequest(delegate_OnResult onResult)
    : PayCenterRequest(std::move(onResult)) {
    api = "payments/credit_card";
    repeat = 5;
    repeatSpace = 1.0f;
    timeout = 30;
}

// With these settings the same worst case is about 5 x 60 + 4 x 2 = 308 seconds.
QueryOrderRequest::QueryOrderRequest(const std::string& order_no, delegate_OnResult onResult)
    : PayCenterRequest(std::move(onResult)) {
    api = "client/orders/query";
    repeat = 5;
    repeatSpace = 2.0f;
    timeout = 60;
    AddParam("order_no", order_no);
}

}  // namespace hexfall::NetWorkPayC
