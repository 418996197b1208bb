/*
 * Puts the sprite of the equipped MENUBACKGROUND theme on this object's image, once at start and
 * again on each OnNewSkinEquip event until the object is destroyed.
 */
#include "game/rewards/MenuBackground.h"

#include "engine/ui/Image.h"
#include "game/frame/SkinEvent.h"
#include "game/rewards/SkinDataController.h"

namespace hexfall {

void MenuBackground::Start() {
    ShowEquippedBackground();
    SkinEvent::OnNewSkinEquip().AddListener(this, &MenuBackground::ShowEquippedBackground);
}

void MenuBackground::OnDestroy() {
    // Without this the event would go on calling an object that is gone.
    SkinEvent::OnNewSkinEquip().RemoveListener(this, &MenuBackground::ShowEquippedBackground);
}

void MenuBackground::ShowEquippedBackground() {
    auto* image = GetComponent<Image>();
    SkinDataController* skins = SkinDataController::Instance();
    if (!image || !skins) return;
    // The menu opens before any backpack row has equipped anything: build the run-time themes now.
    if (!skins->GetCurrentThemeSkinSO(SkinType::MENUBACKGROUND)) skins->SetEquippedSkins();
    // Asked for again because SetEquippedSkins may just have built it.
    const ThemeSO* theme = skins->GetCurrentThemeSkinSO(SkinType::MENUBACKGROUND);
    if (!theme || theme->Skins().empty() || !theme->Skins().front()->Sprite()) return;
    image->setSprite(theme->Skins().front()->Sprite());
}

}  // namespace hexfall
