/*
 * Builds a support mail as plain text in Body, wraps it into a mailto link in Address and opens
 * that link in Send. Each call gathers the values afresh, so the mail carries the user id current
 * at that moment.
 */
#include "game/shop/ServiceEmail.h"

#include "engine/device/Device.h"
#include "game/payments/FunctionDefine.h"
#include "game/payments/HelperFuncs.h"
#include "game/payments/PaymentSettings.h"

namespace hexfall::ServiceEmail {

std::string Body(int32_t userId, const std::string& version, const std::string& model,
                 const std::string& os) {
    const std::string info =
        "ID:" + std::to_string(userId) + "\nVersion:" + version + "\nModel:" + model + "\n" + os;
    // The text stays unencoded here, with real line breaks; BuildMailto receives it raw, so
    // encoding it here as well would encode it twice.
    return info + "\n" + std::string(30, '-') + "\nPlease tell us how can we help you:\n";
}

std::string Address() {
    const FunctionDefine* fd = FunctionDefine::Instance();
    // The live kit's address, else the one the settings give (file and environment).
    const std::string to = fd && !fd->serverEmail.empty() ? fd->serverEmail : PaymentSettings::Load().serverEmail;
    const std::string body = Body(HelperFuncs::GetUserId(), engine::Device::appVersion(),
                                  engine::Device::model(), engine::Device::operatingSystem());
    return engine::Device::BuildMailto(to, "Contact us", body);
}

bool Send() {
    return engine::Device::OpenURL(Address());
}

}  // namespace hexfall::ServiceEmail
