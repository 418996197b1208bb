#pragma once
// Reply records of the game server: an envelope with a result "code" (0 = success) and a per-endpoint
// "data". Unknown keys are ignored; missing or null ones keep their defaults.

#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace hexfall::NetWork {

struct PopupNotice {
    int32_t id = 0;
    int32_t type = 0;
    int64_t start_time = 0;
    int64_t end_time = 0;
    std::string title;
    std::string describe;
};

struct HttpNotification {
    std::string name;
};

// The reply envelope; typed replies derive from it and add data.
class Response {
public:
    Response() = default;
    Response(int32_t code_, std::string error_) : code(code_), error(std::move(error_)) {}
    virtual ~Response() = default;

    // time when present, else 0.
    int32_t TimeSpan() const { return time.value_or(0); }
    // error (empty text when absent).
    const std::string& Error() const { return error; }
    bool HasPopupNotice() const { return popup_notice.has_value(); }
    // False when a success reply lacks the payload its endpoint promises (the base has none to lack).
    virtual bool HasData() const { return true; }
    // This reply as the typed record T, or nullptr when it is another kind.
    template <class T>
    const T* As() const {
        return dynamic_cast<const T*>(this);
    }

    int32_t code = 0;
    std::optional<int32_t> time;
    std::string message;
    std::string error;
    std::vector<std::string> errors;
    std::map<std::string, nlohmann::json> tag;
    std::optional<PopupNotice> popup_notice;
    std::vector<HttpNotification> notification;
};

struct Balance {
    std::string money;
    std::string chips;
    std::string bonus;
};

struct AdjustData {
    std::string amount;
    bool is_push = false;
};

struct ChargeMonitor {
    std::vector<std::string> sub_string;  // address fragments that end the checkout page
};

class ChargeCreateResponse final : public Response {
public:
    struct Data {
        std::string step;
        int32_t charge_id = 0;
        std::string order_id;
        std::string url;  // the checkout page; only https (or the loopback stand-in) is kept
        std::optional<int32_t> risk_charge_end_time;  // Unix seconds
        ChargeMonitor monitor;
        // step is "risk_control".
        bool IsRiskStep() const { return step == "risk_control"; }
        // A risk step whose end time is present and later than the request clock.
        bool IsInRisk() const;
    };
    bool HasData() const override { return data.has_value(); }
    std::optional<Data> data;
};

class ChargeWebviewCommitResponse final : public Response {
public:
    struct Data {
        std::string step;
        int32_t charge_id = 0;
        int32_t status = 0;  // 3 = paid
        std::string order_id;
        Balance balance;
        int64_t user_id = 0;
        std::string id;
        std::string error;
        std::string error_handle;
        std::optional<int32_t> charge_activity_id;
        Balance charge_amount;
        std::string channel;
        std::string net_amount;
        AdjustData adjust;
    };
    bool HasData() const override { return data.has_value(); }
    std::optional<Data> data;
};

// JSON mapping; a field of the wrong type throws nlohmann::json::exception.
void from_json(const nlohmann::json& j, Response& r);
void from_json(const nlohmann::json& j, ChargeCreateResponse& r);
void from_json(const nlohmann::json& j, ChargeWebviewCommitResponse& r);

}  // namespace hexfall::NetWork
