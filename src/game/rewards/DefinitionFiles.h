#pragma once
// Helpers of the achievement and mission definition readers: the JSON files of an assets folder and
// enumerations written either as their name or as their integer value.

#include <functional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace hexfall {

// Calls onEntry(entry, "<folder>/<file>") for every definition of every .json file of the folder (sorted
// by name): a file holds one object, an array of objects, or an object whose `listKey` is such an array.
// A file that is not JSON, or an entry whose reading throws, is logged (with the file) and skipped.
void ForEachDefinition(const std::string& folder, const std::string& listKey,
                       const std::function<void(const nlohmann::json&, const std::string&)>& onEntry);

// Sets out from j[key] when present: an integer, or one of `names` (index = value). Throws on other text.
template <class E, size_t N>
void ReadEnumField(const nlohmann::json& j, const char* key, const char* const (&names)[N], E& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_number_integer()) {
        const int v = it->template get<int>();
        if (v < 0 || v >= static_cast<int>(N)) throw std::runtime_error(std::string("bad ") + key);
        out = static_cast<E>(v);
        return;
    }
    const std::string text = it->template get<std::string>();
    for (size_t i = 0; i < N; ++i)
        if (text == names[i]) {
            out = static_cast<E>(i);
            return;
        }
    throw std::runtime_error(std::string("unknown ") + key + " '" + text + "'");
}

}  // namespace hexfall
