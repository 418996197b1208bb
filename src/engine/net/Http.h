#pragma once
// HTTP client over libcurl's multi interface, polled once per frame on the main thread (no threads).
//
// Contract:
//   - Send() queues a request and returns at once; the transfer starts at the next frame's poll.
//   - Every request completes exactly once: its callback runs on the main thread inside a later
//     BeginFrame, never inside Send or Cancel.
//   - A request with an owner whose object has been destroyed gets no callback (and is aborted).
//   - Cancel() aborts the transfer at once; the callback then runs on the next poll with state Cancelled
//     (unless the owner has been destroyed). Cancelling a finished request does nothing.
//   - App shutdown aborts whatever is pending, without callbacks.
//   - TLS peer and host verification stay on; only http and https are spoken. Bodies are never logged and
//     URLs appear in logs without their query (StripQuery).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/App.h"
#include "engine/net/Url.h"

namespace engine {

class Object;
struct LifeBlock;

enum class HttpState {
    Pending,       // not finished yet
    Done,          // a reply arrived (any status code)
    NetworkError,  // no reply: refused, unresolved host, TLS failure, bad request setup
    Timeout,       // the timeout ran out before the reply was complete
    Cancelled,     // aborted by HttpRequestHandle::Cancel
};

// "done", "network error", "timeout", "cancelled" or "pending".
const char* ToString(HttpState state);

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// A file part of a multipart/form-data POST.
struct HttpBinaryField {
    std::string name;
    std::string fileName;
    std::string contentType = "application/octet-stream";
    std::string data;  // any bytes
};

struct HttpRequest {
    std::string method = "GET";              // "GET" or "POST"
    std::string url;
    HttpHeaders headers;                     // extra request headers, sent in order
    FormFields form;                         // POST: urlencoded body, or text parts next to a binary field
    std::optional<HttpBinaryField> binary;   // POST: makes the body multipart/form-data
    std::optional<std::string> rawBody;      // POST: this body as is (wins over form fields)
    std::string rawContentType = "application/octet-stream";
    float timeoutSeconds = 30;               // whole transfer, real seconds; 0 waits forever

    // A GET of url.
    static HttpRequest Get(std::string url);
    // A POST of fields as application/x-www-form-urlencoded.
    static HttpRequest PostForm(std::string url, FormFields fields);
    // A POST of fields and one file part as multipart/form-data.
    static HttpRequest PostMultipart(std::string url, FormFields fields, HttpBinaryField file);
    // A POST of body with the given Content-Type.
    static HttpRequest PostRaw(std::string url, std::string body, std::string contentType);
};

struct HttpResponse {
    HttpState state = HttpState::Pending;
    bool success = false;   // Done with a 2xx status code
    long statusCode = 0;    // 0 when no reply arrived
    std::string error;      // empty on success; curl's message, "HTTP <code>", "cancelled"...
    std::string body;       // the reply body as received
    HttpHeaders headers;    // headers of the final reply, in arrival order
    // The first header with this name (case-insensitive), or nullptr.
    const std::string* Header(std::string_view name) const;
};

using HttpCallback = std::function<void(const HttpResponse&)>;

namespace detail {
struct HttpTicket;
}

// Refers to one sent request; cheap to copy; safe to keep after the request or the client is gone.
class HttpRequestHandle final {
public:
    HttpRequestHandle() = default;
    // Aborts the request if it is still pending (callback with Cancelled on the next poll).
    void Cancel();
    // True until the request's callback has run or the request was dropped.
    bool IsPending() const;

private:
    friend class HttpClient;
    explicit HttpRequestHandle(std::weak_ptr<detail::HttpTicket> ticket) : ticket_(std::move(ticket)) {}
    std::weak_ptr<detail::HttpTicket> ticket_;
};

class HttpClient final : public EngineSystem {
public:
    HttpClient();
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The running App's client, added to it on first use. Throws std::logic_error when no App exists.
    static HttpClient& Current();

    // Queues request (see the contract at the top). owner is optional. Main thread only.
    HttpRequestHandle Send(HttpRequest request, HttpCallback callback, const Object* owner = nullptr);
    // Requests sent and not yet delivered.
    size_t pendingCount() const { return active_.size() + finished_.size(); }

    // One curl_multi_perform, then the callbacks of every request that finished.
    void BeginFrame() override;
    // Aborts every pending request without callbacks.
    void Shutdown() override;

private:
    struct Transfer;
    friend class HttpRequestHandle;
    void Cancel(detail::HttpTicket& ticket);
    bool Configure(Transfer& t);
    void Complete(Transfer& t, int curlCode);
    void Release(Transfer& t);
    void DropOrphans();
    void Deliver();

    void* multi_ = nullptr;  // CURLM*, kept opaque so game code does not see curl
    std::vector<std::unique_ptr<Transfer>> active_;    // inside the multi handle
    std::vector<std::unique_ptr<Transfer>> finished_;  // waiting for delivery at the next poll
};

}  // namespace engine
