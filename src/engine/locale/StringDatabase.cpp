/*
 * Looks up texts by table and key in the selected locale, reading each table's file at most once
 * between static resets. GetLocalizedString gets the table from GetTable, asks it for the selected
 * locale's text, and on a miss logs once and returns the bracketed fallback. The asynchronous form
 * only queues a request on LocalizationSystem, whose BeginFrame later runs the same lookup and
 * calls back.
 */
#include "engine/locale/StringDatabase.h"

#include <map>
#include <memory>
#include <set>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "engine/locale/LocalizationSettings.h"
#include "engine/locale/StringTable.h"
#include "engine/store/Storage.h"

namespace engine {
namespace {

struct Cache {
    std::map<std::string, std::unique_ptr<StringTable>> tables;  // null: no such file
    std::set<std::string> reported;                              // misses already logged
};

Cache& Instance() {
    static Cache cache;
    static bool registered = [] {
        RegisterStaticReset([] {
            Instance().tables.clear();
            Instance().reported.clear();
        });
        return true;
    }();
    (void)registered;
    return cache;
}

// Table names come from code, but they end up in a path: keep them to one plain file name.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
}

void ReportOnce(const std::string& what) {
    // insert reports whether the message was new, so the full text is the key: the same miss in
    // another locale words it differently and is logged again.
    if (Instance().reported.insert(what).second) Debug::LogWarning(what);
}

}  // namespace

const StringTable* StringDatabase::GetTable(const std::string& table) {
    Cache& cache = Instance();
    auto it = cache.tables.find(table);
    // A stored null counts as found, so a table that failed to load is not tried again until the
    // cache is reset.
    if (it != cache.tables.end()) return it->second.get();
    std::unique_ptr<StringTable> loaded;
    if (IsPlainName(table)) {
        if (auto text = Storage::ReadFile(Resources::PathOf("locale/" + table + ".csv")))
            loaded = std::make_unique<StringTable>(StringTable::Parse(*text, table));
    }
    // The map owns each table through a pointer, so results handed out earlier stay valid as more
    // tables are added; a static reset destroys them.
    return cache.tables.emplace(table, std::move(loaded)).first->second.get();
}

std::string StringDatabase::FallbackText(const std::string& table, const std::string& key) {
    return "[" + table + ":" + key + "]";
}

std::string StringDatabase::GetLocalizedString(const std::string& table, const std::string& key) {
    const StringTable* t = GetTable(table);
    if (!t) {
        ReportOnce("String table not found: " + table);
        return FallbackText(table, key);
    }
    const std::string& code = LocalizationSettings::SelectedLocale().code;
    const std::string* text = t->Find(key, code);
    if (!text || text->empty()) {
        ReportOnce("No " + code + " text for key '" + key + "' in string table " + table);
        return FallbackText(table, key);
    }
    return *text;
}

void StringDatabase::GetLocalizedStringAsync(const std::string& table, const std::string& key, Callback done,
                                             const Object* owner) {
    App* app = App::Current();
    // Without an App there is no frame to deliver on, so done is never called.
    if (!app) {
        Debug::LogError("String lookup of '" + key + "' without a running App is dropped");
        return;
    }
    auto* system = app->GetSystem<LocalizationSystem>();
    if (!system) system = &app->AddSystem<LocalizationSystem>();
    // The owner's life block is stored instead of the owner's pointer, so it can still be read
    // after the owner is gone.
    system->Enqueue({table, key, std::move(done), owner ? owner->life() : nullptr});
}

void LocalizationSystem::BeginFrame() {
    // Requests made while these callbacks run wait for the frame after.
    auto due = std::move(pending_);
    pending_.clear();
    for (auto& r : due) {
        // Checked just before delivery, so an owner destroyed by an earlier callback in this batch
        // is skipped too.
        if (r.owner && !r.owner->alive) continue;
        std::string text = StringDatabase::GetLocalizedString(r.table, r.key);
        if (r.done) r.done(text);
    }
}

}  // namespace engine
