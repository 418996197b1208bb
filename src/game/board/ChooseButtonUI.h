#pragma once
// ChooseButtonUI: one palette button of the level editor (a sprite and a label).

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Common.h"

namespace hexfall {

class ChooseButtonUI final : public Component {
public:
    // Shows sprite on the button's image (a missing sprite leaves the plain box) and name as the label.
    void SetButton(std::shared_ptr<const Sprite> sprite, const std::string& name);

    Ref<Button> btn;
    Ref<Text> text;
    Ref<Image> icon;  // where the sprite goes; the button's own image when unset
};

}  // namespace hexfall
