/*
 * Runs HTTP transfers on one curl multi handle, driven from the frame loop. Send builds a
 * Transfer, sets up its easy handle through Configure and puts it in active_, or in finished_ when
 * setup fails. BeginFrame drops transfers whose owner died, lets curl work, moves completed ones
 * to finished_ and then has Deliver run the callbacks. A ticket shared with the caller's handles
 * carries cancellation in and tells them when the request is over. Transfers stay on the heap at a
 * fixed address, because curl holds pointers into them.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"

namespace engine {

namespace detail {
// Shared by a transfer and the handles to it; client is cleared once the request is delivered or dropped.
struct HttpTicket {
    // Null means the request is over: handles then report it as not pending and ignore Cancel.
    HttpClient* client = nullptr;
    bool cancelRequested = false;
};
}  // namespace detail

struct HttpClient::Transfer {
    std::shared_ptr<detail::HttpTicket> ticket = std::make_shared<detail::HttpTicket>();
    HttpRequest request;
    HttpCallback callback;
    // Holding the life block keeps the alive flag readable after the owner itself has been
    // destroyed.
    std::shared_ptr<LifeBlock> owner;  // null when the request has no owner
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    curl_mime* mime = nullptr;
    std::string postBody;  // bytes curl reads in place (CURLOPT_POSTFIELDS does not copy)
    HttpResponse response;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    bool OwnerGone() const { return owner && !owner->alive; }
};

namespace {

CURLM* Multi(void* m) { return static_cast<CURLM*>(m); }

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    static_cast<HttpResponse*>(user)->body.append(data, size * count);
    // curl takes any count other than the one it passed in as a write error and aborts the
    // transfer.
    return size * count;
}

// One header line per call. A status line starts a new reply (interim 100 Continue), so headers restart.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& headers = static_cast<HttpResponse*>(user)->headers;
    std::string_view line(data, size * count);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    if (line.starts_with("HTTP/")) {
        // Only the last reply's headers survive: those sent with an interim 100 are dropped when
        // the final status line arrives.
        headers.clear();
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
        // Splits at the first colon, so a value may contain more of them: "Host: a:80" gives
        // "Host" and "a:80". The blank line that ends the headers has no colon and is ignored.
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
        headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
    }
    return size * count;
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

HttpClient::HttpClient() {
    static std::once_flag once;
    // The global setup has to precede other curl use and is needed once per process, however many
    // clients are created.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error("curl_multi_init failed");
}

HttpClient::~HttpClient() {
    Shutdown();
    curl_multi_cleanup(Multi(multi_));
}

HttpClient& HttpClient::Current() {
    App* app = App::Current();
    if (!app) throw std::logic_error("HttpClient needs a running App");
    if (auto* client = app->GetSystem<HttpClient>()) return *client;
    return app->AddSystem<HttpClient>();
}

HttpRequestHandle HttpClient::Send(HttpRequest request, HttpCallback callback, const Object* owner) {
    auto t = std::make_unique<Transfer>();
    t->request = std::move(request);
    t->callback = std::move(callback);
    if (owner) t->owner = owner->life();
    t->ticket->client = this;
    HttpRequestHandle handle(t->ticket);
    // Adding the handle moves no data yet; the transfer advances when BeginFrame next polls.
    if (Configure(*t) && curl_multi_add_handle(Multi(multi_), t->easy) == CURLM_OK) {
        active_.push_back(std::move(t));
    } else {
        Release(*t);
        t->response.state = HttpState::NetworkError;
        if (t->response.error.empty()) t->response.error = "the request could not be set up";
        Debug::LogWarning("HTTP " + t->request.method + " " + StripQuery(t->request.url) + ": " + t->response.error);
        // A setup failure is queued like any other result, so the callback runs from a later
        // BeginFrame and the caller never sees it fire inside Send.
        finished_.push_back(std::move(t));
    }
    return handle;
}

bool HttpClient::Configure(Transfer& t) {
    const HttpRequest& r = t.request;
    const bool post = r.method == "POST";
    if (!post && r.method != "GET") {
        t.response.error = "unsupported method " + r.method;
        return false;
    }
    t.easy = curl_easy_init();
    if (!t.easy) return false;
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    // Lets BeginFrame get from a finished easy handle back to its Transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    // Keeps curl from using signals, which would affect the whole process.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // Without this limit curl would accept its other schemes too, such as file.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t.response);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t.response);
    // 1.5 gives 1500 ms, and 0.0004 would truncate to 0 but is raised to 1. Zero or a negative
    // value sets nothing, which leaves curl without a limit.
    if (r.timeoutSeconds > 0)  // at least 1 ms: curl reads 0 as "no timeout"
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(r.timeoutSeconds * 1000.f)));

    for (const auto& [name, value] : r.headers) {
        // A line break would let a value smuggle in further headers.
        if (name.empty() || HasLineBreak(name) || HasLineBreak(value) || name.find(':') != std::string::npos) {
            t.response.error = "invalid request header";
            return false;
        }
        // curl copies the string into the list, so the temporary may go; the list itself must last
        // as long as the transfer, and Release frees it.
        t.headerList = curl_slist_append(t.headerList, (name + ": " + value).c_str());
    }
    if (post) {
        // Skip curl's "Expect: 100-continue" round trip on large bodies.
        t.headerList = curl_slist_append(t.headerList, "Expect:");
        if (r.rawBody) {
            t.postBody = *r.rawBody;
            const std::string type = r.rawContentType.empty() ? "application/octet-stream" : r.rawContentType;
            if (HasLineBreak(type)) {
                t.response.error = "invalid content type";
                return false;
            }
            t.headerList = curl_slist_append(t.headerList, ("Content-Type: " + type).c_str());
        } else if (!r.binary) {
            t.postBody = FormUrlEncode(r.form);  // curl labels it application/x-www-form-urlencoded
        }
        if (r.binary) {
            t.mime = curl_mime_init(e);
            for (const auto& [name, value] : r.form) {
                curl_mimepart* part = curl_mime_addpart(t.mime);
                curl_mime_name(part, name.c_str());
                curl_mime_data(part, value.data(), value.size());
            }
            const HttpBinaryField& file = *r.binary;
            curl_mimepart* part = curl_mime_addpart(t.mime);
            curl_mime_name(part, file.name.c_str());
            // A part without a file name would be sent as an ordinary form field, so the field
            // name stands in when none is given.
            curl_mime_filename(part, file.fileName.empty() ? file.name.c_str() : file.fileName.c_str());
            curl_mime_type(part, file.contentType.c_str());
            curl_mime_data(part, file.data.data(), file.data.size());
            curl_easy_setopt(e, CURLOPT_MIMEPOST, t.mime);
        } else {
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.postBody.data());
            // The explicit size lets a body contain zero bytes; otherwise curl would measure it as
            // a C string and stop at the first one.
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.postBody.size()));
        }
    } else {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }
    if (t.headerList) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);
    return true;
}

void HttpClient::BeginFrame() {
    // Done before polling, so no further work goes into a reply that nobody will receive.
    DropOrphans();
    if (!active_.empty()) {
        int running = 0;
        curl_multi_perform(Multi(multi_), &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(Multi(multi_), &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            const CURLcode code = msg->data.result;  // msg is only valid until the handle is removed
            auto it = std::find_if(active_.begin(), active_.end(), [t](auto& p) { return p.get() == t; });
            if (it == active_.end()) continue;
            // Complete must precede Release: it still queries the easy handle, which Release
            // destroys.
            Complete(*t, code);
            Release(*t);
            finished_.push_back(std::move(*it));
            active_.erase(it);
        }
    }
    Deliver();
}

void HttpClient::Complete(Transfer& t, int curlCode) {
    HttpResponse& r = t.response;
    const auto code = static_cast<CURLcode>(curlCode);
    if (code == CURLE_OK) {
        r.state = HttpState::Done;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.statusCode);
        // Redirects are not followed, as curl leaves that off by default, so a 302 ends as Done
        // with success false and the error "HTTP 302", just as a 404 does.
        r.success = r.statusCode >= 200 && r.statusCode < 300;
        if (!r.success) r.error = "HTTP " + std::to_string(r.statusCode);
    } else {
        r.state = code == CURLE_OPERATION_TIMEDOUT ? HttpState::Timeout : HttpState::NetworkError;
        // The status can be nonzero here, when the reply broke off after its status line; success
        // stays false.
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.statusCode);
        // The buffer holds curl's detailed message for this transfer; if curl wrote none, the
        // generic text for the code is used.
        r.error = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code);
    }
    if (!r.success)
        Debug::LogWarning("HTTP " + t.request.method + " " + StripQuery(t.request.url) + " failed (" +
                          ToString(r.state) + "): " + r.error);
}

void HttpClient::Release(Transfer& t) {
    if (t.easy) {
        // The handle has to leave the multi handle before it is destroyed. Clearing each pointer
        // afterwards makes a second Release harmless.
        curl_multi_remove_handle(Multi(multi_), t.easy);
        curl_easy_cleanup(t.easy);
        t.easy = nullptr;
    }
    curl_mime_free(t.mime);  // after the easy handle: it reads the parts until cleaned up
    t.mime = nullptr;
    curl_slist_free_all(t.headerList);
    t.headerList = nullptr;
}

void HttpClient::Cancel(detail::HttpTicket& ticket) {
    ticket.cancelRequested = true;
    auto it = std::find_if(active_.begin(), active_.end(), [&](auto& p) { return p->ticket.get() == &ticket; });
    if (it == active_.end()) return;  // already finished: turned into Cancelled at delivery
    // Stops the transfer now, while the callback waits for the next Deliver, so Cancel never calls
    // back into its caller.
    Release(**it);
    finished_.push_back(std::move(*it));
    active_.erase(it);
}

// Requests whose owner died are aborted without a word: nobody is left to hear the answer.
void HttpClient::DropOrphans() {
    for (auto it = active_.begin(); it != active_.end();) {
        if ((*it)->OwnerGone()) {
            Release(**it);
            (*it)->ticket->client = nullptr;
            // The callback is destroyed without being called. Finished transfers are not looked at
            // here, as Deliver checks their owners itself.
            it = active_.erase(it);
        } else {
            ++it;
        }
    }
}

void HttpClient::Deliver() {
    // Callbacks may send or cancel requests; they land in the fresh lists, not the batch being walked.
    auto batch = std::move(finished_);
    finished_.clear();
    for (auto& t : batch) {
        // Cleared before the callback, so inside it the request's own handle already reads as not
        // pending and cancelling it does nothing.
        t->ticket->client = nullptr;
        // A request that had finished but was not yet delivered also ends up here when cancelled,
        // even by an earlier callback in this batch. Its reply is replaced whole, so no body or
        // status leaks into a Cancelled result.
        if (t->ticket->cancelRequested) {
            HttpResponse cancelled;
            cancelled.state = HttpState::Cancelled;
            cancelled.error = "cancelled";
            t->response = std::move(cancelled);
        }
        // The owner is checked per request, since a callback earlier in the batch may have
        // destroyed it.
        if (t->OwnerGone() || !t->callback) continue;
        t->callback(t->response);
    }
}

void HttpClient::Shutdown() {
    for (auto& t : active_) {
        // Easy handles must go before the destructor cleans up the multi handle. Both lists end up
        // empty, so calling Shutdown again from the destructor does no harm.
        Release(*t);
        t->ticket->client = nullptr;
    }
    for (auto& t : finished_) t->ticket->client = nullptr;
    active_.clear();
    finished_.clear();
}

void HttpRequestHandle::Cancel() {
    auto ticket = ticket_.lock();
    // The lock fails once the Transfer is gone, and client is null once the request was delivered
    // or dropped; either way nothing happens.
    if (ticket && ticket->client) ticket->client->Cancel(*ticket);
}

bool HttpRequestHandle::IsPending() const {
    auto ticket = ticket_.lock();
    return ticket && ticket->client != nullptr;
}

}  // namespace engine
