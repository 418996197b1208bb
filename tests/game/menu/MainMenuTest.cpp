/*
 * Builds the real main menu on a 540x960 null screen and works it through direct calls, fed
 * pointer input and scene loads. A page change can come from MovePage, a tab click or a swipe, and
 * the tests check that strip, highlight and the tab event agree afterwards. Tab indexes run from
 * -2 to 2 with home at 0, while slots and the swiper's page count from 0, so slot is index plus 2.
 * Preferences and wallet are filled before the menu is built, and tests that build it repeatedly
 * destroy both the canvas and the manager in between.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/BankSystem.h"
#include "game/frame/GameScenes.h"
#include "game/frame/PlayerPrefsConst.h"
#include "game/frame/UIEvent.h"
#include "game/menu/MenuManager.h"
#include "game/menu/SwipController.h"
#include "game/menu/TopButtonController.h"
#include "scenes/FrameScenes.h"
#include "scenes/MenuScene.h"
#include "scenes/SceneKit.h"
#include "support/Harness.h"

namespace hexfall {
namespace {

// The language preference chooses between the two: 0 shows the English label and 1 the Vietnamese
// one.
struct Labels {
    const char* english;
    const char* vietnamese;
};
// Tab bar labels in bar order (tab -2 first).
constexpr std::array<Labels, 5> kLabels{{{"Shop", "Cửa hàng"},
                                         {"Achievement", "Thành tựu"},
                                         {"Home", "Trang chủ"},
                                         {"Backpack", "Túi đồ"},
                                         {"Daily", "Nhiệm vụ"}}};
// The bar's slots share 1060 of its 1080 canvas units: 212 each, centred on the bar.
float SlotCentreX(int slot) { return -424.f + 212.f * static_cast<float>(slot); }
// Screen pixels of a canvas point (reference 1080x1920 on the 540x960 null screen).
Vector2 Px(float canvasX, float canvasY) { return {canvasX * 0.5f, canvasY * 0.5f}; }

class MainMenu : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The screen is half the canvas reference in both directions. Px halves its coordinates
        // for that reason, and the expected drag threshold also follows from this width.
        RenderSystem::Get().SetBackend(std::make_unique<NullRenderBackend>(540, 960));
        // Indexes are recorded in the order they are raised, so a test can notice a doubled or
        // missing event and not just a wrong last tab.
        UIEvent::OnChangeMenuTab().AddListener(nullptr, "record", [this](int tab) { tabs.push_back(tab); });
    }
    MenuManager& Build() {
        Canvas& canvas = scenes::MakeCanvas("Canvas");
        Image& fade = scenes::MakeImage("Fade", canvas.transform(), scenes::Box::Stretch(), "", Color{0, 0, 0, 0});
        // The fade covers the whole canvas, so it must not be a pointer target; otherwise it could
        // catch the presses meant for the tabs and pages.
        fade.raycastTarget = false;
        manager = &scenes::BuildMainMenu(canvas, fade);
        Step(1);
        return *manager;
    }
    float StripX() const { return manager->levelPagesRect->anchoredPosition.x; }
    float HighlightX() const { return manager->NavItem->anchoredPosition.x; }
    SwipController& Swiper() const { return *manager->levelPagesRect->gameObject().GetComponent<SwipController>(); }

    void Press(Vector2 at) {
        Input::FeedPointerMove(at);
        Input::FeedButton(0, true);
        Step(1, 0.0625f);
    }
    void MoveTo(Vector2 at) {
        Input::FeedPointerMove(at);
        Step(1, 0.0625f);
    }
    void Release() {
        Input::FeedButton(0, false);
        Step(1, 0.0625f);
    }
    // The pointer passes through the midpoint, so two frames with the button held show movement
    // before the release. A single jump would give the drag handling less to work with than a real
    // finger does.
    void Drag(Vector2 from, Vector2 to) {
        Press(from);
        MoveTo({(from.x + to.x) / 2, (from.y + to.y) / 2});
        MoveTo(to);
        Release();
        Step(8, 0.0625f);  // the page move ends
    }
    void ClickSlot(int slot) {
        // Slot 3 lies at -424 + 636 = 212 from the centre, which is canvas x 752 and pixel (376,
        // 55).
        Press(Px(540 + SlotCentreX(slot), 110));
        Release();
        Step(8, 0.0625f);
    }

    MenuManager* manager = nullptr;
    std::vector<int> tabs;
};

TEST_F(MainMenu, MovePageMovesStripAndHighlightsTheTabInBothLanguages) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        PlayerPrefs::SetInt(PlayerPrefsConst::CHANGELANGUAGE, language);
        MenuManager& m = Build();
        for (int index = -2; index <= 2; ++index) {
            SCOPED_TRACE(index);
            const int slot = index + 2;
            const auto& l = kLabels[static_cast<size_t>(slot)];
            tabs.clear();
            m.MovePage(index);
            Step(4);  // past the page move and the 0.4 s highlight slide
            // The strip moves against the index: tab 1 puts it at -1080 and tab -2 at 2160.
            EXPECT_FLOAT_EQ(StripX(), -1080.f * static_cast<float>(index));
            EXPECT_NEAR(HighlightX(), SlotCentreX(slot), 1e-3f);
            EXPECT_EQ(m.NavText->text(), language == 0 ? l.english : l.vietnamese);
            EXPECT_EQ(m.NavIcon->sprite(), m.ItemImages[static_cast<size_t>(slot)]->sprite());
            EXPECT_EQ(tabs, std::vector<int>{index});
        }
        // Out of the five tabs: the strip still moves and the event is raised, the highlight stays.
        const std::string label = m.NavText->text();
        const auto icon = m.NavIcon->sprite();
        // The loop above ended on index 2, so slot 4, with its label and icon, is what must stay
        // highlighted for both of these.
        for (int index : {3, -3}) {
            SCOPED_TRACE(index);
            tabs.clear();
            m.MovePage(index);
            Step(4);
            EXPECT_FLOAT_EQ(StripX(), -1080.f * static_cast<float>(index));
            EXPECT_NEAR(HighlightX(), SlotCentreX(4), 1e-3f);
            EXPECT_EQ(m.NavText->text(), label);
            EXPECT_EQ(m.NavIcon->sprite(), icon);
            EXPECT_EQ(tabs, std::vector<int>{index});
        }
        // The manager is not under the canvas root, so both are destroyed. The step lets the
        // removal finish before the next language builds its own menu.
        Destroy(m.levelPagesRect->transform().root().gameObject());
        Destroy(m.gameObject());
        Step(1);
    }
}

TEST_F(MainMenu, OpensAtHomeAndPagesByTabBarAndBySwipe) {
    Build();
    EXPECT_FLOAT_EQ(StripX(), 0);
    EXPECT_EQ(manager->NavText->text(), "Home");
    // The swiper numbers its pages from 0, so home, tab 0, is page 2.
    EXPECT_EQ(Swiper().currentPage, 2);
    EXPECT_FLOAT_EQ(Swiper().dragThreshould, 36);  // a fifteenth of the 540-pixel screen

    ClickSlot(3);
    EXPECT_EQ(tabs, std::vector<int>{1});
    EXPECT_FLOAT_EQ(StripX(), -1080);
    EXPECT_EQ(Swiper().currentPage, 3);
    EXPECT_TRUE(logs.Contains("Menu tab: 1"));

    // A drag to the right on the backpack page's background turns back to home, highlight and all.
    Drag(Px(200, 1000), Px(600, 1000));
    // The 400 canvas units of this drag are 200 pixels, well beyond the threshold of 36, and
    // moving right goes to the lower index.
    EXPECT_EQ(tabs, (std::vector<int>{1, 0}));
    EXPECT_FLOAT_EQ(StripX(), 0);
    EXPECT_NEAR(HighlightX(), SlotCentreX(2), 1e-3f);
    EXPECT_EQ(manager->NavText->text(), "Home");

    // On the home page the map's scroll view takes the drag: a sideways one still pages, a
    // vertical one only scrolls.
    Drag(Px(700, 1000), Px(300, 1050));
    EXPECT_EQ(tabs, (std::vector<int>{1, 0, 1}));
    EXPECT_FLOAT_EQ(StripX(), -1080);
    ClickSlot(2);
    Drag(Px(540, 700), Px(640, 1300));  // 50 pixels sideways: past the threshold, yet vertical
    // The last 0 comes from the tab click. The vertical drag after it must add no entry.
    EXPECT_EQ(tabs, (std::vector<int>{1, 0, 1, 0}));
    EXPECT_FLOAT_EQ(StripX(), 0);

    // The swipe stops at the ends of the strip.
    ClickSlot(0);
    Drag(Px(200, 1000), Px(600, 1000));
    // The strip is already at its first page, so a further drag to the right has to leave both the
    // last reported tab and the position as they are.
    EXPECT_EQ(tabs.back(), -2);
    EXPECT_FLOAT_EQ(StripX(), 2160);
}

TEST_F(MainMenu, StartShowsTheWalletOnEveryPageAtNinetyFramesAndSwitchesTheFadeOn) {
    // Starts from a value other than 90, so the check below proves that the menu sets the rate.
    Application::targetFrameRate = -1;
    BankSystem::Instance()->DepositCoin(120);
    BankSystem::Instance()->DepositGem(7);
    MenuManager& m = Build();
    const std::array<Ref<Text>*, 5> coins{&m.homeCoinTxt, &m.shopCoinTxt, &m.backpackCoinTxt, &m.achiveCoinTxt,
                                          &m.dailyCoinTxt};
    const std::array<Ref<Text>*, 5> gems{&m.homeGemTxt, &m.shopGemTxt, &m.backpackGemTxt, &m.achiveGemTxt,
                                         &m.dailyGemTxt};
    auto expectShown = [&](const std::string& coin, const std::string& gem) {
        for (auto* t : coins) EXPECT_EQ((*t)->text(), coin);
        for (auto* t : gems) EXPECT_EQ((*t)->text(), gem);
    };
    expectShown("120", "7");
    EXPECT_EQ(Application::targetFrameRate, 90);
    EXPECT_TRUE(m.FadeIn->activeSelf());

    // No step follows this deposit, so the texts on all five pages must change while the deposit
    // call runs, not on a later frame.
    BankSystem::Instance()->DepositCoin(1000000);
    expectShown("1000120", "7");  // no separators
}

TEST_F(MainMenu, EveryVisitFadesInFromBlackWithoutHoldingThePointer) {
    scenes::RegisterFrameScenes();
    // The scene is loaded twice, because a fade that worked only on the first visit would leave
    // the second one without its dark start.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        app().world().LoadSceneNow(GameScenes::MenuScene);
        Step(1, 1.f / 64);
        auto* menu = FindObjectOfType<MenuManager>();
        ASSERT_TRUE(menu && menu->FadeIn);
        Image* overlay = menu->FadeIn->GetComponent<Image>();
        ASSERT_NE(overlay, nullptr);
        EXPECT_TRUE(menu->FadeIn->activeSelf());
        EXPECT_GT(overlay->color().a, 0.9f);
        // The three channels add up to zero only if each is zero, given that none is negative, so
        // one check covers black.
        EXPECT_EQ(overlay->color().r + overlay->color().g + overlay->color().b, 0.f);
        EXPECT_FALSE(overlay->raycastTarget);

        // While it is still dark the top bar's settings button opens the settings.
        Transform* popups = menu->FadeIn->transform().parent()->Find("Popups");
        ASSERT_NE(popups, nullptr);
        GameObject& settings = popups->Find("PopupSetting")->gameObject();
        // Screen y counts from the bottom, so 1920 - 89 is a point 89 units below the top edge, at
        // pixel (494, 915.5).
        Press(Px(988, 1920 - 89));
        Release();
        // Press and release take 0.125 s, so about 0.14 s have passed since the load. The overlay
        // must still be partly visible here, or the click would prove nothing about the pointer
        // passing through it.
        EXPECT_GT(overlay->color().a, 0.f);
        EXPECT_TRUE(settings.activeSelf());

        Step(6, 0.0625f);  // 0.52 s since the menu started
        EXPECT_FLOAT_EQ(overlay->color().a, 0.f);
        EXPECT_FALSE(menu->FadeIn->activeSelf());
    }
}

TEST_F(MainMenu, HeroAndInventorySubTabsOpenOnlyAboveLevelNine) {
    struct Case {
        const char* what;
        bool stored;
        int level;
        bool opens;
    };
    for (int language : {0, 1}) {
        // The cases sit on both sides of the limit: level 9 is still refused and 10 is the first
        // to open. A player with no stored level is treated like one below the limit.
        for (Case c : {Case{"missing", false, 0, false}, Case{"nine", true, 9, false}, Case{"ten", true, 10, true}}) {
            for (bool inventory : {false, true}) {
                SCOPED_TRACE(std::string(c.what) + (inventory ? " inventory" : " hero") + " language " +
                             std::to_string(language));
                PlayerPrefs::DeleteAll();
                // Clearing the preferences removes the language too, so it is set again after
                // DeleteAll and before the menu is built.
                PlayerPrefs::SetInt(PlayerPrefsConst::CHANGELANGUAGE, language);
                if (c.stored) PlayerPrefs::SetInt(PlayerPrefsConst::CURRENT_LEVEL, c.level);
                logs.Clear();
                Build();
                auto* t = FindObjectOfType<TopButtonController>();
                ASSERT_NE(t, nullptr);
                inventory ? t->SetActiveForInventory() : t->SetActiveForPlayer();
                GameObject& wanted = inventory ? *t->inventoryTab : *t->playerTab;
                Image& wantedImg = inventory ? *t->invenImg : *t->playerImg;
                EXPECT_EQ(wanted.activeSelf(), c.opens);
                // A refused press leaves the ball tab open and raises the notice, and an allowed
                // one closes the ball tab. The button sprites must follow the same choice.
                EXPECT_EQ(t->ballTab->activeSelf(), !c.opens);
                EXPECT_EQ(t->popUpNoti->activeSelf(), !c.opens);
                EXPECT_EQ(logs.Contains("Hien popup"), !c.opens);
                EXPECT_EQ(wantedImg.sprite(), c.opens ? t->imgActive : t->imgInactive);
                EXPECT_EQ(t->ballImg->sprite(), c.opens ? t->imgInactive : t->imgActive);
                if (!c.opens) {
                    EXPECT_EQ(t->textNoti->text(),
                              language == 0 ? "You must pass level 9." : "Bạn phải vượt qua level 9.");
                }
                // The controller is looked up by type, so the old menu has to be gone before the
                // next round; otherwise the lookup could return the previous one.
                Destroy(manager->levelPagesRect->transform().root().gameObject());
                Destroy(manager->gameObject());
                Step(1);
            }
        }
    }
}

}  // namespace
}  // namespace hexfall
