#pragma once
// TextAsset: a named text read from the assets (a level text, a boss block).

#include <optional>
#include <string>

#include "engine/core/Resources.h"

namespace hexfall {

struct TextAsset {
    std::string name;  // the asset's name without folder and extension ("12")
    std::string text;

    // The text at a resource path ("levels/12"); nullopt when none exists.
    static std::optional<TextAsset> Load(const std::string& folder, const std::string& name) {
        auto text = engine::Resources::LoadText(folder.empty() ? name : folder + "/" + name);
        if (!text) return std::nullopt;
        return TextAsset{name, std::move(*text)};
    }
};

}  // namespace hexfall
