// "ShopScene": the shop page alone, for developers and the real-window purchase runs
// (hexfall --scene ShopScene). The menu scene hosts the same page among its tabs.

#include "scenes/ShopScene.h"

#include "game/frame/Language.h"
#include "game/frame/SoundManager.h"
#include "game/menu/CheckInternet.h"
#include "scenes/RewardScene.h"
#include "scenes/SceneKit.h"

namespace hexfall::scenes {
namespace {

// A bare no-network panel, for when the menu's prompts are not part of this build yet.
void BuildFallbackNoNetwork(Transform& popups) {
    Image& bg = MakeImage("NoInternet", popups, Box::Stretch(), "", Color{0, 0, 0, 0.7f});
    Image& panel =
        MakeImage("Panel", bg.transform(), Box::Centered(0, 0, 800, 500), "", Color{0.13f, 0.1f, 0.27f, 1});
    MakeText("Text", panel.transform(), Box::Centered(0, 60, 720, 200),
             IsEnglish() ? "No internet connection." : "Không có kết nối mạng.", 50);
    Button& ok = MakeButton("OK", panel.transform(), Box::Centered(0, -140, 400, 120), "OK",
                            Color{0.2f, 0.45f, 0.8f, 1});
    CheckInternet& check = popups.gameObject().AddComponent<CheckInternet>();
    check.BG = &bg.gameObject();
    check.Go = &panel.gameObject();
    Ref<CheckInternet> ref(&check);
    ok.onClick.AddListener(&check, "DisableTab", [ref] {
        if (ref) ref->DisableTab();
    });
}

void BuildShopScene(Scene&) {
    MakeCamera(9.6f, Color{0.06f, 0.05f, 0.12f, 1});
    // Started alone, the scene brings the sound service the loading scene would have made.
    if (!FindObjectOfType<SoundManager>()) CreateGameObject("SoundManager").AddComponent<SoundManager>();
    CreateGameObject("MenuSound").AddComponent<MenuSceneSoundManager>();
    Canvas& canvas = MakeCanvas("Canvas");
    Transform& root = canvas.transform();
    MakeImage("Background", root, Box::Stretch(), "sprites/backgrounds/MenuDusk.svg").raycastTarget = false;
    GameObject& page = MakeUiObject("ShopPage", root, {{0, 0}, {1, 1}, {0, -85}, {0, -170}});
    GameObject& popups = MakeUiObject("Popups", root, Box::Stretch());
    MenuContext menu;
    menu.popups = &popups.transform();
    BuildShopPage(page.transform(), menu);
    BuildMenuPrompts(menu);
    if (!FindObjectOfType<CheckInternet>()) BuildFallbackNoNetwork(popups.transform());
    BuildRewardFlyIn();
}

}  // namespace

void RegisterShopScene() {
    SceneManager::Register(kShopScene, BuildShopScene);
}

}  // namespace hexfall::scenes
