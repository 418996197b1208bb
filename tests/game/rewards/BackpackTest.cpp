/*
 * These tests drive the backpack menu page through its own buttons and events: rows show skins and
 * themes, a press on a locked row opens the purchase window, and a press on an unlocked row equips
 * it. SetUp registers a small catalogue with SkinDataController, and Build then makes the page on
 * top of it, so the catalogue has to exist first. Results are read from the skin collection, the
 * wallet, the save files and the widgets. A second, smaller fixture checks that the menu
 * background image changes with the equipped menu skin.
 */
#include "game/rewards/Backpack.h"

#include <gtest/gtest.h>

#include "game/frame/CurrencyDataController.h"
#include "game/frame/GameConst.h"
#include "game/frame/PlayerPrefsConst.h"
#include "game/frame/SaveSystem.h"
#include "game/frame/SkinEvent.h"
#include "game/frame/UIEvent.h"
#include "game/rewards/MenuBackground.h"
#include "game/rewards/SkinDataController.h"
#include "scenes/MenuPages.h"
#include "scenes/SceneKit.h"
#include "support/Harness.h"

namespace hexfall {
namespace {

using SkinList = std::vector<std::shared_ptr<const SkinSO>>;

// The id also serves as the display name and the sprite file name, so a failed check can be traced
// to its entry.
std::shared_ptr<SkinBallSO> Ball(const std::string& id, BallColor color) {
    auto e = std::make_shared<SkinBallSO>(id, id, SkinType::BALL);
    e->color = color;
    e->sprite = Sprite::Create(id + ".png", 8, 8);
    return e;
}

// A board with both prices 0 is free but still starts locked unless it is the default one. BG_FREE
// depends on that: it has to be bought at no cost.
std::shared_ptr<SkinSO> Board(const std::string& id, int coins, int gems, bool hidden = false) {
    auto s = std::make_shared<SkinSO>(id, id, SkinType::BACKGROUND);
    s->sprite = Sprite::Create(id + ".png", 16, 32);
    s->goldPrice = coins;
    s->gemPrice = gems;
    s->isHidden = hidden;
    return s;
}

// Only THEME_BALL_X gets a Vietnamese name. The empty one on the other themes is what makes their
// titles fall back to the plain name.
std::shared_ptr<ThemeSO> Theme(const std::string& id, SkinType type, SkinList skins, int coins = 0, int gems = 0) {
    auto t = std::make_shared<ThemeSO>(id, id, type, std::move(skins));
    t->goldPrice = coins;
    t->gemPrice = gems;
    t->vieName = id == "THEME_BALL_X" ? "Chủ đề X" : "";
    return t;
}

// Two ball themes (the default one free and equipped at start-up, X for 100 coins), a board theme
// with the default board, a 100-coin board, a free board and a hidden 40-gem board. The board theme's
// members other than the default are not listed on their own, so start-up must give them records.
class BackpackTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ballDefault = Theme("THEME_BALL_DEFAULT", SkinType::BALL,
                            {Ball("D_RED", BallColor::Red), Ball("D_BLUE", BallColor::Blue)});
        ballX = Theme("THEME_BALL_X", SkinType::BALL, {Ball("X_RED", BallColor::Red), Ball("X_BLUE", BallColor::Blue),
                                                       Ball("X_GREEN", BallColor::Green)},
                      100, 0);
        bgDefault = Board("BG_DEFAULT", 0, 0);
        bgPaid = Board("BG_PAID", 100, 0);
        bgFree = Board("BG_FREE", 0, 0);
        bgHidden = Board("BG_HIDDEN", 0, 40, true);
        boards = Theme("THEME_BG", SkinType::BACKGROUND, {bgDefault, bgPaid, bgFree, bgHidden});
        // bgDefault is listed on its own and again inside the boards theme, while bgPaid, bgFree
        // and bgHidden are reachable only through that theme. Listing those three here as well
        // would defeat the test on start-up records.
        CreateGameObject("Skins").AddComponent<SkinDataController>().SetSkinDatas(
            {ballDefault, ballX, bgDefault, boards});
        // These listeners only count. Building the page already equips a theme, so tests compare
        // against a count taken beforehand instead of expecting an absolute number.
        SkinEvent::OnNewSkinEquip().AddListener(nullptr, "count", [this] { ++equips; });
        UIEvent::OnCurrencyChanged().AddListener(nullptr, "count", [this] { ++currencyChanges; });
    }

    // The ball tab as the menu builds it, on a canvas with a popup layer.
    void Build() {
        Canvas& canvas = scenes::MakeCanvas("Canvas");
        GameObject& page = scenes::MakeUiObject("Tab", canvas.transform(), scenes::Box::Stretch());
        GameObject& popups = scenes::MakeUiObject("Popups", canvas.transform(), scenes::Box::Stretch());
        // The popup layer has to be in the context before BuildBallTab receives it. Two frames
        // then run before the controller is looked up.
        menu.popups = &popups.transform();
        scenes::BuildBallTab(page.transform(), menu);
        Step(2);
        backpack = BackpackUIController::Instance();
        // Ends Build when there is no controller, because the next line dereferences it to reach
        // the purchase window.
        ASSERT_NE(backpack, nullptr);
        window = backpack->purchaseTab->GetComponent<PurchaseWindow>();
    }
    // Writes straight into the live wallet and neither raises the currency event nor saves by
    // itself. Currency changes counted after a purchase therefore come from the purchase.
    void SetWallet(int coins, int gems) {
        CurrencyData& money = CurrencyDataController::Instance()->CurrencyData();
        money.Coin = coins;
        money.Gem = gems;
    }
    SkinDataCollection& Collection() { return SkinDataController::Instance()->SkinCollection(); }

    // Finds the row by the id of the skin it currently shows. Rows with nothing assigned are
    // skipped, and null means that no row was found, which is the expected answer for the hidden
    // board.
    template <class Row>
    Row* RowOf(const std::string& id) {
        for (Row* row : FindObjectsOfType<Row>())
            if (row->Unlockable() && row->Unlockable()->Id() == id) return row;
        return nullptr;
    }
    // A missing object counts as not shown. Only the object's own active flag is read, so a hidden
    // parent makes no difference.
    static bool Shown(const Ref<GameObject>& go) { return go && go->activeSelf(); }

    std::shared_ptr<ThemeSO> ballDefault, ballX, boards;
    std::shared_ptr<SkinSO> bgDefault, bgPaid, bgFree, bgHidden;
    scenes::MenuContext menu;
    BackpackUIController* backpack = nullptr;
    PurchaseWindow* window = nullptr;
    int equips = 0;
    int currencyChanges = 0;
};

TEST_F(BackpackTest, BallTabTicksTheEquippedThemeAndEquipsItAgain) {
    Build();
    ThemeBallUI* def = RowOf<ThemeBallUI>("THEME_BALL_DEFAULT");
    ThemeBallUI* x = RowOf<ThemeBallUI>("THEME_BALL_X");
    ASSERT_TRUE(def && x);
    EXPECT_TRUE(Shown(def->tick));
    EXPECT_FALSE(Shown(def->_lock));
    EXPECT_FALSE(Shown(x->tick));
    EXPECT_TRUE(Shown(x->_lock));
    EXPECT_GT(equips, 0);  // the build re-equipped the default theme
    // The default theme holds two balls, red and blue, so its row has two cells.
    EXPECT_EQ(def->SkinContainer()->childCount(), 2);

    // The menu announcing the backpack rebuilds the rows from the pool: no new cells.
    const int equipsBefore = equips;
    UIEvent::OnChangeMenuTab().Invoke(1);
    Step(1);
    EXPECT_EQ(def->SkinContainer()->childCount(), 2);
    EXPECT_GT(equips, equipsBefore);
    EXPECT_TRUE(Shown(def->tick));
}

TEST_F(BackpackTest, PressingAnUnlockedBoardMovesTheTickAndEquipsIt) {
    Build();
    // The board has to be unlocked before the press, since pressing a locked row opens the
    // purchase window instead of equipping.
    Collection().UnlockSkin("BG_FREE");
    backpack->SetCurrentTab(1);
    Step(1);
    SkinUnlockableUI* def = RowOf<SkinUnlockableUI>("BG_DEFAULT");
    SkinUnlockableUI* free = RowOf<SkinUnlockableUI>("BG_FREE");
    ASSERT_TRUE(def && free);
    EXPECT_TRUE(Shown(def->tick));
    EXPECT_FALSE(Shown(free->tick));
    // No frame is stepped after the press, so both ticks and both equip flags must change within
    // the click itself.
    free->btn->onClick.Invoke();
    EXPECT_FALSE(Shown(def->tick));
    EXPECT_TRUE(Shown(free->tick));
    EXPECT_TRUE(Collection().GetSkinEquipStatus("BG_FREE"));
    // One board is equipped at a time: equipping BG_FREE has to clear the flag on BG_DEFAULT.
    EXPECT_FALSE(Collection().GetSkinEquipStatus("BG_DEFAULT"));
    // The hidden, locked board has no visible row.
    EXPECT_EQ(RowOf<SkinUnlockableUI>("BG_HIDDEN"), nullptr);
}

// X_RED is there to show that the rule also covers the balls of a ball theme, not just boards. A
// skin without a record cannot be sold, as PurchaseOfASkinWithoutRecordTakesNoMoney shows.
TEST_F(BackpackTest, StartUpGivesThemeMembersRecordsSoTheyCanBeBought) {
    Build();
    for (const char* id : {"BG_PAID", "BG_FREE", "BG_HIDDEN", "X_RED"})
        EXPECT_NE(Collection().Find(id), nullptr) << id;
}

// One wallet to try against the 100-coin board. The notice is compared only when the purchase is
// refused.
struct PurchaseCase {
    const char* name;
    int coins;
    bool bought;
    const char* notice;
};

class BackpackPurchase : public BackpackTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(BackpackPurchase, HundredCoinBoard) {
    const PurchaseCase& c = GetParam();
    Build();
    backpack->SetCurrentTab(1);
    Step(1);
    // The five gems must play no part: the board costs coins only, so its gem price is hidden and
    // reads x0.
    SetWallet(c.coins, 5);
    SkinUnlockableUI* paid = RowOf<SkinUnlockableUI>("BG_PAID");
    ASSERT_NE(paid, nullptr);
    paid->btn->onClick.Invoke();  // locked: opens the window
    ASSERT_TRUE(backpack->purchaseTab->activeSelf());
    EXPECT_TRUE(Shown(window->gold));
    EXPECT_FALSE(Shown(window->gem));
    EXPECT_EQ(window->goldText->text(), "x100");
    EXPECT_EQ(window->gemText->text(), "x0");
    // A board is previewed as a single item in skinDisplay, while ballDisplay, which themes use,
    // stays off.
    EXPECT_EQ(window->skinDisplay->childCount(), 1);
    EXPECT_FALSE(window->ballDisplay->gameObject().activeSelf());

    // Taken after the window has opened, so that just the purchase is counted.
    const int changes = currencyChanges;
    window->purchaseBtn->onClick.Invoke();
    // The file is read into a separate object, so the check cannot be satisfied by the wallet in
    // memory.
    CurrencyData saved;
    SaveSystem::LoadData(GameConst::CURRENCY_FILE, saved);
    if (c.bought) {
        EXPECT_EQ(CurrencyDataController::Instance()->CurrencyData().Coin, c.coins - 100);
        EXPECT_EQ(saved.Coin, c.coins - 100);  // the wallet is written at once
        EXPECT_EQ(currencyChanges, changes + 1);
        EXPECT_FALSE(backpack->purchaseTab->activeSelf());
        EXPECT_FALSE(Shown(paid->_lock));
        EXPECT_TRUE(Collection().GetSkinUnlockStatus("BG_PAID"));
        EXPECT_FALSE(Collection().GetSkinEquipStatus("BG_PAID"));  // bought, not equipped
        SkinDataCollection skins;
        SaveSystem::LoadData(GameConst::SKIN_FILE, skins);
        EXPECT_TRUE(skins.GetSkinUnlockStatus("BG_PAID"));  // the skin file too
        // The same button that opened the window now equips, because the row chooses its action by
        // the unlock state at the time of the press.
        paid->btn->onClick.Invoke();  // now the row equips
        EXPECT_TRUE(Collection().GetSkinEquipStatus("BG_PAID"));
    } else {
        EXPECT_EQ(CurrencyDataController::Instance()->CurrencyData().Coin, c.coins);
        EXPECT_EQ(currencyChanges, changes);
        // A refused purchase leaves the window open, so that the player can read the notice.
        EXPECT_TRUE(backpack->purchaseTab->activeSelf());
        EXPECT_TRUE(window->notiText->gameObject().activeSelf());
        EXPECT_EQ(window->notiText->text(), c.notice);
        EXPECT_FALSE(Collection().GetSkinUnlockStatus("BG_PAID"));
    }
}

// The two wallets sit on either side of the price. With 100 coins the purchase succeeds and leaves
// 0, so an amount equal to the price is enough; with 99 it is refused. The names become part of
// the test names, where GoogleTest expects letters and digits.
INSTANTIATE_TEST_SUITE_P(Wallets, BackpackPurchase,
                         ::testing::Values(PurchaseCase{"Exact", 100, true, ""},
                                           PurchaseCase{"Short", 99, false, "Not enough currency. Please go to shop!"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackpackTest, ThemeWindowShowsOneBallPerEntryAndForgetsThemOnClose) {
    Build();
    RowOf<ThemeBallUI>("THEME_BALL_X")->btn->onClick.Invoke();
    EXPECT_EQ(window->ballDisplay->childCount(), 3);
    EXPECT_FALSE(window->skinDisplay->gameObject().activeSelf());
    EXPECT_FALSE(Shown(window->PopUpAdsItem));  // no advert service: no advert offer
    window->ClosePurchase();
    // The old balls are counted after one more frame has run.
    Step(1);
    EXPECT_EQ(window->ballDisplay->childCount(), 0);
    RowOf<ThemeBallUI>("THEME_BALL_X")->btn->onClick.Invoke();
    // Three again, one for each ball of the theme. Had the first three stayed behind, the reopened
    // window would hold six.
    EXPECT_EQ(window->ballDisplay->childCount(), 3);
}

TEST_F(BackpackTest, FreeThemeIsBoughtAtOnceAndLeavingTheBackpackClosesTheWindow) {
    Build();
    backpack->SetCurrentTab(1);
    Step(1);
    // With an empty wallet the purchase can only succeed because both prices are 0.
    SetWallet(0, 0);
    RowOf<SkinUnlockableUI>("BG_FREE")->btn->onClick.Invoke();
    EXPECT_FALSE(Shown(window->gold));
    EXPECT_FALSE(Shown(window->gem));
    window->purchaseBtn->onClick.Invoke();
    EXPECT_TRUE(Collection().GetSkinUnlockStatus("BG_FREE"));

    // BG_PAID is still locked, so this press opens the window again, and the change to menu tab 0
    // then has to close it.
    RowOf<SkinUnlockableUI>("BG_PAID")->btn->onClick.Invoke();
    ASSERT_TRUE(backpack->purchaseTab->activeSelf());
    UIEvent::OnChangeMenuTab().Invoke(0);
    EXPECT_FALSE(backpack->purchaseTab->activeSelf());
}

TEST_F(BackpackTest, PurchaseOfASkinWithoutRecordTakesNoMoney) {
    Build();
    backpack->SetCurrentTab(1);
    Step(1);
    // 500 coins cover the price of 100, so lack of money cannot be what stops the purchase.
    SetWallet(500, 0);
    SkinUnlockableUI* paid = RowOf<SkinUnlockableUI>("BG_PAID");
    paid->btn->onClick.Invoke();
    // The record disappears behind the window's back (an old save, a renamed skin).
    SkinDataCollection empty;
    // Collection() returns a reference, so this assignment empties the live collection while the
    // window still offers BG_PAID.
    Collection() = empty;
    window->purchaseBtn->onClick.Invoke();
    // A purchase that charged before looking for the record would leave 400 here.
    EXPECT_EQ(CurrencyDataController::Instance()->CurrencyData().Coin, 500);
    EXPECT_TRUE(logs.Contains("no saved record for skin BG_PAID"));
}

TEST_F(BackpackTest, VietnameseTitlesUseVieNameElseName) {
    // The language is stored before Build so that the titles are already in Vietnamese when the
    // rows are first filled.
    PlayerPrefs::SetInt(PlayerPrefsConst::CHANGELANGUAGE, 1);
    Build();
    EXPECT_EQ(RowOf<ThemeBallUI>("THEME_BALL_X")->Title()->text(), "Chủ đề X");
    EXPECT_EQ(RowOf<ThemeBallUI>("THEME_BALL_DEFAULT")->Title()->text(), "THEME_BALL_DEFAULT");
}

}  // namespace
}  // namespace hexfall

namespace hexfall {
namespace {

class MenuBackgroundTest : public testing_support::EngineTest {};

TEST_F(MenuBackgroundTest, FollowsTheEquippedMenuSkin) {
    auto skin = [](const char* id) {
        auto s = std::make_shared<SkinSO>(id, id, SkinType::MENUBACKGROUND);
        s->sprite = Sprite::Create(std::string(id) + ".png", 9, 16);
        return s;
    };
    auto dusk = skin("MENUBG_DEFAULT_DUSK");
    auto reef = skin("MENUBG_REEF");
    auto theme = std::make_shared<ThemeSO>("THEME_MENUBG", "Menu", SkinType::MENUBACKGROUND, SkinList{dusk, reef});
    // The theme comes with both of its members listed separately. Nothing is equipped by hand
    // before the first check, so dusk has to come from start-up.
    CreateGameObject("Skins").AddComponent<SkinDataController>().SetSkinDatas({dusk, reef, theme});
    Canvas& canvas = scenes::MakeCanvas("Canvas");
    Image& image = scenes::MakeImage("Background", canvas.transform(), scenes::Box::Stretch());
    // MenuBackground is put on the same object as the image whose sprite it changes.
    image.gameObject().AddComponent<MenuBackground>();
    Step(2);
    EXPECT_EQ(image.sprite(), dusk->Sprite());
    SkinDataController::Instance()->SkinCollection().UnlockSkin("MENUBG_REEF");
    // Reef is unlocked first and then equipped. No frame is stepped before the check, so the image
    // has to change during the equip call.
    SkinDataController::Instance()->SkinCollection().EquipSkin("MENUBG_REEF", SkinType::MENUBACKGROUND);
    EXPECT_EQ(image.sprite(), reef->Sprite());
}

}  // namespace
}  // namespace hexfall
