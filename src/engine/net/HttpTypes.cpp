/*
 * Builds request objects by filling in the fields each kind of call needs, leaving the rest at
 * their defaults, and turns response data into something callers can read: state names for
 * messages and header lookup. The multipart builder starts from the form builder, so both set
 * method, URL and fields alike.
 */
#include "engine/net/Http.h"

#include <strings.h>

namespace engine {

const char* ToString(HttpState state) {
    switch (state) {
        case HttpState::Pending: return "pending";
        case HttpState::Done: return "done";
        case HttpState::NetworkError: return "network error";
        case HttpState::Timeout: return "timeout";
        case HttpState::Cancelled: return "cancelled";
    }
    return "unknown";
}

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
}

HttpRequest HttpRequest::PostForm(std::string url, FormFields fields) {
    HttpRequest r;
    r.method = "POST";
    r.url = std::move(url);
    r.form = std::move(fields);
    return r;
}

HttpRequest HttpRequest::PostMultipart(std::string url, FormFields fields, HttpBinaryField file) {
    HttpRequest r = PostForm(std::move(url), std::move(fields));
    r.binary = std::move(file);
    return r;
}

HttpRequest HttpRequest::PostRaw(std::string url, std::string body, std::string contentType) {
    HttpRequest r;
    r.method = "POST";
    r.url = std::move(url);
    r.rawBody = std::move(body);
    r.rawContentType = std::move(contentType);
    return r;
}

// The first match wins and case is ignored, so "content-type" finds "Content-Type". The pointer
// refers into headers and stays valid only while that container is unchanged.
const std::string* HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0) return &value;
    return nullptr;
}

}  // namespace engine
