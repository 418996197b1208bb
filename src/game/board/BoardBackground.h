#pragma once
// BoardBackground: shows the equipped background skin behind the board, scaled to cover the main
// camera's view, and follows every later equip.

#include "engine/render/SpriteRenderer.h"
#include "game/Common.h"

namespace hexfall {

class BoardBackground final : public Component {
public:
    // Puts the equipped background's sprite on the renderer of this object (kept when none is equipped).
    void ShowEquippedBackground();

    void Start() override;
    void OnDestroy() override;
};

}  // namespace hexfall
