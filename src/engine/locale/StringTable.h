#pragma once
// StringTable: one localisation table, read from CSV text whose header is "key,<locale code>,...",
// e.g. "key,en,vi"; each further line is a key and its text in each locale.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class StringTable final {
public:
    // Reads the table. Lines that do not fit (wrong field count, empty or repeated key, broken
    // quoting) are logged with their line number and skipped; the rest is kept.
    static StringTable Parse(std::string_view csv, std::string name);

    const std::string& name() const { return name_; }
    // Locale codes of the header, in column order.
    const std::vector<std::string>& localeCodes() const { return codes_; }
    size_t size() const { return entries_.size(); }
    // The key's text in the locale; nullptr when the key or the locale column is missing.
    const std::string* Find(std::string_view key, std::string_view localeCode) const;

private:
    std::string name_;
    std::vector<std::string> codes_;
    std::map<std::string, std::vector<std::string>, std::less<>> entries_;
};

}  // namespace engine
