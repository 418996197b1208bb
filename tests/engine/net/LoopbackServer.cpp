/*
 * Runs a small HTTP server on its own thread so that client tests can use real sockets without
 * leaving the machine. The constructor registers the routes, binds a port and waits until the
 * server is accepting, so a test may send as soon as it has the object. The destructor stops the
 * server and joins its thread. A separate helper finds a port that refuses connections.
 */
#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace testing_support {

LoopbackServer::LoopbackServer() {
    // Keep-alive off: stop() would otherwise wait for idle connections to time out.
    server_.set_keep_alive_max_count(1);
    server_.set_keep_alive_timeout(1);  // 0 drops a request that arrives a few ms after connecting
    server_.Get("/hello", [](const httplib::Request& req, httplib::Response& res) {
        res.set_header("X-Reply", "pong");
        if (req.has_header("X-Token")) res.set_header("X-Echo-Token", req.get_header_value("X-Token"));
        res.set_content("hello", "text/plain");
    });
    server_.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
        std::string out;
        // httplib keeps the parameters in a multimap, already decoded, so the lines come out
        // sorted by name whatever order they were sent in.
        for (const auto& [name, value] : req.params) out += name + "=" + value + "\n";
        res.set_content(out, "text/plain; charset=utf-8");
    });
    server_.Post("/upload", [](const httplib::Request& req, httplib::Response& res) {
        // A wrongly built upload gets a 400, which the client test sees as a failure, rather than
        // an empty file.
        if (!req.is_multipart_form_data() || !req.has_file("file")) {
            res.status = 400;
            return;
        }
        const auto file = req.get_file_value("file");
        res.set_header("X-File-Name", file.filename);
        res.set_header("X-File-Type", file.content_type);
        res.set_header("X-Note", req.has_file("note") ? req.get_file_value("note").content : "");
        res.set_content(file.content, "application/octet-stream");
    });
    server_.Post("/raw", [](const httplib::Request& req, httplib::Response& res) {
        res.set_header("X-Got-Type", req.get_header_value("Content-Type"));
        res.set_content(req.body, "application/octet-stream");
    });
    server_.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        // The delay holds only the worker thread that handles this request, so other requests can
        // be served meanwhile.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        res.set_content("slow", "text/plain");
    });
    server_.Get("/stall", [](const httplib::Request&, httplib::Response& res) {
        // Must stay well above the timeout a test sets on its request, or the reply would win.
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        res.set_content("late", "text/plain");
    });
    server_.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content("boom", "text/plain");
    });
    // The system picks a free port. Binding apart from listening makes port_ known before the
    // thread starts, so Url() needs no waiting or locking.
    port_ = server_.bind_to_any_port("127.0.0.1");
    // Thrown before the thread exists, so there is nothing to join when construction fails.
    if (port_ <= 0) throw std::runtime_error("test server could not bind");
    // The thread uses this object through its pointer, so the server has to stay at one address
    // until the destructor has joined it.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() before the accept loop runs would be lost and leave join() waiting forever.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    // stop() ends the accept loop the thread is running; joining first would wait forever.
    server_.stop();
    thread_.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int ClosedLoopbackPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0, which asks the system to choose a free one.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof addr;
    // getsockname writes the chosen port back into addr, where it still reads 0 after bind.
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &size) != 0)
        throw std::runtime_error("no free loopback port");
    close(fd);  // bound but never listened on: the port is free and refuses connections
    // The port is held in network byte order and has to be converted before use in a URL.
    return ntohs(addr.sin_port);
}

}  // namespace testing_support
