/*
 * Holds the payment configuration and passes the outcome of a charge on to the listeners of two
 * events. Configure copies the settings in, waking sets the request clock and settles the user id,
 * and the OnCharge methods then raise the events with the commodity.
 */
#include "game/payments/FunctionDefine.h"

#include <chrono>

#include "game/payments/DebugLog.h"
#include "game/payments/RandomCenter.h"
#include "game/payments/ServerTimeTool.h"

namespace hexfall {

void FunctionDefine::Configure(const PaymentSettings& s) {
    payCenterUrl = s.payCenterUrl;
    payCenterAppKey = s.payCenterAppKey;
    payCenterAppSecret = s.payCenterAppSecret;
    isOpenMessageEncrypt = s.isOpenMessageEncrypt;
    messageEncryptKey = s.messageEncryptKey;
    authKey = s.authKey;
    buildCode = s.buildCode;
    isPayCenter = s.isPayCenter;
    serverEmail = s.serverEmail;
    paypalCallbackUrl = s.paypalCallbackUrl;
    cardCallbackUrl = s.cardCallbackUrl;
}

void FunctionDefine::OnInstanceAwake() {
    using namespace std::chrono;
    ServerTimeTool::Set(static_cast<double>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count()));

    // Zero doubles as "nothing stored yet", so an id must not be zero. Once saved, the same id is
    // read back on later launches.
    userId = PlayerPrefs::GetInt(kUserIdKey, 0);
    if (userId == 0) {
        // Drawn from the cryptographic source: a generator seeded from the clock's millisecond could only
        // ever give a thousand different ids.
        userId = RandomCenter::Instance().Range(10000, 50000);
        PlayerPrefs::SetInt(kUserIdKey, userId);
    }
}

void FunctionDefine::OnChargeSucc(const Commodity& commodity) { chargeSuccessCallBackParams1.Invoke(commodity); }

void FunctionDefine::OnChargeFailed(const Commodity& commodity, int, const std::string&, bool) {
    DebugLog::Log("OnChargeFailed commondity id = " + std::to_string(commodity.id));
    chargeFailCallBackParams1.Invoke(commodity);
}

}  // namespace hexfall
