// The payment kit's managers and the shop's three payment screens: their objects, names and look.

#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "game/frame/Language.h"
#include "game/frame/PlayerPrefsConst.h"
#include "game/payments/FunctionDefine.h"
#include "game/payments/GameApiManager.h"
#include "game/payments/PayCenterManager.h"
#include "game/payments/WaittingUI.h"
#include "game/payments/WebViewCanvas.h"
#include "game/shop/CreditCardUI.h"
#include "game/shop/DepositInfoUI.h"
#include "scenes/SceneKit.h"
#include "scenes/ShopScene.h"

namespace hexfall::scenes {
namespace {

// Shared by the three payment screens. The dim is partly transparent, so the page stays visible
// behind a dialog, while the panel is almost opaque to keep text readable.
const Color kDim{0, 0, 0, 0.7f};
const Color kPanel{0.13f, 0.1f, 0.27f, 0.98f};
const Color kGold{0.95f, 0.76f, 0.3f, 1};
const Color kBlue{0.2f, 0.45f, 0.8f, 1};
const Color kGreen{0.18f, 0.62f, 0.36f, 1};
const Color kRed{0.75f, 0.22f, 0.2f, 1};
const Color kField{1, 1, 1, 0.95f};
// Dark text colour for the near-white kField boxes, where the white used for other labels would
// vanish.
const Color kInk{0.08f, 0.08f, 0.12f, 1};

// Anchors and pivot all sit in the parent's top right corner, so negative offsets move the box
// inwards. With w = 110 and x = -20 it covers the strip from 130 to 20 units left of the right
// edge.
Box TopRight(float w, float h, float x = -30, float y = -30) {
    return {{1, 1}, {1, 1}, {x, y}, {w, h}, {1, 1}};
}

GameObject& Backdrop(const std::string& name, Transform& parent) {
    Image& dim = MakeImage(name, parent, Box::Stretch(), "", kDim);  // catches taps meant for the page below
    return dim.gameObject();
}

// Builds the whole tree of the deposit dialog first and adds DepositInfoUI last, so the component
// joins a complete set of children. The price starts as the placeholder "$0".
void BuildDeposit(Transform& popups) {
    GameObject& root = Backdrop("DepositInfoUI", popups);
    Image& main = MakeImage("No_Main", root.transform(), Box::Centered(0, 0, 880, 980), "", kPanel);
    Transform& m = main.transform();
    MakeText("Heading", m, {{0.5f, 1}, {0.5f, 1}, {0, -40}, {800, 90}, {0.5f, 1}}, InLanguage("Payment", "Thanh toán"),
             60, kGold, true);
    GameObject& info = MakeUiObject("Info", m, Box::Centered(0, 40, 800, 640));
    GameObject& amount =
        MakeUiObject("Amount", info.transform(), {{0.5f, 1}, {0.5f, 1}, {0, 0}, {800, 160}, {0.5f, 1}});
    MakeText("Caption", amount.transform(), {{0, 0.6f}, {1, 1}, {}, {0, 0}}, InLanguage("Price", "Giá"), 40);
    MakeText("Value", amount.transform(), {{0, 0}, {1, 0.65f}, {}, {0, 0}}, "$0", 80, kGold, true);
    GameObject& channels = MakeUiObject("Channels", info.transform(), Box::Centered(0, -120, 800, 400));
    // The empty label keeps MakeButton from adding its full-width "Label". The one made below
    // starts at a quarter of the width, 175 of 700 units, and so clears the icon, which covers 25
    // to 155.
    Button& paypal = MakeButton("OnPaypal", channels.transform(), Box::Centered(0, 90, 700, 160), "", kBlue);
    MakeImage("Icon", paypal.transform(), {{0, 0.5f}, {0, 0.5f}, {90, 0}, {130, 130}},
              "sprites/shop/PayWallet.svg")
        .raycastTarget = false;
    MakeText("Label", paypal.transform(), {{0.25f, 0}, {1, 1}, {}, {0, 0}}, "PayPal", 50, Color::white(),
             true);
    Button& card = MakeButton("OnCredit", channels.transform(), Box::Centered(0, -110, 700, 160), "", kGreen);
    MakeImage("Icon", card.transform(), {{0, 0.5f}, {0, 0.5f}, {90, 0}, {130, 130}},
              "sprites/shop/PayCard.svg")
        .raycastTarget = false;
    MakeText("Label", card.transform(), {{0.25f, 0}, {1, 1}, {}, {0, 0}}, InLanguage("Card", "Thẻ"), 50,
             Color::white(), true);
    MakeButton("OnClose", m, TopRight(110, 110, -20, -20), "X", kRed, 56);
    GameObject& contact = MakeUiObject("Contact", m, {{0.5f, 0}, {0.5f, 0}, {0, 40}, {700, 110}, {0.5f, 0}});
    MakeButton("Button", contact.transform(), Box::Stretch(), InLanguage("Contact us", "Liên hệ"),
               Color{0.3f, 0.3f, 0.4f, 1}, 40);
    root.AddComponent<DepositInfoUI>();
}

// One card-form field: title, input box with its text, and the notice with its marks below. Fields are
// 200 units apart: title (4 + 46), box (96) and notice (2 + 40) leave a gap before the next title.
void BuildCardField(Transform& content, const char* name, float y, int limit) {
    // y is measured from the content's top edge and is negative; the pivot at the top makes the
    // box hang down 96 units from there.
    GameObject& field = MakeUiObject(name, content, {{0.5f, 1}, {0.5f, 1}, {0, y}, {840, 96}, {0.5f, 1}});
    Image& box = field.AddComponent<Image>();
    box.setColor(kField);
    // The title is anchored to the box's top edge with its pivot at the bottom, so it stands above
    // the box, outside the field's own rectangle.
    MakeText("Title", field.transform(), {{0, 1}, {1, 1}, {0, 4}, {0, 46}, {0.5f, 0}}, "", 36, kGold, true)
        .alignment = TextAnchor::LowerLeft;
    Text& text = MakeText("Text", field.transform(), {{0, 0}, {1, 1}, {20, 0}, {-40, 0}}, "", 48, kInk);
    text.alignment = TextAnchor::MiddleLeft;
    InputField& input = field.AddComponent<InputField>();
    input.setTextComponent(&text);
    input.setCharacterLimit(limit);
    GameObject& notice =
        MakeUiObject("Notice", field.transform(), {{0, 0}, {1, 0}, {0, -2}, {0, 40}, {0.5f, 1}});
    // Both marks occupy the same 40 units at the left end of the notice; the message begins
    // further right, clear of them.
    MakeText("W", notice.transform(), {{0, 0}, {0, 1}, {20, 0}, {40, 0}}, "x", 34, kRed, true);
    MakeText("R", notice.transform(), {{0, 0}, {0, 1}, {20, 0}, {40, 0}}, "v", 34, kGreen, true);
    Text& message = MakeText("Text", notice.transform(), {{0, 0}, {1, 1}, {40, 0}, {-80, 0}}, "", 28,
                             Color{1, 0.6f, 0.55f, 1});
    message.alignment = TextAnchor::MiddleLeft;
}

// Lays out the card form as a fixed title and pay button with a scrolling list of fields between
// them, then adds a full-screen CVC catcher and its hint on top. CreditCardUI is added to the
// finished tree.
void BuildCardForm(Transform& popups) {
    GameObject& root = Backdrop("CreditCardUI", popups);
    Image& main = MakeImage("No_Main", root.transform(), Box::Centered(0, 0, 960, 1560), "", kPanel);
    Transform& m = main.transform();
    Text& title = MakeText("Title", m, {{0.5f, 1}, {0.5f, 1}, {0, -30}, {900, 90}, {0.5f, 1}},
                           InLanguage("Card payment", "Thanh toán thẻ"), 56, kGold, true);
    MakeButton("HelpBtn", title.transform(), {{0, 0.5f}, {0, 0.5f}, {40, 0}, {80, 80}}, "?", kBlue, 50);
    MakeButton("_OnClose_", m, TopRight(110, 110, -20, -20), "X", kRed, 56);
    // Inside the panel of 1560 units this leaves a view 1200 high, 160 below the top and 200 above
    // the bottom. The pay button covers 60 to 200 from the bottom, so the two just meet.
    GameObject& view = MakeUiObject("ScrollView", m, {{0, 0}, {1, 1}, {0, 20}, {-40, -360}});
    GameObject& viewport = MakeUiObject("Viewport", view.transform(), Box::Stretch());
    // The height is fixed, with no fitter to enlarge it. Another field needs 200 more units here,
    // or its end cannot be scrolled into view.
    GameObject& content =
        MakeUiObject("Content", viewport.transform(), {{0, 1}, {1, 1}, {}, {0, 1240}, {0.5f, 1}});
    const struct {
        const char* name;
        int limit;
    } fields[] = {{"InputField_Number", 24}, {"InputField_Date", 7},  {"InputField_CVC", 4},
                  {"InputField_First", 40},  {"InputField_Last", 40}, {"InputField_Email", 80}};
    // The first title needs 50 units above its box, so -60 leaves 10 to the top edge. The sixth
    // field starts at -1060 and its notice ends at -1198, within the content's 1240.
    float y = -60;
    for (const auto& f : fields) {
        BuildCardField(content.transform(), f.name, y, f.limit);
        y -= 200;
    }
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = MovementType::Clamped;
    scroll.setContent(&RectTransform::Of(content));
    scroll.setViewport(&RectTransform::Of(viewport));
    MakeButton("OnConfirm", m, {{0.5f, 0}, {0.5f, 0}, {0, 60}, {640, 140}, {0.5f, 0}}, InLanguage("Pay", "Thanh toán"),
               kGreen, 54);
    // Nearly invisible but covering the screen, this button lies over the panel and takes taps
    // there while it is active. The hint is created after it and is drawn above it.
    Button& catcher = MakeButton("ClickCVC", root.transform(), Box::Stretch(), "", Color{0, 0, 0, 0.01f});
    (void)catcher;
    Image& hint = MakeImage("FloatCVC", root.transform(), Box::Centered(0, 200, 760, 220), "",
                            Color{0.2f, 0.2f, 0.3f, 1});
    MakeText("Text", hint.transform(), Box::Stretch(),
             InLanguage("CVC: the 3 or 4 digits on the back of your card", "CVC: 3 hoặc 4 chữ số ở mặt sau thẻ"), 38);
    root.AddComponent<CreditCardUI>();
}

// WebViewCanvas::BuildLayout creates the nodes; the rest finds them by path and gives them
// position, colour and labels. A path that is not found is skipped, so a renamed node loses its
// styling without an error. The component is added last, after the layout is in its final shape.
void BuildWebCheckout(Transform& popups) {
    GameObject& root = MakeImage("WebViewCanvas", popups, Box::Stretch(), "", Color{1, 1, 1, 1}).gameObject();
    WebViewCanvas::BuildLayout(root);
    Transform& t = root.transform();
    // The toolbar strip stays outside the native view so its close button can be reached.
    auto rt = [&](const char* path) -> RectTransform* {
        Transform* at = &t;
        std::string p = path;
        size_t start = 0;
        while (at) {
            size_t slash = p.find('/', start);
            // Without a further slash the rest of the string is the last name, otherwise only the
            // part up to the slash.
            at = at->Find(p.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        return at ? &RectTransform::Of(at->gameObject()) : nullptr;
    };
    if (RectTransform* r = rt("MobilePlatform")) r->StretchToParent();
    if (RectTransform* r = rt("MobilePlatform/WebRect")) {
        r->anchorMin = {0, 0};
        r->anchorMax = {1, 1};
        // With a centred pivot, taking 170 off the height and moving down by 85 lowers only the
        // top edge. At 1920 units the view is 1750 high and still reaches the bottom.
        r->sizeDelta = {0, -170};
        r->anchoredPosition = {0, -85};
    }
    if (RectTransform* r = rt("MobilePlatform/Toolbar")) {
        r->anchorMin = {0, 1};
        r->anchorMax = {1, 1};
        r->pivot = {0.5f, 1};
        // Must equal the height taken off WebRect above, so that the strip and the native view
        // neither overlap nor leave a gap.
        r->sizeDelta = {0, 170};
        r->anchoredPosition = {};
        r->gameObject().AddComponent<Image>().setColor(kPanel);
    }
    if (RectTransform* r = rt("MobilePlatform/Toolbar/Close")) {
        // Anchored to the middle of the toolbar's right edge; 120 units of height in a strip of
        // 170 leave 25 above and below.
        r->anchorMin = r->anchorMax = r->pivot = {1, 0.5f};
        r->sizeDelta = {300, 120};
        r->anchoredPosition = {-30, 0};
        r->gameObject().AddComponent<Image>().setColor(kRed);
        MakeText("Label", r->transform(), Box::Stretch(), InLanguage("Close", "Đóng"), 48, Color::white(), true);
    }
    if (RectTransform* r = rt("Editor")) {
        r->StretchToParent();
        r->gameObject().AddComponent<Image>().setColor(kPanel);
        MakeText("Heading", r->transform(), Box::Centered(0, 300, 900, 300),
                 InLanguage("Finish the payment in your browser, then come back.",
                   "Hãy thanh toán trong trình duyệt rồi quay lại."),
                 44);
    }
    // Boxes 140 high centred at -60 and -240 leave 40 units between the two buttons. Both captions
    // are stored, and the language is chosen when the label is made.
    const struct {
        const char* path;
        float y;
        const char* en;
        const char* vi;
        Color color;
    } buttons[] = {{"Editor/Commit", -60, "I have paid", "Tôi đã trả", kGreen},
                   {"Editor/Close", -240, "Close", "Đóng", kRed}};
    for (const auto& b : buttons)
        if (RectTransform* r = rt(b.path)) {
            r->anchorMin = r->anchorMax = r->pivot = {0.5f, 0.5f};
            r->sizeDelta = {600, 140};
            r->anchoredPosition = {0, b.y};
            r->gameObject().AddComponent<Image>().setColor(b.color);
            MakeText("Label", r->transform(), Box::Stretch(), IsEnglish() ? b.en : b.vi, 48,
                     Color::white(), true);
        }
    if (RectTransform* r = rt("Editor/Copy")) r->gameObject().SetActive(false);
    root.AddComponent<WebViewCanvas>();
}

}  // namespace

// Each manager has its own check, so a repeated call makes only those whose Instance() is empty.
// FunctionDefine comes first and is configured at once, so its settings are in place before the
// other managers are created.
void EnsurePaymentKit() {
    if (!FunctionDefine::Instance()) {
        GameObject& go = CreateGameObject("FunctionDefine");
        go.AddComponent<FunctionDefine>().Configure(PaymentSettings::Load());
    }
    if (!WaittingUI::Instance()) {
        // Its own top canvas: the overlays are kept across scenes with it.
        Canvas& canvas = MakeCanvas("WaittingUI", 90);
        // The template is put on the canvas object before WaittingUI joins it, so the component
        // finds it there from the start.
        WaittingUI::CreateTemplate(canvas.gameObject());
        canvas.gameObject().AddComponent<WaittingUI>();
    }
    if (!NetWorkPayC::PayCenterManager::Instance())
        CreateGameObject("PayCenterManager").AddComponent<NetWorkPayC::PayCenterManager>();
    if (!NetWork::GameApiManager::Instance())
        CreateGameObject("GameApiManager").AddComponent<NetWork::GameApiManager>();
}

// Without a popup layer it logs an error and returns before touching anything, so not even the
// managers are made. Otherwise the managers exist before the first dialog is built.
void BuildShopPopups(MenuContext& menu) {
    if (!menu.popups) {
        Debug::LogError("BuildShopPopups: the menu has no popup layer");
        return;
    }
    EnsurePaymentKit();
    // The web checkout lies over the card form, which lies over the deposit dialog.
    BuildDeposit(*menu.popups);
    BuildCardForm(*menu.popups);
    BuildWebCheckout(*menu.popups);
}

}  // namespace hexfall::scenes
