/*
 * Builds a key-to-texts map from parsed CSV records and answers lookups by key and locale code.
 * Parse takes the locale codes from the header and keeps only rows as wide as it, which lets Find
 * use a code's position as an index without a bounds check.
 */
#include "engine/locale/StringTable.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/locale/Csv.h"

namespace engine {

StringTable StringTable::Parse(std::string_view csv, std::string name) {
    StringTable table;
    table.name_ = std::move(name);
    auto records = ParseCsv(csv);
    auto warn = [&](int line, const std::string& why) {
        Debug::LogWarning("Locale table " + table.name_ + ", line " + std::to_string(line) + ": " + why +
                          "; line skipped");
    };
    // The empty test must come first, since the others read records[0]. A header of just "key" is
    // refused as well: it names no locale.
    if (records.empty() || !records[0].error.empty() || records[0].fields.size() < 2 ||
        records[0].fields[0] != "key") {
        Debug::LogError("Locale table " + table.name_ + " has no \"key,<locale>...\" header; table is empty");
        return table;
    }
    table.codes_.assign(records[0].fields.begin() + 1, records[0].fields.end());
    const size_t width = records[0].fields.size();
    for (size_t i = 1; i < records.size(); ++i) {
        CsvRecord& r = records[i];
        if (!r.error.empty()) {
            warn(r.line, r.error);
        } else if (r.fields.size() != width) {
            warn(r.line,
                 std::to_string(r.fields.size()) + " fields where the header has " + std::to_string(width));
        } else if (r.fields[0].empty()) {
            warn(r.line, "empty key");
        } else if (table.entries_.count(r.fields[0]) != 0) {
            warn(r.line, "key \"" + r.fields[0] + "\" repeated (the first one is kept)");
        } else {
            std::string key = std::move(r.fields[0]);
            // Dropping the key lines the texts up with codes_: under "key,en,vi" the row
            // "play,Play,Chơi" keeps two texts, and "vi" at position 1 finds "Chơi".
            r.fields.erase(r.fields.begin());
            table.entries_.emplace(std::move(key), std::move(r.fields));
        }
    }
    return table;
}

const std::string* StringTable::Find(std::string_view key, std::string_view localeCode) const {
    auto column = std::find(codes_.begin(), codes_.end(), localeCode);
    auto entry = entries_.find(key);
    if (column == codes_.end() || entry == entries_.end()) return nullptr;
    // Points into the table, so it must not outlive it.
    return &entry->second[static_cast<size_t>(column - codes_.begin())];
}

}  // namespace engine
