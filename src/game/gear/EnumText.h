#pragma once
// Authored data names enumeration values by their member name ("Fire") or their integer value (0).

#include <cstddef>
#include <stdexcept>
#include <string>

#include "game/frame/SaveRecord.h"

namespace hexfall {

// Sets field from j[key] when present: a member name of names (index = value) or an integer in range.
// Anything else throws, naming the key and the value.
template <class E, std::size_t N>
void ReadEnumText(const ordered_json& j, const char* key, const char* const (&names)[N], E& field) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_number_integer()) {
        const auto value = it->template get<long long>();
        if (value >= 0 && value < static_cast<long long>(N)) {
            field = static_cast<E>(value);
            return;
        }
    } else if (it->is_string()) {
        const std::string text = it->template get<std::string>();
        for (std::size_t i = 0; i < N; ++i) {
            if (text == names[i]) {
                field = static_cast<E>(i);
                return;
            }
        }
    }
    throw std::runtime_error(std::string("\"") + key + "\" has no known value: " + it->dump());
}

}  // namespace hexfall
