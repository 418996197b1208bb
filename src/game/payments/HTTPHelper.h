#pragma once
// Failure texts of the pay-centre client.

#include <string>

#include "engine/net/Http.h"

namespace hexfall::NetWorkPayC {

class HTTPHelper final {
public:
    // "result=<state>, error=<message>", or "... error=No Exception" when the transfer carried no error.
    static std::string ToRequestErrorString(const engine::HttpResponse& request);
    // "Request Successfully, but server error. Status Code: <code>-<reason>, Text: <body>".
    static std::string ToHTTPResponseErrorString(const engine::HttpResponse& response);
    // The same with body replaced (a masked form for log lines).
    static std::string ToHTTPResponseErrorString(const engine::HttpResponse& response, const std::string& body);
    // The standard reason phrase of an HTTP status code ("Service Unavailable"), empty when unknown.
    static std::string ReasonPhrase(long statusCode);
};

}  // namespace hexfall::NetWorkPayC
