/*
 * Builds the inventory tab, the hero tab and their popups in code, presses their buttons and
 * compares what the widgets show with the owned list, the wallet and the saved file. The fixture
 * creates the controller and an empty canvas; Build() then fills the tabs and picks out the
 * components the tests look at. Tests that need extra pieces in the grid from the start unlock
 * them before Build(). An action travels from a grid cell to the detail popup, on to the equipment
 * controller, and back to the grid, the equipped slots and the hero picture. The gacha screen, the
 * hero panel and the reward bundle are driven in the same way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GearFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "game/frame/PlayerPrefsConst.h"
#include "game/gear/EquipmentCalculator.h"
#include "game/gear/EquipmentDataController.h"
#include "game/gear/EquipmentDataPopUpUI.h"
#include "game/gear/EquipmentUI.h"
#include "game/gear/FloatText.h"
#include "game/gear/GachaController.h"
#include "game/gear/PlayerMirroring.h"
#include "scenes/GachaScreen.h"
#include "scenes/MenuPages.h"
#include "scenes/SceneKit.h"

namespace hexfall {
namespace {

// The inventory and hero tabs over the shipped catalogue (starters SWoS1, a level-1..5 sword, and AWoS1).
class EquipmentScreens : public GearTest {
protected:
    // Prepares the parents only. menu.popups has to be set before the tabs are built, since the
    // popups are later searched for under that object.
    void SetUp() override {
        GearTest::SetUp();
        owner = EquipmentDataController::Instance();
        Canvas& canvas = scenes::MakeCanvas("Canvas");
        inventoryTab = &scenes::MakeUiObject("InventoryTab", canvas.transform(), scenes::Box::Stretch());
        playerTab = &scenes::MakeUiObject("PlayerTab", canvas.transform(), scenes::Box::Stretch());
        popups = &scenes::MakeUiObject("Popups", canvas.transform(), scenes::Box::Stretch());
        menu.popups = &popups->transform();
    }
    // Kept apart from the set-up so that a test can change the owned list first. The page, popup,
    // bundle, mirror and slots pointers are null until it has run.
    void Build() {
        scenes::BuildInventoryTab(inventoryTab->transform(), menu);
        scenes::BuildPlayerTab(playerTab->transform(), menu);
        Step(1);
        page = inventoryTab->GetComponentInChildren<EquipmentUIController>(true);
        popup = popups->GetComponentInChildren<EquipmentDataPopUpUI>(true);
        bundle = popups->GetComponentInChildren<PopUpRewardEquipmentController>(true);
        mirror = playerTab->GetComponentInChildren<PlayerMirroring>(true);
        slots = playerTab->GetComponentInChildren<EquippedSlotsView>(true);
        ASSERT_TRUE(page && popup && bundle && mirror && slots);
        // The reward bundle is hidden by hand so that tests start with it out of the way. This
        // does not claim it: showing the inventory tab again brings it back.
        bundle->gameObject().SetActive(false);
    }
    // Returns the visible cells in child order. Inactive children are skipped because the grid
    // keeps cells it does not need at the moment and uses them again later.
    std::vector<EquipmentUI*> Cells() const {
        std::vector<EquipmentUI*> cells;
        for (Transform* child : page->contentTransform->children())
            if (child->gameObject().activeSelf()) cells.push_back(child->gameObject().GetComponent<EquipmentUI>());
        return cells;
    }
    // Opens the popup as a press on the piece's grid cell does.
    void Open(const std::string& id) {
        // FAIL() needs a function returning void, so the matching branch returns the void call
        // itself and thereby skips the failure below the loop.
        for (EquipmentUI* cell : Cells())
            if (cell->id == id) return cell->ActivePopupequipment();
        FAIL() << "no cell for " << id;
    }
    // Empties the wallet before paying in, so the balance is exactly the given number whatever the
    // earlier steps left behind.
    void SetCoins(int coins) {
        bank().WithdrawCoin(bank().Coin());
        bank().DepositCoin(coins);
    }
    // Writes the level straight into the live record: no coins are taken, no limit is applied and
    // nothing is redrawn. The popup has to be filled again to show it.
    void SetLevel(const std::string& id, int level) {
        owner->InventoryDataManager().GetEquipmentDataDTO(id)->currentLevel = level;
    }
    // The flag is also the index into the definitions' text arrays: 0 picks the English entry and
    // 1 the Vietnamese one.
    void Language(int flag) { PlayerPrefs::SetInt(PlayerPrefsConst::CHANGELANGUAGE, flag); }
    // Compares the sprite shown with the one loaded from the path. The middle check rejects an
    // image without a sprite, which could otherwise match a load that returned nothing.
    static bool Same(const Image* image, const std::string& path) {
        return image && image->sprite() && image->sprite() == Sprite::Load(path);
    }

    // Looked up once during set-up and kept, as the tests of this fixture do not restart the game.
    EquipmentDataController* owner = nullptr;
    GameObject *inventoryTab = nullptr, *playerTab = nullptr, *popups = nullptr;
    scenes::MenuContext menu;
    EquipmentUIController* page = nullptr;
    EquipmentDataPopUpUI* popup = nullptr;
    PopUpRewardEquipmentController* bundle = nullptr;
    PlayerMirroring* mirror = nullptr;
    EquippedSlotsView* slots = nullptr;
};

TEST_F(EquipmentScreens, PopupTextsFollowTheLanguageAndThePriceIsRedWhenTheWalletIsShort) {
    struct Case { int language; int coins; const char* name; const char* upgrade; const char* equip; bool red; };
    // The first upgrade costs 100, so 100 coins give a white price and 99 a red one. A null name
    // means that the text is compared with the definition alone.
    const Case cases[] = {
        {0, 100, "Training Blade", "Upgrade", "Equip", false},
        {0, 99, "Training Blade", "Upgrade", "Equip", true},
        {1, 100, nullptr, "Nâng Cấp", "Trang Bị", false},
        {1, 99, nullptr, "Nâng Cấp", "Trang Bị", true},
    };
    Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.language) + "/" + std::to_string(c.coins));
        Language(c.language);
        SetCoins(c.coins);
        Open("SWoS1");
        EXPECT_TRUE(popup->gameObject().activeSelf());
        EXPECT_EQ(popup->nameEquipment->text(), owner->GetEquipmentDataSO("SWoS1")->nameEquipment[c.language]);
        if (c.name) {
            EXPECT_EQ(popup->nameEquipment->text(), c.name);
        }
        EXPECT_EQ(popup->txtLevel->text(), "1/5");
        EXPECT_EQ(popup->priceUpgrade->text(), "100");
        EXPECT_EQ(popup->priceUpgrade->color(), c.red ? Color(1, 0, 0, 1) : Color(1, 1, 1, 1));
        EXPECT_EQ(popup->UpgradeText->text(), c.upgrade);
        EXPECT_EQ(popup->EquipText->text(), c.equip);
        // The button stays pressable even when the price is red. A press with too few coins is
        // turned down later, by the upgrade itself.
        EXPECT_TRUE(popup->Upgrade->interactable());
        EXPECT_TRUE(popup->weaponDataPopUp->activeSelf());
        EXPECT_FALSE(popup->armorDataPopUp->activeSelf());
        // rfind with position 0 can match only at the start of the text, so this checks the label
        // and leaves the number after it open.
        EXPECT_EQ(popup->baseWeaponATK->text().rfind(c.language ? "Sát Thương +" : "ATK +", 0), 0u);
    }
}

TEST_F(EquipmentScreens, AtOrPastTheTopLevelTheUpgradeIsClosed) {
    Build();
    struct Case { int level; int language; const char* text; };
    // Level 7 lies past the top of 5. It shows that the popup closes the upgrade from the top
    // level upwards and not just on an exact match.
    for (Case c : {Case{5, 0, "MaxLevel"}, Case{7, 0, "MaxLevel"}, Case{5, 1, "Tối Đa"}}) {
        SCOPED_TRACE(c.level);
        Language(c.language);
        SetLevel("SWoS1", c.level);
        popup->SetupPopupEquipmentDetail("SWoS1");
        EXPECT_EQ(popup->txtLevel->text(), c.text);
        EXPECT_EQ(popup->priceUpgrade->text(), c.text);
        EXPECT_EQ(popup->UpgradeText->text(), c.text);
        EXPECT_FALSE(popup->Upgrade->interactable());
    }
}

TEST_F(EquipmentScreens, EquipFromThePopupTogglesTheSlotsThePictureAndTheSavedFlag) {
    Build();
    const auto sword = owner->GetWeaponDataSO("SWoS1");
    EXPECT_TRUE(logs.Contains("No equipment equipped."));
    // With nothing equipped the slots show their placeholder pictures, which gives the later
    // checks a starting point to return to.
    EXPECT_TRUE(Same(page->weaponImage.get(), "sprites/inventory/SlotWeapon.svg"));
    EXPECT_TRUE(Same(page->arRarity.get(), "sprites/inventory/SlotFrame.svg"));

    Open("SWoS1");
    // Invoke() runs the button's listeners directly. No frame is stepped before the checks, so the
    // page, the mirror, the popup and the file have to be up to date when the call returns.
    popup->Equip->onClick.Invoke();
    EXPECT_TRUE(owner->InventoryDataManager().GetEquipmentDataDTO("SWoS1")->isEquiped);
    EXPECT_TRUE(Same(page->weaponImage.get(), sword->avatar));
    // Sword art is turned by -45 degrees to fit the slot, while a bow picture keeps 0, so the
    // angle has to be set again whenever the weapon kind changes.
    EXPECT_EQ(page->weaponImage->transform().localEulerZ(), -45);
    EXPECT_TRUE(Same(page->weRarity.get(), sword->listImage[0]));
    EXPECT_TRUE(logs.Contains("Equipped only weapon."));
    EXPECT_TRUE(mirror->sword->enabled());
    EXPECT_FALSE(mirror->bow->enabled());
    EXPECT_EQ(popup->EquipText->text(), "Equipped");
    // The fragment ends with the equipped flag, so it is found only if the save came after the
    // toggle.
    EXPECT_NE(SavedText("inventory.dat").find(R"("id":"SWoS1","equipmentType":1,"currentLevel":1,"isEquiped":true)"),
              std::string::npos);
    // The hero page's slots follow when it is shown.
    playerTab->SetActive(false);
    // Switching the tab back on is what refills its slots, so they catch up on show even if the
    // weapon changed while the tab was hidden.
    playerTab->SetActive(true);
    EXPECT_TRUE(Same(slots->weaponImage.get(), sword->avatar));

    popup->Equip->onClick.Invoke();
    EXPECT_FALSE(owner->InventoryDataManager().GetEquipmentDataDTO("SWoS1")->isEquiped);
    EXPECT_TRUE(Same(page->weaponImage.get(), "sprites/inventory/SlotWeapon.svg"));
    // Without a weapon none of the three layers may stay on, or the hero would still appear to
    // hold the old one. The loop goes over addresses to avoid copying the references.
    for (const Ref<Image>* layer : {&mirror->sword, &mirror->bow, &mirror->magicSeal}) EXPECT_FALSE((*layer)->enabled());
    EXPECT_EQ(popup->EquipText->text(), "Equip");
}

TEST_F(EquipmentScreens, UpgradeFromThePopupPaysLevelsUpAndRebuildsTheGrid) {
    Build();
    // Exactly the price of the first step: the wallet ends at 0, so the next price, 130, has to
    // turn red in the same refresh.
    SetCoins(100);
    Open("SWoS1");
    popup->Upgrade->onClick.Invoke();
    EXPECT_EQ(bank().Coin(), 0);
    EXPECT_EQ(owner->InventoryDataManager().GetEquipmentDataDTO("SWoS1")->currentLevel, 2);
    EXPECT_EQ(popup->txtLevel->text(), "2/5");
    EXPECT_EQ(popup->priceUpgrade->text(), "130");
    EXPECT_EQ(popup->priceUpgrade->color(), Color(1, 0, 0, 1));
    // The upgraded cell reads 2 and the rest still read 1, so the rebuild took the level from each
    // piece's own record.
    for (EquipmentUI* cell : Cells()) EXPECT_EQ(cell->currentLevel->text(), cell->id == "SWoS1" ? "2" : "1");
    EXPECT_NE(SavedText("inventory.dat").find(R"("id":"SWoS1","equipmentType":1,"currentLevel":2)"), std::string::npos);
    // Short of coins the press changes nothing.
    popup->Upgrade->onClick.Invoke();
    EXPECT_TRUE(logs.Contains("Not enough coin"));
    EXPECT_EQ(owner->InventoryDataManager().GetEquipmentDataDTO("SWoS1")->currentLevel, 2);
}

TEST_F(EquipmentScreens, RefilledPopupHoldsOneListenerPerButtonAndSkipsPiecesNotOwned) {
    Build();
    for (int i = 0; i < 5; ++i) popup->SetupPopupEquipmentDetail("SWoS1");
    popup->Equip->onClick.Invoke();  // one toggle, not five
    EXPECT_TRUE(owner->InventoryDataManager().GetEquipmentDataDTO("SWoS1")->isEquiped);
    // One id is a piece that is not owned, the other belongs to no piece. Both leave the popup on
    // the sword it showed before, with its texts intact, instead of half filling it.
    for (const char* id : {"SWoG2", "nothing"}) {
        SCOPED_TRACE(id);
        popup->SetupPopupEquipmentDetail(id);
        EXPECT_EQ(popup->id, "SWoS1");
        EXPECT_EQ(popup->EquipText->text(), "Equipped");
    }
    EXPECT_TRUE(logs.Contains("SWoG2 is not owned"));
}

TEST_F(EquipmentScreens, WeaponStatLinesScaleByKindAndArmourShowsItsPassiveOnlyAtRarityFive) {
    owner->UnLockEquipment("BWoR1");
    owner->UnLockEquipment("AWoG2");
    // Both weapons are put at level 3, because at level 1 a scaled value might not be told apart
    // from the authored one.
    SetLevel("BWoR1", 3);
    SetLevel("SWoS1", 3);
    Build();
    const auto bow = owner->GetWeaponDataSO("BWoR1");
    const auto sword = owner->GetWeaponDataSO("SWoS1");
    popup->SetupPopupEquipmentDetail("BWoR1");
    // The expected text comes from the same calculator and number formatter as the game uses, so
    // retuning the formula does not break the check. It covers the choice of formula, here the
    // bow's.
    EXPECT_EQ(popup->baseWeaponCrit->text(), "CRIT +" + FloatText(EquipmentCalculator::CalculateBaseDameCritBow(3, bow->baseWeaponCrit)));
    EXPECT_EQ(popup->baseWeaponATK->text(), "ATK +" + FloatText(EquipmentCalculator::CalculateBaseDameAtkBow(3, bow->baseWeaponATK)));
    EXPECT_EQ(popup->avatar->transform().localEulerZ(), 0);
    popup->SetupPopupEquipmentDetail("SWoS1");
    // A sword's crit is shown as authored even at level 3, whereas the bow's crit above goes
    // through a formula that takes the level.
    EXPECT_EQ(popup->baseWeaponCrit->text(), "CRIT +" + FloatText(sword->baseWeaponCrit));
    EXPECT_EQ(popup->avatar->transform().localEulerZ(), -45);

    for (int language : {0, 1}) {
        Language(language);
        // This armour has a passive, so its skill line is visible, in the chosen language. The
        // popup last showed a weapon, so the switch from weapon to armour panel is covered too.
        popup->SetupPopupEquipmentDetail("AWoG2");
        EXPECT_TRUE(popup->armorDataPopUp->activeSelf());
        EXPECT_TRUE(popup->statsAS->activeSelf());
        EXPECT_EQ(popup->armorSkillsTxt->text(), owner->GetArmorDataSO("AWoG2")->armorSkillsName[language]);
    }
    Language(0);
    popup->SetupPopupEquipmentDetail("AWoS1");
    // The same popup has just shown a passive, so the line has to be switched off again for armour
    // without one.
    EXPECT_FALSE(popup->statsAS->activeSelf());
    EXPECT_EQ(popup->baseArmorHP->text(),
              "HP +" + FloatText(EquipmentCalculator::CalculateBaseHP(1, owner->GetArmorDataSO("AWoS1")->baseArmorHP)));
}

TEST_F(EquipmentScreens, GridFollowsTheOwnedListAndReusesItsCells) {
    owner->UnLockEquipment("MWoR1");
    owner->UnLockEquipment("AWoG1");
    Build();
    // Reads the grid afresh at each call, so the same lambda serves before and after the tab is
    // hidden.
    auto ids = [&] {
        std::vector<std::string> out;
        for (EquipmentUI* cell : Cells()) out.push_back(cell->id);
        return out;
    };
    std::vector<std::string> owned;
    for (const auto& record : owner->InventoryDataManager().equipmentDatasDTO()) owned.push_back(record.id);
    EXPECT_EQ(ids(), owned);
    // Counts inactive children as well, which makes it the number of cells ever made and not the
    // number in view.
    const int made = page->contentTransform->childCount();
    inventoryTab->SetActive(false);
    EXPECT_EQ(Cells().size(), 0u);
    // Unlocked while the tab is hidden, so the new piece can appear only because showing the tab
    // reads the owned list again.
    owner->UnLockEquipment("SWoG1");
    inventoryTab->SetActive(true);
    owned.push_back("SWoG1");
    EXPECT_EQ(ids(), owned);
    // One more piece costs one more cell. Had the grid been built anew beside the old cells, the
    // count would have grown by the whole list.
    EXPECT_EQ(page->contentTransform->childCount(), made + 1);
}

TEST_F(EquipmentScreens, BundleShowsUntilClaimedAndClaimingTwiceAddsItsPiecesOnce) {
    Build();
    inventoryTab->SetActive(false);
    // Build() hid the bundle without claiming it, so showing the tab again has to bring it back.
    inventoryTab->SetActive(true);
    EXPECT_TRUE(bundle->gameObject().activeSelf());
    EXPECT_EQ(bundle->nameBundle->text(), "Bundle Plant");
    EXPECT_EQ(bundle->weaponAvatar1->transform().localEulerZ(), -45);
    EXPECT_EQ(bundle->weaponAvatar->transform().localEulerZ(), 0);
    const size_t before = owner->InventoryDataManager().equipmentDatasDTO().size();
    // Found by object names, so renaming "Panel" or "Claim" in the scene code breaks this lookup.
    Button* claim = bundle->transform().Find("Panel")->Find("Claim")->gameObject().GetComponent<Button>();
    claim->onClick.Invoke();
    // The second press follows with no frame between, and the list still grows by four records,
    // not eight.
    claim->onClick.Invoke();
    EXPECT_EQ(owner->InventoryDataManager().equipmentDatasDTO().size(), before + 4);
    EXPECT_FALSE(bundle->gameObject().activeSelf());
    EXPECT_EQ(Cells().size(), before + 4);
    const std::string saved = SavedText("inventory.dat");
    for (const char* id : {"BWoR1", "MWoR1", "SWoR1", "AWoR1"}) EXPECT_NE(saved.find(id), std::string::npos) << id;
    inventoryTab->SetActive(false);
    inventoryTab->SetActive(true);
    // Once claimed, the bundle stays closed when the tab is shown again, unlike the unclaimed one
    // at the start of the test.
    EXPECT_FALSE(bundle->gameObject().activeSelf());
}

TEST_F(EquipmentScreens, PageValuesSetAfterItWokeAreUsedOnFirstUse) {
    GameObject& content = CreateGameObject("Content");
    // AddComponent wakes the page before its template and parent are assigned. The page therefore
    // has to read both fields when SetupUI() runs and must not rely on what it saw on waking.
    EquipmentUIController& late = CreateGameObject("Page").AddComponent<EquipmentUIController>();
    late.cellTemplate = Prefab{"Cell", [](GameObject& go) { go.AddComponent<EquipmentUI>(); }};
    late.contentTransform = &content.transform();
    late.SetupUI();
    EXPECT_EQ(late.ActiveCells(), static_cast<int>(owner->InventoryDataManager().equipmentDatasDTO().size()));
}

TEST_F(EquipmentScreens, GachaScreenDrawsIntoItsResultPopup) {
    Build();
    GameObject& screen = scenes::BuildGachaScreen(popups->transform());
    screen.SetActive(true);
    GachaController* gacha = screen.GetComponentInChildren<GachaController>(true);
    ASSERT_NE(gacha, nullptr);
    EXPECT_EQ(gacha->gacha.size(), 5u);
    bank().DepositGem(20);
    gacha->GachaWeapon();
    Step(1);
    EXPECT_TRUE(gacha->popUpGacha->activeInHierarchy());
    // The draw is compared with the controller's own selection, so the check holds whichever piece
    // comes out.
    ASSERT_TRUE(gacha->itemInfor);
    // activeInHierarchy also needs the parents to be active, so a card switched on inside a hidden
    // popup would fail here.
    EXPECT_TRUE(gacha->itemInfor->gameObject().activeInHierarchy());
    EXPECT_EQ(gacha->itemInfor->id, gacha->selectedEquipment->id);
    gacha->GachaTenTimes();
    EXPECT_TRUE(gacha->popUpTab->activeInHierarchy());
}

// As the menu scene is built: the equipment owner is first looked up inside the scene build, so it
// has not read its catalogue yet when the bundle popup is made.
TEST_F(EquipmentScreens, HeroTabStatsButtonOpensTheHeroPanelWhoseButtonLevelsUp) {
    Build();
    GameObject* panel = popups->transform().Find("HeroPanel") ? &popups->transform().Find("HeroPanel")->gameObject()
                                                               : nullptr;
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());
    Button* stats = nullptr;
    // The button is found by its object name, as the fixture keeps no pointer to it.
    for (Button* b : playerTab->GetComponentsInChildren<Button>(true))
        if (b->gameObject().name() == "Stats") stats = b;
    ASSERT_NE(stats, nullptr);
    stats->onClick.Invoke();
    Step(2);
    ASSERT_TRUE(panel->activeSelf());
    Transform& p = *panel->transform().Find("Panel");
    // Fetches the label's current text at each call, so the same lambda reads the panel before and
    // after the level-up.
    auto text = [&p](const char* name) { return p.Find(name)->gameObject().GetComponent<Text>()->text(); };
    const std::string level = text("Level");
    ASSERT_EQ(level.rfind("1/", 0), 0u) << level;
    // The price is read from the label, so the test does not fix the hero's cost table. The wallet
    // is then set to exactly that sum and has to end at 0.
    const int price = std::stoi(text("Price"));
    SetCoins(price);
    p.Find("LevelUp")->gameObject().GetComponent<Button>()->onClick.Invoke();
    Step(1);
    EXPECT_EQ(text("Level").rfind("2/", 0), 0u) << text("Level");
    EXPECT_EQ(bank().Coin(), 0);
    p.Find("Close")->gameObject().GetComponent<Button>()->onClick.Invoke();
    EXPECT_FALSE(panel->activeSelf());
}

// Uses the plain gear fixture because the screens fixture looks the controller up during set-up,
// before a scene build could begin.
TEST_F(GearTest, BundleBuiltInsideASceneBuildHoldsItsFourPieces) {
    Canvas& canvas = scenes::MakeCanvas("Canvas");
    GameObject& tab = scenes::MakeUiObject("InventoryTab", canvas.transform(), scenes::Box::Stretch());
    GameObject& popups = scenes::MakeUiObject("Popups", canvas.transform(), scenes::Box::Stretch());
    scenes::MenuContext menu;
    menu.popups = &popups.transform();
    // Between BeginBuild() and EndBuild() the new controller has not started yet, so the bundle
    // must not settle on its pieces at creation. They are checked after the build has ended and
    // one frame has run.
    app().world().BeginBuild();
    EquipmentDataController::Instance();
    scenes::BuildInventoryTab(tab.transform(), menu);
    app().world().EndBuild();
    Step(1);
    auto* bundle = popups.GetComponentInChildren<PopUpRewardEquipmentController>(true);
    ASSERT_TRUE(bundle);
    std::vector<std::string> ids;
    // A missing piece becomes the word "none", so a failure shows which of the four places is
    // empty instead of crashing on a null pointer.
    for (const auto& piece : bundle->equipmentSetLevel9) ids.push_back(piece ? piece->id : "none");
    EXPECT_EQ(ids, (std::vector<std::string>{"BWoR1", "MWoR1", "SWoR1", "AWoR1"}));
    EXPECT_FALSE(logs.Contains("Bundle: no equipment definition"));
}
}  // namespace
}  // namespace hexfall
