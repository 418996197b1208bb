/*
 * Builds the in-level interface: pause and tip buttons, the hidden panels, and two full-screen
 * layers for leaving the level. A single UIController is the hub. Each builder creates its panel,
 * binds the buttons to methods of the controller or of a component on the panel, and stores
 * pointers to its objects in the controller's fields. Panels start inactive and are built after
 * the corner buttons, so a shown panel covers them. The entry point also makes sure that a
 * SceneController exists and that time runs normally whenever a scene is activated.
 */
#include "scenes/LevelUiScene.h"

#include "game/frame/Language.h"
#include "game/board/SaveStarController.h"
#include "game/board/UIController.h"
#include "game/board/UIRestart.h"
#include "game/board/UIStarVFX.h"
#include "game/board/VictoryUICtrl.h"
#include "game/board/WinUI.h"
#include "game/frame/PlayerPrefsConst.h"
#include "game/frame/SceneController.h"
#include "game/menu/Tutorial.h"
#include "scenes/SceneKit.h"

namespace hexfall::scenes {

namespace {

constexpr const char* kArt = "sprites/ui/level/";
const Color kGold{0.949f, 0.757f, 0.306f, 1};
const Color kGreen{0.27f, 0.69f, 0.38f, 1};
const Color kBlue{0.25f, 0.47f, 0.85f, 1};
const Color kRed{0.82f, 0.29f, 0.29f, 1};
const Color kPanelInk{0.137f, 0.102f, 0.239f, 1};

std::string Art(const char* file) {
    return std::string(kArt) + file;
}

// y is measured from the panel's centre, upward positive, so callers stack buttons with falling
// values. The framed sprite replaces the plain look after creation, which relies on MakeButton
// putting an Image on the button's own object.
Button& PanelButton(const char* name, Transform& parent, float y, const char* label, Color tint) {
    Button& b = MakeButton(name, parent, Box::Centered(0, y, 560, 130), label, tint, 48);
    b.GetComponent<Image>()->setSprite(Sprite::Load(Art("Button.svg")));
    return b;
}

// A hidden panel: a dimmed full-screen backdrop that takes the pointer, with the framed panel art.
GameObject& Panel(const char* name, Transform& canvas, const char* title) {
    // The backdrop is the panel object that gets returned, and the frame, title and later contents
    // are its children. One SetActive on it therefore shows or hides the dimming and the contents
    // together.
    Image& backdrop = MakeImage(name, canvas, Box::Stretch(), "", Color{0, 0, 0, 0.6f});
    GameObject& panel = backdrop.gameObject();
    // Hidden before anything wakes on it, so nothing of it runs until it is shown.
    panel.SetActive(false);
    MakeImage("Frame", panel.transform(), Box::Centered(0, 0, 800, 1000), Art("Panel.svg"));
    MakeText("Title", panel.transform(), Box::Centered(0, 390, 700, 120), title, 72, kGold, true);
    return panel;
}

// Target and method types are deduced separately, so the same call serves UIController,
// VictoryUICtrl, WinUI and the tutorial. It fits methods that need no arguments from here; PlayOn
// takes one and is bound with a lambda instead.
template <class T, class M>
void Bind(Button& button, T* target, M method) {
    button.onClick.AddListener(target, method);
}

void BuildGameOver(Transform& canvas, UIController& ui) {
    // InLanguage picks the wording while the panel is being built, and nothing here asks again, so
    // these texts keep the language that was chosen at that moment.
    GameObject& panel = Panel("GameOverUI", canvas, InLanguage("Out of shots!", "Hết lượt bắn!"));
    Text& offer = MakeText("Offer", panel.transform(), Box::Centered(0, 220, 700, 140),
                           InLanguage("5 more shots for 100 coins?", "Thêm 5 lượt bắn với 100 xu?"), 44);
    ui.continueOffer = &offer.gameObject();
    // Relies on Panel() naming its heading "Title". The result of Find is used unchecked, so a
    // rename there has to be matched here.
    ui.gameOverTitle = panel.transform().Find("Title")->gameObject().GetComponent<Text>();
    Button& playOn = PanelButton("PlayOn", panel.transform(), 40, InLanguage("Continue", "Tiếp tục"), kGreen);
    Ref<GameObject> panelRef = &panel;
    // PlayOn needs the panel as its argument, hence a lambda. Capturing ui by reference refers to
    // the component itself, not to this function's parameter, so it stays usable after the builder
    // returns as long as the component lives.
    playOn.onClick.AddListener(&ui, "PlayOn", [&ui, panelRef] { ui.PlayOn(panelRef.get()); });
    Button& retry = PanelButton("TryAgain", panel.transform(), -130, InLanguage("Try again", "Chơi lại"), kBlue);
    retry.gameObject().AddComponent<UIRestart>();
    Bind(retry, &ui, &UIController::TryAgain);
    Bind(PanelButton("Home", panel.transform(), -300, InLanguage("Home", "Trang chủ"), kRed), &ui,
         &UIController::Home);
    ui.GameOverUI = &panel;
    // The continue button, like the offer text above, is handed over separately from the panel, so
    // the controller can switch either one while the panel stays up.
    ui.playOnButton = &playOn.gameObject();
}

void BuildPause(Transform& canvas, UIController& ui) {
    GameObject& panel = Panel("PauseUI", canvas, InLanguage("Paused", "Tạm dừng"));
    Bind(PanelButton("Resume", panel.transform(), 120, InLanguage("Resume", "Tiếp tục"), kGreen), &ui,
         &UIController::Resume);
    Button& retry = PanelButton("TryAgain", panel.transform(), -50, InLanguage("Try again", "Chơi lại"), kBlue);
    retry.gameObject().AddComponent<UIRestart>();
    Bind(retry, &ui, &UIController::TryAgain);
    Bind(PanelButton("Home", panel.transform(), -220, InLanguage("Home", "Trang chủ"), kRed), &ui,
         &UIController::Home);
    ui.PauseUI = &panel;
}

void BuildTip(Transform& canvas, UIController& ui) {
    GameObject& panel = Panel("TipUI", canvas, InLanguage("Tip", "Mẹo"));
    MakeText("Text", panel.transform(), Box::Centered(0, 80, 680, 420),
             InLanguage("Drag inside the catapult's area to aim and release to shoot. Tap the small circle to swap "
                  "balls. Groups of three or more of a colour burst, and whatever hangs from them falls.",
                  "Kéo trong vùng máy bắn để ngắm và thả tay để bắn. Chạm vòng tròn nhỏ để đổi bóng. Ba bóng "
                  "cùng màu trở lên sẽ nổ, và những bóng treo bên dưới sẽ rơi."),
             40);
    Bind(PanelButton("Close", panel.transform(), -300, InLanguage("Close", "Đóng"), kGreen), &ui,
         &UIController::TipClose);
    ui.TipUI = &panel;
}

void BuildVictory(Transform& canvas, UIController& ui) {
    GameObject& panel = Panel("VictoryUI", canvas, InLanguage("Victory!", "Chiến thắng!"));
    // The panel is already inactive, so the controller is added and given its references before it
    // can wake on a shown panel.
    auto& ctrl = panel.AddComponent<VictoryUICtrl>();
    ctrl.saveStarController = &panel.AddComponent<SaveStarController>();
    ctrl.label =
        &MakeText("Level", panel.transform(), Box::Centered(0, 225, 700, 80), "", 60, Color::white(), true);
    ctrl.LEVEL = &MakeText("LevelCaption", panel.transform(), Box::Centered(0, 290, 700, 60),
                           InLanguage("Level", "Màn"), 36);
    for (int i = 0; i < 3; ++i) {
        // For i = 0, 1, 2 this gives x = -220, 0, 220 and y = 40, 70, 40: three stars in a row
        // with the middle one raised by 30.
        const float x = static_cast<float>(i - 1) * 220.f;
        const float y = i == 1 ? 70.f : 40.f;
        GameObject& slot =
            MakeUiObject("Star" + std::to_string(i + 1), panel.transform(), Box::Centered(x, y, 190, 190));
        MakeImage("Slot", slot.transform(), Box::Stretch(), Art("StarSlot.svg")).raycastTarget = false;
        // The earned star starts with alpha 0 over a visible slot, so the slot looks empty until
        // the star's image is made opaque.
        Image& star = MakeImage("Star", slot.transform(), Box::Stretch(), Art("Star.svg"), Color{1, 1, 1, 0});
        star.raycastTarget = false;
        auto& vfx = slot.AddComponent<UIStarVFX>();
        vfx.star = &star.transform();
        vfx.starImg = &star;
        // The index follows the row from left to right, so starVFXs needs room for three entries
        // and entry 0 is the leftmost star.
        ctrl.starVFXs[static_cast<size_t>(i)] = &vfx;
    }
    ctrl.score =
        &MakeText("Score", panel.transform(), Box::Centered(0, -110, 700, 110), "0", 80, kGold, true);
    Bind(PanelButton("Home", panel.transform(), -250, InLanguage("Home", "Trang chủ"), kBlue), &ctrl,
         &VictoryUICtrl::ReturnHome);
    // Two components on this panel answer its buttons: Home goes to VictoryUICtrl and Next level
    // to WinUI.
    auto& next = panel.AddComponent<WinUI>();
    Bind(PanelButton("NextLevel", panel.transform(), -400, InLanguage("Next level", "Màn tiếp"), kGreen), &next,
         &WinUI::NextLevel);
    // The cover fades out when the panel first shows and fades in again on the way home.
    Image& cover = MakeImage("Cover", panel.transform(), Box::Stretch(), "", kPanelInk);
    // The cover is the panel's last child, so it draws over the stars, score and buttons. It
    // starts opaque, and the controller gets both the image and the object that carries it.
    ctrl.img = &cover;
    ctrl.imgGO = &cover.gameObject();
    ui.VictoryUI = &panel;
}

// Time runs at normal speed in every activated scene, so leaving a paused panel never carries the pause
// into the next scene. Installed once per world (re-adding under the same key replaces it).
// The first level's two-page shooting guide; the level screen shows it while "DoneTutorial" is missing,
// and it holds the catapult until both pages have been read.
void BuildTutorial(Transform& canvas, UIController& ui) {
    GameObject& panel = Panel("Tutorial", canvas, InLanguage("How to play", "Cách chơi"));
    // Both pictures occupy the same box and just the first starts visible. listPicture below holds
    // them in reading order, aim and then drop.
    GameObject& aim = MakeImage("Aim", panel.transform(), Box::Centered(0, 90, 660, 440), "sprites/ui/tutorial/Aim.svg")
                          .gameObject();
    GameObject& drop =
        MakeImage("Drop", panel.transform(), Box::Centered(0, 90, 660, 440), "sprites/ui/tutorial/Drop.svg")
            .gameObject();
    drop.SetActive(false);
    Text& guide = MakeText("Guide", panel.transform(), Box::Centered(0, -200, 700, 120),
                           InLanguage("Drag to aim, let go to shoot. Match 3 of a colour!",
                                "Kéo để ngắm, thả để bắn. Ghép 3 quả cùng màu!"),
                           42);
    Button& next = PanelButton("Next", panel.transform(), -370, InLanguage("Next", "Tiếp"), kBlue);
    next.gameObject().SetActive(false);  // offered once the field is set up
    TutorialUIScript& tutorial = panel.AddComponent<TutorialUIScript>();
    tutorial.guidetxt = &guide;
    tutorial.listPicture = {&aim, &drop};
    // The caption is taken from the button's first child. A button without children gives a null
    // btnText instead of a lookup on a missing child.
    tutorial.btnText = next.transform().childCount() > 0 ? next.transform().GetChild(0)->gameObject().GetComponent<Text>()
                                                         : nullptr;
    tutorial.nextButton = &next.gameObject();
    Bind(next, &tutorial, &TutorialUIScript::SetUpClickBtn);
    ui.Tutorial = &panel;
}

// Removing the listener before adding it keeps a single copy under this key, however many times a
// level interface is built. A current World must exist, since the pointer is used unchecked.
void ResetTimeScaleOnActivation() {
    World* world = World::Current();
    world->sceneActivated.RemoveListener(nullptr, "LevelUiTimeScale");
    world->sceneActivated.AddListener(nullptr, "LevelUiTimeScale", [](Scene&) { Time::timeScale = 1; });
}

}  // namespace

void BuildLevelUi(bool boss) {
    (void)boss;  // both level scenes carry the same panels; the controller reads the level's boss flag
    ResetTimeScaleOnActivation();
    // Created only when no instance is present, so building a second level's interface does not
    // add another one.
    if (!SceneController::Instance) CreateGameObject("SceneController").AddComponent<SceneController>();

    Canvas& canvas = MakeCanvas("LevelUICanvas", 20);
    Transform& root = canvas.transform();
    GameObject& uiGo = CreateGameObject("UIController");
    auto& ui = uiGo.AddComponent<UIController>();

    // Anchored to the top left corner, with its position 90 to the right and 110 down. The tip
    // button mirrors it from the top right corner.
    Button& pause =
        MakeButton("PauseButton", root, {{0, 1}, {0, 1}, {90, -110}, {120, 120}}, "", Color::white());
    pause.GetComponent<Image>()->setSprite(Sprite::Load(Art("PauseIcon.svg")));
    Bind(pause, &ui, &UIController::PauseGame);
    Button& tip =
        MakeButton("TipButton", root, {{1, 1}, {1, 1}, {-90, -110}, {120, 120}}, "", Color::white());
    tip.GetComponent<Image>()->setSprite(Sprite::Load(Art("TipIcon.svg")));
    Bind(tip, &ui, &UIController::TipOpen);

    // Call order is draw order under the canvas root. The panels come after the two corner
    // buttons, so an open panel's backdrop lies over them and takes their presses.
    BuildPause(root, ui);
    BuildTip(root, ui);
    BuildGameOver(root, ui);
    BuildVictory(root, ui);
    BuildTutorial(root, ui);
    GameObject& retry = MakeUiObject("RetryUI", root, Box::Stretch());
    retry.SetActive(false);
    ui.RetryUI = &retry;

    // Takes every press once the level is being left, so no button starts a second exit.
    Image& leaving = MakeImage("Leaving", root, Box::Stretch(), "", Color{0, 0, 0, 0});
    leaving.gameObject().SetActive(false);
    ui.go = &leaving.gameObject();
    Image& fade = MakeImage("Fade", root, Box::Stretch(), "", Color{0, 0, 0, 0});
    // This layer is created last, covers the whole screen and stays active while transparent. If
    // it accepted the pointer, it would take the presses meant for everything beneath it.
    fade.raycastTarget = false;
    ui.img = &fade;
}

}  // namespace hexfall::scenes
