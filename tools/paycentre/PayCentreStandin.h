#pragma once
// A local stand-in of the payment centre for tests and hand runs: serves the "/api/v1" endpoints over real
// HTTP on 127.0.0.1 only, checks app key, timestamp window, nonce and MD5 signature, keeps orders per user,
// serves a checkout page, and can be scripted to fail, stall or drop replies. Thread-safe; every call may
// be made from any thread while the server runs.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Orders.h"
#include "Signing.h"

namespace paycentre {

enum class Endpoint { Paypal, CreditCard, QueryOrder };

// "payments/paypal", "payments/credit_card", "client/orders/query".
const char* EndpointPath(Endpoint endpoint);
// "paypal", "credit_card", "query" (the admin endpoints' names); nullopt for anything else.
std::optional<Endpoint> EndpointFromName(const std::string& name);

enum class FaultKind {
    FailedStatus,  // HTTP 200 with the failed-reply JSON (status 0)
    Http500,       // HTTP 500 with a plain-text body
    Delay,         // wait, then answer normally
    Drop,          // close the connection without a byte of reply
    NonJson,       // HTTP 200 with an HTML body
};

struct Fault {
    FaultKind kind = FaultKind::FailedStatus;
    std::chrono::milliseconds delay{0};  // only for Delay
};

// A page script handed out with every card launch.
struct CardHelper {
    std::string sub_string;  // address fragment of the pages it is meant for
    std::string script;      // plain JavaScript; sent Base64-encoded, then enciphered with the app secret
};

struct ReceivedRequest {
    std::string method;
    std::string path;  // without the query
    Params params;     // query or form fields in arrival order, "signature" included
    Params headers;
    std::string outcome;  // "ok", a check's failure text, or the scripted fault
};

struct Options {
    std::string host = "127.0.0.1";  // loopback only: any other value is refused by Start
    int port = 0;                    // 0 picks a free port
    std::string appKey = "standin-app-key";
    std::string appSecret = "standin-secret16";  // 16 bytes, so it also keys the card scripts' AES-128
    std::chrono::seconds timestampWindow{300};   // accepted distance of "timestamp" from this clock
    bool admin = false;                          // serve the /__admin scripting endpoints
    // One line per request (method, path, outcome; never parameters). Null: silent. Called on server
    // threads, at times under the stand-in's lock: it must not call back into the stand-in.
    std::function<void(const std::string&)> log;
};

class PayCentreStandin final {
public:
    explicit PayCentreStandin(Options options = {});
    ~PayCentreStandin();  // stops the server
    PayCentreStandin(const PayCentreStandin&) = delete;
    PayCentreStandin& operator=(const PayCentreStandin&) = delete;

    // Binds and starts serving on a background thread; false (and not running) when binding fails.
    bool Start();
    // Stops serving and joins the thread; pending delays end at once. Safe to call twice.
    void Stop();
    bool running() const;
    // The bound port, 0 before Start.
    int port() const;
    // "http://127.0.0.1:<port>"; the endpoints live under BaseUrl() + "/api/v1".
    std::string BaseUrl() const;
    const Options& options() const;

    // The next `count` requests to endpoint meet this fault (queued after those already scripted).
    void ScriptNext(Endpoint endpoint, Fault fault, int count = 1);
    // Every later reply of endpoint waits this long first (0 turns it off).
    void SetReplyDelay(Endpoint endpoint, std::chrono::milliseconds delay);
    // The "step" that a launch answers: "webview" (default), "complete" (the order is paid at once),
    // "browser", or any other text.
    void SetLaunchStep(Endpoint endpoint, std::string step);
    // The page scripts of card launches; default: one that defines all() for the checkout page.
    void SetCardHelpers(std::vector<CardHelper> helpers);
    // Drops every scripted fault, delay, step and helper setting.
    void ResetScript();

    // Sets an order's state; false for an unknown order number.
    bool MarkOrder(const std::string& orderNo, OrderState state);
    std::optional<Order> FindOrder(const std::string& orderNo) const;
    std::vector<Order> OrdersOf(int64_t appUserId) const;

    // Every request received on /api/v1 so far, oldest first (full values: this stays in the process).
    std::vector<ReceivedRequest> Requests() const;
    void ClearRequests();

    // The address fragments that mark the end of a checkout page (the launch's monitor.sub_string).
    static std::vector<std::string> EndSubstrings();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace paycentre
