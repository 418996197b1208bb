#include "scenes/FrameScenes.h"

#include "game/board/ScoreController.h"
#include "game/frame/BankSystem.h"
#include "game/frame/GameScenes.h"
#include "game/frame/Language.h"
#include "game/frame/LoadingScene.h"
#include "game/frame/SceneController.h"
#include "game/frame/SoundManager.h"
#include "game/frame/UIEvent.h"
#include "game/gear/PlayerController.h"
#include "game/rewards/AchievementDataController.h"
#include "game/rewards/DailyMissionDataController.h"
#include "scenes/LevelMapScene.h"
#include "scenes/RewardScene.h"
#include "scenes/SceneKit.h"

namespace hexfall::scenes {
namespace {

const Color kInk{0.06f, 0.05f, 0.12f, 1};
const Color kGold{1.f, 0.84f, 0.30f, 1};
// Canvas units at the top of the menu kept for the title and the balances, above the level map.
constexpr float kMenuTopBar = 300;

// The menu's coin and gem labels until the main menu takes over: refreshed on every wallet change.
class BalanceTexts final : public Component {
  public:
    void OnEnable() override {
        UIEvent::OnCurrencyChanged().AddListener(this, &BalanceTexts::Refresh);
        Refresh();
    }
    void OnDisable() override { UIEvent::OnCurrencyChanged().RemoveListener(this, &BalanceTexts::Refresh); }
    void Refresh() {
        BankSystem* bank = BankSystem::Instance();
        if (!bank) return;
        if (coins) coins->setText(std::to_string(bank->Coin()));
        if (gems) gems->setText(std::to_string(bank->Gem()));
    }
    Ref<Text> coins, gems;
};

// Menu start: the hero record always holds real stats before any boss level reads it.
class HeroStatsOnMenuStart final : public Component {
  public:
    void Start() override { PlayerController::EnsureHeroStatsSaved(); }
};

// A fade image over everything, transparent until a transition fades it in.
Image& MakeFadeImage(Transform& canvas) {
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
    CreateGameObject("AchievementDataController").AddComponent<AchievementDataController>();
    CreateGameObject("DailyMissionDataController").AddComponent<DailyMissionDataController>();

    Canvas& canvas = MakeCanvas("Canvas");
    Transform& root = canvas.transform();
    MakeImage("Background", root, Box::Stretch(), "sprites/backgrounds/MenuDusk.svg").raycastTarget = false;
    MakeText("Title", root, Box::Centered(0, 420, 1000, 220), "HEXFALL", 150, kGold, true);
    MakeText("Tagline", root, Box::Centered(0, 250, 1000, 80), "Pop. Drop. Defeat the dragon.", 48);
    Slider& bar = MakeBar("LoadingBar", root, Box::Centered(0, -620, 760, 44), Color{0.1f, 0.08f, 0.2f, 0.85f},
                          kGold);
    MakeText("LoadingLabel", root, Box::Centered(0, -540, 760, 60), "Loading...", 40);
    Image& fade = MakeFadeImage(root);

    LoadingScene& loading = CreateGameObject("LoadingScene").AddComponent<LoadingScene>();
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
    MakeImage("Background", root, Box::Stretch(), "sprites/backgrounds/MenuDusk.svg").raycastTarget = false;
    // The level map is the home page until the main menu arrives; the fade goes over it.
    GameObject& mapHolder = MakeUiObject("Home", root, Box::Stretch());
    MakeText("Title", root, {{0.5f, 1}, {0.5f, 1}, {0, -150}, {1000, 130}, {0.5f, 1}}, "HEXFALL", 110, kGold, true);

    Box topLeft{{0, 1}, {0, 1}, {40, -40}, {460, 110}, {0, 1}};
    Box topRight{{1, 1}, {1, 1}, {-40, -40}, {460, 110}, {1, 1}};
    Image& coinPanel = MakeImage("CoinPanel", root, topLeft, "", Color{0.1f, 0.08f, 0.2f, 0.8f});
    Image& gemPanel = MakeImage("GemPanel", root, topRight, "", Color{0.1f, 0.08f, 0.2f, 0.8f});
    MakeText("CoinIcon", coinPanel.transform(), {{0, 0}, {0, 1}, {70, 0}, {120, 0}}, "Coins", 34, kGold, true);
    MakeText("GemIcon", gemPanel.transform(), {{0, 0}, {0, 1}, {70, 0}, {120, 0}}, "Gems", 34,
             Color{0.55f, 0.85f, 1.f, 1}, true);
    Text& coins = MakeText("CoinText", coinPanel.transform(), {{0.35f, 0}, {1, 1}, {}, {0, 0}}, "0", 54);
    Text& gems = MakeText("GemText", gemPanel.transform(), {{0.35f, 0}, {1, 1}, {}, {0, 0}}, "0", 54);

    BalanceTexts& balance = canvas.gameObject().AddComponent<BalanceTexts>();
    balance.coins = &coins;
    balance.gems = &gems;
    Image& fade = MakeFadeImage(root);
    BuildLevelMap(mapHolder.transform(), &fade, LoadLevelCatalogue(), kMenuTopBar);
    BuildRewardFlyIn();
}

}  // namespace

void RegisterFrameScenes() {
    SceneManager::Register(GameScenes::LoadingScene, BuildLoadingScene);
    SceneManager::Register(GameScenes::MenuScene, BuildMenuScene);
}

}  // namespace hexfall::scenes
