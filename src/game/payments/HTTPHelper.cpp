/*
 * Builds the failure texts for two separate cases: a transfer described by its state and error,
 * and a server answer described by status code, reason and body. The functions only format their
 * arguments and keep no state, so they can be called in any order.
 */
#include "game/payments/HTTPHelper.h"

namespace hexfall::NetWorkPayC {

std::string HTTPHelper::ToRequestErrorString(const engine::HttpResponse& request) {
    return std::string("result=") + engine::ToString(request.state) +
           ", error=" + (request.error.empty() ? std::string("No Exception") : request.error);
}

std::string HTTPHelper::ToHTTPResponseErrorString(const engine::HttpResponse& response) {
    return ToHTTPResponseErrorString(response, response.body);
}

// For code 503 and body "busy" the text ends in "Status Code: 503-Service Unavailable, Text:
// busy". An unlisted code keeps its dash with nothing after it, as in "418-, Text: busy".
std::string HTTPHelper::ToHTTPResponseErrorString(const engine::HttpResponse& response, const std::string& body) {
    return "Request Successfully, but server error. Status Code: " + std::to_string(response.statusCode) + "-" +
           ReasonPhrase(response.statusCode) + ", Text: " + body;
}

std::string HTTPHelper::ReasonPhrase(long code) {
    switch (code) {
        case 200: return "OK";
        case 201: return "Created";
        case 204: return "No Content";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 304: return "Not Modified";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 408: return "Request Timeout";
        case 409: return "Conflict";
        case 422: return "Unprocessable Entity";
        case 429: return "Too Many Requests";
        case 500: return "Internal Server Error";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        case 504: return "Gateway Timeout";
        default: return "";
    }
}

}  // namespace hexfall::NetWorkPayC
