/*
 * Runs a local HTTP server on its own thread that answers the game's API calls and serves a small
 * checkout page. Both API routes lead to HandleApi, which parses the fields, checks headers,
 * signature and timestamp, records the request, and then sends a scripted or default reply. Tests
 * call the public methods from other threads, so the request log, the scripts, the order states
 * and the order counter are touched under one mutex.
 */
#include "GameServerStandin.h"

#include <openssl/evp.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace gamestandin {
namespace {

// Writes each digest byte as two lowercase digits, high half first, so 0xA7 becomes "a7" and a
// SHA-1 gives 40 characters.
std::string Sha1Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha1(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned i = 0; i < size; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Turns "a%20b+c" into "a b c". An escape that is cut short or has a non-hex digit, such as "%2"
// or "%zz", is copied through unchanged.
std::string Decode(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && Hex(s[i + 1]) >= 0 && Hex(s[i + 2]) >= 0) {
            out += static_cast<char>(Hex(s[i + 1]) * 16 + Hex(s[i + 2]));
            // Skips the two digits; the loop's own step covers the percent sign.
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

// The first match wins when a key is repeated. A missing key and an empty value both give an empty
// string.
std::string Value(const Fields& fields, const std::string& key) {
    for (const auto& [k, v] : fields)
        if (k == key) return v;
    return {};
}

int64_t Now() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

const char* const kCheckoutPage = R"(<!doctype html><html><head><meta charset="utf-8"><title>Checkout</title></head>
<body><h1>Stand-in checkout</h1><p id="state">paying...</p>
<script>setTimeout(function(){ location.href = "/checkout/done?order=" + encodeURIComponent("%ORDER%"); }, 300);</script>
</body></html>)";

}  // namespace

// Registers the routes, binds, starts the thread and returns only once the server is running, so a
// client may connect right after construction. Throws if no port could be bound.
GameServerStandin::GameServerStandin(StandinOptions options) : options_(std::move(options)) {
    server_.set_keep_alive_max_count(1);
    // One request per connection keeps stop() quick; the wait for that first request must outlast a
    // frame, because the game's client writes its request at the poll after it connected.
    server_.set_keep_alive_timeout(2);
    // An exception in a handler becomes a line on stderr and a 500 reply. The text stays "unknown"
    // for something not derived from std::exception.
    server_.set_exception_handler([](const httplib::Request& req, httplib::Response& res, std::exception_ptr ep) {
        std::string what = "unknown";
        try {
            std::rethrow_exception(ep);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        std::fprintf(stderr, "game server stand-in: %s failed: %s\n", req.path.c_str(), what.c_str());
        res.status = 500;
    });
    server_.Post(R"(/api/(.+))", [this](const httplib::Request& req, httplib::Response& res) { HandleApi(req, res, false); });
    server_.Get(R"(/api/(.+))", [this](const httplib::Request& req, httplib::Response& res) { HandleApi(req, res, true); });
    // This must be registered before the order route below, whose pattern would also match "done";
    // httplib takes the first match.
    server_.Get(R"(/checkout/done)", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("<!doctype html><html><body><h1>Paid</h1></body></html>", "text/html");
    });
    server_.Get(R"(/checkout/([^/?]+))", [](const httplib::Request& req, httplib::Response& res) {
        std::string page = kCheckoutPage;
        std::string order = req.matches[1];
        // The order ends up inside a quoted script string, so only letters, digits and '-' are
        // kept. "GS-1" passes unchanged.
        order.erase(std::remove_if(order.begin(), order.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)) && c != '-'; }),
                    order.end());
        // 7 is the length of "%ORDER%".
        page.replace(page.find("%ORDER%"), 7, order);
        res.set_content(page, "text/html");
    });
    // Binding to a fixed port only reports success, so the number is filled in here; the other
    // call returns the port it picked. Failure is -1 in the first case and caught by the same test
    // below.
    port_ = options_.port > 0 ? (server_.bind_to_port("127.0.0.1", options_.port) ? options_.port : -1)
                              : server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("game server stand-in could not bind");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

GameServerStandin::~GameServerStandin() {
    // Stopping makes the listening call return, without which the join would wait forever.
    server_.stop();
    thread_.join();
}

void GameServerStandin::Script(const std::string& api, ScriptedReply reply) {
    std::lock_guard lock(mutex_);
    scripts_[api].push_back(std::move(reply));
}

void GameServerStandin::SetOrderStatus(const std::string& orderId, int status) {
    std::lock_guard lock(mutex_);
    orderStatus_[orderId] = status;
}

// Returns a copy, since the server thread may append as soon as the lock is released.
std::vector<Received> GameServerStandin::received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

int GameServerStandin::CountFor(const std::string& api) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(received_.begin(), received_.end(), [&](const Received& r) { return r.api == api; }));
}

// Sorts by key, joins the pairs and hashes the text with the salt at the end: b=2 and a=1 with
// salt "s" hash "a=1&b=2s". The sort is stable, so repeated keys stay in arrival order. Fields are
// taken by value, so the caller's list is not reordered.
std::string GameServerStandin::Sign(Fields fields, const std::string& salt, bool isGet) {
    fields.erase(std::remove_if(fields.begin(), fields.end(), [](const auto& f) { return f.first == "signature"; }),
                 fields.end());
    std::stable_sort(fields.begin(), fields.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string text;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0 && fields[i].first == "file") continue;
        std::string value = fields[i].second;
        // In a GET, '&' inside a picture value is signed as "%26", so "x&y" becomes "x%26y". The
        // search goes on three characters later, past the inserted text.
        if (isGet && fields[i].first.find("picture") != std::string::npos)
            for (size_t at = value.find('&'); at != std::string::npos; at = value.find('&', at + 3)) value.replace(at, 1, "%26");
        if (i > 0) text += '&';
        text += fields[i].first + "=" + value;
    }
    return Sha1Hex(text + salt);
}

// Splits at the first '=' only and before decoding, so an escaped '&' or '=' stays inside its
// value. Empty pieces are skipped and a key without '=' gets an empty value: "a=1&&b" gives a=1
// and b="".
Fields GameServerStandin::ParsePairs(const std::string& text) {
    Fields out;
    size_t start = 0;
    while (start < text.size()) {
        size_t amp = text.find('&', start);
        if (amp == std::string::npos) amp = text.size();
        const std::string pair = text.substr(start, amp - start);
        const size_t eq = pair.find('=');
        if (!pair.empty())
            out.emplace_back(Decode(pair.substr(0, eq)), eq == std::string::npos ? "" : Decode(pair.substr(eq + 1)));
        start = amp + 1;
    }
    return out;
}

void GameServerStandin::HandleApi(const httplib::Request& req, httplib::Response& res, bool isGet) {
    Received r;
    r.method = isGet ? "GET" : "POST";
    r.api = req.matches[1];
    const std::string type = req.get_header_value("Content-Type");
    if (isGet) {
        // The raw target is parsed here, which keeps the query's own order and uses the same
        // decoding as form bodies.
        const size_t q = req.target.find('?');
        r.fields = ParsePairs(q == std::string::npos ? "" : req.target.substr(q + 1));
    } else if (type.find("application/json") != std::string::npos) {
        // With exceptions off, a malformed body yields a value that is not an object. No fields
        // are read then, and the request fails the signature check.
        const auto j = nlohmann::json::parse(req.body, nullptr, false);
        if (j.is_object())
            for (auto& [k, v] : j.items()) r.fields.emplace_back(k, v.is_string() ? v.get<std::string>() : v.dump());
    } else if (type.find("multipart/form-data") != std::string::npos) {
        for (const auto& [name, file] : req.files) r.fields.emplace_back(name, file.content);
    } else {
        r.fields = ParsePairs(req.body);
    }
    for (const char* h : {options_.engineHeader.c_str(), "AppVer", "AppPlatform"})
        if (req.has_header(h)) r.headers[h] = req.get_header_value(h);
    // Only headers that came are stored, so a size of 3 means none is missing. The configurable
    // name must differ from the other two, or the map could not reach 3.
    r.headersOk = r.headers.size() == 3 && std::all_of(r.headers.begin(), r.headers.end(), [](const auto& h) { return !h.second.empty(); });
    // "file" is dropped from a copy, so the recorded request still shows it.
    Fields signedFields = r.fields;
    signedFields.erase(std::remove_if(signedFields.begin(), signedFields.end(), [](const auto& f) { return f.first == "file"; }),
                       signedFields.end());
    r.signatureOk = Sign(signedFields, options_.salt, isGet) == Value(r.fields, "signature");
    const std::string ts = Value(r.fields, "timestamp");
    // The limit is inclusive: with the default, 300 seconds off passes and 301 fails. Text that is
    // not a number reads as 0 and lands far outside.
    r.timestampOk = !ts.empty() && std::llabs(std::strtoll(ts.c_str(), nullptr, 10) - Now()) <= options_.maxClockSkew;

    std::optional<ScriptedReply> scripted;
    std::string data;
    {
        // The lock covers only the bookkeeping; a scripted delay sleeps after it is released and
        // so does not hold up other requests.
        std::lock_guard lock(mutex_);
        received_.push_back(r);
        auto it = scripts_.find(r.api);
        if (it != scripts_.end() && !it->second.empty()) {
            // A scripted reply is used up here, before the checks are acted on, so a rejected
            // request consumes one too.
            scripted = it->second.front();
            it->second.pop_front();
        }
        data = DefaultData(r.api, r.fields);
    }
    // Headers come first: a request with both a missing header and a bad signature gets the 400.
    if (!r.headersOk) {
        res.status = 400;
        res.set_content("missing client headers", "text/plain");
        return;
    }
    if (!r.signatureOk || !r.timestampOk) {
        res.set_content(R"({"code":1099,"message":"sign error"})", "application/json");
        return;
    }
    // Without a script the defaults apply: code 0, HTTP 200 and no delay.
    const ScriptedReply reply = scripted.value_or(ScriptedReply{});
    if (reply.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
    res.status = reply.httpStatus;
    // A raw body replaces the JSON envelope, but the scripted status and delay still count.
    if (reply.rawBody) {
        res.set_content(*reply.rawBody, "text/plain");
        return;
    }
    nlohmann::ordered_json body;
    body["code"] = reply.code;
    body["message"] = reply.code == 0 ? "ok" : "scripted";
    body["time"] = Now();
    if (!reply.noData && reply.code == 0 && !data.empty()) body["data"] = nlohmann::ordered_json::parse(data);
    res.set_content(body.dump(), "application/json");
}

// The caller must hold the mutex, which is not recursive, so do not lock it here. Returns JSON
// text, or an empty string for an endpoint without default data, in which case the reply has no
// "data".
std::string GameServerStandin::DefaultData(const std::string& api, const Fields& fields) {
    nlohmann::ordered_json d;
    if (api.rfind("charge/create/", 0) == 0) {
        // The number advances even if the reply is scripted or rejected, so orders may have gaps.
        const std::string order = "GS-" + std::to_string(nextOrder_++);
        d["step"] = "webview";
        d["charge_id"] = std::atoi(Value(fields, "charge_id").c_str());
        d["order_id"] = order;
        d["url"] = Host() + "/checkout/" + order + "?token=STANDIN-TOKEN";
        d["monitor"]["sub_string"] = {"/checkout/done"};
    } else if (api == "charge/webview/commit") {
        const std::string order = Value(fields, "order_id");
        auto it = orderStatus_.find(order);
        d["step"] = "done";
        d["status"] = it == orderStatus_.end() ? 3 : it->second;
        d["order_id"] = order;
    } else {
        return {};
    }
    return d.dump();
}

}  // namespace gamestandin
