#pragma once
// JSON mapping of records through nlohmann::json (records give to_json / from_json).

#include <string>

#include <nlohmann/json.hpp>

namespace hexfall {

class JsonHelper final {
public:
    // The JSON text of o.
    template <class T>
    static std::string ToJson(const T& o) {
        return nlohmann::json(o).dump();
    }
    // A new T from JSON text; throws nlohmann::json::exception on malformed text or a type mismatch.
    template <class T>
    static T ToObject(const std::string& json) {
        return nlohmann::json::parse(json).get<T>();
    }
};

}  // namespace hexfall
