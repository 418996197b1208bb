/*
 * Resolves the stored language flag, where any value but 0 means the second language, and applies
 * it to labels and text pairs; the other helpers turn asset paths and list positions into sprites,
 * or pick a picture's angle.
 */
#include "game/gear/GearScreenText.h"

#include "engine/core/GameObject.h"
#include "game/frame/PlayerPrefsConst.h"

namespace hexfall {

int GearLanguageIndex() { return PlayerPrefs::GetInt(PlayerPrefsConst::CHANGELANGUAGE, 0) == 0 ? 0 : 1; }

const char* GearText(const char* english, const char* vietnamese) {
    return GearLanguageIndex() == 0 ? english : vietnamese;
}

std::string PickLanguage(const std::vector<std::string>& list, int index) {
    // The sign is tested before the cast, as -1 would turn into a huge size_t; index 1 in a
    // one-entry list falls through to that entry.
    if (index >= 0 && static_cast<size_t>(index) < list.size()) return list[static_cast<size_t>(index)];
    return list.empty() ? std::string() : list.front();
}

float WeaponPictureAngle(WeaponTypeInGame type) { return type == WeaponTypeInGame::Bow ? 0.f : -45.f; }

std::shared_ptr<const Sprite> GearSprite(const std::string& path) {
    return path.empty() ? nullptr : Sprite::Load(path);
}

std::shared_ptr<const Sprite> GearSpriteAt(const std::vector<std::string>& list, size_t index) {
    return index < list.size() ? GearSprite(list[index]) : nullptr;
}

void GearLabel::Refresh() {
    if (auto* text = gameObject().GetComponent<Text>()) text->setText(GearLanguageIndex() == 0 ? english : vietnamese);
}

}  // namespace hexfall
