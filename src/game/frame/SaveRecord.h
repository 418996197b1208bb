#pragma once
// The pattern every saved record follows (see CurrencyData.h for a whole example):
//
//   struct FooData { int count = 0; std::string id; };   // fields in saved order, defaults = a new record
//   inline void to_json(ordered_json& j, const FooData& d) {
//       j = ordered_json{{"count", d.count}, {"id", d.id}};  // declaration order
//   }
//   inline void from_json(const ordered_json& j, FooData& d) {
//       RequireObject(j, "FooData");
//       ReadField(j, "count", d.count);                   // only the keys the text names
//       ReadField(j, "id", d.id);
//   }
//
// Enumerations are stored as their integer values (ReadField/WriteEnum handle them); nested records and
// lists of records work through their own to_json/from_json. A key of the wrong type throws, which makes
// the file unreadable (the owner then gets a fresh record).

#include <stdexcept>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace hexfall {

using ordered_json = nlohmann::ordered_json;

// Throws unless j is a JSON object (a saved record is always one).
inline void RequireObject(const ordered_json& j, const char* recordName) {
    if (!j.is_object()) throw std::runtime_error(std::string(recordName) + " is not a JSON object");
}

// Sets field from j[key] when j names the key; other fields keep their defaults.
template <class V>
void ReadField(const ordered_json& j, const char* key, V& field) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if constexpr (std::is_enum_v<V>) {
        field = static_cast<V>(it->template get<std::underlying_type_t<V>>());
    } else {
        it->get_to(field);
    }
}

// The integer value of an enumeration, as saved.
template <class E>
requires std::is_enum_v<E>
auto WriteEnum(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

}  // namespace hexfall
