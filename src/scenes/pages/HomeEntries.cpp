/*
 * Adds two buttons to the home screen's side bars: one opens the daily login calendar, the other
 * the lucky wheel. The wheel's slices, spin settings and prices come from one config, which is
 * read while the panel is built. The panel is put together with its short-of-coins message and its
 * controller, then hidden, and the home button's controller holds it for opening. The calendar
 * button has no panel of its own: it moves the menu to another page and asks for the calendar
 * there.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/ui/PrizeWheel.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/Language.h"
#include "game/frame/PlayerPrefsConst.h"
#include "game/rewards/DailyLoginDataController.h"
#include "game/rewards/DailyLoginUI.h"
#include "game/rewards/LuckyWheel.h"
#include "scenes/MenuPages.h"
#include "scenes/SceneKit.h"

namespace hexfall::scenes {
namespace {

const Color kGold{1.f, 0.84f, 0.30f, 1};
const Color kNight{0.07f, 0.05f, 0.15f, 1};
constexpr float kEntrySize = 190;

// The icon a wheel piece shows for its label; none for a label that pays nothing.
std::string PieceIcon(const std::string& label) {
    if (label == "Coin") return "sprites/ui/rewards/Coin.svg";
    // Both gem labels share one picture; the amount written under it tells them apart.
    if (label == "Gem" || label == "LargeGem") return "sprites/ui/rewards/Gem.svg";
    if (label == "Boom") return "sprites/ui/rewards/Bomb.svg";
    if (label == "Firework") return "sprites/ui/rewards/Firework.svg";
    if (label == "Rainbow") return "sprites/ui/rewards/Rainbow.svg";
    if (label == "Ziczac") return "sprites/ui/rewards/ZicZac.svg";
    // An empty result tells BuildWheel to write the label as text instead of an icon.
    return "";
}

std::vector<PrizeWheelPiece> ReadPieces(const nlohmann::json& config) {
    std::vector<PrizeWheelPiece> pieces;
    const auto list = config.find("pieces");
    // A missing or malformed list gives a wheel without slices, which BuildWheel then reports
    // through its count check.
    if (list == config.end() || !list->is_array()) return pieces;
    for (const auto& entry : *list) {
        if (!entry.is_object()) continue;
        PrizeWheelPiece p;
        // The defaults stand in for missing keys: no label, an amount of 0 and a weight of 1.
        p.label = entry.value("label", std::string());
        p.amount = entry.value("amount", 0);
        p.weight = entry.value("weight", 1.f);
        pieces.push_back(std::move(p));
    }
    return pieces;
}

std::vector<std::int32_t> ReadPrices(const nlohmann::json& config) {
    std::vector<std::int32_t> prices;
    const auto list = config.find("coinSpend");
    // Entries that are not whole numbers are left out, and later prices move up a place: 10, "x",
    // 30 gives a list of two with 30 in second position.
    if (list != config.end() && list->is_array())
        for (const auto& v : *list)
            if (v.is_number_integer()) prices.push_back(v.get<std::int32_t>());
    // This only warns. The short list is still returned, and it is not padded.
    if (prices.size() < 6) Debug::LogWarning("Lucky wheel config: coinSpend needs six prices (spins left 0..5)");
    return prices;
}

// The turning wheel with one icon and amount per slice, laid along the slice's centre line.
PrizeWheel& BuildWheel(Transform& parent, const nlohmann::json& config) {
    // An invisible holder that stays still. The wheel, hub and pointer are separate children, so
    // the wheel can turn while the other two keep their place.
    Image& pointerBase = MakeImage("WheelFrame", parent, Box::Centered(0, 120, 860, 860), "", Color{0, 0, 0, 0});
    pointerBase.raycastTarget = false;
    Image& wheelImage = MakeImage("Wheel", pointerBase.transform(), Box::Centered(0, 0, 820, 820),
                                  "sprites/wheel/Wheel.svg");
    wheelImage.raycastTarget = false;
    PrizeWheel& wheel = wheelImage.gameObject().AddComponent<PrizeWheel>();
    // Set before the loop below, because RestAngleOf is asked about these pieces to place their
    // icons.
    wheel.pieces = ReadPieces(config);
    wheel.spinDuration = ConfigFloat(config, "spinDuration", 3.2f);
    wheel.extraTurns = config.value("extraTurns", 5);
    wheel.spinEase = EaseFromName(config.value("ease", std::string("OutQuart")));
    if (wheel.pieces.size() != 8) Debug::LogWarning("Lucky wheel config: the wheel art has 8 slices");
    const float radius = 280;
    for (size_t i = 0; i < wheel.pieces.size(); ++i) {
        const PrizeWheelPiece& piece = wheel.pieces[i];
        // The angle runs clockwise from the top, in degrees. Sine therefore gives x and cosine
        // gives y: at 90 degrees the slot lies at (280, 0), to the right of the centre.
        const float clockwise = wheel.RestAngleOf(static_cast<int>(i));
        const float rad = clockwise * 3.14159265f / 180.f;
        // The slot is a child of the wheel image, so its icon and amount turn with the wheel.
        GameObject& slot = MakeUiObject("Piece" + std::to_string(i), wheelImage.transform(),
                                        Box::Centered(radius * std::sin(rad), radius * std::cos(rad), 150, 190));
        // A positive z turn goes anticlockwise, hence the minus sign. It points the top of the
        // slot outward along its slice, with the icon nearer the rim and the amount nearer the
        // hub.
        slot.transform().setLocalEulerZ(-clockwise);
        const std::string icon = PieceIcon(piece.label);
        if (!icon.empty())
            MakeImage("Icon", slot.transform(), Box::Centered(0, 30, 100, 100), icon).raycastTarget = false;
        else
            MakeText("Label", slot.transform(), Box::Centered(0, 30, 150, 60), piece.label, 30, kNight, true);
        Text& amount = MakeText("Amount", slot.transform(), Box::Centered(0, -50, 150, 60),
                                std::to_string(piece.amount), 44, kNight, true);
        amount.alignment = TextAnchor::MiddleCenter;
    }
    MakeImage("Hub", pointerBase.transform(), Box::Centered(0, 0, 150, 150), "sprites/wheel/Hub.svg").raycastTarget =
        false;
    // Centred 400 up and 146 high, it covers 327 to 473, so it straddles the wheel's rim at 410.
    MakeImage("Pointer", pointerBase.transform(), Box::Centered(0, 400, 110, 146), "sprites/wheel/Pointer.svg")
        .raycastTarget = false;
    return wheel;
}

// The wheel panel under the menu's popups, hidden until its button opens it.
GameObject& BuildWheelPanel(Transform& popups) {
    // The same config serves the wheel's slices, the price list and the starting price.
    const nlohmann::json config = LoadConfig("luckyWheel");
    const bool english = IsEnglish();
    GameObject& panel = MakeUiObject("LuckySpinPanel", popups, Box::Stretch());
    MakeImage("Dim", panel.transform(), Box::Stretch(), "", Color{0, 0, 0, 0.65f});  // takes the clicks behind
    Image& frame = MakeImage("Frame", panel.transform(), Box::Centered(0, 0, 1000, 1500), "sprites/wheel/Panel.svg");
    Transform& body = frame.transform();
    MakeText("Title", body, Box::Centered(0, 640, 900, 110), english ? "Lucky Wheel" : "Vòng quay may mắn", 64, kGold,
             true)
        .alignment = TextAnchor::MiddleCenter;
    PrizeWheel& wheel = BuildWheel(body, config);

    Button& spin = MakeButton("SpinButton", body, Box::Centered(0, -520, 520, 150), "", Color{0.85f, 0.25f, 0.3f, 1});
    // The wheel sets the label's authored sizes (24 to 30), too small on this button: the label is drawn
    // at 1.6 times, in a box of 370x140 canvas units left of the price.
    constexpr float kSpinTextScale = 1.6f;
    // The box is divided by the scale it is drawn at: 370 / 1.6 = 231.25 and 140 / 1.6 = 87.5, so
    // the scaled label covers 370 by 140 again.
    Text& spinText = MakeText("SpinText", spin.transform(),
                              Box::Centered(-45, 0, 370 / kSpinTextScale, 140 / kSpinTextScale), "", 30,
                              Color::white(), true);
    spinText.transform().setLocalScale({kSpinTextScale, kSpinTextScale, 1});
    GameObject& coinGo = MakeUiObject("CoinGO", spin.transform(), {{1, 0.5f}, {1, 0.5f}, {-30, 0}, {200, 90}, {1, 0.5f}});
    MakeImage("CoinIcon", coinGo.transform(), {{0, 0.5f}, {0, 0.5f}, {0, 0}, {80, 80}, {0, 0.5f}},
              "sprites/ui/rewards/Coin.svg")
        .raycastTarget = false;
    Text& coinText = MakeText("CoinText", coinGo.transform(), {{0, 0}, {1, 1}, {45, 0}, {-90, 0}}, "0", 40, kGold, true);
    coinText.alignment = TextAnchor::MiddleCenter;

    Button& close = MakeButton("CloseButton", body, Box::Centered(440, 690, 110, 110), "X", Color{0.4f, 0.3f, 0.7f, 1}, 56);
    // The listener keeps a reference that is tested first, so a press does nothing if the panel is
    // gone.
    close.onClick.AddListener(&panel, "close", [p = Ref<GameObject>(&panel)] {
        if (p) p->SetActive(false);
    });

    // A child of the whole panel and made after the frame, so it lies over the wheel and
    // disappears with the panel.
    Image& shortPanel = MakeImage("NotEnoughMoney", panel.transform(), Box::Centered(0, 0, 760, 420), "sprites/wheel/Panel.svg");
    MakeText("Message", shortPanel.transform(), Box::Centered(0, 60, 680, 160),
             english ? "Not enough coins" : "Không đủ xu", 52, Color::white(), true)
        .alignment = TextAnchor::MiddleCenter;
    Button& ok = MakeButton("OkButton", shortPanel.transform(), Box::Centered(0, -110, 260, 110), "OK",
                            Color{0.2f, 0.6f, 0.35f, 1});
    ok.onClick.AddListener(&shortPanel.gameObject(), "close", [p = Ref<GameObject>(&shortPanel.gameObject())] {
        if (p) p->SetActive(false);
    });
    // Hidden from the start; the controller holds it through NotEnoughMoney to show when it is
    // needed.
    shortPanel.gameObject().SetActive(false);

    auto& controller = panel.AddComponent<SpinningWheelController>();
    controller.spinButton = &spin;
    controller.spinButtonText = &spinText;
    controller.prizeWheel = &wheel;
    controller.closeButton = &close;
    controller.luckySpinPanel = &panel;
    controller.CoinGO = &coinGo;
    controller.coinTxt = &coinText;
    // The list is read by position, one price for each number of spins left from 0 to 5, so the
    // order in the config matters.
    controller.coinSpend = ReadPrices(config);
    controller.NotEnoughMoney = &shortPanel.gameObject();
    controller.price = config.value("startPrice", 0);
    // Writes the starting price at once, so the label and the controller's price agree before the
    // first spin.
    coinText.setText(std::to_string(controller.price));
    // Hidden only after it is fully built; the caller passes it to the home button's controller.
    panel.SetActive(false);
    return panel;
}

// Picks the preferred bar, or the other one when it is missing. The result is null only if both
// are, and the caller then leaves that entry out.
Transform* Either(Transform* first, Transform* second) {
    return first ? first : second;
}

}  // namespace

void BuildHomeEntries(HomeBars& bars, MenuContext& menu) {
    // The calendar's owner must hear the new day the menu announces at its start.
    DailyLoginDataController::Instance();

    // The calendar prefers the left bar and the wheel the right one, so with a single bar both
    // buttons end up in it.
    if (Transform* bar = Either(bars.left, bars.right)) {
        Image& icon = MakeImage("DailyLoginButton", *bar, Box::Centered(0, 0, kEntrySize, kEntrySize),
                                "sprites/daily/CalendarButton.svg");
        Button& button = icon.gameObject().AddComponent<Button>();
        // Placed 70 units right and up from the icon's centre. It starts hidden, and the menu
        // button's component holds it as its notification.
        Image& badge = MakeImage("Notification", icon.transform(), Box::Centered(70, 70, 64, 64),
                                 "sprites/daily/Badge.svg");
        badge.raycastTarget = false;
        badge.gameObject().SetActive(false);
        icon.gameObject().AddComponent<DailyLoginMenuButtonUI>().notification = &badge;
        // The menu context may not outlive the build: keep its page mover by value.
        button.onClick.AddListener(&button, "open", [movePage = menu.movePage] {
            // The page mover can be empty, so it is tested before the call.
            if (movePage) movePage(2);
            // The daily page may have been left on its missions; the calendar is what this opens.
            if (auto* daily = FindObjectOfType<PopupReward>()) daily->OnButtonDailyClick();
        });
    }

    if (Transform* bar = Either(bars.right, bars.left)) {
        Image& icon = MakeImage("LuckySpinButton", *bar, Box::Centered(0, 0, kEntrySize, kEntrySize),
                                "sprites/wheel/WheelButton.svg");
        Button& button = icon.gameObject().AddComponent<Button>();
        auto& popup = icon.gameObject().AddComponent<LuckySpinPopupController>();
        popup.luckySpinButton = &button;
        if (!menu.popups) Debug::LogWarning("Home entries: no popup layer, the lucky wheel sits in its bar");
        // Without a popup layer the panel is built inside the bar, so the wheel still has a place;
        // its stretched backing then covers the bar, not the whole menu.
        popup.luckySpinPanel = &BuildWheelPanel(menu.popups ? *menu.popups : *bar);
    }
}

}  // namespace hexfall::scenes
