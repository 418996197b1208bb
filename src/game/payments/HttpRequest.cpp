/*
 * Turns a parameter list into a signed GET address, form fields or a JSON body. Each builder first
 * makes sure a timestamp exists and then signs, because the signature must cover the timestamp.
 * Signing sorts Params in place and stores its result in signature and signatured, so a builder
 * changes the request and a repeated build starts from the sorted list. Pairs with an empty key or
 * no value are left out of both the signing text and the output, which keeps the two in agreement.
 */
#include "game/payments/HttpRequest.h"

#include <algorithm>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/crypto/Digest.h"
#include "engine/net/Url.h"
#include "game/payments/AESTool.h"
#include "game/payments/DebugLog.h"
#include "game/payments/FunctionDefine.h"
#include "game/payments/GameApiManager.h"
#include "game/payments/HelperFuncs.h"
#include "game/payments/ServerTimeTool.h"

namespace hexfall::NetWork {
namespace {

// The search resumes three characters on, just past the inserted "%26", so "a&&b" becomes
// "a%26%26b".
std::string Escape26(std::string value) {
    for (size_t at = value.find('&'); at != std::string::npos; at = value.find('&', at + 3)) value.replace(at, 1, "%26");
    return value;
}

}  // namespace

// With pairs a=1, file=x, b=2 and salt "S" the result is "a=1&b=2S": no separator stands before
// the salt. A "file" pair is kept only when no other pair has been written yet.
std::string BuildGameSigningText(const HttpParams& params, const std::string& salt, bool isGet) {
    std::string text;
    bool first = true;
    for (const auto& p : params) {
        if (p.key.empty() || !p.value) continue;  // never sent, so never signed
        if (!first && p.key == "file") continue;
        const bool escape = isGet && p.key.find("picture") != std::string::npos;
        if (!first) text += '&';
        text += p.key;
        text += '=';
        text += escape ? Escape26(*p.value) : *p.value;
        first = false;
    }
    // The authorisation prefix that could precede the salt is always empty.
    text += salt;
    return text;
}

HttpRequest::HttpRequest(OnResultDelegate onResult) : OnResult(std::move(onResult)) {}

void HttpRequest::AddParam(std::string key, std::string value) { Params.push_back({std::move(key), std::move(value)}); }
void HttpRequest::AddParam(std::string key, const char* value) {
    // Building a std::string from a null pointer is undefined, so null is turned into a pair
    // without a value.
    if (value)
        AddParam(std::move(key), std::string(value));
    else
        AddNullParam(std::move(key));
}
void HttpRequest::AddParam(std::string key, int32_t value) { AddParam(std::move(key), std::to_string(value)); }
void HttpRequest::AddParam(std::string key, int64_t value) { AddParam(std::move(key), std::to_string(value)); }
void HttpRequest::AddNullParam(std::string key) { Params.push_back({std::move(key), std::nullopt}); }

void HttpRequest::Post() {
    // The lock yields nothing for a request that no shared_ptr owns, such as one on the stack.
    // Then only the error is logged and OnResult is not called here.
    if (auto self = weak_from_this().lock())
        GameApiManager::Post(std::move(self));
    else
        DebugLog::LogError("HttpRequest " + api + ": requests must be made with std::make_shared");
}

void HttpRequest::Get() {
    if (auto self = weak_from_this().lock())
        GameApiManager::Get(std::move(self));
    else
        DebugLog::LogError("HttpRequest " + api + ": requests must be made with std::make_shared");
}

// The first "timestamp" pair found settles the matter, even one with no value. Unless
// updateTimestamp is set, a repeated build therefore reuses the earlier time.
void HttpRequest::AutoTimestampParam() {
    const std::string now = std::to_string(ServerTimeTool::ServerTimeSpanSecondsInt32());
    for (auto& p : Params)
        if (p.key == "timestamp") {
            if (updateTimestamp) p.value = now;
            return;
        }
    Params.push_back({"timestamp", now});
}

const std::string* HttpRequest::TimestampValue() const {
    for (const auto& p : Params)
        if (p.key == "timestamp" && p.value) return &*p.value;
    return nullptr;
}

std::string HttpRequest::Salt() {
    const FunctionDefine* fd = FunctionDefine::Instance();
    return fd ? fd->authKey : std::string();
}

void HttpRequest::GenSignature() {
    // The stable sort keeps repeated keys in the order they were added. Comparison is by byte, so
    // upper-case keys come before lower-case ones.
    std::stable_sort(Params.begin(), Params.end(), [](const HttpParam& a, const HttpParam& b) { return a.key < b.key; });
    signature = BuildGameSigningText(Params, Salt(), isGet);
    signatured = engine::Sha1Hex(signature);
    // Logs only the endpoint name, since the signing text contains the salt.
    if (needLog >= 1) DebugLog::Log("<color=#00C4FDFF>【Request " + api + "】</color>");
}

// Signs the plain values and percent-encodes them only for the address. isGet must already be set,
// because signing reads it to decide on escaping "&" in picture values.
std::string HttpRequest::GenGetUrl(const std::string& base) {
    AutoTimestampParam();
    GenSignature();
    std::string url = base + "/" + api + "?" + SignatureName + "=" + signatured;
    for (const auto& p : Params) {
        if (p.key.empty() || !p.value) {
            DebugLog::LogError("HttpRequest GenGetUrl api=" + api + (p.key.empty() ? " error:Key=null" : " error:Value=null"));
            continue;
        }
        // Every reserved byte is escaped ("&" included), so no value can add or change a parameter.
        url.append("&").append(engine::PercentEncode(p.key)).append("=").append(engine::PercentEncode(*p.value));
    }
    return url;
}

std::vector<std::pair<std::string, std::string>> HttpRequest::GenPostFields() {
    AutoTimestampParam();
    std::vector<std::pair<std::string, std::string>> fields;
    for (const auto& p : Params) {
        if (p.key.empty() || !p.value) {
            DebugLog::LogError("HttpRequest GenPostForm api=" + api + (p.key.empty() ? " error:Key=null" : " error:Value=null"));
            continue;
        }
        fields.emplace_back(p.key, *p.value);
    }
    // Signing comes after the copy because it reorders Params: the fields keep the order they had,
    // while the signature covers the sorted one.
    GenSignature();
    fields.emplace_back(SignatureName, signatured);
    return fields;
}

std::string HttpRequest::GenPostData() {
    AutoTimestampParam();
    GenSignature();
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    for (const auto& p : Params) {
        if (p.key.empty() || !p.value) {
            DebugLog::LogError("HttpRequest GenPostData 错误 api=" + api + (p.key.empty() ? " error:Key=null" : " error:Value=null"));
            continue;
        }
        // Every value goes in as a JSON string, so a charge_id of 12 is sent as "12".
        body[p.key] = *p.value;
    }
    body[SignatureName] = signatured;
    const FunctionDefine* fd = FunctionDefine::Instance();
    // Encryption needs a registered FunctionDefine, its global switch and this request's own flag;
    // otherwise the signed body goes out as plain JSON.
    if (!(fd && fd->isOpenMessageEncrypt && isEncrypt)) return body.dump();

    // The signed body is encrypted, then compressed and Base64-encoded, so the result fits in a
    // JSON string. The envelope gets a second signature over this text and the timestamp, separate
    // from the one inside the body.
    const std::string encrypted = HelperFuncs::ZipCompress(AESUtils::AESEncrypt(fd->messageEncryptKey, body.dump()));
    const std::string* stamp = TimestampValue();
    // The fallback applies when the timestamp pair has no value; the envelope then carries 0.
    const std::string ts = stamp ? *stamp : "0";
    encryptSignature = "encrypted=" + encrypted + "&timestamp=" + ts + fd->authKey;
    encryptSignatured = engine::Sha1Hex(encryptSignature);
    nlohmann::ordered_json envelope;
    envelope["encrypted"] = encrypted;
    envelope["timestamp"] = std::strtoll(ts.c_str(), nullptr, 10);
    envelope[SignatureName] = encryptSignatured;
    return envelope.dump();
}

ChargeCreateRequest::ChargeCreateRequest(const std::string& _method, const std::string& _channel, int32_t charge_id,
                                         OnResultDelegate onResult)
    : HttpRequest(std::move(onResult)) {
    api = "charge/create/" + _method;
    AddParam("name", _channel);
    AddParam("charge_id", charge_id);
}

ChargeWebviewCommitRequest::ChargeWebviewCommitRequest(const std::string& order_id, const std::string& end_url,
                                                       const std::string& url_params, OnResultDelegate onResult)
    : HttpRequest(std::move(onResult)) {
    api = "charge/webview/commit";
    AddParam("order_id", order_id);
    // Empty texts are omitted altogether, so they are neither signed nor sent.
    if (!end_url.empty()) AddParam("end_url", end_url);
    if (!url_params.empty()) AddParam("url_params", url_params);
    // Replaces the defaults of one attempt, a spacing of 1 and a timeout of 15.
    repeat = 5;
    repeatSpace = 0;
    timeout = 150;
    CallOnceWhenError = true;
}

}  // namespace hexfall::NetWork
