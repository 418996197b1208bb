/*
 * Assembles the treasure chest popup as a tree of UI objects and wires its buttons to the
 * components that carry out the draws and the gem exchange. Small helpers make bilingual labels,
 * buttons and dimmed modal layers; the builders combine them and hand pointers to the created
 * objects to GachaController and ExchangeCoin. A press then goes from a button's onClick straight
 * to a method of one of those components, or to a lambda that shows or hides a layer. The screen
 * and its modal layers are left inactive, and sibling order decides which layer covers the others.
 */
#include "scenes/GachaScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "game/gear/EquipmentDataController.h"
#include "game/gear/ExchangeCoin.h"
#include "game/gear/GachaController.h"
#include "game/gear/GearScreenText.h"
#include "scenes/SceneKit.h"

namespace hexfall::scenes {
namespace {

const Color kGold{1.f, 0.84f, 0.30f, 1};
const Color kGemBlue{0.55f, 0.85f, 1.f, 1};
const Color kDim{0, 0, 0, 0.72f};
const Color kButton{0.36f, 0.22f, 0.62f, 1};
const Color kGreen{0.18f, 0.55f, 0.30f, 1};
const Color kRed{0.70f, 0.20f, 0.22f, 1};

// The text starts with the English string, then a GearLabel on the same object receives both
// wordings. Both must be stored before Refresh(), which has nothing to work from until then.
Text& Label(const std::string& name, Transform& parent, const Box& box, const std::string& english,
            const std::string& vietnamese, int size, Color color = Color::white(), bool bold = true) {
    Text& text = MakeText(name, parent, box, english, size, color, bold);
    GearLabel& label = text.gameObject().AddComponent<GearLabel>();
    label.english = english;
    label.vietnamese = vietnamese;
    label.Refresh();
    return text;
}

Button& LabelledButton(const std::string& name, Transform& parent, const Box& box, const std::string& english,
                       const std::string& vietnamese, Color color, int size = 44) {
    // The button's own caption stays empty and the wording goes into a stretched child named
    // "Label". DrawColumn looks that child up by name, so a rename here would leave the draw
    // captions running under the gem.
    Button& button = MakeButton(name, parent, box, "", color);
    Label("Label", button.transform(), Box::Stretch(), english, vietnamese, size);
    return button;
}

Image& Panel(const std::string& name, Transform& parent, const Box& box) {
    return MakeImage(name, parent, box, "sprites/inventory/Panel.svg");
}

// A full-screen dimmed layer that swallows clicks, holding a centred panel.
Image& Modal(const std::string& name, Transform& parent, float w, float h) {
    // The inner panel is returned, not the dimmed layer, so callers reach the layer through the
    // panel's parent(). Hiding the panel alone would leave the dim layer on screen, still taking
    // clicks. The layer comes back active; each builder hides it once its contents are wired.
    Image& dim = MakeImage(name, parent, Box::Stretch(), "", kDim);
    return Panel("Panel", dim.transform(), Box::Centered(0, 0, w, h));
}

void CloseOnClick(Button& button, GameObject& target) {
    // The listener outlives this function, so it keeps a Ref by value and tests it on every click
    // instead of holding on to the bare reference.
    Ref<GameObject> shown(target);
    button.onClick.AddListener(nullptr, "close", [shown] {
        if (shown) shown->SetActive(false);
    });
}

// A result cell: frame, the piece's avatar, and the refund mark (gem and amount) hidden until a refund.
Prefab MakeResultCell() {
    // The function runs on the object being built, so the pointers stored in ItemInfor refer to
    // that cell's own children and are not shared between cells.
    return Prefab{"ItemInfor", [](GameObject& go) {
                      RectTransform::Of(go).sizeDelta = {180, 180};
                      go.AddComponent<Image>().setSprite(Sprite::Load("sprites/gacha/Cell.svg"));
                      Image& avatar = MakeImage("Avatar", go.transform(), Box::Centered(0, 0, 140, 140));
                      avatar.preserveAspect = true;
                      // Gem and amount hang under one object, so a single SetActive on infor.Coin
                      // switches the pair together.
                      GameObject& refund = MakeUiObject("Coin", go.transform(), Box::Stretch());
                      MakeImage("Gem", refund.transform(), Box::Centered(0, 20, 90, 90), "sprites/ui/rewards/Gem.svg")
                          .preserveAspect = true;
                      Text& amount = MakeText("Amount", refund.transform(), Box::Centered(0, -52, 170, 56), "0", 44,
                                              kGemBlue, true);
                      refund.SetActive(false);
                      ItemInfor& infor = go.AddComponent<ItemInfor>();
                      infor.img = &avatar;
                      infor.Coin = &refund;
                      infor.amount = &amount;
                  }};
}

// One layer serves two users: GachaController and ExchangeCoin both receive it as their popUpTab.
GameObject& BuildShortOfGems(Transform& root) {
    Image& panel = Modal("PopUpTab", root, 760, 460);
    Label("Text", panel.transform(), Box::Centered(0, 80, 680, 160), "Not enough gems", "Không đủ đá quý", 56, kGold);
    Button& ok = LabelledButton("Ok", panel.transform(), Box::Centered(0, -120, 300, 120), "OK", "OK", kButton);
    GameObject& layer = panel.transform().parent()->gameObject();
    CloseOnClick(ok, layer);
    layer.SetActive(false);
    return layer;
}

GameObject& BuildResults(Transform& root, GachaController& gacha) {
    Image& panel = Modal("PopUpGacha", root, 1000, 900);
    Transform& p = panel.transform();
    Label("Title", p, Box::Centered(0, 360, 900, 100), "Your rewards", "Phần thưởng", 64, kGold);
    GameObject& single = MakeUiObject("Single", p, Box::Centered(0, 60, 200, 200));
    // Ten cells in two rows of five, inside the panel's inner frame.
    GameObject& ten = MakeUiObject("Ten", p, Box::Centered(0, 40, 860, 400));
    auto& grid = ten.AddComponent<GridLayoutGroup>();
    // Five cells of 160 with four gaps of 12 take 848 of the 860 width, and two rows with one gap
    // of 16 take 336 of the 400 height. Larger cells or gaps would spill out of the container.
    grid.cellSize = {160, 160};
    grid.spacing = {12, 16};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 5;
    grid.childAlignment = TextAnchor::MiddleCenter;
    Button& ok = LabelledButton("Ok", p, Box::Centered(0, -340, 320, 120), "OK", "OK", kGreen);
    GameObject& layer = p.parent()->gameObject();
    CloseOnClick(ok, layer);
    // The controller gets the Single object as both parent and pos, and the grid object as
    // rewardContainer. A cell placed under the grid is arranged by it, while one under Single is
    // not.
    gacha.parent = &single.transform();
    gacha.pos = &single.transform();
    gacha.rewardContainer = &ten.transform();
    gacha.onceTime = MakeResultCell();
    // Both draw sizes share one cell design. The copy is taken from onceTime, so that field has to
    // be filled first.
    gacha.tenTime = gacha.onceTime;
    layer.SetActive(false);
    return layer;
}

// One column of draws: a heading and the x1 and x10 buttons with their prices.
void DrawColumn(Transform& panel, float x, const char* en, const char* vi, GachaController& gacha, bool weapon) {
    // The weapon flag picks the object names here and the controller methods at the end. The 20
    // and 200 in the captions are fixed text, not values read from the loaded table, and must be
    // edited by hand.
    Label(std::string(weapon ? "Weapon" : "Armor") + "Heading", panel, Box::Centered(x, -40, 420, 80), en, vi, 52,
          kGold);
    // Inside the panel's inner frame; the price stays left of the gem drawn at the button's right end.
    Button& one = LabelledButton(weapon ? "WeaponOnce" : "ArmorOnce", panel, Box::Centered(x, -170, 360, 140),
                                 "x1   20", "x1   20", kButton, 46);
    Button& tenButton = LabelledButton(weapon ? "WeaponTen" : "ArmorTen", panel, Box::Centered(x, -340, 360, 140),
                                       "x10   200", "x10   200", kButton, 46);
    for (Button* b : {&one, &tenButton}) {
        MakeImage("Gem", b->transform(), {{1, 0.5f}, {1, 0.5f}, {-50, 0}, {70, 70}}, "sprites/ui/rewards/Gem.svg")
            .raycastTarget = false;
        // The label stretches over the button, so a sizeDelta of -100 makes it 260 wide on a 360
        // button, and the shift of -45 puts it from 5 to 265. The gem, 70 wide and centred 50 in
        // from the right edge, covers 275 to 345, which leaves a gap of 10.
        if (Transform* label = b->transform().Find("Label")) {
            RectTransform& rt = RectTransform::Of(label->gameObject());
            rt.sizeDelta = {-100, 0};
            rt.anchoredPosition = {-45, 0};
        }
    }
    if (weapon) {
        one.onClick.AddListener(&gacha, &GachaController::GachaWeapon);
        tenButton.onClick.AddListener(&gacha, &GachaController::GachaTenTimes);
    } else {
        one.onClick.AddListener(&gacha, &GachaController::GachaArmor);
        tenButton.onClick.AddListener(&gacha, &GachaController::GachaTenTimesArmor);
    }
}

// ExchangeCoin sits on the dimmed window rather than on the inner panel, so popthis and the Close
// button act on the same object. The short-of-gems layer is passed in because the draw side uses
// it too.
GameObject& BuildExchange(Transform& root, GameObject& shortOfGems) {
    Image& panel = Modal("ExchangeCoin", root, 900, 900);
    Transform& p = panel.transform();
    GameObject& window = p.parent()->gameObject();
    Label("Title", p, Box::Centered(0, 300, 820, 100), "Exchange gems for coins", "Đổi đá quý lấy vàng", 54, kGold);
    MakeImage("GemIcon", p, Box::Centered(-250, 140, 110, 110), "sprites/ui/rewards/Gem.svg").preserveAspect = true;
    MakeImage("Arrow", p, Box::Centered(0, 140, 120, 120), "sprites/gacha/Exchange.svg").preserveAspect = true;
    MakeImage("CoinIcon", p, Box::Centered(250, 140, 110, 110), "sprites/ui/rewards/Coin.svg").preserveAspect = true;
    Text& gems = MakeText("GemText", p, Box::Centered(-250, 30, 300, 80), "10", 56, kGemBlue, true);
    Text& coins = MakeText("CoinText", p, Box::Centered(250, 30, 300, 80), "100", 56, kGold, true);
    Button& minus = MakeButton("Decrease", p, Box::Centered(-200, -110, 120, 120), "-", kButton, 72);
    Text& steps = MakeText("Amount", p, Box::Centered(0, -110, 220, 110), "1", 64, Color::white(), true);
    Button& plus = MakeButton("Increase", p, Box::Centered(200, -110, 120, 120), "+", kButton, 72);
    Button& confirm = LabelledButton("Confirm", p, Box::Centered(-160, -300, 280, 120), "Exchange", "Đổi", kGreen);
    Button& close = LabelledButton("Close", p, Box::Centered(160, -300, 280, 120), "Close", "Đóng", kRed);
    CloseOnClick(close, window);

    ExchangeCoin& exchange = window.AddComponent<ExchangeCoin>();
    exchange.cointxt = &coins;
    exchange.gemtxt = &gems;
    exchange.amount = &steps;
    exchange.increase = &plus;
    exchange.decrease = &minus;
    exchange.confirm = &confirm;
    exchange.popUpTab = &shortOfGems;
    exchange.popthis = &window;
    plus.onClick.AddListener(&exchange, &ExchangeCoin::increaseAmount);
    minus.onClick.AddListener(&exchange, &ExchangeCoin::decreaseAmount);
    confirm.onClick.AddListener(&exchange, &ExchangeCoin::confirmAmount);
    // Called after the text and button fields are assigned, because the component has no targets
    // to write to before that.
    exchange.display();
    window.SetActive(false);
    return window;
}

}  // namespace

GameObject& BuildGachaScreen(Transform& parent) {
    GameObject& screen = MakeUiObject("GachaScreen", parent, Box::Stretch());
    // Hidden before anything is added, so the components below are created under an inactive root
    // while their references are still being filled in.
    screen.SetActive(false);
    Transform& root = screen.transform();
    MakeImage("Dim", root, Box::Stretch(), "", kDim);
    Image& panel = Panel("Panel", root, Box::Centered(0, 0, 1000, 1500));
    Transform& p = panel.transform();
    Label("Title", p, Box::Centered(0, 640, 900, 120), "Treasure Chest", "Rương Báu", 76, kGold);
    MakeImage("Chest", p, Box::Centered(0, 330, 460, 460), "sprites/gacha/Chest.svg").preserveAspect = true;
    Label("Hint", p, Box::Centered(0, 80, 900, 80), "Every 10th draw of a kind is an epic piece",
          "Mỗi lượt quay thứ 10 nhận trang bị sử thi", 36, Color{0.85f, 0.80f, 1.f, 1}, false);

    GameObject& host = CreateGameObject("GachaController", &root);
    GachaController& gacha = host.AddComponent<GachaController>();
    // The table is loaded with a lookup that turns an equipment id into its data object.
    // EquipmentDataController::Instance() is dereferenced unchecked, so that controller must exist
    // whenever the lookup runs.
    gacha.gacha = LoadGachaTable([](const std::string& id) {
        return EquipmentDataController::Instance()->GetEquipmentDataSO(id);
    });
    DrawColumn(p, -215, "Weapons", "Vũ Khí", gacha, true);
    DrawColumn(p, 215, "Armour", "Giáp", gacha, false);

    Button& exchangeButton = LabelledButton("Exchange", p, Box::Centered(-220, -560, 380, 130), "Gems to coins",
                                            "Đổi vàng", kGreen, 42);
    Button& close = LabelledButton("Close", p, Box::Centered(220, -560, 380, 130), "Close", "Đóng", kRed, 42);
    // Close merely deactivates the screen, so the tree and its controller stay in place.
    // GachaEntry in the level map shows the same object again on the next press.
    CloseOnClick(close, screen);

    // Later children draw over earlier ones: results, then the exchange, then the short-of-gems panel.
    GameObject& shortOfGems = BuildShortOfGems(root);
    gacha.popUpGacha = &BuildResults(root, gacha);
    GameObject& exchange = BuildExchange(root, shortOfGems);
    // It had to be built first, because BuildExchange needs a reference to it, and that put it
    // beneath the other two layers. Moving it to the end lets it cover an open exchange window.
    shortOfGems.transform().SetAsLastSibling();
    gacha.popUpTab = &shortOfGems;
    Ref<GameObject> window(exchange);
    exchangeButton.onClick.AddListener(nullptr, "open", [window] {
        if (window) window->SetActive(true);
    });
    return screen;
}

}  // namespace hexfall::scenes
