/*
 * Builds the support message afresh at each call from the payment configuration, the user id and
 * the device data, and hands it to the device layer as a mailto link.
 */
#include "game/menu/SupportMail.h"

#include "engine/device/Device.h"
#include "game/Common.h"
#include "game/payments/FunctionDefine.h"
#include "game/payments/HelperFuncs.h"
#include "game/payments/PaymentSettings.h"

namespace hexfall {

std::string SupportMailAddress() {
    // An instance with an empty serverEmail is treated like no instance: both fall through to the
    // payment settings.
    if (const FunctionDefine* config = FunctionDefine::Instance(); config && !config->serverEmail.empty())
        return config->serverEmail;
    return PaymentSettings::Load().serverEmail;
}

std::string SupportMailBody() {
    const std::string info = "ID:" + std::to_string(HelperFuncs::GetUserId()) + "\nVersion:" + Device::appVersion() +
                             "\nModel:" + Device::model() + "\n" + Device::operatingSystem();
    return info + "\n" + std::string(30, '-') + "\nPlease tell us how can we help you:\n";
}

bool OpenSupportMail() {
    return Device::OpenURL(Device::BuildMailto(SupportMailAddress(), "Contact us", SupportMailBody()));
}

}  // namespace hexfall
