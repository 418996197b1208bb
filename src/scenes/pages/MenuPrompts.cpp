/*
 * Builds three prompts under the menu's popup layer: an offer reminder, a survey invitation and a
 * no-connection notice. They share one shape: a root object that is left active and carries the
 * controller, with a hidden backdrop and a hidden panel as its children. The builders only create
 * widgets, hand pointers to the controller and connect the buttons; showing a prompt is left to
 * the controllers. One config supplies the animation settings for the three panels and the
 * survey's address.
 */
#include "game/frame/Language.h"
#include "game/frame/PlayerPrefsConst.h"
#include "game/menu/CheckInternet.h"
#include "game/menu/NotificationController.h"
#include "game/menu/PopUpUIController.h"
#include "game/menu/SurveyController.h"
#include "scenes/MenuPages.h"
#include "scenes/SceneKit.h"

namespace hexfall::scenes {

namespace {

constexpr const char* kArt = "sprites/popups/";
const Color kGold{0.949f, 0.757f, 0.306f, 1};
const Color kBlue{0.29f, 0.47f, 0.85f, 1};
const Color kGreen{0.27f, 0.69f, 0.38f, 1};
const Color kDim{0, 0, 0, 0.6f};

// Takes a bare file name: "Panel.svg" becomes "sprites/popups/Panel.svg".
std::string Art(const char* file) { return std::string(kArt) + file; }

Button& WideButton(const char* name, Transform& parent, const Box& box, const char* label, Color tint) {
    Button& b = MakeButton(name, parent, box, label, tint, 46);
    // MakeButton applies the tint first; only the sprite is replaced here, so one picture serves
    // for both the green and the blue buttons.
    b.GetComponent<Image>()->setSprite(Sprite::Load(Art("Button.svg")));
    return b;
}

// A hidden dimmed backdrop that takes the pointer, so nothing under a prompt can be pressed.
GameObject& Backdrop(const char* name, Transform& parent) {
    GameObject& go = MakeImage(name, parent, Box::Stretch(), "", kDim).gameObject();
    go.SetActive(false);
    return go;
}

// A hidden framed panel with a title, opened and closed by its popup animation.
GameObject& Panel(const char* name, Transform& parent, float height, const char* title,
                  const nlohmann::json& config) {
    Image& frame = MakeImage(name, parent, Box::Centered(0, 0, 860, height), Art("Panel.svg"));
    GameObject& panel = frame.gameObject();
    panel.SetActive(false);
    // A config without a "popup" section passes an empty object, so Configure is called in either
    // case.
    panel.AddComponent<PopUpUIController>().Configure(config.value("popup", nlohmann::json::object()));
    // Positions count from the panel's centre, so half the height less 90 keeps the title the same
    // distance below the top edge: 360 for a height of 900.
    MakeText("Title", frame.transform(), Box::Centered(0, height / 2 - 90, 740, 110), title, 60, kGold, true);
    return panel;
}

Text& Body(Transform& panel, float y, float height, const char* text) {
    return MakeText("Text", panel, Box::Centered(0, y, 720, height), text, 40);
}

void BuildOfferReminder(Transform& popups, const nlohmann::json& config) {
    // The root stays active while its backdrop and border are hidden. The controller sits on the
    // root, so hiding the prompt does not switch the controller off.
    GameObject& root = MakeUiObject("OfferReminder", popups, Box::Stretch());
    GameObject& bg = Backdrop("BG", root.transform());
    // InLanguage picks the wording once, while the menu is built, and the widget keeps a plain
    // string. Unlike the GearLabel texts on the gear pages, it does not hold both languages.
    GameObject& border = Panel("Border", root.transform(), 900, InLanguage("Special offers", "Ưu đãi đặc biệt"), config);
    Transform& panel = border.transform();
    auto& reminder = root.AddComponent<NotificationController>();
    reminder.BG = &bg;
    reminder.Border = &border;
    reminder.PopUpTimer = &Body(panel, 240, 120,
                                InLanguage("New offers are waiting in the shop!", "Ưu đãi mới đang chờ bạn trong cửa hàng!"));

    // Builds one offer slot, hidden at first, so the daily and weekly offers can be shown
    // independently. The icon must be made before the caption, because the caption is fetched
    // below as child 1.
    auto offer = [&panel](const char* name, float x, const char* icon, const char* caption) -> GameObject& {
        GameObject& slot = MakeUiObject(name, panel, Box::Centered(x, -10, 300, 330));
        slot.SetActive(false);
        MakeImage("Icon", slot.transform(), Box::Centered(0, 50, 220, 220), Art(icon)).raycastTarget = false;
        MakeText("Caption", slot.transform(), Box::Centered(0, -120, 300, 80), caption, 40, Color::white(), true);
        return slot;
    };
    GameObject& daily = offer("IconDaily", -180, "DailyOffer.svg", InLanguage("Daily offer", "Ưu đãi ngày"));
    GameObject& weekly = offer("IconWeekly", 180, "WeeklyOffer.svg", InLanguage("Weekly offer", "Ưu đãi tuần"));
    reminder.IconDaily = &daily;
    reminder.IconWeekly = &weekly;
    // Child 0 is the icon and child 1 the caption, so the caption's Text is also what the
    // controller gets as its timer. Adding a child before the caption would make this fetch the
    // wrong object.
    reminder.DailyTimer = daily.transform().GetChild(1)->GetComponent<Text>();
    reminder.WeeklyTimer = weekly.transform().GetChild(1)->GetComponent<Text>();

    Button& ok = WideButton("Confirm", panel, Box::Centered(0, -330, 480, 120), InLanguage("OK", "Đồng ý"), kGreen);
    Ref<GameObject> bgRef = &bg;
    Ref<PopUpUIController> popup = border.GetComponent<PopUpUIController>();
    // Confirmation runs first, while the prompt is still up. Then the backdrop is hidden at once,
    // which frees the menu for input, and the panel is closed through OnTurnOff. The backdrop and
    // popup are held as Refs and tested; the reminder, which owns the listener, is captured by
    // reference.
    ok.onClick.AddListener(&reminder, "Confirm", [&reminder, popup, bgRef] {
        reminder.Confirmation();
        if (bgRef) bgRef->SetActive(false);
        if (popup) popup->OnTurnOff();
    });
}

void BuildSurvey(Transform& popups, const nlohmann::json& config) {
    GameObject& root = MakeUiObject("Survey", popups, Box::Stretch());
    GameObject& bg = Backdrop("bg", root.transform());
    GameObject& survey = Panel("survey", root.transform(), 900, InLanguage("Share your opinion", "Chia sẻ ý kiến"),
                             config);
    Transform& panel = survey.transform();
    MakeImage("Icon", panel, Box::Centered(0, 170, 200, 200), Art("Survey.svg")).raycastTarget = false;
    Body(panel, -40, 170,
         InLanguage("Help us make the game better: answer a short survey in your browser.",
              "Giúp chúng tôi làm trò chơi hay hơn: trả lời một khảo sát ngắn trong trình duyệt."));
    auto& controller = root.AddComponent<SurveyController>();
    controller.bg = &bg;
    controller.survey = &survey;
    // The config can replace the address; the built-in one is used only if the key is missing.
    controller.surveyUrl = config.value("surveyUrl", std::string("https://forms.hexfall.invalid/player-survey"));

    Button& open = WideButton("OpenLink", panel, Box::Centered(0, -220, 520, 120), InLanguage("Take the survey", "Làm khảo sát"),
                              kGreen);
    // Taking the survey also closes the prompt, so both buttons end in CloseBtn and the player
    // does not return to an open panel.
    open.onClick.AddListener(&controller, "OpenLink", [&controller] {
        controller.OpenLink();
        controller.CloseBtn();
    });
    WideButton("Close", panel, Box::Centered(0, -360, 520, 120), InLanguage("Later", "Để sau"), kBlue)
        .onClick.AddListener(&controller, &SurveyController::CloseBtn);
}

void BuildNoNetwork(Transform& popups, const nlohmann::json& config) {
    GameObject& root = MakeUiObject("CheckInternet", popups, Box::Stretch());
    GameObject& bg = Backdrop("BG", root.transform());
    // Repeats the steps of Panel for a height of 760. The title's 290 is the same rule worked out
    // by hand: 760 / 2 - 90. Change the height and that number must change too.
    Image& frame = MakeImage("Go", root.transform(), Box::Centered(0, 0, 860, 760), Art("Panel.svg"));
    GameObject& go = frame.gameObject();
    go.SetActive(false);
    go.AddComponent<PopUpUIController>().Configure(config.value("popup", nlohmann::json::object()));
    MakeText("Title", frame.transform(), Box::Centered(0, 290, 740, 110), InLanguage("No connection", "Mất kết nối"), 60,
             kGold, true);
    MakeImage("Icon", frame.transform(), Box::Centered(0, 120, 180, 180), Art("NoNetwork.svg")).raycastTarget = false;
    Body(frame.transform(), -60, 150,
         InLanguage("Connect to the internet to get this item.", "Hãy kết nối mạng để nhận vật phẩm này."));
    auto& check = root.AddComponent<CheckInternet>();
    check.BG = &bg;
    check.Go = &go;
    WideButton("Close", frame.transform(), Box::Centered(0, -250, 480, 120), InLanguage("OK", "Đồng ý"), kGreen)
        .onClick.AddListener(&check, &CheckInternet::DisableTab);
}

}  // namespace

// menu.popups must be set before this call, as it is dereferenced directly. The config is loaded
// once and passed to the three builders.
void BuildMenuPrompts(MenuContext& menu) {
    const nlohmann::json config = LoadConfig("menu-popups");
    BuildOfferReminder(*menu.popups, config);
    BuildSurvey(*menu.popups, config);
    BuildNoNetwork(*menu.popups, config);
}

}  // namespace hexfall::scenes
