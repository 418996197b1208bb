#pragma once
// MenuBackground: shows the equipped menu-background skin on this object's image and follows every
// later equip (a skin bought and equipped in the backpack changes the menu at once).

#include "game/Common.h"

namespace hexfall {

class MenuBackground final : public Component {
public:
    // Puts the equipped menu background's picture on the image (kept when none is equipped).
    void ShowEquippedBackground();

    void Start() override;
    void OnDestroy() override;
};

}  // namespace hexfall
