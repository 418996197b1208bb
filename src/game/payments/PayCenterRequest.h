#pragma once
// One signed request to the payment centre: an ordered parameter list, transport options and a
// completion delegate. Make requests with std::make_shared; Post() / Get() hand them to the manager.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/payments/CallbackDef.h"
#include "game/Common.h"

namespace hexfall::NetWorkPayC {

// One parameter; value is its text form, absent for a null value (skipped when sent).
struct PayCenterParam {
    std::string key;
    std::optional<std::string> value;
};
using PayCenterParams = std::vector<PayCenterParam>;

// The text that is signed: for each pair in the given order, Base64(key) Base64(value) "&", then secret.
// It holds the secret and card data: never log it.
std::string BuildSigningText(const PayCenterParams& params, const std::string& secret);
// The shortest decimal text of value with a point ("4.99", "5", "0.1").
std::string DoubleText(double value);

class PayCenterRequest : public std::enable_shared_from_this<PayCenterRequest> {
public:
    using delegate_OnResult = std::function<void(const std::string& text)>;

    static constexpr const char* SignatureName = "signature";
    static constexpr const char* nonceChars = "abcdefghijklmnopqrstuvwxyz0123456789";
    static constexpr int defTimeOut = 30;

    // Appends "nonce" (16 characters from the cryptographic source), "app_key" and "app_user_id".
    explicit PayCenterRequest(delegate_OnResult onResult);
    virtual ~PayCenterRequest() = default;

    // Appends a pair at the end; a key may appear twice. The value is written with its text form.
    void AddParam(std::string key, std::string value);
    void AddParam(std::string key, const char* value);
    void AddParam(std::string key, int32_t value);
    void AddParam(std::string key, int64_t value);
    void AddParam(std::string key, double value);
    // A pair with no value: sent nowhere, logged as an error when the request is built.
    void AddNullParam(std::string key);

    // _waitName = "PayC_" + name.
    void waitName(const std::string& name) { _waitName = "PayC_" + name; }
    const std::string& waitNameText() const { return _waitName; }

    // Hands the request to PayCenterManager as a form POST / a GET (nothing when no manager exists).
    void Post();
    void Get();

    // "timestamp" appended, or the first one updated in place, with the request clock.
    void AutoTimestampParam();
    // Sorts Params by key (byte order, stable) and sets signature to the lower-case hex MD5 of the
    // signing text with the app secret.
    void GenSignature();
    // The GET address for base (APIURL): timestamp, signature, then every pair in key order, each key and
    // value percent-encoded.
    std::string GenGetParams(const std::string& base);
    // The form fields of a POST: timestamp, the pairs in their current order (absent ones skipped with an
    // error line), then "signature" last.
    std::vector<std::pair<std::string, std::string>> GenPostFields();

    delegate_OnResult OnResult;
    std::string api;
    bool isGet = false;
    std::string postContentType;
    bool useRawData = false;
    float delayRe = 0;
    int32_t repeat = 1;
    float repeatSpace = 0;
    int failType = 0;
    std::string failDesc = "Fail";
    CallbackDef::OnCallBackParams0 OnFailedOK;
    bool needToken = true;
    PayCenterParams Params;
    std::string signature;
    int32_t timeout = defTimeOut;
    bool isUnique = true;
    std::string _waitName;
    Ref<Transform> waitParent;
    Ref<Transform> waitParentEx;
    std::string waitDesc;
    static inline std::string timezone;

private:
    // The secret (app secret) of the registered FunctionDefine; empty when none.
    static std::string AppSecret();
};

// PayPal order launch: form POST "payments/paypal".
class LaunchPaypalRequest final : public PayCenterRequest {
public:
    explicit LaunchPaypalRequest(delegate_OnResult onResult);
};

// Card order launch: form POST "payments/credit_card".
class LaunchCreditCardRequest final : public PayCenterRequest {
public:
    explicit LaunchCreditCardRequest(delegate_OnResult onResult);
};

// Order state query: GET "client/orders/query" with "order_no".
class QueryOrderRequest final : public PayCenterRequest {
public:
    QueryOrderRequest(const std::string& order_no, delegate_OnResult onResult);
};

}  // namespace hexfall::NetWorkPayC
