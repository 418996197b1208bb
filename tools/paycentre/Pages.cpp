// The checkout pages a browser opens, and the /__admin scripting endpoints of the hand-run program.
#include "StandinImpl.h"

namespace paycentre {

namespace {

constexpr const char* kHtml = "text/html; charset=utf-8";

// Works byte by byte, which leaves UTF-8 text whole because the bytes of its longer characters
// never equal these four ASCII ones. The single quote is passed through, so an attribute that
// holds escaped text must use double quotes, as the links below do.
std::string HtmlEscape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out.push_back(c);
        }
    }
    return out;
}

// Escapes the title but inserts the body as markup, so a caller must run HtmlEscape over each
// piece of outside text it puts in the body.
std::string Page(const std::string& title, const std::string& body) {
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + HtmlEscape(title) +
           "</title></head><body>" + body + "</body></html>";
}

void SendJson(httplib::Response& res, const Json& body, int status = 200) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

void AdminError(httplib::Response& res, const std::string& text) {
    SendJson(res, {{"ok", false}, {"error", text}}, 400);
}

// Takes the four words or a state number. "3" gives PaySuccess just as "paid" does, while "7" lies
// in the gap between 5 and 9 and gives nullopt, so the cast below yields a declared state.
std::optional<OrderState> StateFromName(const std::string& name) {
    if (name == "paid") return OrderState::PaySuccess;
    if (name == "failed") return OrderState::PayFailed;
    if (name == "cancel") return OrderState::PayCancel;
    if (name == "paying") return OrderState::Paying;
    if (const auto n = ParseInteger(name); n && (*n <= 5 || *n == 9) && *n >= 0)
        return static_cast<OrderState>(*n);
    return std::nullopt;
}

// Unlike StateFromName this takes words only. "status" is the fault that still answers HTTP 200
// but carries a failed-reply body.
std::optional<FaultKind> FaultFromName(const std::string& name) {
    if (name == "status") return FaultKind::FailedStatus;
    if (name == "http500") return FaultKind::Http500;
    if (name == "delay") return FaultKind::Delay;
    if (name == "drop") return FaultKind::Drop;
    if (name == "nonjson") return FaultKind::NonJson;
    return std::nullopt;
}

Json OrderJson(const Order& o) {
    return {{"order_no", o.order_no},
            {"app_order_id", o.app_order_id},
            {"app_user_id", o.app_user_id},
            {"channel", o.channel},
            {"amount", o.amount},
            {"currency", o.currency},
            {"status", static_cast<int32_t>(o.status)},
            {"created_at", o.created_at},
            {"pay_at", o.pay_at}};
}

// What the admin listing shows of a parameter: card data leaves the process masked.
std::string Shown(const std::string& key, const std::string& value) {
    // A cvc is hidden whole, though its length still shows. A card number keeps its last four
    // digits, so "123456789012" becomes "********9012", and one of four characters or fewer is
    // hidden completely.
    if (key == "cvc") return std::string(value.size(), '*');
    if (key == "card_number")
        return value.size() <= 4 ? std::string(value.size(), '*')
                                 : std::string(value.size() - 4, '*') + value.substr(value.size() - 4);
    return value;
}

}  // namespace

void PayCentreStandin::Impl::AddPageRoutes(httplib::Server& srv) {
    // The pattern has no slash in it, so "/checkout/PC00000001/pay" cannot match here and goes to
    // the route below. The lock is held to the end because order points into the book.
    srv.Get(R"(/checkout/([A-Za-z0-9]+))", [this](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex);
        const std::string orderNo = req.matches[1];
        const Order* order = orders.Find(orderNo);
        if (!order) {
            res.status = 404;
            res.set_content(Page("Unknown order", "<p id=\"error\">Unknown order</p>"), kHtml);
            return;
        }
        // Opening the page moves a new order to Paying and leaves later states alone. Mark changes
        // the order in place, so the pointer is still good for the amount below.
        if (order->status == OrderState::Creat) orders.Mark(orderNo, OrderState::Paying);
        const std::string body =
            "<h1>Checkout</h1><p>Order <span id=\"order\">" + HtmlEscape(orderNo) +
            "</span>: <span id=\"amount\">" + HtmlEscape(order->amount + " " + order->currency) +
            "</span></p><p><a id=\"pay\" href=\"/checkout/" + HtmlEscape(orderNo) + "/pay\">Pay</a></p>";
        res.set_content(Page("Checkout " + orderNo, body), kHtml);
    });
    // Settles the order and redirects to "/pay/return", the address fragment that EndSubstrings
    // gives a launch to watch for. No card or account data is asked for here.
    srv.Get(R"(/checkout/([A-Za-z0-9]+)/pay)", [this](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex);
        const std::string orderNo = req.matches[1];
        const Order* order = orders.Find(orderNo);
        if (!order) {
            res.status = 404;
            res.set_content(Page("Unknown order", "<p id=\"error\">Unknown order</p>"), kHtml);
            return;
        }
        // Only an open order can be paid; a failed or cancelled one ends the page unpaid.
        const bool open = order->status == OrderState::Creat || order->status == OrderState::Paying;
        // open is worked out before this call because Mark changes the status that order points
        // to. The log line and the redirect both need the answer from before the change.
        if (open) orders.Mark(orderNo, OrderState::PaySuccess);
        Log("checkout " + orderNo + (open ? " paid" : " not payable"));
        res.set_redirect("/pay/return?order_no=" + PercentEncode(orderNo) +
                         "&result=" + (open ? "paid" : "failed"));
    });
    // Takes no lock since it reads nothing but the query. The result text comes from the address
    // and could be anything, hence the escaping.
    srv.Get("/pay/return", [](const httplib::Request& req, httplib::Response& res) {
        const std::string result = req.get_param_value("result");
        res.set_content(Page("Payment finished", "<p id=\"result\">" + HtmlEscape(result) + "</p>"), kHtml);
    });
}

void PayCentreStandin::Impl::AddAdminRoutes(httplib::Server& srv) {
    // Builds the whole list under the lock, as API calls may be adding to requests meanwhile.
    // Parameters and headers are sent as two-element arrays and not as one object, so their order
    // and repeated names survive. Starting from Json::array() makes an empty history come out as
    // [] and not null.
    srv.Get("/__admin/requests", [this](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(mutex);
        Json list = Json::array();
        for (const ReceivedRequest& r : requests) {
            Json params = Json::array();
            for (const auto& [k, v] : r.params) params.push_back({k, Shown(k, v)});
            Json headers = Json::array();
            for (const auto& [k, v] : r.headers) headers.push_back({k, v});
            list.push_back({{"method", r.method},
                            {"path", r.path},
                            {"params", params},
                            {"headers", headers},
                            {"outcome", r.outcome}});
        }
        SendJson(res, list);
    });
    // Empties the history only. Orders, remembered nonces and scripted faults stay, so a nonce
    // used before the clear is still refused after it.
    srv.Post("/__admin/requests/clear", [this](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(mutex);
        requests.clear();
        SendJson(res, {{"ok", true}});
    });
    // Queues faults for one endpoint behind those already waiting. With fault=http500 and count=3
    // the queue gains three entries, and HandleApi takes one per request. All input is checked
    // before the lock is taken, so a bad call changes nothing.
    srv.Post("/__admin/script", [this](const httplib::Request& req, httplib::Response& res) {
        const auto endpoint = EndpointFromName(req.get_param_value("endpoint"));
        const auto kind = FaultFromName(req.get_param_value("fault"));
        const auto count = ParseInteger(req.has_param("count") ? req.get_param_value("count") : "1");
        // Only a Delay fault makes use of ms; for the other kinds the value is checked and stored
        // without effect.
        const auto ms = ParseInteger(req.has_param("ms") ? req.get_param_value("ms") : "0");
        if (!endpoint || !kind || !count || *count < 1 || !ms || *ms < 0)
            return AdminError(
                res,
                "need endpoint=paypal|credit_card|query, fault=status|http500|delay|drop|nonjson, "
                "count>=1, ms>=0");
        std::lock_guard lock(mutex);
        for (int64_t i = 0; i < *count; ++i)
            faults[*endpoint].push_back({*kind, std::chrono::milliseconds(*ms)});
        SendJson(res, {{"ok", true}});
    });
    srv.Post("/__admin/delay", [this](const httplib::Request& req, httplib::Response& res) {
        const auto endpoint = EndpointFromName(req.get_param_value("endpoint"));
        // There is no default here: a missing ms is parsed as empty text and refused, so turning
        // the delay off takes an explicit ms=0.
        const auto ms = ParseInteger(req.get_param_value("ms"));
        if (!endpoint || !ms || *ms < 0) return AdminError(res, "need endpoint and ms>=0");
        std::lock_guard lock(mutex);
        delays[*endpoint] = std::chrono::milliseconds(*ms);
        SendJson(res, {{"ok", true}});
    });
    srv.Post("/__admin/step", [this](const httplib::Request& req, httplib::Response& res) {
        const auto endpoint = EndpointFromName(req.get_param_value("endpoint"));
        // The query endpoint is turned away because only Launch looks up steps. The step text
        // itself is not checked, since Launch passes any value on and gives a meaning of its own
        // to "complete" alone.
        if (!endpoint || *endpoint == Endpoint::QueryOrder || !req.has_param("step"))
            return AdminError(res, "need endpoint=paypal|credit_card and step");
        std::lock_guard lock(mutex);
        steps[*endpoint] = req.get_param_value("step");
        SendJson(res, {{"ok", true}});
    });
    // Does the same as ResetScript and must be kept in step with it. Orders, nonces and the
    // request history are left as they are.
    srv.Post("/__admin/reset", [this](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(mutex);
        faults.clear();
        delays.clear();
        steps.clear();
        helpers.reset();
        SendJson(res, {{"ok", true}});
    });
    // Any state may follow any other: Mark does not look at the old one, so a paid order can be
    // set back to failed to try out a client.
    srv.Post("/__admin/orders/mark", [this](const httplib::Request& req, httplib::Response& res) {
        const auto state = StateFromName(req.get_param_value("status"));
        if (!state) return AdminError(res, "need status=paid|failed|cancel|paying or a state number");
        std::lock_guard lock(mutex);
        if (!orders.Mark(req.get_param_value("order_no"), *state)) return AdminError(res, "unknown order_no");
        SendJson(res, {{"ok", true}});
    });
    // A user without orders gets an empty array, not an error; only an app_user_id that is not an
    // integer is refused.
    srv.Get("/__admin/orders", [this](const httplib::Request& req, httplib::Response& res) {
        const auto user = ParseInteger(req.get_param_value("app_user_id"));
        if (!user) return AdminError(res, "need app_user_id");
        std::lock_guard lock(mutex);
        Json list = Json::array();
        for (const Order& o : orders.OfUser(*user)) list.push_back(OrderJson(o));
        SendJson(res, list);
    });
}

}  // namespace paycentre
