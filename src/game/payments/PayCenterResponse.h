#pragma once
// Reply records of the payment centre: {"info", "status" (1 = success), "error", "data"}. Unknown keys
// are ignored and missing (or null) ones keep their defaults.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

namespace hexfall {

namespace NetWork {
// A page script for checkout pages whose address contains sub_string.
struct JavaScript {
    std::string sub_string;
    std::string script;
};
}  // namespace NetWork

namespace NetWorkPayC {

enum class QueryOrderState : int32_t {
    Creat = 0,
    Paying = 1,
    PayFailed = 2,
    PaySuccess = 3,
    PayBacking = 4,
    PayBacked = 5,
    PayCancel = 9,
};

class PayCenterResponse {
public:
    struct Error {
        int32_t error_code = 0;
        std::string error_msg;
    };

    // status when present, else -1.
    int32_t Status() const { return status.value_or(-1); }
    // Status is not 1.
    bool IsFailed() const { return Status() != 1; }
    // "error_code=C,error_msg=M", or empty text when there is no error.
    std::string ErrorString() const;

    // Maps reply text to a typed reply; nullopt (and a warning naming T's endpoint) for text that is not a
    // JSON object or whose fields have the wrong types. Never throws.
    template <class T>
    static std::optional<T> ToObject(const std::string& json);

    std::string info;
    std::optional<int32_t> status;
    std::optional<Error> error;
};

struct Monitor {
    std::vector<std::string> sub_string;  // address fragments that end the checkout page
};

class LaunchPaypalResponse final : public PayCenterResponse {
public:
    struct Data {
        std::string step;
        std::string order_no;
        std::string app_order_id;
        std::string url;  // the checkout page; only https (or the loopback stand-in) is kept
        int32_t status = 0;
        Monitor monitor;
    };
    // Also failed when a success reply carries no "data" or names a refused page address.
    bool IsFailed() const;
    std::optional<Data> data;
    bool refusedUrl = false;
};

class LaunchCreditCardResponse final : public PayCenterResponse {
public:
    struct Field {
        std::string key, type, title, placeholder;
    };
    struct Helper {
        std::string sub_string;
        std::string content;  // "IV#ciphertext", the ciphertext an enciphered page script
    };
    struct Data {
        std::string step;
        std::string order_no;
        std::string app_order_id;
        std::string url;
        int32_t status = 0;
        Monitor monitor;
        std::vector<Field> fields;
        std::string request_id;
        std::optional<std::vector<Helper>> helpers;
        // One script per usable helper, in order, deciphered with the app secret; nullopt without helpers.
        std::optional<std::vector<NetWork::JavaScript>> HelperToJavaScript() const;
    };
    bool IsFailed() const;
    std::optional<Data> data;
    bool refusedUrl = false;
};

class QueryOrderResponse final : public PayCenterResponse {
public:
    struct Data {
        std::string request_id, order_no, app_order_id, currency, amount, fee, net_amount;
        int32_t status = 0;  // a QueryOrderState
        std::string created_at, pay_at;
    };
    // Also failed when a success reply carries no "data".
    bool IsFailed() const;
    std::optional<Data> data;
};

// JSON mapping (throws nlohmann::json::exception on a type mismatch).
void from_json(const nlohmann::json& j, PayCenterResponse& r);
void from_json(const nlohmann::json& j, LaunchPaypalResponse& r);
void from_json(const nlohmann::json& j, LaunchCreditCardResponse& r);
void from_json(const nlohmann::json& j, QueryOrderResponse& r);

// A reply body fit for a log line: token-like and script values masked, page addresses without their
// query; text that is not JSON is reduced to its length.
std::string MaskReplyForLog(const std::string& body);

template <class T>
std::optional<T> PayCenterResponse::ToObject(const std::string& json) {
    auto parsed = nlohmann::json::parse(json, nullptr, false);
    if (!parsed.is_object()) {
        engine::Debug::LogWarning("PayCenter reply is not a JSON object (" + std::to_string(json.size()) +
                                  " bytes)");
        return std::nullopt;
    }
    try {
        T out;
        from_json(parsed, out);
        return out;
    } catch (const nlohmann::json::exception& e) {
        engine::Debug::LogWarning(std::string("PayCenter reply has a field of the wrong type: ") + e.what());
        return std::nullopt;
    }
}

}  // namespace NetWorkPayC
}  // namespace hexfall
