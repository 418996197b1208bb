// The "/api/v1" endpoints: parameter parsing, the request checks and the launch and query replies.
#include <cmath>
#include <cstdlib>
#include <random>

#include "StandinImpl.h"

namespace paycentre {

namespace {

constexpr const char* kApiRoot = "/api/v1/";

// Names that must be present in each launch, with the card list added for card launches.
// MissingAny reports the first one absent in this order.
const char* kLaunchParams[] = {"app_order_id", "amount", "callback_url", "currency"};
const char* kCardParams[] = {"country",    "card_number", "cvc",   "year",      "month",
                             "first_name", "last_name",   "email", "white_list"};

// A GET carries its parameters in the raw query: only escapes are decoded, '+' stays a plus because the
// game's client leaves it unescaped. A form POST is URL-encoded (or, accepted too, multipart).
Params ReadParams(const httplib::Request& req, bool isGet) {
    if (isGet) {
        // Reads the raw target because httplib's own parsed parameters would already have turned
        // '+' into a space.
        const size_t q = req.target.find('?');
        return q == std::string::npos ? Params{}
                                      : ParseUrlEncoded(std::string_view(req.target).substr(q + 1), false);
    }
    if (req.is_multipart_form_data()) {
        Params params;
        for (const auto& [name, part] : req.files) params.emplace_back(name, part.content);
        return params;
    }
    return ParseUrlEncoded(req.body, true);
}

// httplib files the connection's addresses among the headers; they were never sent by the client.
bool IsPseudoHeader(const std::string& name) {
    return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT";
}

// Both length limits are inclusive, and a sign or space fails, which ParseInteger alone would not
// ensure for "-5".
bool AllDigits(const std::string& text, size_t minLength, size_t maxLength) {
    if (text.size() < minLength || text.size() > maxLength) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// Tests presence only: a parameter sent with an empty value passes, and Launch checks the contents
// it cares about afterwards.
std::optional<Refusal> MissingAny(const Params& params, const char* const* names, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (!FindParam(params, names[i]))
            return Refusal{codes::kMissingParameter, std::string("missing parameter ") + names[i]};
    return std::nullopt;
}

// Card fields are checked for shape only; the stand-in never charges anything.
std::optional<Refusal> CheckCard(const Params& params) {
    // Every FindParam below is dereferenced without a test, so this may run only after MissingAny
    // has passed for kCardParams.
    const auto bad = [](const char* text) { return Refusal{codes::kInvalidParameter, text}; };
    if (!AllDigits(*FindParam(params, "card_number"), 12, 19))
        return bad("card_number must be 12 to 19 digits");
    if (!AllDigits(*FindParam(params, "cvc"), 3, 4)) return bad("cvc must be 3 or 4 digits");
    if (!AllDigits(*FindParam(params, "year"), 4, 4)) return bad("year must be 4 digits");
    const std::string& month = *FindParam(params, "month");
    const auto m = ParseInteger(month);
    // The digit check limits the form and the range check the value: "1", "01" and "12" pass,
    // "00", "13" and "001" do not.
    if (!AllDigits(month, 1, 2) || !m || *m < 1 || *m > 12) return bad("month must be 1 to 12");
    return std::nullopt;
}

std::string RandomIv() {
    static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    // sizeof counts the closing zero byte, so for 36 characters it is 37 and the last valid index
    // is 35, hence the minus 2.
    std::uniform_int_distribution<size_t> pick(0, sizeof kChars - 2);
    std::string iv;
    // Sixteen characters make one AES block, the size CBC needs. None of them can be '#', so the
    // first '#' in a helper's content ends the IV.
    for (int i = 0; i < 16; ++i) iv.push_back(kChars[pick(device)]);
    return iv;
}

const std::vector<CardHelper>& DefaultHelpers() {
    // The fragment matches the path of the checkout address that Launch hands out.
    static const std::vector<CardHelper> helpers = {
        {"/checkout/", "function all(){document.body.setAttribute('data-helper','ran');}"}};
    return helpers;
}

}  // namespace

void PayCentreStandin::Impl::AddApiRoutes(httplib::Server& srv) {
    for (Endpoint e : {Endpoint::Paypal, Endpoint::CreditCard, Endpoint::QueryOrder}) {
        const std::string path = std::string(kApiRoot) + EndpointPath(e);
        const bool isGet = e == Endpoint::QueryOrder;
        // Captures the endpoint by value, as the handler outlives this loop.
        const auto handle = [this, e](const httplib::Request& req, httplib::Response& res) {
            HandleApi(e, req, res);
        };
        const auto wrong = [](const httplib::Request&, httplib::Response& res) {
            res.status = 405;
            res.set_content(FailedReply({codes::kWrongMethod, "method not allowed"}).dump(),
                            "application/json");
        };
        if (isGet) {
            srv.Get(path, handle);
            srv.Post(path, wrong);
        } else {
            srv.Post(path, handle);
            srv.Get(path, wrong);
        }
    }
    srv.set_error_handler([](const httplib::Request& req, httplib::Response& res) {
        // Gives a JSON body to unknown paths under "/api/" only. The checkout pages' own 404 and
        // the 500 and 503 answers pass through unchanged.
        if (res.status == 404 && req.path.rfind("/api/", 0) == 0)
            res.set_content(FailedReply({codes::kUnknownEndpoint, "unknown endpoint " + req.path}).dump(),
                            "application/json");
    });
}

// Handles one API call in two locked phases. The first takes the next scripted fault and the
// endpoint's delay; the second checks the request, runs it and records the outcome. The mutex is
// free during the delay, so a slow endpoint does not hold up the others, and free again while the
// reply is written.
void PayCentreStandin::Impl::HandleApi(Endpoint endpoint, const httplib::Request& req,
                                       httplib::Response& res) {
    ReceivedRequest record;
    record.method = req.method;
    record.path = req.path;
    record.params = ReadParams(req, endpoint == Endpoint::QueryOrder);
    for (const auto& [name, value] : req.headers)
        if (!IsPseudoHeader(name)) record.headers.emplace_back(name, value);

    std::optional<Fault> fault;
    std::chrono::milliseconds delay{0};
    {
        std::lock_guard lock(mutex);
        auto& queue = faults[endpoint];
        if (!queue.empty()) {
            // The fault is taken on arrival and before any waiting, so of two overlapping requests
            // the one that gets here first uses it.
            fault = queue.front();
            queue.pop_front();
        }
        // An endpoint without a setting gets a zero entry, meaning no delay.
        delay = delays[endpoint];
    }
    // Adds to the endpoint's standing delay: 200 ms set there plus a 500 ms fault waits 700 ms.
    if (fault && fault->kind == FaultKind::Delay) delay += fault->delay;
    // A request cut short by Stop leaves here and is not recorded, and any fault it took is used
    // up.
    if (delay.count() > 0 && !Wait(delay)) {
        res.status = 503;  // shutting down: answer something short rather than hold stop()
        return;
    }

    Json reply;
    {
        std::lock_guard lock(mutex);
        // A scripted fault other than Delay is decided before Verify, so such a request uses up no
        // nonce and creates no order; the client may send the same one again. A delayed request
        // goes through Verify after its wait, and its timestamp is judged by the clock at that
        // moment.
        if (fault && fault->kind == FaultKind::FailedStatus) {
            reply = FailedReply({codes::kScriptedFailure, "scripted failure"});
            record.outcome = "scripted failure";
        } else if (fault && fault->kind == FaultKind::Http500) {
            record.outcome = "scripted HTTP 500";
        } else if (fault && fault->kind == FaultKind::Drop) {
            record.outcome = "scripted drop";
        } else if (fault && fault->kind == FaultKind::NonJson) {
            record.outcome = "scripted non-JSON reply";
        } else if (auto refusal = Verify(record.params)) {
            reply = FailedReply(*refusal);
            record.outcome = refusal->text;
        } else {
            // Both dereferences rest on Verify, which has just made sure that app_user_id is there
            // and is an integer.
            const int64_t user = *ParseInteger(*FindParam(record.params, "app_user_id"));
            Refusal refused;
            reply = endpoint == Endpoint::QueryOrder ? Query(record.params, user, refused)
                                                     : Launch(endpoint, record.params, user, refused);
            // Code 0 means not refused, so each refusal needs a code other than 0. The empty Json
            // that Launch or Query returned is replaced here.
            if (refused.code != 0) reply = FailedReply(refused);
            record.outcome = refused.code != 0 ? refused.text : "ok";
        }
        requests.push_back(record);
    }
    Log(req.method + " " + req.path + " -> " + record.outcome);

    if (fault && fault->kind == FaultKind::Drop) {
        DropConnection(req);
        return;
    }
    if (fault && fault->kind == FaultKind::Http500) {
        res.status = 500;
        res.set_content("Internal Server Error", "text/plain");
        return;
    }
    if (fault && fault->kind == FaultKind::NonJson) {
        res.set_content("<html><body>Service temporarily unavailable</body></html>", "text/html");
        return;
    }
    res.set_content(reply.dump(), "application/json");
}

// Runs the checks in a fixed order and returns the first that fails, so a request with several
// faults reports just one. The caller must hold the mutex, as nonces is read and changed here.
std::optional<Refusal> PayCentreStandin::Impl::Verify(const Params& params) {
    for (const char* name : {"nonce", "app_key", "app_user_id", "timestamp", "signature"})
        if (const std::string* value = FindParam(params, name); !value || value->empty())
            return Refusal{codes::kMissingParameter, std::string("missing parameter ") + name};
    if (*FindParam(params, "app_key") != options.appKey)
        return Refusal{codes::kUnknownAppKey, "app_key is not known"};
    if (!ParseInteger(*FindParam(params, "app_user_id")))
        return Refusal{codes::kInvalidParameter, "app_user_id is not an integer"};
    const auto timestamp = ParseInteger(*FindParam(params, "timestamp"));
    if (!timestamp) return Refusal{codes::kInvalidParameter, "timestamp is not an integer"};
    const int64_t now = UnixNow();
    const int64_t window = options.timestampWindow.count();
    // Both edges are accepted. With a window of 300 a timestamp exactly 300 seconds old passes and
    // one of 301 is stale.
    if (*timestamp < now - window || *timestamp > now + window)
        return Refusal{codes::kStaleTimestamp, "timestamp is outside the accepted window"};
    if (*FindParam(params, "signature") != Signature(params, options.appSecret))
        return Refusal{codes::kBadSignature, "signature does not match"};

    // Forget nonces once their timestamps could no longer pass the window anyway.
    for (auto it = nonces.begin(); it != nonces.end();)
        it = now - it->second > 2 * window ? nonces.erase(it) : std::next(it);
    const std::string& nonce = *FindParam(params, "nonce");
    // Comes last so that a request refused for its signature or timestamp does not use up its
    // nonce. emplace tests and stores in one step, and nonces are shared by all users.
    if (!nonces.emplace(nonce, now).second) return Refusal{codes::kNonceReused, "nonce was already used"};
    return std::nullopt;
}

// Checks a launch, creates the order and builds the reply. On refusal it fills refused and returns
// an empty Json, with no order created. The caller holds the mutex and has passed Verify.
Json PayCentreStandin::Impl::Launch(Endpoint endpoint, const Params& params, int64_t user, Refusal& refused) {
    const bool card = endpoint == Endpoint::CreditCard;
    std::optional<Refusal> refusal = MissingAny(params, kLaunchParams, std::size(kLaunchParams));
    if (!refusal && card) refusal = MissingAny(params, kCardParams, std::size(kCardParams));
    // May be null when amount is missing, but then refusal is already set and the pointer is not
    // followed.
    const std::string* amount = FindParam(params, "amount");
    if (!refusal) {
        char* end = nullptr;
        const double value = std::strtod(amount->c_str(), &end);
        // The end test refuses trailing text such as "12.50x", and isfinite refuses "inf" and
        // "nan", which strtod accepts. The order keeps the text as sent, not this number.
        if (amount->empty() || *end != '\0' || !std::isfinite(value) || value <= 0)
            refusal = Refusal{codes::kInvalidParameter, "amount is not a positive number"};
    }
    if (!refusal && FindParam(params, "currency")->empty())
        refusal = Refusal{codes::kInvalidParameter, "currency is empty"};
    if (!refusal && card) refusal = CheckCard(params);
    // The conditional makes a temporary string, whose life the reference extends to the end of the
    // function.
    const std::string& appOrderId = refusal ? std::string() : *FindParam(params, "app_order_id");
    // Uniqueness is per user: two users may use the same app_order_id.
    if (!refusal && (appOrderId.empty() || orders.HasAppOrder(user, appOrderId)))
        refusal = Refusal{codes::kDuplicateAppOrder, "app_order_id is empty or already used"};
    if (refusal) {
        refused = *refusal;
        return {};
    }

    // Kept as a copy, which does not see the later Mark. For "complete" it still says status 0, so
    // the order is looked up again below and the reply reports 3.
    const Order created = orders.Create(user, card ? "credit_card" : "paypal", appOrderId, *amount,
                                        *FindParam(params, "currency"));
    const auto stepIt = steps.find(endpoint);
    const std::string step = stepIt == steps.end() ? "webview" : stepIt->second;
    if (step == "complete") orders.Mark(created.order_no, OrderState::PaySuccess);
    const Order& order = *orders.Find(created.order_no);

    Json data;
    data["step"] = step;
    data["order_no"] = order.order_no;
    data["app_order_id"] = order.app_order_id;
    data["url"] = "http://127.0.0.1:" + std::to_string(port) + "/checkout/" + order.order_no;
    data["status"] = static_cast<int32_t>(order.status);
    data["monitor"] = {{"sub_string", PayCentreStandin::EndSubstrings()}};
    // A PayPal launch ends here; what follows is sent for cards only.
    if (!card) return SuccessReply(std::move(data));

    data["fields"] = Json::array(
        {{{"key", "card_number"}, {"type", "text"}, {"title", "Card number"}, {"placeholder", ""}},
         {{"key", "cvc"}, {"type", "text"}, {"title", "CVC"}, {"placeholder", ""}}});
    data["request_id"] = order.request_id;
    Json list = Json::array();
    for (const CardHelper& helper : helpers ? *helpers : DefaultHelpers()) {
        // Each script gets a fresh IV, sent in clear before the '#' because the reader needs it to
        // decipher the rest.
        const std::string iv = RandomIv();
        const std::string cipher = AesCbcEncryptBase64(options.appSecret, iv, Base64Encode(helper.script));
        // An empty result means the secret cannot serve as an AES key. The launch still succeeds,
        // with the helpers list left short, since the order already exists.
        if (cipher.empty()) {
            Log("card page scripts left out: the app secret is not 16, 24 or 32 bytes long");
            break;
        }
        list.push_back({{"sub_string", helper.sub_string}, {"content", iv + "#" + cipher}});
    }
    data["helpers"] = std::move(list);
    return SuccessReply(std::move(data));
}

Json PayCentreStandin::Impl::Query(const Params& params, int64_t user, Refusal& refused) {
    const std::string* orderNo = FindParam(params, "order_no");
    if (!orderNo || orderNo->empty()) {
        refused = {codes::kMissingParameter, "missing parameter order_no"};
        return {};
    }
    if (const std::string* payStatus = FindParam(params, "pay_status");
        payStatus && !ParseInteger(*payStatus)) {
        refused = {codes::kInvalidParameter, "pay_status is not an integer"};
        return {};
    }
    const Order* order = orders.Find(*orderNo);
    // Another user's order gets the same refusal as an unknown number, so the reply does not tell
    // the two apart.
    if (!order || order->app_user_id != user) {
        refused = {codes::kOrderNotFound, "order not found"};
        return {};
    }
    Json data;
    data["request_id"] = order->request_id;
    data["order_no"] = order->order_no;
    data["app_order_id"] = order->app_order_id;
    data["currency"] = order->currency;
    data["amount"] = order->amount;
    // No fee is modelled, so the net amount equals the amount. Both stay text, exactly as the app
    // sent it.
    data["fee"] = "0";
    data["net_amount"] = order->amount;
    data["status"] = static_cast<int32_t>(order->status);
    data["created_at"] = order->created_at;
    data["pay_at"] = order->pay_at;
    return SuccessReply(std::move(data));
}

}  // namespace paycentre
