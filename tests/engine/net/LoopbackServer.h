#pragma once
// A real HTTP server on 127.0.0.1 (cpp-httplib, own thread) with the routes the client tests talk to.
//   GET  /hello   "hello", X-Reply: pong, X-Token echoed back as X-Echo-Token
//   POST /form    the parsed urlencoded fields, one "name=value" line each (sorted by name)
//   POST /upload  the file part "file" as body; its name, type and the text field "note" in headers
//   POST /raw     the body as received, its Content-Type in X-Got-Type
//   GET  /slow    "slow" after 200 ms;   GET /stall  "late" after 600 ms
//   GET  /fail    status 500, "boom"

#include <httplib.h>

#include <string>
#include <thread>

namespace testing_support {

class LoopbackServer final {
public:
    LoopbackServer();
    ~LoopbackServer();
    int port() const { return port_; }
    // "http://127.0.0.1:<port><path>".
    std::string Url(const std::string& path) const;

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

// A loopback port with nothing listening on it (connections are refused).
int ClosedLoopbackPort();

}  // namespace testing_support
