/*
 * Runs a small HTTP server on a free loopback port and answers payment calls with canned replies.
 * Each handler splits the form body or raw query into pairs, stores them through Record with a
 * signature verdict, and then builds its reply, in some routes chosen by the order number. A wrong
 * signature does not change the reply, so tests have to look at signatureOk in received().
 * Handlers run off the test thread, so one mutex guards the stored requests and the slow-order
 * counter. The constructor returns once the server is running, and the destructor stops it before
 * joining its thread.
 */
#include "PayCentreTestServer.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Digest.h"
#include "engine/net/Url.h"

namespace paytest {

PayCentreTestServer::PayCentreTestServer(std::string secret) : secret_(std::move(secret)) {
    // One request per connection, so a retry arrives on a new connection.
    server_.set_keep_alive_max_count(1);
    server_.set_keep_alive_timeout(1);  // 0 drops a request that arrives a few ms after connecting
    server_.Post("/api/v1/payments/paypal", [this](const httplib::Request& req, httplib::Response& res) {
        Fields fields = ParsePairs(req.body);
        // Recorded before any stall, so an attempt the client gives up on is still listed.
        Record(req, fields);
        const std::string order = Value(fields, "app_order_id");
        if (order == "slow-once") {
            bool first = false;
            {
                std::lock_guard lock(mutex_);
                // The old count is compared: 0 makes the first "slow-once" request slow, and from
                // 1 on they are answered at once.
                first = slowSeen_++ == 0;
            }
            // Sleeps outside the lock, so the retry and received() are not held up meanwhile.
            if (first) std::this_thread::sleep_for(std::chrono::milliseconds(1600));
        }
        res.set_content(R"({"info":"ok","status":1,"data":{"step":"webview","order_no":"PC-77","app_order_id":")" +
                            order +
                            R"(","url":"https://checkout.example/pay?token=EC-SECRET","status":0,)"
                            R"("monitor":{"sub_string":["/done","/cancel"]}}})",
                        "application/json");
    });
    server_.Post("/api/v1/payments/credit_card", [this](const httplib::Request& req, httplib::Response& res) {
        Record(req, ParsePairs(req.body));
        res.set_content(R"({"status":1,"data":{"step":"webview","order_no":"PC-78","url":"http://evil.example/x"}})",
                        "application/json");
    });
    server_.Get("/api/v1/client/orders/query", [this](const httplib::Request& req, httplib::Response& res) {
        // The raw query, so the test sees the client's own escaping.
        const std::string target = req.target;
        const size_t q = target.find('?');
        Fields fields = ParsePairs(q == std::string::npos ? "" : target.substr(q + 1));
        Record(req, fields);
        const std::string order = Value(fields, "order_no");
        if (order == "503") {
            res.status = 503;
            res.set_content("down for maintenance", "text/plain");
        } else if (order == "nodata") {
            // Success without a data object: a caller has to check data before reading it.
            res.set_content(R"({"info":"","status":1})", "application/json");
        } else if (order == "garbage") {
            // Sent with the default success status, so the failure lies in parsing and not in
            // HTTP.
            res.set_content("<html>gateway</html>", "text/html");
        } else {
            res.set_content(R"({"status":1,"data":{"order_no":")" + order + R"(","amount":"4.99","status":3}})",
                            "application/json");
        }
    });
    // Binding before the thread starts fixes port_ early, so Host() is valid once the constructor
    // returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    // No thread exists yet, so throwing here leaves nothing to join.
    if (port_ <= 0) throw std::runtime_error("test pay centre could not bind");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

PayCentreTestServer::~PayCentreTestServer() {
    // stop() makes the listening call return; without it join() would block.
    server_.stop();
    thread_.join();
}

std::vector<Received> PayCentreTestServer::received() const {
    // Returns a copy, so the caller can read it while requests still arrive.
    std::lock_guard lock(mutex_);
    return received_;
}

// Sorts its own copy, with equal keys staying in arrival order. For b=2, a=1 and secret "s" the
// hashed text is "YQ==MQ==&Yg==Mg==&s".
std::string PayCentreTestServer::Sign(Fields fields, const std::string& secret) {
    std::stable_sort(fields.begin(), fields.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::string text;
    for (auto& [k, v] : fields) text += engine::Base64Encode(k) + engine::Base64Encode(v) + "&";
    return engine::Md5Hex(text + secret);
}

Fields PayCentreTestServer::ParsePairs(const std::string& text) {
    Fields out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('&', start);
        if (end == std::string::npos) end = text.size();
        const std::string pair = text.substr(start, end - start);
        // Splits at the first "=", so "a=b=c" gives the value "b=c", and a pair without "=" gets
        // an empty value.
        const size_t eq = pair.find('=');
        std::string k, v;
        engine::PercentDecode(pair.substr(0, eq), k, true);
        if (eq != std::string::npos) engine::PercentDecode(pair.substr(eq + 1), v, true);
        out.emplace_back(std::move(k), std::move(v));
        // Past the last pair this exceeds the size and ends the loop, so a trailing "&" adds no
        // pair.
        start = end + 1;
    }
    return out;
}

// The signature is taken out before recomputing because it is not part of the signed text, but the
// stored fields keep it. A missing signature counts as wrong.
void PayCentreTestServer::Record(const httplib::Request& req, Fields fields) {
    Received r{req.method, req.path, fields, false};
    std::string signature;
    Fields rest;
    for (auto& [k, v] : fields)
        if (k == "signature")
            signature = v;
        else
            rest.emplace_back(k, v);
    r.signatureOk = !signature.empty() && signature == Sign(rest, secret_);
    // Taken after the hashing, so the lock covers just the append.
    std::lock_guard lock(mutex_);
    received_.push_back(std::move(r));
}

// The first match wins; an absent key reads as empty.
std::string PayCentreTestServer::Value(const Fields& fields, const std::string& key) {
    for (auto& [k, v] : fields)
        if (k == key) return v;
    return {};
}

}  // namespace paytest
