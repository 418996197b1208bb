#pragma once
// The payment kit's configuration component: payment host, keys and switches (from PaymentSettings),
// the player's payment user id, and the two charge events through which a finished payment reaches
// the shop.

#include <array>
#include <cstdint>
#include <string>

#include "game/payments/ChargeMallResponse.h"
#include "game/payments/InstanceMonoBase.h"
#include "game/payments/PaymentSettings.h"

namespace hexfall {

class FunctionDefine final : public InstanceMonoBase<FunctionDefine> {
public:
    using Commodity = NetWork::ChargeMallResponse::Commodity;
    using OnCallBackParams1_Commodity = Event<const Commodity&>;

    // The stored preference that keeps the payment user id.
    static constexpr const char* kUserIdKey = "Gravelhorn_UserId";

    // Copies the build's configuration into the first nine fields (the scene builder calls it before
    // the object wakes; nothing else writes them).
    void Configure(const PaymentSettings& settings);

    // Raises chargeSuccessCallBackParams1 with the commodity of a paid order.
    void OnChargeSucc(const Commodity& commodity);
    // Logs the failed charge, then raises chargeFailCallBackParams1. Code, message and flag are unused.
    void OnChargeFailed(const Commodity& commodity, int errorCode, const std::string& errorMsg, bool isCallBack);

    std::string payCenterUrl;
    std::string payCenterAppKey;
    std::string payCenterAppSecret;
    bool isOpenMessageEncrypt = false;
    std::string messageEncryptKey;
    std::string authKey;
    std::string buildCode;
    bool isPayCenter = true;
    std::string serverEmail;
    OnCallBackParams1_Commodity chargeSuccessCallBackParams1;
    OnCallBackParams1_Commodity chargeFailCallBackParams1;
    // Android runtime permissions; a desktop grants both by design, so nothing is asked.
    static constexpr std::array<const char*, 2> permissionStr = {"android.permission.READ_PHONE_STATE",
                                                                "android.permission.ACCESS_NETWORK_STATE"};
    int32_t userId = 0;

    // Placeholder callback addresses of the PayPal and card launches (configuration values).
    std::string paypalCallbackUrl;
    std::string cardCallbackUrl;

protected:
    // Sets the request clock and reads (or makes, on the first launch) the payment user id.
    void OnInstanceAwake() override;
};

}  // namespace hexfall
