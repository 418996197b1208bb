/*
 * Builds the payment configuration in layers: the compiled defaults, then the JSON asset, then the
 * environment variables, each layer overwriting only the fields it supplies. A single table pairs
 * every field with its JSON key and its variable name. Both readers walk that table with their own
 * callback, so an entry added there is picked up by both layers.
 */
#include "game/payments/PaymentSettings.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"

namespace hexfall {
namespace {

// fn must accept both std::string& and bool& as its third argument. It gets the field itself, so
// what it assigns lands in s.
template <class Fn>
void ForEachField(PaymentSettings& s, Fn&& fn) {
    // key in the file, environment variable, field
    fn("payCenterUrl", "HEXFALL_PAY_HOST", s.payCenterUrl);
    fn("payCenterAppKey", "HEXFALL_APP_KEY", s.payCenterAppKey);
    fn("payCenterAppSecret", "HEXFALL_APP_SECRET", s.payCenterAppSecret);
    fn("isOpenMessageEncrypt", "HEXFALL_MESSAGE_ENCRYPT", s.isOpenMessageEncrypt);
    fn("messageEncryptKey", "HEXFALL_MESSAGE_KEY", s.messageEncryptKey);
    fn("authKey", "HEXFALL_SIGN_SALT", s.authKey);
    fn("buildCode", "HEXFALL_BUILD_CODE", s.buildCode);
    fn("isPayCenter", "HEXFALL_IS_PAY_CENTER", s.isPayCenter);
    fn("serverEmail", "HEXFALL_SERVER_EMAIL", s.serverEmail);
    fn("paypalCallbackUrl", "HEXFALL_PAYPAL_CALLBACK_URL", s.paypalCallbackUrl);
    fn("cardCallbackUrl", "HEXFALL_CARD_CALLBACK_URL", s.cardCallbackUrl);
}

// The match is exact: "TRUE" or an empty text returns false and leaves out as it was, so the value
// of the earlier layer stands.
bool ParseSwitch(const std::string& text, bool& out) {
    if (text == "1" || text == "true" || text == "yes") return out = true, true;
    if (text == "0" || text == "false" || text == "no") return out = false, true;
    return false;
}

}  // namespace

PaymentSettings PaymentSettings::Load() {
    PaymentSettings settings;
    if (auto text = engine::Resources::LoadText("config/payments")) {
        // The false argument turns parse exceptions off. Malformed text then gives a discarded
        // value, which is not an object, so it ends in the same error branch as a top-level array.
        auto json = nlohmann::json::parse(*text, nullptr, false);
        if (json.is_object())
            settings = FromJson(json, settings);
        else
            engine::Debug::LogError("config/payments.json is not a JSON object; payment defaults kept");
    } else {
        engine::Debug::LogWarning("config/payments.json not found; payment defaults kept");
    }
    return FromEnvironment(std::move(settings));
}

PaymentSettings PaymentSettings::FromJson(const nlohmann::json& json, PaymentSettings base) {
    ForEachField(base, [&](const char* key, const char*, auto& field) {
        auto it = json.find(key);
        if (it == json.end()) return;
        using Field = std::decay_t<decltype(field)>;
        // Checked first because get would throw on a mismatch. A switch must be a JSON true or
        // false here; the number 1 is rejected, although the environment accepts "1".
        const bool fits = std::is_same_v<Field, bool> ? it->is_boolean() : it->is_string();
        if (!fits) {
            // Only the key is named: the value may be a secret.
            engine::Debug::LogError(std::string("config/payments.json: wrong type for ") + key);
            return;
        }
        field = it->template get<Field>();
    });
    return base;
}

PaymentSettings PaymentSettings::FromEnvironment(PaymentSettings base) {
    ForEachField(base, [](const char*, const char* variable, auto& field) {
        const char* value = std::getenv(variable);
        // Unset leaves the field alone, but a variable set to an empty text counts as set and
        // empties a string field.
        if (!value) return;
        // The branch is chosen at compile time: ParseSwitch does not compile for a string field,
        // and assigning the pointer to a bool would make it true for whatever text it holds.
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, bool>) {
            if (!ParseSwitch(value, field))
                engine::Debug::LogError(std::string(variable) + " is not a switch (1/0, true/false); ignored");
        } else {
            field = value;
        }
    });
    return base;
}

}  // namespace hexfall
