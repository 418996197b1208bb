#pragma once
// Turns a game-server reply body into the typed record of its endpoint.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/payments/GameApiResponse.h"

namespace hexfall::NetWork {

class ResponseParser final {
public:
    // Maps reply text (api, text) to a typed reply; throws nlohmann::json::exception on bad JSON.
    using OnCallBackResp2 = std::function<std::unique_ptr<Response>(const std::string& api, const std::string& text)>;

    // Parsers by endpoint name; a name ending in '/' also serves every endpoint below it
    // ("charge/create/" serves "charge/create/paypal").
    static const std::map<std::string, OnCallBackResp2>& responseParsers();

    // The typed reply of api: code 100000 with the mapper's message for text that does not map, and
    // code 100000 "未注册解析器" for an endpoint without a parser. Never throws.
    static std::unique_ptr<Response> ToObjectEx(const std::string& api, const std::string& text);
};

}  // namespace hexfall::NetWork
