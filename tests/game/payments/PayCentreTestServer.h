#pragma once
// A small payment centre on 127.0.0.1 for the client tests (cpp-httplib, own thread, keep-alive off).
// It checks every request's signature by the centre's rule, recomputed here, and records what arrived.
//   POST /api/v1/payments/paypal       status 1 with a webview step; for "app_order_id" "slow-once"
//                                      the first attempt stalls past a 1 s timeout
//   POST /api/v1/payments/credit_card  status 1 with helpers
//   GET  /api/v1/client/orders/query   per "order_no": "503" -> HTTP 503, "nodata" -> status 1 without
//                                      data, "garbage" -> not JSON, else status 1 with the order paid

#include <httplib.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace paytest {

using Fields = std::vector<std::pair<std::string, std::string>>;

struct Received {
    std::string method;
    std::string path;
    Fields fields;  // in the order they arrived (form body or query)
    bool signatureOk = false;
};

class PayCentreTestServer final {
public:
    explicit PayCentreTestServer(std::string secret);
    ~PayCentreTestServer();
    // "http://127.0.0.1:<port>".
    std::string Host() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::vector<Received> received() const;

    // The signature by the centre's rule: pairs sorted by key, Base64(key) Base64(value) "&", then secret.
    static std::string Sign(Fields fields, const std::string& secret);
    // Splits "a=1&b=2" and percent-decodes (with '+' as space) each side.
    static Fields ParsePairs(const std::string& text);

private:
    void Record(const httplib::Request& req, Fields fields);
    static std::string Value(const Fields& fields, const std::string& key);

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::string secret_;
    mutable std::mutex mutex_;
    std::vector<Received> received_;
    int slowSeen_ = 0;
};

}  // namespace paytest
