#pragma once
// Inside of PayCentreStandin, shared by its source files (server life, protocol, pages and admin).

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>

#include "PayCentreStandin.h"

namespace paycentre {

using Json = nlohmann::ordered_json;

// Why a request was refused: the error code and the text put into "info" and "error_msg".
struct Refusal {
    int code = 0;
    std::string text;
};

namespace codes {
inline constexpr int kMissingParameter = 1001;
inline constexpr int kUnknownAppKey = 1002;
inline constexpr int kStaleTimestamp = 1003;
inline constexpr int kBadSignature = 1004;
inline constexpr int kNonceReused = 1005;
inline constexpr int kInvalidParameter = 1006;
inline constexpr int kOrderNotFound = 1007;
inline constexpr int kScriptedFailure = 1008;
inline constexpr int kWrongMethod = 1009;
inline constexpr int kDuplicateAppOrder = 1010;
inline constexpr int kUnknownEndpoint = 1404;
}  // namespace codes

// {"info", "status": 0, "error": {"error_code", "error_msg"}, "data": null}
Json FailedReply(const Refusal& refusal);
// {"info": "success", "status": 1, "error": null, "data": data}
Json SuccessReply(Json data);

struct PayCentreStandin::Impl {
    explicit Impl(Options o) : options(std::move(o)) {}

    // Routes of each part; called on a fresh server before it listens.
    void AddApiRoutes(httplib::Server& server);
    void AddPageRoutes(httplib::Server& server);
    void AddAdminRoutes(httplib::Server& server);

    // One /api/v1 request from reading its parameters to the reply.
    void HandleApi(Endpoint endpoint, const httplib::Request& req, httplib::Response& res);
    // The app key, timestamp, signature and nonce checks; consumes the nonce when all pass. Locked by caller.
    std::optional<Refusal> Verify(const Params& params);
    // The endpoints' own work once the checks passed. Locked by caller.
    Json Launch(Endpoint endpoint, const Params& params, int64_t user, Refusal& refused);
    Json Query(const Params& params, int64_t user, Refusal& refused);

    // Waits up to delay; false when the server is stopping.
    bool Wait(std::chrono::milliseconds delay);
    // Shuts the server side of this request's connection so the client reads no reply at all.
    static void DropConnection(const httplib::Request& req);
    // Shuts every accepted connection on localPort (or only the one from remotePort when it is not -1).
    static void ShutdownConnections(int localPort, int remotePort);
    void Log(const std::string& line) const;

    Options options;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;

    mutable std::mutex mutex;  // guards everything below
    std::condition_variable wake;
    bool stopping = false;
    OrderBook orders;
    std::map<Endpoint, std::deque<Fault>> faults;
    std::map<Endpoint, std::chrono::milliseconds> delays;
    std::map<Endpoint, std::string> steps;
    std::optional<std::vector<CardHelper>> helpers;  // unset: the default helper
    std::vector<ReceivedRequest> requests;
    std::map<std::string, int64_t> nonces;  // nonce -> Unix seconds when first accepted
};

// Unix seconds now.
int64_t UnixNow();
// Whole-text decimal integer, or nullopt.
std::optional<int64_t> ParseInteger(const std::string& text);

}  // namespace paycentre
