// The backpack's skin browser: a tab per skin kind (balls, boards, menu), each a scrolling list of
// theme rows, and the purchase window over the whole menu.

#include "engine/ui/Layout.h"
#include "game/frame/Language.h"
#include "game/frame/PlayerPrefsConst.h"
#include "game/rewards/Backpack.h"
#include "game/rewards/SkinDataController.h"
#include "scenes/MenuPages.h"
#include "scenes/SceneKit.h"

namespace hexfall::scenes {
namespace {

const Color kGold{1.f, 0.84f, 0.30f, 1};
const Color kPanel{0.13f, 0.10f, 0.26f, 0.96f};
const Color kClear{1, 1, 1, 0};
// A plain character pointer, so it has to be wrapped in std::string before a file name can be
// joined to it.
constexpr const char* kArt = "sprites/backpack/";

// Makes a picture that ignores the pointer, so a press on a lock, tick or icon reaches the button
// or window under it.
Image& Art(const std::string& name, Transform& parent, const Box& box, const std::string& file) {
    Image& image = MakeImage(name, parent, box, file);
    image.raycastTarget = false;
    return image;
}

// A lock and a tick over the top-right corner of a row, both hidden until the row is built.
void AddLockAndTick(Transform& row, float size, Ref<GameObject>& lock, Ref<GameObject>& tick) {
    // Anchor and pivot are both the top-right corner, so the art stays 10 units inside the row's
    // corner whatever size is passed, 84 for ball rows and 90 for background rows.
    const Box corner{{1, 1}, {1, 1}, {-10, -10}, {size, size}, {1, 1}};
    Image& l = Art("Lock", row, corner, std::string(kArt) + "Lock.svg");
    Image& t = Art("Tick", row, corner, std::string(kArt) + "Tick.svg");
    l.gameObject().SetActive(false);
    t.gameObject().SetActive(false);
    // The two references belong to the caller's row component; filling them here lets that
    // component show and hide the art later.
    lock = &l.gameObject();
    tick = &t.gameObject();
}

// One ball of a theme row: the entry's picture.
Prefab BallCellTemplate() {
    return Prefab{"SkinCell", [](GameObject& go) {
                      // Matches the cell size of the grid in the ball row, which lays these out
                      // nine to a line.
                      RectTransform::Of(go).sizeDelta = {88, 88};
                      Image& picture = go.AddComponent<Image>();
                      picture.preserveAspect = true;
                      picture.raycastTarget = false;
                      go.AddComponent<SkinUI>().bg = &picture;
                  }};
}

// One background of a group row: its picture, lock and tick; the whole row is its button.
Prefab SkinRowTemplate() {
    return Prefab{"SkinUnlockable", [](GameObject& go) {
                      // The height equals the room left in a group row: 540 less 70 for the title
                      // and 30 of margin is 440. Three of these with gaps of 24 take 3 * 280 + 2 *
                      // 24 = 888 of the 940 units across.
                      RectTransform::Of(go).sizeDelta = {280, 440};
                      Image& frame = go.AddComponent<Image>();
                      frame.setSprite(Sprite::Load(std::string(kArt) + "RowFrame.svg"));
                      Button& button = go.AddComponent<Button>();
                      // The file name is empty because the template doesn't know which background
                      // it will show; the row's component holds the picture through bg. The inset
                      // of 30 leaves 15 units of frame on each side.
                      Image& picture = Art("Picture", go.transform(), {{0, 0}, {1, 1}, {0, 0}, {-30, -30}}, "");
                      picture.preserveAspect = true;
                      SkinUnlockableUI& row = go.AddComponent<SkinUnlockableUI>();
                      row.bg = &picture;
                      row.btn = &button;
                      // Called after the picture is made, so the lock and tick are later siblings
                      // and lie over it.
                      AddLockAndTick(go.transform(), 90, row._lock, row.tick);
                  }};
}

// A theme's title over a container of its rows or cells.
void AddTitleAndContainer(GameObject& go, ThemeUI& row, float titleHeight) {
    // The title takes the strip from 10 to 10 + titleHeight below the row's top. The row component
    // comes in as its ThemeUI base, so ball rows and group rows share this layout.
    row.title = &MakeText("Title", go.transform(), {{0, 1}, {1, 1}, {30, -10}, {-60, titleHeight}, {0, 1}}, "", 46,
                          kGold, true);
    // The container is titleHeight + 30 shorter than the row and moved down by half the title. For
    // a title of 70 it begins 50 + 35 = 85 below the top, 5 under the title, and ends 15 above the
    // bottom.
    GameObject& container =
        MakeUiObject("Skins", go.transform(), {{0, 0}, {1, 1}, {0, -titleHeight / 2}, {-40, -titleHeight - 30}});
    row.skinContainer = &container.transform();
}

// A ball theme: a framed row of ball pictures, bought and equipped whole by pressing it.
Prefab BallThemeRowTemplate() {
    return Prefab{"ThemeBall", [](GameObject& go) {
                      RectTransform::Of(go).sizeDelta = {980, 330};
                      Image& frame = go.AddComponent<Image>();
                      frame.setSprite(Sprite::Load(std::string(kArt) + "RowFrame.svg"));
                      Button& button = go.AddComponent<Button>();
                      ThemeBallUI& row = go.AddComponent<ThemeBallUI>();
                      // Must run before the grid is added, because it creates the container that
                      // the next line reaches through skinContainer.
                      AddTitleAndContainer(go, row, 70);
                      auto& grid = row.skinContainer->gameObject().AddComponent<GridLayoutGroup>();
                      grid.cellSize = {88, 88};
                      grid.spacing = {12, 12};
                      grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
                      // Nine columns take 9 * 88 + 8 * 12 = 888 units, inside the 940 of the
                      // container. Its height of 230 has room for two lines (188) but not three
                      // (288).
                      grid.constraintCount = 9;
                      grid.childAlignment = TextAnchor::MiddleCenter;
                      row.cellTemplate = BallCellTemplate();
                      // The button sits on the row itself, since a ball theme is pressed as a
                      // whole; in a group row the buttons are on the single backgrounds instead.
                      row.btn = &button;
                      AddLockAndTick(go.transform(), 84, row._lock, row.tick);
                  }};
}

// A background theme: its title over one row per background.
Prefab GroupRowTemplate() {
    return Prefab{"ThemeGroup", [](GameObject& go) {
                      RectTransform::Of(go).sizeDelta = {980, 540};
                      ThemeUI& row = go.AddComponent<ThemeUI>();
                      AddTitleAndContainer(go, row, 70);
                      auto& line = row.skinContainer->gameObject().AddComponent<HorizontalLayoutGroup>();
                      line.spacing = 24;
                      // The layout neither resizes its children nor shares out spare width, so the
                      // backgrounds keep their own 280 by 440 and stand together in the middle.
                      line.childControlWidth = line.childControlHeight = false;
                      line.childForceExpandWidth = line.childForceExpandHeight = false;
                      line.childAlignment = TextAnchor::MiddleCenter;
                      row.cellTemplate = SkinRowTemplate();
                  }};
}

// A scrolling column of theme rows for one kind.
BackpackTabUI& MakeKindTab(Transform& parent, SkinType kind, Prefab rowTemplate) {
    // The number of the kind goes into the name, which keeps the three views apart in the object
    // tree.
    RectTransform& content = MakeScrollColumn("Tab" + std::to_string(static_cast<int>(kind)), parent, Box::Stretch(),
                                              30, {0, 0, 20, 40});
    // The helper returns only the content, so the view that holds it is reached through the
    // parent. The tab component goes on the view and keeps the content as the place for its rows.
    GameObject& view = content.transform().parent()->gameObject();
    BackpackTabUI& tab = view.AddComponent<BackpackTabUI>();
    tab.skinType = kind;
    // The template was taken by value, so it can be moved on instead of copied.
    tab.rowTemplate = std::move(rowTemplate);
    tab.content = &content.transform();
    return tab;
}

// A price line: the currency's icon and "x<price>".
GameObject& MakePrice(const std::string& name, Transform& parent, const Box& box, const std::string& icon,
                      Ref<Text>& label) {
    // Builds one price line and hands back two things: the line's object as the result, so it can
    // be shown or hidden whole, and its text through label, so the amount can be changed.
    GameObject& price = MakeUiObject(name, parent, box);
    Art("Icon", price.transform(), {{0, 0.5f}, {0, 0.5f}, {0, 0}, {90, 90}, {0, 0.5f}}, icon);
    label = &MakeText("Text", price.transform(), {{0, 0}, {1, 1}, {50, 0}, {-100, 0}}, "x0", 52, kGold, true);
    return price;
}

// Builds the window hidden on the popup layer, fills in the widgets that PurchaseWindow works
// with, and gives the backpack controller the object to show. It must be called while that
// controller is still inactive, so that purchaseTab is set before the controller wakes.
PurchaseWindow& MakePurchaseWindow(Transform& layer, BackpackUIController& backpack) {
    GameObject& tab = MakeUiObject("PurchaseTab", layer, Box::Stretch());
    tab.SetActive(false);  // set up hidden; the controller shows it for a locked row
    MakeImage("Dim", tab.transform(), Box::Stretch(), "", Color{0, 0, 0, 0.6f});  // swallows presses behind
    Image& panel = MakeImage("Panel", tab.transform(), Box::Centered(0, 60, 900, 1100), "", kPanel);
    Transform& p = panel.transform();
    MakeText("Title", p, {{0, 1}, {1, 1}, {0, -30}, {0, 100}, {0.5f, 1}}, IsEnglish() ? "Unlock" : "Mở khoá", 64, kGold,
             true);

    // Added to an inactive object, so the component is not woken until the window is first shown,
    // when the fields below are already filled.
    PurchaseWindow& window = tab.AddComponent<PurchaseWindow>();
    window.skinDisplay = &MakeUiObject("SkinDisplay", p, Box::Centered(0, 150, 420, 560)).transform();
    window.skinImage = Prefab{"SkinImage", [](GameObject& go) {
                                  auto& rt = RectTransform::Of(go);
                                  // Anchors at opposite corners with no extra size make the
                                  // picture fill the parent it is put in; inside SkinDisplay that
                                  // is 420 by 560.
                                  rt.anchorMin = {0, 0};
                                  rt.anchorMax = {1, 1};
                                  rt.sizeDelta = {0, 0};
                                  go.AddComponent<Image>().raycastTarget = false;
                              }};
    // Has the same centre as SkinDisplay, so the two displays overlap: one is meant for a single
    // large picture, the other for a grid of balls.
    GameObject& balls = MakeUiObject("BallDisplay", p, Box::Centered(0, 150, 820, 420));
    auto& grid = balls.AddComponent<GridLayoutGroup>();
    grid.cellSize = {110, 110};
    grid.spacing = {14, 14};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // Six columns take 6 * 110 + 5 * 14 = 730 of the 820 units. Three lines need 3 * 110 + 2 * 14
    // = 358 of the 420, so up to 18 balls fit.
    grid.constraintCount = 6;
    grid.childAlignment = TextAnchor::MiddleCenter;
    window.ballDisplay = &balls.transform();
    window.ballImage = Prefab{"BallImage", [](GameObject& go) {
                                  RectTransform::Of(go).sizeDelta = {110, 110};
                                  go.AddComponent<Image>().raycastTarget = false;
                              }};
    // Centred 400 apart and 340 wide, the two prices leave a gap of 60 between them. Each call
    // also fills the matching text reference, goldText or gemText.
    window.gold = &MakePrice("Gold", p, Box::Centered(-200, -230, 340, 100), "sprites/ui/rewards/Coin.svg",
                             window.goldText);
    window.gem = &MakePrice("Gem", p, Box::Centered(200, -230, 340, 100), "sprites/ui/rewards/Gem.svg",
                            window.gemText);
    Text& notice = MakeText("Notice", p, Box::Centered(0, -330, 820, 90), "", 38, Color{1, 0.45f, 0.4f, 1}, true);
    // Starts hidden and empty; the window reaches it through notiText when it has something to
    // tell the player.
    notice.gameObject().SetActive(false);
    window.notiText = &notice;
    window.purchaseBtn = &MakeButton("Purchase", p, Box::Centered(0, -440, 420, 130), IsEnglish() ? "Buy" : "Mua",
                                     Color{0.18f, 0.66f, 0.38f, 1}, 54);
    GameObject& adOffer = MakeUiObject("PopUpAdsItem", p, Box::Centered(0, -560, 420, 90));
    adOffer.SetActive(false);  // no advert service in this build
    window.PopUpAdsItem = &adOffer;
    Button& watch = MakeButton("WatchAds", adOffer.transform(), Box::Stretch(),
                               IsEnglish() ? "Watch an ad" : "Xem quảng cáo", Color{0.3f, 0.3f, 0.6f, 1}, 40);
    window.watchAdsBtn = &watch;
    Button& close = MakeButton("Close", p, {{1, 1}, {1, 1}, {-20, -20}, {110, 110}, {1, 1}}, "X",
                               Color{0.75f, 0.22f, 0.25f, 1}, 56);
    close.onClick.AddListener(&window, &PurchaseWindow::ClosePurchase);
    backpack.purchaseTab = &tab;
    return window;
}

}  // namespace

// Builds the controller first but keeps it asleep, then the kind buttons with their lists, then
// the purchase window, and wakes the controller at the end. Button number, list number and the
// entry in backpack.tabs must agree, because the index is what a press passes on.
void BuildBallTab(Transform& tab, MenuContext& menu) {
    SkinDataController::Instance();  // the collection is read before the rows are built

    // The controller lives beside the tab, not on it: switching sub-tabs must not take it away.
    GameObject& holder = CreateGameObject("BackpackUIController", menu.popups ? menu.popups : &tab);
    // Adding the controller to an inactive object holds back its waking until the tabs and, where
    // there is a popup layer, the purchase window have been handed over.
    holder.SetActive(false);
    BackpackUIController& backpack = holder.AddComponent<BackpackUIController>();

    struct Kind {
        SkinType type;
        const char* en;
        const char* vi;
    };
    // The order here sets the order of the buttons and the index given to SetCurrentTab: 0 for
    // balls, 1 for boards, 2 for menu. Moving a line moves its button and its list together.
    const Kind kinds[] = {{SkinType::BALL, "Balls", "Bóng"},
                          {SkinType::BACKGROUND, "Boards", "Bàn chơi"},
                          {SkinType::MENUBACKGROUND, "Menu", "Màn hình"}};
    GameObject& bar = MakeUiObject("KindTabs", tab, {{0, 1}, {1, 1}, {0, -10}, {-40, 110}, {0.5f, 1}});
    auto& line = bar.AddComponent<HorizontalLayoutGroup>();
    line.spacing = 20;
    line.childAlignment = TextAnchor::MiddleCenter;
    // The lists start 140 below the tab's top and run to its bottom edge. The button bar ends at
    // 10 + 110 = 120, so 20 units stay free between them.
    GameObject& lists = MakeUiObject("Lists", tab, {{0, 0}, {1, 1}, {0, -70}, {0, -140}});
    std::vector<Ref<Image>> kindImages;
    for (size_t i = 0; i < std::size(kinds); ++i) {
        const Kind& kind = kinds[i];
        Button& button = MakeButton(std::string("Kind") + kind.en, bar.transform(), Box::Centered(0, 0, 300, 110),
                                    IsEnglish() ? kind.en : kind.vi, Color::white(), 44);
        Image* image = button.gameObject().GetComponent<Image>();
        // Only the first button begins lit; after that the picture changes when a button is
        // pressed.
        image->setSprite(Sprite::Load(std::string(kArt) + (i == 0 ? "TabOn.svg" : "TabOff.svg")));
        kindImages.push_back(image);
        // Ball themes are pressed whole and need the grid row; both background kinds use a group
        // row with one button per background.
        Prefab rows = kind.type == SkinType::BALL ? BallThemeRowTemplate() : GroupRowTemplate();
        backpack.tabs.push_back(&MakeKindTab(lists.transform(), kind.type, std::move(rows)));
        // A copy of the loop counter for the listener to capture by value, so each button keeps
        // its own index after the loop has moved on.
        const int index = static_cast<int>(i);
        button.onClick.AddListener(&backpack, "SetCurrentTab", [&backpack, index] { backpack.SetCurrentTab(index); });
    }
    // The pressed kind's button lights up.
    for (size_t i = 0; i < kindImages.size(); ++i) {
        Button* button = kindImages[i]->gameObject().GetComponent<Button>();
        // Repaints the whole set on a press, not just the pressed button, so no memory of the
        // previous choice is needed. The copied references are tested before use, which skips an
        // image that is gone.
        button->onClick.AddListener(nullptr, "Highlight", [kindImages, i] {
            for (size_t k = 0; k < kindImages.size(); ++k)
                if (kindImages[k])
                    kindImages[k]->setSprite(Sprite::Load(std::string(kArt) + (k == i ? "TabOn.svg" : "TabOff.svg")));
        });
    }
    // Without a popup layer no purchase window is built, purchaseTab is left unset here, and the
    // controller's holder hangs under the tab itself.
    if (menu.popups) MakePurchaseWindow(*menu.popups, backpack);
    holder.SetActive(true);
}

}  // namespace hexfall::scenes
