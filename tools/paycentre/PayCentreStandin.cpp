/*
 * Runs the HTTP server on a background thread and gives the owning program ways to script it and
 * look inside while it serves. Start registers the routes, binds and then starts the accept loop;
 * Stop first wakes handlers that sit in Wait, then ends the loop and joins the thread. The
 * scripting and inspection calls take the same mutex as the request handlers, and those that read
 * orders or requests return copies, so nothing guarded is used after unlocking.
 */
#include "PayCentreStandin.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <charconv>
#include <cstdlib>

#include "StandinImpl.h"

namespace paycentre {

const char* EndpointPath(Endpoint endpoint) {
    switch (endpoint) {
        case Endpoint::Paypal:
            return "payments/paypal";
        case Endpoint::CreditCard:
            return "payments/credit_card";
        case Endpoint::QueryOrder:
            return "client/orders/query";
    }
    return "";
}

std::optional<Endpoint> EndpointFromName(const std::string& name) {
    if (name == "paypal") return Endpoint::Paypal;
    if (name == "credit_card") return Endpoint::CreditCard;
    if (name == "query") return Endpoint::QueryOrder;
    return std::nullopt;
}

int64_t UnixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// from_chars stops at the first character that does not fit, so the end check is what refuses
// "12a". A leading space or plus sign, empty text and a number beyond 64 bits give nullopt too,
// while "-5" is accepted; callers that need a range test it themselves.
std::optional<int64_t> ParseInteger(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto res = std::from_chars(text.data(), end, value);
    if (text.empty() || res.ec != std::errc() || res.ptr != end) return std::nullopt;
    return value;
}

PayCentreStandin::PayCentreStandin(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {}

// Stop joins the thread; destroying a std::thread that is still joinable would end the program.
PayCentreStandin::~PayCentreStandin() {
    Stop();
}

bool PayCentreStandin::Start() {
    Impl& d = *impl_;
    if (d.server) return true;
    // The comparison is on the text, so "localhost" is refused as well.
    if (d.options.host != "127.0.0.1") {
        d.Log("refusing to bind " + d.options.host + ": the stand-in serves 127.0.0.1 only");
        return false;
    }
    // The server stays in a local until it is bound. A failed bind thus leaves d.server null, and
    // Start can be called again.
    auto server = std::make_unique<httplib::Server>();
    // One request per connection, so stop() never waits on an idle keep-alive client. The keep-alive
    // timeout also bounds the wait for a connection's first request: at 0 httplib closes any connection
    // whose request is more than ~10 ms behind its connect, which a loaded test machine hits.
    server->set_keep_alive_max_count(1);
    server->set_keep_alive_timeout(1);
    server->set_read_timeout(2, 0);
    server->set_payload_max_length(1 << 20);
    d.AddApiRoutes(*server);
    d.AddPageRoutes(*server);
    if (d.options.admin) d.AddAdminRoutes(*server);

    const int bound = d.options.port == 0
                          ? server->bind_to_any_port(d.options.host)
                          : (server->bind_to_port(d.options.host, d.options.port) ? d.options.port : -1);
    if (bound <= 0) {
        d.Log("cannot bind " + d.options.host + ":" + std::to_string(d.options.port));
        return false;
    }
    {
        std::lock_guard lock(d.mutex);
        // Stop leaves this flag set. Without the reset, every delay after a restart would end at
        // once with a 503.
        d.stopping = false;
    }
    // Set before the accept thread exists, because Launch builds its checkout address from it.
    d.port = bound;
    d.server = std::move(server);
    d.thread = std::thread([srv = d.server.get()] { srv->listen_after_bind(); });
    // stop() is a no-op until the accept loop runs, so do not hand out a server that could not be stopped.
    while (!d.server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void PayCentreStandin::Stop() {
    Impl& d = *impl_;
    if (!d.server) return;
    {
        std::lock_guard lock(d.mutex);
        // Changed under the mutex so that a handler between testing the flag and going to sleep
        // cannot miss the wake-up.
        d.stopping = true;
    }
    d.wake.notify_all();
    d.server->stop();
    // Wake workers still waiting for a first request on an idle connection (a browser's preconnect).
    Impl::ShutdownConnections(d.port, -1);
    // The thread uses a bare pointer to the server, so it has to finish before the reset below
    // destroys the object.
    if (d.thread.joinable()) d.thread.join();
    d.server.reset();
    d.port = 0;
}

bool PayCentreStandin::running() const {
    return impl_->server && impl_->server->is_running();
}
int PayCentreStandin::port() const {
    return impl_->port;
}
std::string PayCentreStandin::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(impl_->port);
}
const Options& PayCentreStandin::options() const {
    return impl_->options;
}

void PayCentreStandin::ScriptNext(Endpoint endpoint, Fault fault, int count) {
    std::lock_guard lock(impl_->mutex);
    for (int i = 0; i < count; ++i) impl_->faults[endpoint].push_back(fault);
}

void PayCentreStandin::SetReplyDelay(Endpoint endpoint, std::chrono::milliseconds delay) {
    std::lock_guard lock(impl_->mutex);
    impl_->delays[endpoint] = delay;
}

void PayCentreStandin::SetLaunchStep(Endpoint endpoint, std::string step) {
    std::lock_guard lock(impl_->mutex);
    impl_->steps[endpoint] = std::move(step);
}

// An empty list is not the same as no setting: it makes card launches carry no scripts, whereas
// after ResetScript the built-in one is used again.
void PayCentreStandin::SetCardHelpers(std::vector<CardHelper> helpers) {
    std::lock_guard lock(impl_->mutex);
    impl_->helpers = std::move(helpers);
}

void PayCentreStandin::ResetScript() {
    std::lock_guard lock(impl_->mutex);
    impl_->faults.clear();
    impl_->delays.clear();
    impl_->steps.clear();
    impl_->helpers.reset();
}

bool PayCentreStandin::MarkOrder(const std::string& orderNo, OrderState state) {
    std::lock_guard lock(impl_->mutex);
    return impl_->orders.Mark(orderNo, state);
}

std::optional<Order> PayCentreStandin::FindOrder(const std::string& orderNo) const {
    std::lock_guard lock(impl_->mutex);
    const Order* order = impl_->orders.Find(orderNo);
    return order ? std::optional<Order>(*order) : std::nullopt;
}

std::vector<Order> PayCentreStandin::OrdersOf(int64_t appUserId) const {
    std::lock_guard lock(impl_->mutex);
    return impl_->orders.OfUser(appUserId);
}

std::vector<ReceivedRequest> PayCentreStandin::Requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->requests;
}

void PayCentreStandin::ClearRequests() {
    std::lock_guard lock(impl_->mutex);
    impl_->requests.clear();
}

std::vector<std::string> PayCentreStandin::EndSubstrings() {
    // The pay route redirects to this path, so the two must change together.
    return {"/pay/return"};
}

// Returns true when the full delay has passed and false when Stop cut it short. It locks the mutex
// itself and releases it while sleeping, so the caller must not hold it.
bool PayCentreStandin::Impl::Wait(std::chrono::milliseconds delay) {
    std::unique_lock lock(mutex);
    return !wake.wait_for(lock, delay, [this] { return stopping; });
}

void PayCentreStandin::Impl::Log(const std::string& line) const {
    if (options.log) options.log(line);
}

void PayCentreStandin::Impl::DropConnection(const httplib::Request& req) {
    ShutdownConnections(req.local_port, req.remote_port);
}

// A negative remotePort matches every peer, which is how Stop uses it.
void PayCentreStandin::Impl::ShutdownConnections(int localPort, int remotePort) {
    // httplib gives handlers no socket, so find ours by their ports among this process's descriptors.
    // Only accepted sockets have both a local port equal to ours and a peer; the listener has no peer.
    DIR* dir = opendir("/proc/self/fd");
    if (!dir) return;
    while (const dirent* entry = readdir(dir)) {
        const int fd = std::atoi(entry->d_name);
        // Leaves the standard streams alone, and also skips "." and "..", which atoi turns into 0.
        if (fd <= 2) continue;
        sockaddr_in local{};
        sockaddr_in peer{};
        socklen_t localSize = sizeof local;
        socklen_t peerSize = sizeof peer;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0 ||
            local.sin_family != AF_INET ||
            getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0)
            continue;
        // A client in this same process has the ports the other way round, its own port as local
        // and ours as peer, so its end does not match.
        if (ntohs(local.sin_port) == localPort && (remotePort < 0 || ntohs(peer.sin_port) == remotePort))
            shutdown(fd, SHUT_RDWR);  // httplib still owns and closes the descriptor
    }
    closedir(dir);
}

// Sets the same four keys as SuccessReply, with null for the one that does not apply, so a client
// can read either reply in the same way.
Json FailedReply(const Refusal& refusal) {
    Json reply;
    reply["info"] = refusal.text;
    reply["status"] = 0;
    reply["error"] = {{"error_code", refusal.code}, {"error_msg", refusal.text}};
    reply["data"] = nullptr;
    return reply;
}

Json SuccessReply(Json data) {
    Json reply;
    reply["info"] = "success";
    reply["status"] = 1;
    reply["error"] = nullptr;
    reply["data"] = std::move(data);
    return reply;
}

}  // namespace paycentre
