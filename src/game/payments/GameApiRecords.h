#pragma once
// Requests and reply records of the game server's further functions (charge channels and mall, card
// charges, payment orders, identity checks). No screen sends them yet; their parsers are registered so
// that a reply maps the day one does. Free-form members stay JSON.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/payments/ChargeMallResponse.h"
#include "game/payments/GameApiResponse.h"
#include "game/payments/HttpRequest.h"

namespace hexfall::NetWork {

// A reply whose data is the record D (mapped field by field; missing keys keep their defaults).
template <class D>
class DataResponse : public Response {
public:
    bool HasData() const override { return data.has_value(); }
    std::optional<D> data;
};

struct ChargeChannel {
    std::string name, method, merchant_id;
};
struct ChargeChannelData {
    std::vector<ChargeChannel> list;
};
struct ChargeMallData {
    std::vector<ChargeMallResponse::Commodity> list;
    int64_t diamond = 0;  // config.diamond
    nlohmann::json season_card_list;
};
struct ChargeCreateCreditData {
    std::string step;
    int32_t charge_id = 0;
    std::string order_id, url, js;
    ChargeMonitor monitor;
    nlohmann::json javascript, fields;
    std::string _channel;
    int64_t user_id = 0;
    std::string id, error, error_handle;
    int32_t error_code = 0;
    std::optional<int32_t> charge_activity_id;
    std::string channel;
};
struct ChargeRecommendChannelData {
    std::string channel;
    nlohmann::json fields;
};
struct ChargeChannelPayCData {
    nlohmann::json white_list, channel_list;
};
struct CraeteOrderPayCData {
    std::string app_order_id, amount, call_back_url, currency;
    int32_t charge_id = 0;
    std::string step;
    std::optional<int32_t> risk_charge_end_time;
    nlohmann::json except_risk_control, app_data, white_list, kyc_info, extra_params;
};
struct QueryOrderPayCData {
    std::string id, order_no, app_order_id;
    int32_t charge_id = 0;
    std::string amount;
    int32_t status = 0;
    std::string source_name;
    Balance balance;
    std::string net_amount;
    nlohmann::json recommend_charge;
    int32_t error_code = 0;
    std::string error_msg, tips_msg;
    nlohmann::json kyc_info_optional;
    AdjustData adjust;
};
struct KYCTokenData {
    int32_t status = 0;
    std::string token;
};
struct KYCCompleteData {
    int32_t status = 0, kyc_status = 0;
};
struct KYCOptionalInfoData {
    std::string token;
    int32_t kyc_level = 0, status = 0;
    bool need_kyc = false;
    std::string reward_bonus;
    int32_t kyc_type = 0;
    std::string kyc_source;
    bool is_artificial = false;
};
struct KYCOptionalGetRewardData {
    int32_t status = 0;
    std::string reward_bonus;
};
struct KYCStatusData {
    int32_t status = 0, kyc_level = 0;
};

using ChargeChannelResponse = DataResponse<ChargeChannelData>;
using ChargeMallReply = DataResponse<ChargeMallData>;  // ChargeMallResponse names the commodity's holder
using ChargeCreateCreditResponse = DataResponse<ChargeCreateCreditData>;
using ChargeRecommendChannelResponse = DataResponse<ChargeRecommendChannelData>;
using ChargeFormCommitResponse = DataResponse<ChargeWebviewCommitResponse::Data>;
using ChargeChannelPayCResponse = DataResponse<ChargeChannelPayCData>;
using CraeteOrderPayCResponse = DataResponse<CraeteOrderPayCData>;
using QueryOrderPayCResponse = DataResponse<QueryOrderPayCData>;
using KYCTokenResponse = DataResponse<KYCTokenData>;
using KYCCompleteResponse = DataResponse<KYCCompleteData>;
using KYCOptionalInfoResponse = DataResponse<KYCOptionalInfoData>;
using KYCOptionalGetRewardResponse = DataResponse<KYCOptionalGetRewardData>;
using KYCStatusResponse = DataResponse<KYCStatusData>;

// The typed reply of one of these endpoints (throws nlohmann::json::exception on a type mismatch);
// nullptr for an endpoint that is not one of them.
std::unique_ptr<Response> ParseFurtherReply(const std::string& api, const std::string& text);
// The endpoint names ParseFurtherReply serves.
const std::vector<std::string>& FurtherReplyApis();

// The request of an endpoint: api and settings of the table, parameters as given.
struct ChargeChannelRequest final : HttpRequest { explicit ChargeChannelRequest(OnResultDelegate r); };
struct ChargeMallRequest final : HttpRequest { explicit ChargeMallRequest(OnResultDelegate r); };
struct ChargeCreateCreditRequest final : HttpRequest { explicit ChargeCreateCreditRequest(OnResultDelegate r); };
struct ChargeRecommendChannelRequest final : HttpRequest { explicit ChargeRecommendChannelRequest(OnResultDelegate r); };
struct ChargeFormCommitRequest final : HttpRequest { explicit ChargeFormCommitRequest(OnResultDelegate r); };
struct ChargeChannelPayCRequest final : HttpRequest { explicit ChargeChannelPayCRequest(OnResultDelegate r); };
struct CraeteOrderPayCRequest final : HttpRequest {
    CraeteOrderPayCRequest(const std::string& name, int32_t charge_id, int32_t use_channel_recommend, OnResultDelegate r);
};
struct QueryOrderPayCRequest final : HttpRequest { QueryOrderPayCRequest(const std::string& app_order_id, OnResultDelegate r); };
struct KYCTokenRequest final : HttpRequest { KYCTokenRequest(int32_t kycLevel, OnResultDelegate r); };
struct KYCCompleteRequest final : HttpRequest { KYCCompleteRequest(int32_t kycLevel, int32_t authType, OnResultDelegate r); };
struct KYCOptionalInfoRequest final : HttpRequest { KYCOptionalInfoRequest(int32_t kycLevel, OnResultDelegate r); };
struct KYCOptionalGetRewardRequest final : HttpRequest { KYCOptionalGetRewardRequest(int32_t kycLevel, OnResultDelegate r); };
struct KYCStatusRequest final : HttpRequest { KYCStatusRequest(int32_t kycLevel, OnResultDelegate r); };

}  // namespace hexfall::NetWork
