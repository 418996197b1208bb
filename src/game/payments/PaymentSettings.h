#pragma once
// The payment kit's build configuration: assets/config/payments.json, each key overridable by an
// environment variable. The key, secret, salt and envelope key are secrets: never log them.

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace hexfall {

struct PaymentSettings {
    std::string payCenterUrl = "https://paycentre.hexfall.invalid";  // HEXFALL_PAY_HOST
    std::string payCenterAppKey = "hexfall-demo-app";                // HEXFALL_APP_KEY
    std::string payCenterAppSecret = "hexfall-secret16";             // HEXFALL_APP_SECRET (16/24/32 bytes)
    bool isOpenMessageEncrypt = false;                               // HEXFALL_MESSAGE_ENCRYPT
    std::string messageEncryptKey = "hexfall-msgkey16";              // HEXFALL_MESSAGE_KEY
    std::string authKey = "hexfall-sign-salt";                       // HEXFALL_SIGN_SALT
    std::string buildCode = "1";                                     // HEXFALL_BUILD_CODE
    bool isPayCenter = true;                                         // HEXFALL_IS_PAY_CENTER
    std::string serverEmail = "support@hexfall.invalid";             // HEXFALL_SERVER_EMAIL
    std::string paypalCallbackUrl = "https://";                      // HEXFALL_PAYPAL_CALLBACK_URL
    std::string cardCallbackUrl = "https://www.hexfall.invalid/";    // HEXFALL_CARD_CALLBACK_URL

    // The asset "config/payments" over the built-in defaults, then the environment over both. A missing
    // or unreadable file logs a line and keeps the defaults.
    static PaymentSettings Load();
    // Values of json (an object) over base; unknown keys are ignored, a key of the wrong type is logged
    // and skipped.
    static PaymentSettings FromJson(const nlohmann::json& json, PaymentSettings base);
    // Environment variables over base ("1"/"true"/"yes" and "0"/"false"/"no" for the switches).
    static PaymentSettings FromEnvironment(PaymentSettings base);
};

}  // namespace hexfall
