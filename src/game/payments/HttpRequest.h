#pragma once
// One signed request to the game server: an ordered parameter list, transport options, retry settings
// and a completion delegate that receives a Response. Make requests with std::make_shared; Post() / Get()
// hand them to GameApiManager.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/Common.h"
#include "game/payments/GameApiResponse.h"

namespace hexfall::NetWork {

// One parameter; value is its text form, absent for a null value (skipped when sent).
struct HttpParam {
    std::string key;
    std::optional<std::string> value;
};
using HttpParams = std::vector<HttpParam>;

// The text that is signed: key "=" value pairs in the given order joined by "&" (pairs keyed "file" after
// the first are left out; in a GET, "&" inside a value whose key holds "picture" becomes "%26"), then the
// salt. It holds the salt: never log it.
std::string BuildGameSigningText(const HttpParams& params, const std::string& salt, bool isGet);

class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
public:
    using OnResultDelegate = std::function<void(const Response& response)>;

    static constexpr const char* SignatureName = "signature";
    static constexpr int defTimeOut = 15;
    static constexpr int userLoginTimeOut = 30;

    explicit HttpRequest(OnResultDelegate onResult);
    virtual ~HttpRequest() = default;

    // Appends a pair; a key may appear twice. The value is written with its text form.
    void AddParam(std::string key, std::string value);
    void AddParam(std::string key, const char* value);
    void AddParam(std::string key, int32_t value);
    void AddParam(std::string key, int64_t value);
    // A pair with no value: never sent, logged as an error when the request is built.
    void AddNullParam(std::string key);

    // Hands the request to GameApiManager as a POST (form or JSON body) / a GET.
    void Post();
    void Get();

    // Appends "timestamp" from the request clock, or replaces it when updateTimestamp is set.
    void AutoTimestampParam();
    // Sorts Params by key (byte order, stable) and sets signatured to the lower-case hex SHA-1 of the
    // signing text with the signing salt.
    void GenSignature();
    // The GET address under base: timestamp, signature, then "&key=value" per sorted pair (percent-encoded).
    std::string GenGetUrl(const std::string& base);
    // Form fields of a POST: timestamp, the pairs in their current order (absent ones skipped with an
    // error line), then "signature" last.
    std::vector<std::pair<std::string, std::string>> GenPostFields();
    // The JSON body: timestamp, signature, then an object of every pair and "signature" (or the
    // encrypted envelope when both switches allow it).
    std::string GenPostData();

    OnResultDelegate OnResult;
    std::string api;
    bool isGet = false;
    std::string postContentType;
    bool useRawData = false;
    float delayReq = 0;
    int32_t repeat = 1;
    float repeatSpace = 1.0f;
    bool CallOnceWhenError = false;
    int failType = 0;
    std::string failDesc = "fail";
    std::function<void()> OnFailedOK;
    int32_t needLog = 2;
    HttpParams Params;
    std::optional<std::string> fileData;
    std::string signature;   // the signing text of the last signing (holds the salt: never logged)
    std::string signatured;  // the signature sent
    std::string encryptSignature;
    std::string encryptSignatured;
    bool needToken = true;
    int32_t timeout = defTimeOut;
    bool isUnique = true;
    bool doWithNoToken = true;
    std::string waitName;
    Ref<Transform> waitParent;
    Ref<Transform> waitParentEx;
    std::string waitDesc;
    bool updateTimestamp = false;
    bool zip = false;
    bool isEncrypt = false;
    int64_t UserId = 0;

private:
    static std::string Salt();
    const std::string* TimestampValue() const;
};

// Creates a charge: POST "charge/create/" + method with "name" (the channel) and "charge_id".
class ChargeCreateRequest final : public HttpRequest {
public:
    ChargeCreateRequest(const std::string& _method, const std::string& _channel, int32_t charge_id,
                        OnResultDelegate onResult);
};

// Reports the end of a checkout page: POST "charge/webview/commit", five attempts, one callback.
class ChargeWebviewCommitRequest final : public HttpRequest {
public:
    ChargeWebviewCommitRequest(const std::string& order_id, const std::string& end_url, const std::string& url_params,
                               OnResultDelegate onResult);
};

}  // namespace hexfall::NetWork
