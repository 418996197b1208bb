#pragma once
// StringDatabase: texts of the string tables (assets/locale/<Table>.csv) in the selected locale.
// A table is read on first use and kept; a missing table or key gives a visible fallback text and
// one log line per table, key and locale.

#include <functional>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Object.h"

namespace engine {

class StringTable;

class StringDatabase final {
public:
    using Callback = std::function<void(const std::string&)>;

    // The key's text in the selected locale, or the fallback text when the table, the key or its
    // text in that locale is missing (an empty cell counts as missing).
    static std::string GetLocalizedString(const std::string& table, const std::string& key);
    // The same lookup, handed to done at the start of the next frame in the locale selected then.
    // With an owner, nothing is delivered once the owner has been destroyed. Needs a running App.
    static void GetLocalizedStringAsync(const std::string& table, const std::string& key, Callback done,
                                        const Object* owner = nullptr);
    // What a missing entry reads as: "[Table:key]", plain to spot on screen.
    static std::string FallbackText(const std::string& table, const std::string& key);
    // The loaded table, read now if needed; nullptr when there is no such table file.
    static const StringTable* GetTable(const std::string& table);
};

// Delivers the pending asynchronous lookups; added to the App on the first one.
class LocalizationSystem final : public EngineSystem {
public:
    struct Request {
        std::string table;
        std::string key;
        StringDatabase::Callback done;
        std::shared_ptr<LifeBlock> owner;  // null: no owner
    };
    void Enqueue(Request request) { pending_.push_back(std::move(request)); }
    size_t pendingCount() const { return pending_.size(); }
    void BeginFrame() override;

private:
    std::vector<Request> pending_;
};

}  // namespace engine
