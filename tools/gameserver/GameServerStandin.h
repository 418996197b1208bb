#pragma once
// A stand-in for the game's server on 127.0.0.1 (cpp-httplib, own thread, keep-alive off), for tests and
// local runs. Every request under "/api" is checked: the SHA-1 signature (key-sorted "key=value" pairs
// joined by "&", then the salt), a "timestamp" near the stand-in's clock and the three client headers.
//   POST /api/charge/create/<method>  code 0, a webview step whose page is this stand-in's checkout page
//   POST /api/charge/webview/commit   code 0 with the order's status (3, paid, unless set otherwise)
//   GET  /checkout/<order>            a page that moves on to /checkout/done?order=<order> after 300 ms
//   GET  /checkout/done               the end page
// A bad signature or timestamp answers code 1099; missing headers answer HTTP 400. Replies can be
// scripted per endpoint (code, delay, a non-JSON body, an HTTP status, no data).

#include <httplib.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace gamestandin {

using Fields = std::vector<std::pair<std::string, std::string>>;

struct Received {
    std::string method;
    std::string api;                             // the path below "/api/"
    Fields fields;                               // in arrival order ("signature" included)
    std::map<std::string, std::string> headers;  // the three client headers as they came
    bool signatureOk = false;
    bool timestampOk = false;
    bool headersOk = false;
};

// One scripted answer of an endpoint, used once, in the order given.
struct ScriptedReply {
    int code = 0;
    int httpStatus = 200;
    int delayMs = 0;
    std::optional<std::string> rawBody;  // sent as is (e.g. not JSON, or empty)
    bool noData = false;                 // code without "data"

    static ScriptedReply Code(int code) {
        ScriptedReply r;
        r.code = code;
        return r;
    }
    static ScriptedReply Http(int status) {
        ScriptedReply r;
        r.httpStatus = status;
        return r;
    }
    static ScriptedReply Raw(std::string body) {
        ScriptedReply r;
        r.rawBody = std::move(body);
        return r;
    }
    static ScriptedReply NoData() {
        ScriptedReply r;
        r.noData = true;
        return r;
    }
    static ScriptedReply Delay(int ms) {
        ScriptedReply r;
        r.delayMs = ms;
        return r;
    }
};

struct StandinOptions {
    std::string salt = "hexfall-sign-salt";
    std::string engineHeader = "EngineVer";
    int port = 0;                // 0: any free port
    int64_t maxClockSkew = 300;  // seconds a timestamp may be off
};

class GameServerStandin final {
public:
    explicit GameServerStandin(StandinOptions options = {});
    ~GameServerStandin();
    GameServerStandin(const GameServerStandin&) = delete;
    GameServerStandin& operator=(const GameServerStandin&) = delete;

    // "http://127.0.0.1:<port>".
    std::string Host() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int port() const { return port_; }

    // Queues answers for an endpoint ("charge/webview/commit"); unscripted calls get the default answer.
    void Script(const std::string& api, ScriptedReply reply);
    // The status the commit endpoint reports for an order (3 when not set).
    void SetOrderStatus(const std::string& orderId, int status);
    std::vector<Received> received() const;
    // How many requests reached an endpoint.
    int CountFor(const std::string& api) const;

    // The signing text's digest by the server's rule over fields (any order; "signature" left out).
    static std::string Sign(Fields fields, const std::string& salt, bool isGet);
    // Splits "a=1&b=2" and percent-decodes (with '+' as space) each side.
    static Fields ParsePairs(const std::string& text);

private:
    void HandleApi(const httplib::Request& req, httplib::Response& res, bool isGet);
    std::string DefaultData(const std::string& api, const Fields& fields);

    StandinOptions options_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<Received> received_;
    std::map<std::string, std::deque<ScriptedReply>> scripts_;
    std::map<std::string, int> orderStatus_;
    int nextOrder_ = 1;
};

}  // namespace gamestandin
