#include "scenes/MenuScene.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/board/LevelList.h"
#include "game/frame/Observer.h"
#include "game/frame/UIEvent.h"
#include "game/menu/HomeController.h"
#include "game/menu/MenuLanguageText.h"
#include "game/menu/ScreenEffects.h"
#include "game/menu/SwipController.h"
#include "game/menu/TopButtonController.h"
#include "scenes/LevelMapScene.h"
#include "scenes/MenuGuides.h"
#include "scenes/MenuPages.h"
#include "scenes/SceneKit.h"

namespace hexfall::scenes {
namespace {

const std::string kArt = "sprites/menu/";
const Color kGold{1.f, 0.84f, 0.30f, 1};
const Color kClear{1, 1, 1, 0};
constexpr int kHomePage = 2;  // the strip's page number of tab 0
constexpr float kPageSeconds = 0.35f;

// Keeps the menu's shared context for the page builders and ties the swipe to the tab bar: a swipe
// pages the menu as a tab does, and a tab (from the bar or a page) moves the swipe's page with it.
class MenuNavigation final : public Component {
  public:
    MenuContext context;
    Ref<MenuManager> manager;
    Ref<SwipController> swiper;
    int currentTab = 0;

    void Awake() override {
        UIEvent::OnChangeMenuTab().AddListener(this, &MenuNavigation::OnTab);
        if (Observer* hub = Observer::Instance())
            hub->AddObserver(ObserverString::CHANGELANGUAGE_ACTION,
                             CallBackObserver::Of(this, &MenuNavigation::OnLanguageChanged));
    }
    void OnDestroy() override {
        UIEvent::OnChangeMenuTab().RemoveListener(this, &MenuNavigation::OnTab);
        if (Observer* hub = Observer::Instance())
            hub->RemoveObserver(ObserverString::CHANGELANGUAGE_ACTION,
                                CallBackObserver::Of(this, &MenuNavigation::OnLanguageChanged));
    }
    void Start() override {
        if (!swiper) return;
        swiper->onPageChanged.AddListener(this, &MenuNavigation::OnSwiped);
        // The swipe wakes on its own first page; the menu opens at home, where the strip already is.
        swiper->currentPage = kHomePage;
        swiper->targetPos = {};
        swiper->MovePage();
        ForwardPageScrollDrags();
    }

  private:
    void OnTab(int index) {
        Debug::Log("Menu tab: " + std::to_string(index));
        if (!MenuManager::TabSlot(index) || !swiper) return;
        currentTab = index;
        swiper->currentPage = index + kHomePage;
        swiper->targetPos = swiper->pageStep * static_cast<float>(index);
    }
    void OnSwiped(int page) {
        if (manager) manager->MovePage(page - kHomePage);
    }
    void OnLanguageChanged(const std::any&) {
        auto label = MenuManager::TabLabel(currentTab);
        if (manager && manager->NavText && label) manager->NavText->setText(*label);
    }
    // A vertical list on a page takes the drags that start on it; a mostly sideways one still pages.
    void ForwardPageScrollDrags() {
        for (ScrollRect* scroll : swiper->gameObject().GetComponentsInChildren<ScrollRect>(true)) {
            if (scroll->horizontal) continue;
            Ref<SwipController> target = swiper.get();
            scroll->onEndDrag.AddListener(this, "SwipePage", [target](const PointerEventData& e) {
                const Vector2 d = e.position - e.pressPosition;
                if (!target || std::fabs(d.x) <= std::fabs(d.y)) return;
                PointerEventData copy = e;
                target->OnEndDrag(copy);
            });
        }
    }
};

Image& Art(const std::string& name, Transform& parent, const Box& box, const std::string& sprite,
           bool catchesPointer = false) {
    Image& image = MakeImage(name, parent, box, kArt + sprite);
    image.raycastTarget = catchesPointer;
    return image;
}

// A label in both languages, following the stored flag.
Text& MakeLabel(const std::string& name, Transform& parent, const Box& box, const char* english,
                const char* vietnamese, int size, Color color = Color::white()) {
    Text& text = MakeText(name, parent, box, english, size, color, true);
    auto& language = text.gameObject().AddComponent<MenuLanguageText>();
    language.english = english;
    language.vietnamese = vietnamese;
    language.text = &text;
    return text;
}

// A balance pill: icon on the left, the amount beside it. Returns the amount's text.
Text& MakeBalance(const std::string& name, Transform& bar, float x, const std::string& iconSprite) {
    Image& pill = Art(name, bar, {{0, 0.5f}, {0, 0.5f}, {x, -4}, {340, 96}, {0, 0.5f}}, "CurrencyPill.svg");
    Image& icon = MakeImage("Icon", pill.transform(), {{0, 0.5f}, {0, 0.5f}, {-6, 0}, {104, 104}, {0, 0.5f}},
                            iconSprite);
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    return MakeText(name + "Txt", pill.transform(), {{0, 0}, {1, 1}, {50, 0}, {-110, 0}}, "0", 50, kGold, true);
}

struct PageParts {
    Transform* page = nullptr;
    Transform* content = nullptr;  // what the page's builder fills (below the balance bar)
    RectTransform* topBar = nullptr;
    Text* coins = nullptr;
    Text* gems = nullptr;
};

// One page of the strip at tab `index`: background, content holder and balance bar on top of it.
PageParts MakePage(Transform& strip, int index, const std::string& name, const std::string& background) {
    const auto i = static_cast<float>(index);
    GameObject& page = MakeUiObject(name, strip, {{i, 0}, {i + 1, 1}, {}, {0, 0}});
    if (!background.empty()) Art("Background", page.transform(), Box::Stretch(), background, true);
    GameObject& content = MakeUiObject("Content", page.transform(),
                                       {{0, 0}, {1, 1}, {0, -kBalanceBarHeight / 2}, {0, -kBalanceBarHeight}});
    Image& bar = Art("TopBar", page.transform(), {{0, 1}, {1, 1}, {}, {0, kBalanceBarHeight}, {0.5f, 1}},
                     "TopBar.svg", true);
    PageParts parts{&page.transform(), &content.transform(), &RectTransform::Of(bar.gameObject())};
    parts.coins = &MakeBalance("Coin", bar.transform(), 30, "sprites/ui/rewards/Coin.svg");
    parts.gems = &MakeBalance("Gem", bar.transform(), 400, "sprites/ui/rewards/Gem.svg");
    return parts;
}

// The page's name at the right of its balance bar, in the room the gem pill leaves (the longest
// name must not run back over the pill).
void MakePageTitle(PageParts& parts, const char* english, const char* vietnamese) {
    MakeLabel("Title", parts.topBar->transform(), {{1, 0.5f}, {1, 0.5f}, {-24, -4}, {300, 100}, {1, 0.5f}},
              english, vietnamese, 36, kGold);
}

struct TabArt {
    const char* name;
    const char* icon;
};
constexpr std::array<TabArt, MenuManager::kTabCount> kTabs{{
    {"Shop", "TabShop.svg"},
    {"Achievement", "TabAchievement.svg"},
    {"Home", "TabHome.svg"},
    {"Backpack", "TabBackpack.svg"},
    {"Daily", "TabDaily.svg"},
}};

// The bottom bar: five slot buttons in a row and the highlight that slides over the chosen one.
void MakeTabBar(Transform& root, MenuManager& manager) {
    Image& bar = Art("TabBar", root, {{0, 0}, {1, 0}, {}, {0, kTabBarHeight}, {0.5f, 0}}, "TabBar.svg", true);
    GameObject& slots = MakeUiObject("Slots", bar.transform(), {{0, 0}, {1, 1}, {0, -6}, {-20, -12}});
    slots.AddComponent<HorizontalLayoutGroup>();
    for (int s = 0; s < MenuManager::kTabCount; ++s) {
        const auto k = static_cast<size_t>(s);
        Image& slot = Art(std::string(kTabs[k].name) + "Tab", slots.transform(), Box::Centered(0, 0, 200, 200),
                          "TabSlot.svg", true);
        Button& button = slot.gameObject().AddComponent<Button>();
        Image& icon = Art("Icon", slot.transform(), Box::Centered(0, 0, 120, 120), kTabs[k].icon);
        icon.preserveAspect = true;
        const int index = s - kHomePage;
        button.onClick.AddListener(&manager, "MovePage" + std::to_string(s), [&manager, index] { manager.MovePage(index); });
        manager.defaultItemPos[k] = &RectTransform::Of(slot.gameObject());
        manager.ItemImages[k] = &icon;
    }
    // Over the slots and letting clicks through to them; it starts on the home slot.
    Image& highlight = Art("NavItem", bar.transform(), Box::Centered(0, 24, 236, 236), "TabHighlight.svg");
    Image& navIcon = Art("NavIcon", highlight.transform(), Box::Centered(0, 26, 136, 136), kTabs[kHomePage].icon);
    navIcon.preserveAspect = true;
    Text& navText = MakeText("NavText", highlight.transform(), {{0, 0}, {1, 0}, {0, 18}, {0, 56}, {0.5f, 0}},
                             MenuManager::TabLabel(0).value_or(""), 28, kGold, true);
    manager.NavItem = &RectTransform::Of(highlight.gameObject());
    manager.NavIcon = &navIcon;
    manager.NavText = &navText;
}

// The home page: the level map, its side bars for the entry buttons and the settings button.
LevelList& FillHomePage(PageParts& home, MenuContext& menu, MenuGuideParts& guides) {
    LevelList& map = BuildLevelMap(*home.content, menu.fade, LoadLevelCatalogue());
    auto bar = [&](const char* name, Vector2 anchor, float x) {
        GameObject& go = MakeUiObject(name, *home.content, {anchor, anchor, {x, -30}, {190, 1100}, anchor});
        auto& stack = go.AddComponent<VerticalLayoutGroup>();
        stack.spacing = 24;
        stack.childControlWidth = stack.childControlHeight = false;
        stack.childForceExpandWidth = stack.childForceExpandHeight = false;
        stack.childAlignment = TextAnchor::UpperCenter;
        return &go.transform();
    };
    HomeBars bars{bar("LeftElement", {0, 1}, 20), bar("RightElement", {1, 1}, -20)};

    GameObject& popup = BuildSettingsPopup(menu);
    Image& settings = Art("Settings", home.topBar->transform(),
                          {{1, 0.5f}, {1, 0.5f}, {-30, -4}, {124, 124}, {1, 0.5f}}, "Settings.svg", true);
    Button& open = settings.gameObject().AddComponent<Button>();
    Ref<GameObject> shown = &popup;
    open.onClick.AddListener(&settings, "OpenSettings", [shown] {
        if (shown) shown->SetActive(true);
    });

    auto& controller = home.page->gameObject().AddComponent<HomeController>();
    controller.scrollRect = map.levelArea->transform().parent()->gameObject().GetComponent<ScrollRect>();
    controller.TopElement = home.topBar;
    controller.LeftElement = &RectTransform::Of(bars.left->gameObject());
    controller.RightElement = &RectTransform::Of(bars.right->gameObject());
    BuildHomeEntries(bars, menu);
    guides.map = &map;
    guides.skillEntryBar = bars.left;
    // Until level 1 is passed only level 1 may be played: the side bars' entries stay off.
    for (Transform* side : {bars.left, bars.right})
        for (Button* b : side->gameObject().GetComponentsInChildren<Button>(true)) guides.lockedByTutorial.push_back(b);
    return map;
}

// The lock notice of the gated sub-tabs, under the popup layer: a dimmed screen with a panel and OK.
GameObject& MakeLockNotice(Transform& popups, Text*& text) {
    Image& dim = MakeImage("PopUpNoti", popups, Box::Stretch(), "", Color{0, 0, 0, 0.55f});
    Image& panel = Art("Panel", dim.transform(), Box::Centered(0, 60, 820, 430), "NoticePanel.svg", true);
    text = &MakeText("TextNoti", panel.transform(), {{0, 0}, {1, 1}, {0, 60}, {-60, -160}}, "", 44, Color::white(), true);
    Image& ok = Art("Ok", panel.transform(), {{0.5f, 0}, {0.5f, 0}, {0, 40}, {300, 110}, {0.5f, 0}}, "ButtonOk.svg", true);
    MakeLabel("Label", ok.transform(), Box::Stretch(), "OK", "OK", 50, Color{0.23f, 0.13f, 0.02f, 1});
    Button& close = ok.gameObject().AddComponent<Button>();
    Ref<GameObject> notice = &dim.gameObject();
    close.onClick.AddListener(&close, "CloseNotice", [notice] {
        if (notice) notice->SetActive(false);
    });
    dim.gameObject().SetActive(false);
    return dim.gameObject();
}

// The backpack page: three sub-tab buttons over their contents, gated by TopButtonController.
void FillBackpackPage(PageParts& backpack, MenuContext& menu) {
    auto& tabs = backpack.page->gameObject().AddComponent<TopButtonController>();
    tabs.imgActive = Sprite::Load(kArt + "SubTabActive.svg");
    tabs.imgInactive = Sprite::Load(kArt + "SubTabInactive.svg");
    Text* noticeText = nullptr;
    tabs.popUpNoti = &MakeLockNotice(*menu.popups, noticeText);
    tabs.textNoti = noticeText;

    struct SubTab {
        const char* name;
        const char* english;
        const char* vietnamese;
        void (TopButtonController::*action)();
        void (*build)(Transform&, MenuContext&);
    };
    const std::array<SubTab, 3> subTabs{{
        {"Ball", "Balls", "Bóng", &TopButtonController::SetActiveForBall, &BuildBallTab},
        {"Player", "Hero", "Anh hùng", &TopButtonController::SetActiveForPlayer, &BuildPlayerTab},
        {"Inventory", "Inventory", "Kho đồ", &TopButtonController::SetActiveForInventory, &BuildInventoryTab},
    }};
    const std::array<Ref<Image>*, 3> images{&tabs.ballImg, &tabs.playerImg, &tabs.invenImg};
    const std::array<Ref<GameObject>*, 3> holders{&tabs.ballTab, &tabs.playerTab, &tabs.inventoryTab};
    for (size_t k = 0; k < subTabs.size(); ++k) {
        const SubTab& t = subTabs[k];
        const float x = -340.f + 340.f * static_cast<float>(k);
        Image& image = Art(std::string(t.name) + "Btn", *backpack.content,
                           {{0.5f, 1}, {0.5f, 1}, {x, -24}, {320, 120}, {0.5f, 1}}, "SubTabInactive.svg", true);
        MakeLabel("Label", image.transform(), Box::Stretch(), t.english, t.vietnamese, 46);
        Button& button = image.gameObject().AddComponent<Button>();
        button.onClick.AddListener(&tabs, t.action);
        GameObject& holder = MakeUiObject(std::string(t.name) + "Tab", *backpack.content,
                                          {{0, 0}, {1, 1}, {0, -84}, {0, -168}});
        *images[k] = &image;
        *holders[k] = &holder;
        // Only the ball sub-tab is open at start; the others wake when first opened.
        if (k != 0) holder.SetActive(false);
        t.build(holder.transform(), menu);
    }
    tabs.SetActiveForBall();
}

void WireBalances(MenuManager& m, const std::array<PageParts, MenuManager::kTabCount>& pages) {
    m.shopCoinTxt = pages[0].coins;
    m.shopGemTxt = pages[0].gems;
    m.achiveCoinTxt = pages[1].coins;
    m.achiveGemTxt = pages[1].gems;
    m.homeCoinTxt = pages[2].coins;
    m.homeGemTxt = pages[2].gems;
    m.backpackCoinTxt = pages[3].coins;
    m.backpackGemTxt = pages[3].gems;
    m.dailyCoinTxt = pages[4].coins;
    m.dailyGemTxt = pages[4].gems;
}

}  // namespace

MenuManager& BuildMainMenu(Canvas& canvas, Image& fade) {
    Transform& root = canvas.transform();
    // Holders first, in drawing order: pages, tab bar, popups, the start overlay, the scene fade.
    GameObject& view = MakeUiObject("Pages", root, {{0, 0}, {1, 1}, {0, kTabBarHeight / 2}, {0, -kTabBarHeight}});
    GameObject& strip = MakeUiObject("LevelPages", view.transform(), Box::Stretch());
    GameObject& barHolder = MakeUiObject("Navigation", root, Box::Stretch());
    GameObject& popups = MakeUiObject("Popups", root, Box::Stretch());
    // Black over the menu as it opens; it fades out and switches itself off, letting every pointer through.
    Image& fadeIn = MakeImage("FadeIn", root, Box::Stretch(), "", Color::black());
    fadeIn.raycastTarget = false;
    fadeIn.gameObject().SetActive(false);
    fadeIn.gameObject().AddComponent<FadeInScripts>().img = &fadeIn;
    fade.transform().SetAsLastSibling();

    GameObject& managerGo = CreateGameObject("MenuManager");
    auto& manager = managerGo.AddComponent<MenuManager>();
    manager.fadeTime = kPageSeconds;
    manager.pageStep = {-kPageWidth, 0, 0};
    manager.levelPagesRect = &RectTransform::Of(strip);
    manager.FadeIn = &fadeIn.gameObject();
    MakeTabBar(barHolder.transform(), manager);

    // The swipe wakes with its values set (here at once outside a scene build, at its end inside one).
    strip.SetActive(false);
    auto& swiper = strip.AddComponent<SwipController>();
    swiper.levelPagesRect = &RectTransform::Of(strip);
    swiper.maxPage = MenuManager::kTabCount - 1;
    swiper.pageStep = manager.pageStep;
    swiper.tweenTime = kPageSeconds;
    swiper.tweenType = Ease::OutQuad;
    strip.SetActive(true);

    auto& nav = managerGo.AddComponent<MenuNavigation>();
    nav.manager = &manager;
    nav.swiper = &swiper;
    MenuContext& menu = nav.context;
    menu.popups = &popups.transform();
    menu.fade = &fade;
    Ref<MenuManager> target = &manager;
    menu.movePage = [target](int index) {
        if (target) target->MovePage(index);
    };

    std::array<PageParts, MenuManager::kTabCount> pages{
        MakePage(strip.transform(), -2, "ShopPage", "PageShop.svg"),
        MakePage(strip.transform(), -1, "AchievementPage", "PageAchievement.svg"),
        MakePage(strip.transform(), 0, "HomePage", ""),
        MakePage(strip.transform(), 1, "BackpackPage", "PageBackpack.svg"),
        MakePage(strip.transform(), 2, "DailyPage", "PageDaily.svg"),
    };
    MakePageTitle(pages[0], "Shop", "Cửa hàng");
    MakePageTitle(pages[1], "Achievement", "Thành tựu");
    MakePageTitle(pages[3], "Backpack", "Túi đồ");
    MakePageTitle(pages[4], "Daily", "Nhiệm vụ");
    WireBalances(manager, pages);

    BuildShopPage(*pages[0].content, menu);
    BuildAchievementPage(*pages[1].content, menu);
    MenuGuideParts guides;
    FillHomePage(pages[2], menu, guides);
    FillBackpackPage(pages[3], menu);
    BuildDailyPage(*pages[4].content, menu);
    BuildMenuPrompts(menu);
    // The tab bar's backpack slot ends the level-10 introduction, which hands out the starter bundle.
    if (Transform* bundle = popups.transform().Find("BundlePopup")) guides.rewardPopup = &bundle->gameObject();
    guides.backpackButton = manager.defaultItemPos[3] ? manager.defaultItemPos[3]->gameObject().GetComponent<Button>()
                                                      : nullptr;
    BuildMenuGuides(guides, menu);
    return manager;
}

}  // namespace hexfall::scenes
