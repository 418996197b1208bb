/*
 * Builds the loading and menu scenes in code and registers them by name. The loading scene sets up
 * the sound, scene, score and reward-data objects ahead of its canvas, then gives the progress bar
 * and the fade image to a LoadingScene component that drives them. The menu scene adds its own
 * controllers and leaves the pages to BuildMainMenu, which receives the canvas and a fade image.
 */
#include "scenes/FrameScenes.h"

#include "game/board/ScoreController.h"
#include "game/frame/GameScenes.h"
#include "game/frame/Language.h"
#include "game/frame/LoadingScene.h"
#include "game/frame/SceneController.h"
#include "game/frame/SoundManager.h"
#include "game/gear/PlayerController.h"
#include "game/rewards/AchievementDataController.h"
#include "game/rewards/DailyLoginDataController.h"
#include "game/rewards/DailyMissionDataController.h"
#include "game/rewards/MenuBackground.h"
#include "scenes/MenuScene.h"
#include "scenes/RewardScene.h"
#include "scenes/SceneKit.h"

namespace hexfall::scenes {
namespace {

const Color kInk{0.06f, 0.05f, 0.12f, 1};
const Color kGold{1.f, 0.84f, 0.30f, 1};

// Menu start: the hero record always holds real stats before any boss level reads it.
class HeroStatsOnMenuStart final : public Component {
  public:
    void Start() override { PlayerController::EnsureHeroStatsSaved(); }
};

// A fade image over everything, transparent until a transition fades it in.
Image& MakeFadeImage(Transform& canvas) {
    // Stretched over the whole canvas, so it must not be a raycast target: otherwise it would
    // swallow clicks meant for the widgets beneath, even while transparent.
    Image& fade = MakeImage("Fade", canvas, Box::Stretch(), "", Color{0, 0, 0, 0});
    fade.raycastTarget = false;
    return fade;
}

void BuildLoadingScene(Scene&) {
    nlohmann::json config = LoadConfig("loading");
    MakeCamera(9.6f, kInk);

    // The sound service and the wallet live from the first scene on.
    CreateGameObject("SoundManager").AddComponent<SoundManager>();
    CreateGameObject("SceneController").AddComponent<SceneController>();
    CreateGameObject("ScoreController").AddComponent<ScoreController>();
    CreateGameObject("DailyLoginDataController").AddComponent<DailyLoginDataController>();
    CreateGameObject("AchievementDataController").AddComponent<AchievementDataController>();
    CreateGameObject("DailyMissionDataController").AddComponent<DailyMissionDataController>();

    Canvas& canvas = MakeCanvas("Canvas");
    Transform& root = canvas.transform();
    // Created first on the canvas so that the title, bar and labels draw over it.
    MakeImage("Background", root, Box::Stretch(), "sprites/backgrounds/MenuDusk.svg").raycastTarget = false;
    MakeText("Title", root, Box::Centered(0, 420, 1000, 220), "HEXFALL", 150, kGold, true);
    MakeText("Tagline", root, Box::Centered(0, 250, 1000, 80), "Pop. Drop. Defeat the dragon.", 48);
    Slider& bar = MakeBar("LoadingBar", root, Box::Centered(0, -620, 760, 44), Color{0.1f, 0.08f, 0.2f, 0.85f},
                          kGold);
    MakeText("LoadingLabel", root, Box::Centered(0, -540, 760, 60), "Loading...", 40);
    // Created after the other canvas children, because later siblings draw on top and the fade has
    // to cover them all.
    Image& fade = MakeFadeImage(root);

    LoadingScene& loading = CreateGameObject("LoadingScene").AddComponent<LoadingScene>();
    // A config without loadDuration gives 3.
    loading.loadDuration = ConfigFloat(config, "loadDuration", 3.f);
    loading.slider = &bar;
    loading.img = &fade;
}

void BuildMenuScene(Scene&) {
    MakeCamera(9.6f, kInk);
    CreateGameObject("SceneController").AddComponent<SceneController>();
    CreateGameObject("MenuSound").AddComponent<MenuSceneSoundManager>();
    CreateGameObject("Languages").AddComponent<LanaguagesController>();
    CreateGameObject("HeroStats").AddComponent<HeroStatsOnMenuStart>();

    Canvas& canvas = MakeCanvas("Canvas");
    Transform& root = canvas.transform();
    Image& background = MakeImage("Background", root, Box::Stretch(), "sprites/backgrounds/MenuDusk.svg");
    background.raycastTarget = false;
    background.gameObject().AddComponent<MenuBackground>();
    // The main menu: the page strip with the level map at home, the tab bar, the popups; the fade over all.
    BuildMainMenu(canvas, MakeFadeImage(root));
    BuildRewardFlyIn();
}

}  // namespace

// Only links names to builders, so it must run before either scene is loaded; the objects are made
// when a builder is called.
void RegisterFrameScenes() {
    SceneManager::Register(GameScenes::LoadingScene, BuildLoadingScene);
    SceneManager::Register(GameScenes::MenuScene, BuildMenuScene);
}

}  // namespace hexfall::scenes
