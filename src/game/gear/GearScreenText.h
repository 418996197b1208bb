#pragma once
// Small shared pieces of the equipment screens: the language index, a two-language pick and the
// picture rotation of a weapon kind.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "game/Common.h"
#include "game/frame/GameTypes.h"

namespace hexfall {

// 0 for English (the stored flag "CHANGELANGUAGE" at 0 or absent), 1 otherwise.
int GearLanguageIndex();
// english or vietnamese by the stored flag.
const char* GearText(const char* english, const char* vietnamese);
// list[index], else list[0], else "" (a list shorter than two is authored data; it must not crash).
std::string PickLanguage(const std::vector<std::string>& list, int index);
// Degrees a weapon picture is turned: -45 for Sword and MagicSeal, 0 for Bow.
float WeaponPictureAngle(WeaponTypeInGame type);
// The sprite at an asset path; nullptr for an empty path (no log line), else as Sprite::Load.
std::shared_ptr<const Sprite> GearSprite(const std::string& path);
// list[index] as a sprite, nullptr when the list is too short.
std::shared_ptr<const Sprite> GearSpriteAt(const std::vector<std::string>& list, size_t index);

// A fixed label of the gear screens in both languages, written into the Text on its object whenever it
// is enabled (so a language switched in the settings shows at the next opening).
class GearLabel final : public Component {
public:
    std::string english, vietnamese;
    void Refresh();

protected:
    void OnEnable() override { Refresh(); }
};

}  // namespace hexfall
