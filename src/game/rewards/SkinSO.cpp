/*
 * Constructs skin and theme definitions and answers sprite lookups on ball themes. The three
 * public lookups differ in their test alone and share FirstBallEntry, which walks the theme's
 * skins in order and returns the first match.
 */
#include "game/rewards/SkinSO.h"

#include <algorithm>
#include <cctype>

namespace hexfall {
namespace {

std::string Upper(std::string text) {
    // The lambda takes unsigned char because std::toupper is undefined for negative char values
    // other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

SkinSO::SkinSO(std::string id_, std::string name_, hexfall::SkinType skinType_)
    : id(std::move(id_)), name(std::move(name_)), skinType(skinType_) {}

ThemeSO::ThemeSO(std::string id_, std::string name_, hexfall::SkinType skinType_,
                 std::vector<std::shared_ptr<const SkinSO>> skins_)
    : skins(std::move(skins_)) {
    // Inherited members cannot appear in this constructor's initialiser list, so they are assigned
    // in the body.
    id = std::move(id_);
    name = std::move(name_);
    skinType = skinType_;
}

template <class Pred>
std::shared_ptr<const engine::Sprite> ThemeSO::FirstBallEntry(Pred pred) const {
    if (skinType != hexfall::SkinType::BALL) return nullptr;
    for (const auto& skin : skins) {
        const auto* entry = dynamic_cast<const SkinBallSO*>(skin.get());
        if (entry && pred(*entry)) return entry->sprite;
    }
    return nullptr;
}

std::shared_ptr<const engine::Sprite> ThemeSO::GetBallColorSprite(hexfall::BallColor color) const {
    return FirstBallEntry([&](const SkinBallSO& e) { return e.color == color; });
}

std::shared_ptr<const engine::Sprite> ThemeSO::GetBallColorSprite(const std::string& text) const {
    // Searching for "red" finds an entry with the id "Ball_RED"; an empty text matches the first
    // ball entry.
    const std::string wanted = Upper(text);
    return FirstBallEntry([&](const SkinBallSO& e) { return Upper(e.id).find(wanted) != std::string::npos; });
}

std::shared_ptr<const engine::Sprite> ThemeSO::GetBallTypeSprite(hexfall::BallType type) const {
    return FirstBallEntry([&](const SkinBallSO& e) { return e.ballType == type; });
}

}  // namespace hexfall
