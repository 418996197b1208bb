/*
 * Stores the unfinished orders and the keys of granted ones in a single JSON file. Nothing is
 * cached: each public operation reads the whole file, and those that change something write it
 * back whole. An order enters through Add and leaves through MarkGranted, Remove or expiry in
 * Pending. Entries are matched by PendingOrder::Key, so the key must come out the same each time
 * an order is built.
 */
#include "game/payments/PendingOrderJournal.h"

#include <algorithm>
#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/store/Storage.h"
#include "game/payments/DebugLog.h"

namespace hexfall {
namespace {

using nlohmann::ordered_json;

// New entries go to the back of both lists, so the front is the oldest; the trimming in
// MarkGranted relies on that.
struct Journal {
    std::vector<PendingOrder> pending;
    std::vector<std::string> granted;
};

int64_t Now() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::string Path() { return engine::Storage::PathOf(PendingOrderJournal::kFileName); }

ordered_json ToJson(const PendingOrder& o) {
    const auto& c = o.commodity;
    ordered_json j;
    j["branch"] = o.branch;
    j["order_no"] = o.order_no;
    j["order_id"] = o.order_id;
    j["deposite_type"] = o.deposite_type;
    j["created"] = o.created;
    ordered_json cj;
    cj["id"] = c.id;
    cj["type"] = c.type;
    cj["amount"] = c.amount;
    cj["extra_items"] = c.extra_items;
    cj["posision"] = c.posision;
    cj["productId"] = c.productId;
    cj["productType"] = c.productType;
    j["commodity"] = cj;
    return j;
}

// branch, order_no, order_id, commodity and its id are required: at() throws when one is absent,
// and Read then gives up the whole file. The other fields fall back to a default when absent, but
// still throw when their type is wrong.
PendingOrder FromJson(const ordered_json& j) {
    PendingOrder o;
    j.at("branch").get_to(o.branch);
    j.at("order_no").get_to(o.order_no);
    j.at("order_id").get_to(o.order_id);
    o.deposite_type = j.value("deposite_type", "");
    o.created = j.value("created", int64_t{0});
    const ordered_json& c = j.at("commodity");
    c.at("id").get_to(o.commodity.id);
    o.commodity.type = c.value("type", "");
    o.commodity.amount = c.value("amount", 0.0);
    if (c.contains("extra_items")) c.at("extra_items").get_to(o.commodity.extra_items);
    o.commodity.posision = c.value("posision", 0);
    o.commodity.productId = c.value("productId", "");
    o.commodity.productType = c.value("productType", "");
    return o;
}

Journal Read() {
    Journal journal;
    const std::string path = Path();
    const auto bytes = engine::Storage::ReadFile(path);
    // No file, as before the first order, is an empty journal and not an error.
    if (!bytes) return journal;
    try {
        const auto j = ordered_json::parse(*bytes);
        for (const auto& o : j.at("pending")) journal.pending.push_back(FromJson(o));
        j.at("granted").get_to(journal.granted);
    } catch (const nlohmann::json::exception& e) {
        DebugLog::LogError(std::string("PendingOrderJournal: ") + PendingOrderJournal::kFileName +
                           " is unreadable, kept as .bak (" + e.what() + ")");
        engine::Storage::KeepAsBackup(path);
        // A fresh Journal is returned because the local one may already hold the orders parsed
        // before the exception.
        return {};
    }
    return journal;
}

bool Write(const Journal& journal) {
    ordered_json j;
    j["pending"] = ordered_json::array();
    for (const auto& o : journal.pending) j["pending"].push_back(ToJson(o));
    j["granted"] = journal.granted;
    return engine::Storage::WriteFileAtomic(Path(), j.dump(1));
}

}  // namespace

// Branch "payc" with order_no "A17" gives "payc:A17"; any other branch uses order_id, so "bs" with
// order_id "9" gives "bs:9".
std::string PendingOrder::Key() const { return branch + ":" + (branch == "payc" ? order_no : order_id); }

std::vector<PendingOrder> PendingOrderJournal::Pending() {
    Journal journal = Read();
    const int64_t now = Now();
    std::vector<PendingOrder> out;
    bool expired = false;
    for (auto& o : journal.pending) {
        // The limit is 259200 seconds: an order of exactly that age stays, one second more drops
        // it. A created of 0 means the time is unknown, and such an order does not expire.
        if (o.created > 0 && now - o.created > kMaxAgeSeconds) {
            expired = true;
            continue;
        }
        out.push_back(o);
    }
    if (expired) {
        // The file is rewritten only when something expired. If that write fails, the next call
        // filters the same orders out again.
        journal.pending = out;
        Write(journal);
    }
    return out;
}

bool PendingOrderJournal::Add(const PendingOrder& order) {
    Journal journal = Read();
    PendingOrder copy = order;
    // Only a missing time is filled in, so an order added again with its original time does not
    // get a new lease.
    if (copy.created == 0) copy.created = Now();
    auto& p = journal.pending;
    // Erasing the same key first keeps one entry per order; the replacement moves to the back of
    // the list.
    p.erase(std::remove_if(p.begin(), p.end(), [&](const PendingOrder& o) { return o.Key() == copy.Key(); }), p.end());
    p.push_back(std::move(copy));
    return Write(journal);
}

void PendingOrderJournal::Remove(const std::string& key) {
    Journal journal = Read();
    auto& p = journal.pending;
    const auto end = std::remove_if(p.begin(), p.end(), [&](const PendingOrder& o) { return o.Key() == key; });
    // An unknown key ends here, which saves rewriting an unchanged file.
    if (end == p.end()) return;
    p.erase(end, p.end());
    Write(journal);
}

bool PendingOrderJournal::MarkGranted(const std::string& key) {
    Journal journal = Read();
    if (std::find(journal.granted.begin(), journal.granted.end(), key) != journal.granted.end()) return false;
    journal.granted.push_back(key);
    // With 201 keys, end - 200 is the second element, so just the oldest key goes. WasGranted no
    // longer knows a key once it has been trimmed.
    if (journal.granted.size() > kGrantedKept)
        journal.granted.erase(journal.granted.begin(), journal.granted.end() - kGrantedKept);
    auto& p = journal.pending;
    // The pending entry goes in the same write that records the grant, so the file cannot hold one
    // change without the other.
    p.erase(std::remove_if(p.begin(), p.end(), [&](const PendingOrder& o) { return o.Key() == key; }), p.end());
    if (!Write(journal)) {
        // Without the record a restart could grant it again; better not to grant now and query later.
        DebugLog::LogError("PendingOrderJournal: the grant of an order could not be recorded; not granted now");
        return false;
    }
    return true;
}

bool PendingOrderJournal::WasGranted(const std::string& key) {
    const Journal journal = Read();
    return std::find(journal.granted.begin(), journal.granted.end(), key) != journal.granted.end();
}

}  // namespace hexfall
