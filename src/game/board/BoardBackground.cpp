/*
 * Puts the equipped theme's first sprite on the renderer at start and again on each equip event,
 * so OnDestroy has to remove the same listener that Start added. A missing renderer, theme or
 * sprite leaves picture and scale as they were.
 */
#include "game/board/BoardBackground.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "game/frame/SkinEvent.h"
#include "game/rewards/SkinDataController.h"

namespace hexfall {

void BoardBackground::Start() {
    ShowEquippedBackground();
    SkinEvent::OnNewSkinEquip().AddListener(this, &BoardBackground::ShowEquippedBackground);
}

void BoardBackground::OnDestroy() {
    SkinEvent::OnNewSkinEquip().RemoveListener(this, &BoardBackground::ShowEquippedBackground);
}

void BoardBackground::ShowEquippedBackground() {
    auto* sr = GetComponent<SpriteRenderer>();
    SkinDataController* skins = SkinDataController::Instance();
    const ThemeSO* theme = skins ? skins->GetCurrentThemeSkinSO(SkinType::BACKGROUND) : nullptr;
    if (!sr || !theme || theme->Skins().empty() || !theme->Skins().front()->Sprite()) return;
    sr->setSprite(theme->Skins().front()->Sprite());
    if (Camera* cam = Camera::main()) {
        const Vector2 size = sr->sprite()->worldSize();
        const float viewH = 2 * cam->orthographicSize();
        const float viewW = viewH * cam->aspect();
        // The larger ratio covers both axes: a 10 by 20 view over a 5 by 5 sprite gives max(2, 4)
        // = 4.
        const float s = std::max(viewW / std::max(size.x, 1e-3f), viewH / std::max(size.y, 1e-3f));
        transform().setLocalScale({s, s, 1});
    }
}

}  // namespace hexfall
