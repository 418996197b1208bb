/*
 * Maps parsed server JSON onto the reply records. Each typed overload fills the shared envelope
 * first, then its own data record, so envelope fields are set even when data is missing or null.
 * The small readers leave a field's default alone for a missing or null key and throw on a wrong
 * type; an exception can therefore leave a record partly filled, and it should then be dropped.
 */
#include "game/payments/GameApiResponse.h"

#include "engine/net/Url.h"
#include "game/payments/DebugLog.h"
#include "game/payments/ServerTimeTool.h"

namespace hexfall::NetWork {
namespace {

using nlohmann::json;

// Folds missing and null into one nullptr result. The pointer refers into j, so it is valid only
// while j lives unchanged.
const json* Member(const json& j, const char* key) {
    auto it = j.find(key);
    return it == j.end() || it->is_null() ? nullptr : &*it;
}

// Assigns j[key] to field when present and not null; a wrong type throws json::type_error.
template <class T>
void Read(const json& j, const char* key, T& field) {
    const json* v = Member(j, key);
    if (!v) return;
    if constexpr (std::is_same_v<T, std::string>) {
        // Amounts and ids come as numbers from some servers: keep their text form.
        field = v->is_number() ? v->dump() : v->get<std::string>();
    } else {
        // Lists of strings take this branch, so the number-to-text leniency does not reach their
        // elements: a number inside "errors" throws.
        v->get_to(field);
    }
}

template <class T>
void ReadOptional(const json& j, const char* key, std::optional<T>& field) {
    // A sent 0 yields an engaged optional holding 0, which stays distinct from a missing key.
    if (const json* v = Member(j, key)) field = v->get<T>();
}

// Needed before any Member call on nested values: find on a non-object just reports no match, so a
// string or array would otherwise pass as a record with every key missing.
const json& Object(const json& j, const char* what) {
    if (!j.is_object()) throw json::type_error::create(302, std::string(what) + " must be an object", &j);
    return j;
}

void ReadBalance(const json& j, const char* key, Balance& b) {
    const json* v = Member(j, key);
    if (!v) return;
    Object(*v, key);
    Read(*v, "money", b.money);
    Read(*v, "chips", b.chips);
    Read(*v, "bonus", b.bonus);
}

}  // namespace

// The comparison is strict: an end time of 1000 counts as in risk at clock 999 but no longer at
// 1000. The presence test must stay ahead of the dereference.
bool ChargeCreateResponse::Data::IsInRisk() const {
    return IsRiskStep() && risk_charge_end_time && *risk_charge_end_time > ServerTimeTool::ServerTimeSpanSecondsInt32();
}

void from_json(const json& j, Response& r) {
    Object(j, "reply");
    Read(j, "code", r.code);
    ReadOptional(j, "time", r.time);
    Read(j, "message", r.message);
    Read(j, "error", r.error);
    Read(j, "errors", r.errors);
    if (const json* tag = Member(j, "tag"))
        for (auto& [k, v] : Object(*tag, "tag").items()) r.tag[k] = v;
    if (const json* p = Member(j, "popup_notice")) {
        PopupNotice n;
        Object(*p, "popup_notice");
        Read(*p, "id", n.id);
        Read(*p, "type", n.type);
        Read(*p, "start_time", n.start_time);
        Read(*p, "end_time", n.end_time);
        Read(*p, "title", n.title);
        Read(*p, "describe", n.describe);
        // Assigned only after every field was read, so a throwing field leaves no half-filled
        // notice behind.
        r.popup_notice = n;
    }
    if (const json* list = Member(j, "notification"))
        for (const json& n : *list) {
            HttpNotification item;
            Read(Object(n, "notification"), "name", item.name);
            r.notification.push_back(item);
        }
}

void from_json(const json& j, ChargeCreateResponse& r) {
    // The cast selects the envelope overload; without it this function would call itself
    // endlessly.
    from_json(j, static_cast<Response&>(r));
    const json* d = Member(j, "data");
    if (!d) return;
    Object(*d, "data");
    // Emplaced before the fields are read, so even an empty data object makes HasData true.
    auto& o = r.data.emplace();
    Read(*d, "step", o.step);
    Read(*d, "charge_id", o.charge_id);
    Read(*d, "order_id", o.order_id);
    Read(*d, "url", o.url);
    ReadOptional(*d, "risk_charge_end_time", o.risk_charge_end_time);
    if (const json* m = Member(*d, "monitor")) Read(Object(*m, "monitor"), "sub_string", o.monitor.sub_string);
    // Refusing the address clears only url; the order fields and HasData stay as they were. The
    // query is stripped so that its parameters stay out of the log.
    if (!o.url.empty() && !engine::IsHttpsOrLoopback(o.url)) {
        DebugLog::LogWarning("Game server names a checkout page that is not https; refused: " +
                             engine::StripQuery(o.url));
        o.url.clear();
    }
}

void from_json(const json& j, ChargeWebviewCommitResponse& r) {
    from_json(j, static_cast<Response&>(r));
    const json* d = Member(j, "data");
    if (!d) return;
    Object(*d, "data");
    auto& o = r.data.emplace();
    Read(*d, "step", o.step);
    Read(*d, "charge_id", o.charge_id);
    Read(*d, "status", o.status);
    Read(*d, "order_id", o.order_id);
    ReadBalance(*d, "balance", o.balance);
    Read(*d, "user_id", o.user_id);
    Read(*d, "id", o.id);
    Read(*d, "error", o.error);
    Read(*d, "error_handle", o.error_handle);
    ReadOptional(*d, "charge_activity_id", o.charge_activity_id);
    ReadBalance(*d, "charge_amount", o.charge_amount);
    Read(*d, "channel", o.channel);
    Read(*d, "net_amount", o.net_amount);
    if (const json* a = Member(*d, "adjust")) {
        Object(*a, "adjust");
        Read(*a, "amount", o.adjust.amount);
        Read(*a, "is_push", o.adjust.is_push);
    }
}

}  // namespace hexfall::NetWork
