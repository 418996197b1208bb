// The shop page: which packs go through the deposit dialog, the grant of each reward type, the wallet,
// the daily and weekly offers, the starter bundle, the network check and paid orders reaching the page.

#include "ShopFixture.h"

#include "engine/core/DateTime.h"
#include "engine/input/Input.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Layout.h"
#include "game/frame/BankSystem.h"
#include "game/payments/FunctionDefine.h"
#include "game/payments/PayCenterManager.h"
#include "game/payments/PendingOrderJournal.h"
#include "game/payments/WebViewCanvas.h"
#include "game/rewards/RewardItems.h"

namespace hexfall::shoptest {
namespace {

// Indexes of the authored packs (assets/config/shop.json).
constexpr int kCoinPack1000 = 0;   // real money, 1000 coins
constexpr int kStarter = 17;       // real money, starter bundle
constexpr int kBombsFor1500 = 18;  // 5 bombs for 1500 coins
constexpr int kMixFor40Gems = 22;  // 2 of each booster for 40 gems
constexpr int kDailyFirst = 26;    // three daily candidates, 500-600 coins
constexpr int kWeekly = 29;        // weekly bundle, 120 gems

class ShopPage : public ShopTest {
protected:
    BankSystem& Bank() { return *BankSystem::Instance(); }
    // at() throws on a bad index; a negative one becomes a huge size_t and throws as well.
    IAPPack& Pack(int i) { return *shop->iapPackObjects.at(static_cast<size_t>(i)); }
    int Boosters(RewardItem item) { return RewardItemCount(item); }
    // The daily candidate the page showed.
    int ActiveDaily() {
        // activeSelf reads the pack's own flag, not its parents', so a candidate still counts
        // while the whole daily section is hidden. -1 means that none of the packs 26 to 28 is
        // switched on.
        for (int i = kDailyFirst; i < kDailyFirst + 3; ++i)
            if (Pack(i).gameObject().activeSelf()) return i;
        return -1;
    }
    // Carries just an id, a product id and the target page. That is enough for a grant, because
    // the page works out the rewards from the pack the id points to.
    Commodity Paid(int index) {
        Commodity c;
        c.id = index;
        c.productId = std::to_string(index);
        c.buyIAPController = shop;
        return c;
    }
};

TEST_F(ShopPage, RealMoneyPackOpensTheDepositDialogOthersAreBoughtAtOnce) {
    shop->OnIAPPackClick(kStarter);
    DepositInfoUI& deposit = *DepositInfoUI::Instance();
    ASSERT_TRUE(deposit.gameObject().activeSelf());
    EXPECT_EQ(deposit.text_amount->text(), "$4.5");
    EXPECT_EQ(deposit.commodity.id, kStarter);
    EXPECT_EQ(deposit.commodity.productId, "17");
    EXPECT_EQ(deposit.commodity.amount, 4.5);
    EXPECT_EQ(deposit.commodity.extra_items, (std::map<std::string, double>{{"2", 4.5}}));
    EXPECT_EQ(deposit.commodity.posision, 5000);
    EXPECT_EQ(deposit.commodity.buyIAPController.get(), shop);
    // Opening the dialog must not mark the bundle as bought; the key is written when the paid
    // order is granted.
    EXPECT_FALSE(PlayerPrefs::HasKey(IAPPurchase::kStartBundleKey));

    // Exactly the price, so this also shows that a balance equal to the price is enough and ends
    // at 0.
    Bank().DepositCoin(1500);
    const int bombs = Boosters(RewardItem::Bomb);
    shop->OnIAPPackClick(kBombsFor1500);
    // Checked before the fly-in: coins leave the wallet at the click, while the bombs are counted
    // after landing.
    EXPECT_EQ(Bank().Coin(), 0);
    LetRewardsLand();
    EXPECT_EQ(Boosters(RewardItem::Bomb), bombs + 5);
    EXPECT_EQ(Boosters(RewardItem::ZicZac), 0);  // the pack shows no other booster
}

TEST_F(ShopPage, IndexesOutsideThePageChangeNothing) {
    Bank().DepositCoin(100000);
    // 30 is the first index past the weekly pack at 29. Clicks and paid orders are separate ways
    // in, so each gets its own bad values.
    for (int index : {-1, -18, 30, 1000}) shop->OnIAPPackClick(index);
    for (int id : {-1, 30, 99}) shop->OnChargeSuccess(Paid(id));
    LetRewardsLand();
    EXPECT_EQ(Bank().Coin(), 100000);
    EXPECT_EQ(Bank().Gem(), 0);
    EXPECT_TRUE(logs.Contains("paid order for unknown pack 99"));
}

TEST_F(ShopPage, BoosterLabelsGiveTheirCountsAndMissingLabelsGiveNothing) {
    const struct {
        const char* label;
        int count;
    } cases[] = {{"x10", 10}, {"X10", 0}, {"10", 10},  {"xx7", 7},
                 {"", 0},     {"x", 0},   {" x3 ", 3}, {"x2.5", 0}};
    IAPPack& mix = Pack(kMixFor40Gems);
    // Lowercase x is dropped and blanks around the label are tolerated, but the rest must be a
    // whole number: "xx7" gives 7, while "X10" and "x2.5" give 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        mix.boomtxt->setText(c.label);
        purchase->UpdateIAPPopup(mix, kMixFor40Gems);
        EXPECT_EQ(purchase->boom, c.count);
        // A bad booster label must not disturb the price read from the same pack.
        EXPECT_EQ(purchase->gem, 40);
    }
    // Leaves 9 ZicZac and a price of 40 gems in purchase, so the zeros below prove that the next
    // update clears old values instead of adding to them. Leftovers would be granted or charged
    // with the bombs.
    mix.ziczactxt->setText("x9");
    purchase->UpdateIAPPopup(mix, kMixFor40Gems);
    purchase->UpdateIAPPopup(Pack(kBombsFor1500), kBombsFor1500);  // bombs and a coin price only
    EXPECT_EQ(purchase->boom, 5);
    EXPECT_EQ(purchase->ziczac, 0);
    EXPECT_EQ(purchase->gem, 0);
    EXPECT_EQ(purchase->coin, 1500);
}

TEST_F(ShopPage, ShortWalletOpensThePopupWhoseButtonScrollsToTheCoinPacks) {
    // One coin short of the price of 1500.
    Bank().DepositCoin(1499);
    shop->OnIAPPackClick(kBombsFor1500);
    EXPECT_EQ(Bank().Coin(), 1499);
    ASSERT_TRUE(purchase->popUpTab->activeSelf());
    // Gives a wrongly started fly-in time to land, so that the zero below means something.
    LetRewardsLand();
    EXPECT_EQ(Boosters(RewardItem::Bomb), 0);
    purchase->goToGemOrCoinPos->onClick.Invoke();
    // Eight frames of 0.125 s make one second, enough for the scroll to arrive.
    Step(8, 0.125f);
    EXPECT_FLOAT_EQ(purchase->contentViewPos->anchoredPosition.y, purchase->coinPacksY);
    // The button drops its listener after use; otherwise each opening of the popup would stack one
    // more scroll on it.
    EXPECT_EQ(purchase->goToGemOrCoinPos->onClick.listenerCount(), 0u);
    // The scroll target is where the coin section starts on the page.
    RectTransform& coins = RectTransform::Of(Pack(kCoinPack1000).transform().parent()->gameObject());
    purchase->contentViewPos->anchoredPosition.y = 0;
    engine::LayoutRebuilder::RebuildAll();
    // Anchored y grows upward, so a section below the top has a negative y, and its negation is
    // the distance to scroll.
    EXPECT_FLOAT_EQ(-coins.anchoredPosition.y, purchase->coinPacksY);
}

// Uses the plain engine fixture: IAPPurchase is tested alone, with hand-made content and button
// and no shop page.
class IAPPurchaseScroll : public testing_support::EngineTest {};

TEST_F(IAPPurchaseScroll, TargetsFollowTheStarterBundle) {
    // Once the starter bundle is bought the targets sit lower: 776 becomes 516 for type 8, and 213
    // becomes 1 for type 16. Other types must leave the content where it was.
    const struct {
        int type;
        bool starterBought;
        float y;  // -50: no move
    } cases[] = {{8, false, 776}, {8, true, 516},   {16, false, 213},
                 {16, true, 1},   {32, false, -50}, {2, true, -50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + (c.starterBought ? " bought" : ""));
        // An earlier case may have set the key: the second row does, and the third needs it
        // absent. It is settled before the component is added, so the component sees the right
        // state from its first moment.
        PlayerPrefs::DeleteKey(IAPPurchase::kStartBundleKey);
        if (c.starterBought) PlayerPrefs::SetInt(IAPPurchase::kStartBundleKey, 1);
        GameObject& go = CreateGameObject("Shop");
        auto& purchase = go.AddComponent<IAPPurchase>();
        GameObject& content = CreateGameObject("Content", &go.transform());
        purchase.contentViewPos = &RectTransform::Of(content);
        // A start value that matches no target, so "did not move" can be told from "moved to the
        // target".
        purchase.contentViewPos->anchoredPosition.y = -50;
        purchase.goToGemOrCoinPos = &CreateGameObject("Go", &go.transform()).AddComponent<Button>();
        // A listener to lose: the count of 0 below then shows that it was removed, also for types
        // that do not scroll.
        purchase.goToGemOrCoinPos->onClick.AddListener(nullptr, "x", [] {});
        purchase.returnToShopGemOrCoin(c.type);
        Step(8, 0.125f);
        EXPECT_FLOAT_EQ(purchase.contentViewPos->anchoredPosition.y, c.y);
        EXPECT_EQ(purchase.goToGemOrCoinPos->onClick.listenerCount(), 0u);
        Destroy(go);
        Step(1, 0.125f);
    }
}

TEST_F(ShopPage, PricedPackWithoutAUsablePriceIsRefused) {
    // Both balances are far above the prices, so a refusal can't come from a short wallet; the
    // closed popup confirms it.
    Bank().DepositCoin(5000);
    Bank().DepositGem(5000);
    const struct {
        int pack;
        const char* price;
    } cases[] = {{kBombsFor1500, "0"},     {kBombsFor1500, "-5"}, {kBombsFor1500, "abc"},
                 {kBombsFor1500, "1,500"}, {kMixFor40Gems, "0"},  {kMixFor40Gems, "40 gems"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pack) + " " + c.price);
        // A pack here carries either a coin or a gem label; the bad price goes on the one it has.
        // "1,500" must not pass as 1 or 1500, nor "40 gems" as 40, and a price of 0 must not make
        // the pack free.
        IAPPack& pack = Pack(c.pack);
        (pack.Coin ? pack.Coin : pack.Gem)->setText(c.price);
        // BuyItem takes no arguments and works from what this call reads off the labels, so the
        // label has to be changed first.
        purchase->UpdateIAPPopup(pack, c.pack);
        EXPECT_FALSE(purchase->BuyItem());
        EXPECT_FALSE(purchase->popUpTab->activeSelf());
    }
    LetRewardsLand();
    EXPECT_EQ(Bank().Coin(), 5000);
    EXPECT_EQ(Bank().Gem(), 5000);
    EXPECT_EQ(Boosters(RewardItem::Bomb), 0);
}

TEST_F(ShopPage, GemPackPaysWithGemsAndFliesInItsFourBoosters) {
    Bank().DepositGem(45);
    shop->OnIAPPackClick(kMixFor40Gems);
    // 45 less the price of 40, taken at the click and before any booster lands.
    EXPECT_EQ(Bank().Gem(), 5);
    LetRewardsLand();
    for (RewardItem b : {RewardItem::Bomb, RewardItem::ZicZac, RewardItem::Rainbow, RewardItem::Firework})
        EXPECT_EQ(Boosters(b), 2) << RewardItemName(b);
}

TEST_F(ShopPage, OfferWindowsAreTwentyFourAndOneHundredSixtyEightHours) {
    const DateTime t0 = DateTime::FromParts(2026, 3, 1, 10);
    const struct {
        const char* key;
        double hoursLater;
        bool due;
    } cases[] = {{IAPController::kDailyKey, 23.99, false},
                 {IAPController::kDailyKey, 24, true},
                 {IAPController::kWeeklyKey, 167.9, false},
                 {IAPController::kWeeklyKey, 168, true}};
    // The window's end is inclusive: 23.99 hours after the stamp the daily offer is still held
    // back, at exactly 24 it is due. The weekly one turns the same way at 168.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " +" + std::to_string(c.hoursLater));
        PlayerPrefs::SetString(c.key, t0.ToString());
        engine::SetClockOverride(t0.AddHours(c.hoursLater));
        const bool daily = std::string(c.key) == IAPController::kDailyKey;
        EXPECT_EQ(daily ? shop->CheckDaily() : shop->CheckWeekly(), c.due);
        // Without a stamp, as when the offer has not been bought yet, it is due whatever the clock
        // says.
        PlayerPrefs::DeleteKey(c.key);
        EXPECT_TRUE(daily ? shop->CheckDaily() : shop->CheckWeekly());
    }
    // An unreadable stamp counts as due, so a damaged preference can't hide the offer for good.
    PlayerPrefs::SetString(IAPController::kDailyKey, "not a date");
    EXPECT_TRUE(shop->CheckDaily());
}

TEST_F(ShopPage, BoughtDailyOfferHidesAndReturnsAfterTwentyFourHours) {
    const DateTime t0 = DateTime::FromParts(2026, 3, 1, 10);
    // SetUp built its page on the real clock, so the page is rebuilt once the clock is held at t0.
    engine::SetClockOverride(t0);
    RebuildShop();
    ASSERT_TRUE(shop->dailyPackonScreen->activeSelf());
    ASSERT_TRUE(shop->weeklyPackonScreen->activeSelf());
    const int daily = ActiveDaily();
    ASSERT_GE(daily, kDailyFirst);
    // The candidates cost 500 to 600 coins, so 1000 pays for whichever one the page picked.
    Bank().DepositCoin(1000);
    shop->OnIAPPackClick(daily);
    EXPECT_LT(Bank().Coin(), 1000);
    Step(35, 0.125f);  // 4.375 s
    EXPECT_TRUE(shop->dailyPackonScreen->activeSelf());
    // Two more frames bring the total to 4.625 s. The offer must disappear between the two checks,
    // so it stays up for a while after the purchase.
    Step(2, 0.125f);
    EXPECT_FALSE(shop->dailyPackonScreen->activeSelf());
    EXPECT_TRUE(shop->weeklyPackonScreen->activeSelf());
    // The stamp is the time of purchase, and the 24 hours are counted from it.
    EXPECT_EQ(PlayerPrefs::GetString(IAPController::kDailyKey), t0.ToString());

    engine::SetClockOverride(t0.AddHours(23.5));
    // A new page knows of the purchase through the saved stamp alone, which is what this checks.
    RebuildShop();
    EXPECT_FALSE(shop->dailyPackonScreen->activeSelf());
    engine::SetClockOverride(t0.AddHours(24));
    RebuildShop();
    EXPECT_TRUE(shop->dailyPackonScreen->activeSelf());
    int shown = 0;
    // Which candidate returns is left open; the sum of the three flags just requires that exactly
    // one is shown.
    for (int i = kDailyFirst; i < kDailyFirst + 3; ++i) shown += Pack(i).gameObject().activeSelf();
    EXPECT_EQ(shown, 1);
}

TEST_F(ShopPage, OfferStaysWhenNothingWasGranted) {
    const struct {
        bool online;
        int coins;
    } cases[] = {{true, 0}, {false, 5000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.online ? "short wallet" : "offline");
        // The reachability probe reads this member, so setting it switches the network for the
        // page.
        online = c.online;
        // Emptied first, so that the wallet holds exactly the case's coins and the last check can
        // compare against them.
        Bank().WithdrawCoin(Bank().Coin());
        Bank().DepositCoin(c.coins);
        // The wallet has no gems, so the weekly pack at 120 gems fails in both cases. The daily
        // pack fails for lack of coins in the first; in the second 5000 coins would cover it, and
        // just the network stops it.
        shop->OnIAPPackClick(kWeekly);
        shop->OnIAPPackClick(ActiveDaily());
        // Six seconds, longer than the 4.625 s after which a bought daily offer is gone.
        Step(48, 0.125f);
        EXPECT_TRUE(shop->dailyPackonScreen->activeSelf());
        EXPECT_TRUE(shop->weeklyPackonScreen->activeSelf());
        EXPECT_FALSE(PlayerPrefs::HasKey(IAPController::kDailyKey));
        EXPECT_FALSE(PlayerPrefs::HasKey(IAPController::kWeeklyKey));
        EXPECT_EQ(Bank().Coin(), c.coins);
    }
}

TEST_F(ShopPage, StarterBundleGrantsCoinsAndBoostersOnceAndIsGoneForGood) {
    shop->OnChargeSuccess(Paid(kStarter));
    LetRewardsLand();
    EXPECT_EQ(Bank().Coin(), 5000);
    for (RewardItem b : {RewardItem::Bomb, RewardItem::ZicZac, RewardItem::Rainbow, RewardItem::Firework})
        EXPECT_EQ(Boosters(b), 5) << RewardItemName(b);
    EXPECT_EQ(PlayerPrefs::GetInt(IAPPurchase::kStartBundleKey), 1);
    EXPECT_FALSE(purchase->starterPack->activeSelf());
    // The new page has no memory of the grant; the saved key is what keeps the bundle hidden.
    RebuildShop();
    EXPECT_FALSE(purchase->starterPack->activeSelf());
}

TEST_F(ShopPage, NoNetworkStopsWalletPacksButNotAPaidOne) {
    online = false;
    Bank().DepositCoin(1500);
    shop->OnIAPPackClick(kBombsFor1500);
    EXPECT_TRUE(net->BG->activeSelf());
    EXPECT_EQ(Bank().Coin(), 1500);
    // Closes the panel opened by the refused click, so the later check shows that the paid order
    // did not open it again.
    net->DisableTab();
    FunctionDefine::Instance()->OnChargeSucc(Paid(kCoinPack1000));  // paid while the network came and went
    LetRewardsLand();
    EXPECT_FALSE(net->BG->activeSelf());
    // The 1500 coins left untouched above, plus 1000 from the paid pack. The probe still answers
    // offline, since a paid order must not wait for it.
    EXPECT_EQ(Bank().Coin(), 2500);
}

TEST_F(ShopPage, PaidOrderOfAClosedPageIsGrantedByTheLivePageOnce) {
    shop->OnIAPPackClick(kCoinPack1000);
    // A copy, because the dialog that holds the commodity is destroyed with its page.
    const Commodity ofOldPage = DepositInfoUI::Instance()->commodity;
    RebuildShop();
    // buyIAPController turns empty when its page is destroyed. That marks the order as having no
    // live owner, so the current page may grant it.
    ASSERT_FALSE(ofOldPage.buyIAPController);
    FunctionDefine::Instance()->OnChargeSucc(ofOldPage);
    LetRewardsLand();
    EXPECT_EQ(Bank().Coin(), 1000);  // the new page only; the old one is unsubscribed

    // A commodity of another live page is that page's to grant.
    GameObject& other = CreateGameObject("OtherShop");
    IAPController& otherShop = other.AddComponent<IAPController>();
    // Gives the second controller a frame to start before the event is raised.
    Step(1, 1.f / 64);
    Commodity ofOther = Paid(kCoinPack1000);
    ofOther.buyIAPController = &otherShop;
    FunctionDefine::Instance()->OnChargeSucc(ofOther);
    LetRewardsLand();
    // Still 1000: shop sees a live owner other than itself and declines. Without that rule, two
    // open pages would both grant one order.
    EXPECT_EQ(Bank().Coin(), 1000);
    EXPECT_TRUE(logs.Contains("IAPController OnChargeSuccess buyIAPController != this"));
}

TEST_F(ShopPage, PaidCheckoutClosesTheScreenThatLaunchedIt) {
    shop->OnIAPPackClick(kCoinPack1000);
    // Raised directly, with no checkout behind it; the deposit type tells the page which screens
    // to close.
    WebViewCanvas::Instance()->closeLaunchingScreen.Invoke("paypal");
    EXPECT_FALSE(DepositInfoUI::Instance()->gameObject().activeSelf());
    shop->OnIAPPackClick(kCoinPack1000);
    // The card screen opens from the deposit dialog, so a paid card checkout has two screens to
    // close.
    DepositInfoUI::Instance()->OnCharge("credit_card");
    WebViewCanvas::Instance()->closeLaunchingScreen.Invoke("credit_card");
    EXPECT_FALSE(CreditCardUI::Instance()->gameObject().activeSelf());
    EXPECT_FALSE(DepositInfoUI::Instance()->gameObject().activeSelf());
}

TEST_F(ShopPage, PendingPaidOrderIsGrantedWhenTheShopStarts) {
    // Makes the PayPal launch answer with a web view step, so the checkout opens in the fake view
    // and the order waits in the journal.
    centre->SetLaunchStep(paycentre::Endpoint::Paypal, "webview");
    shop->OnIAPPackClick(kCoinPack1000);
    DepositInfoUI::Instance()->OnCharge("paypal");
    ASSERT_TRUE(StepUntil([&] { return hub->current() != nullptr; }));
    const std::string orderNo = LastOrderNo(paycentre::Endpoint::Paypal);
    ASSERT_EQ(PendingOrderJournal::Pending().size(), 1u);
    // The game closes with the checkout open; the order is paid meanwhile.
    centre->MarkOrder(orderNo, paycentre::OrderState::PaySuccess);
    // With the canvas switched off, the grant can't come from the open checkout; it has to come
    // from the journal when the new shop starts.
    WebViewCanvas::Instance()->gameObject().SetActive(false);
    RebuildShop();
    ASSERT_TRUE(StepUntil([&] { return !granted.empty(); }));
    EXPECT_EQ(granted, std::vector<int>{kCoinPack1000});
    LetRewardsLand();
    EXPECT_EQ(Bank().Coin(), 1000);
    // Resuming asks again, and grants nothing more.
    app().SetPaused(true);
    app().SetPaused(false);
    // The condition is never true, so this runs frames for the full 300 ms and its result is
    // ignored. It gives a second answer time to arrive and do harm.
    StepUntil([] { return false; }, 300);
    LetRewardsLand();
    EXPECT_EQ(Bank().Coin(), 1000);
}

TEST_F(ShopPage, PaymentScreensLeaveWithTheirSceneAndTheKitStays) {
    // The screens sit under the popup layer: they belong to the scene, not to the kept objects.
    EXPECT_FALSE(logs.Contains("DontDestroyOnLoad only works for root GameObjects"));
    SceneManager::Register("Elsewhere", [](Scene&) {});
    app().world().LoadSceneNow("Elsewhere");
    Step(1, 1.f / 64);
    // The instances must read as null after the scene is gone, not point at destroyed screens.
    EXPECT_EQ(DepositInfoUI::Instance(), nullptr);
    EXPECT_EQ(CreditCardUI::Instance(), nullptr);
    EXPECT_EQ(WebViewCanvas::Instance(), nullptr);
    ASSERT_NE(FunctionDefine::Instance(), nullptr);
    EXPECT_NE(NetWorkPayC::PayCenterManager::Instance(), nullptr);

    // The next visit builds its own screens, and a paid pack still arrives once.
    BuildShop();
    // RebuildShop would not do here: canvasRoot already left with the old scene and can't be
    // destroyed a second time.
    Step(1, 1.f / 64);
    shop->OnIAPPackClick(kCoinPack1000);
    ASSERT_NE(DepositInfoUI::Instance(), nullptr);
    EXPECT_TRUE(DepositInfoUI::Instance()->gameObject().activeInHierarchy());
    FunctionDefine::Instance()->OnChargeSucc(DepositInfoUI::Instance()->commodity);
    LetRewardsLand();
    EXPECT_EQ(Bank().Coin(), 1000);
    EXPECT_FALSE(logs.Contains("DontDestroyOnLoad only works for root GameObjects"));
}

TEST_F(ShopPage, DragStartedBetweenTheCardsScrollsThePage) {
    RenderSystem::Get().SetBackend(std::make_unique<NullRenderBackend>(540, 960));
    Step(1, 1.f / 64);
    RectTransform& content = *purchase->contentViewPos;
    const float before = content.anchoredPosition.y;
    // Screen pixels, y up: left of the offer cards, where no card or button lies; the finger goes up.
    auto feed = [&](Vector2 at, std::optional<bool> down) {
        // Each call is one frame: the pointer moves first, then the button changes if asked. With
        // nullopt the button keeps its state, which is what makes the moves in between a drag.
        Input::FeedPointerMove(at);
        if (down) Input::FeedButton(0, *down);
        Step(1, 1.f / 64);
    };
    feed({60, 510}, true);
    // Five moves of 40 pixels take the finger from 510 to 710. Small steps let the drag pass its
    // threshold and then be followed.
    for (float y = 550; y <= 710; y += 40) feed({60, y}, std::nullopt);
    Step(16, 1.f / 64);  // held still: the release carries no fling
    feed({60, 710}, false);
    // 200 pixels are 400 canvas units, less what the drag threshold takes before the page follows.
    const float moved = content.anchoredPosition.y - before;
    // The lower bound allows the threshold up to 100 canvas units, which is 50 pixels at this
    // screen size.
    EXPECT_GT(moved, 300);
    EXPECT_LE(moved, 400);
}

TEST_F(ShopPage, PopupPartsLeaveEachOtherRoom) {
    RenderSystem::Get().SetBackend(std::make_unique<NullRenderBackend>(540, 960));
    // Both popups are switched on and given a frame, so that their layout is worked out before
    // corners are read.
    CreditCardUI::Instance()->gameObject().SetActive(true);
    purchase->popUpTab->SetActive(true);
    Step(1, 1.f / 64);
    auto box = [&](const std::string& path) {
        Transform* t = popups->Find(path.substr(0, path.find('/')));
        // Walks the path one name at a time: for "ShortWalletPopup/Panel/Text" it finds the popup,
        // then Panel, then Text. On the last name next is npos, so substr takes the rest and the
        // loop ends; a missing step ends it with null.
        for (size_t at = path.find('/'); t && at != std::string::npos;) {
            const size_t next = path.find('/', at + 1);
            t = t->Find(path.substr(at + 1, next == std::string::npos ? next : next - at - 1));
            at = next;
        }
        EXPECT_NE(t, nullptr) << path;
        return t ? RectTransform::Of(t->gameObject()).GetWorldCorners() : std::array<Vector3, 4>{};
    };
    const std::string content = "CreditCardUI/No_Main/ScrollView/Viewport/Content/";
    // Each notice is paired with whatever comes right below it: the next field's title, or the
    // confirm button after the last field.
    const std::pair<std::string, std::string> apart[] = {
        {content + "InputField_Number/Notice", content + "InputField_Date/Title"},
        {content + "InputField_Date/Notice", content + "InputField_CVC/Title"},
        {content + "InputField_CVC/Notice", content + "InputField_First/Title"},
        {content + "InputField_First/Notice", content + "InputField_Last/Title"},
        {content + "InputField_Last/Notice", content + "InputField_Email/Title"},
        {content + "InputField_Email/Notice", "CreditCardUI/No_Main/OnConfirm"},
        {"ShortWalletPopup/Panel/Text", "ShortWalletPopup/Panel/Close"},
        {"ShortWalletPopup/Panel/Text", "ShortWalletPopup/Panel/Go"},
    };
    for (const auto& [first, second] : apart) {
        SCOPED_TRACE(first + " / " + second);
        const auto a = box(first), b = box(second);  // bottom-left and top-right are corners 0 and 2
        // Two boxes overlap when they overlap on both axes. The comparisons are strict, so boxes
        // that merely share an edge pass.
        const bool overlap = a[0].x < b[2].x && b[0].x < a[2].x && a[0].y < b[2].y && b[0].y < a[2].y;
        EXPECT_FALSE(overlap);
    }
}

}  // namespace
}  // namespace hexfall::shoptest
