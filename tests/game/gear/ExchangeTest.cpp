/*
 * Drives the window that trades gems for coins, from choosing the number of steps to the coins
 * arriving in the wallet. The fixture assembles the window by hand on top of the reward scene,
 * since confirmed coins normally travel as flying icons owned by the reward controller. Gems leave
 * the wallet at the confirm, while coins follow as the icons land, or at once when the scene has
 * no fly-in.
 */
#include "game/gear/ExchangeCoin.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/rewards/RewardTestScene.h"

namespace hexfall {
namespace {

class Exchange : public RewardSceneTest {
protected:
    // The window on its own object, with the short-of-gems panel beside it.
    ExchangeCoin& MakeWindow() {
        // popthis points at the window's own object, so hiding popthis hides the whole window. The
        // panel starts inactive, so a test can tell whether the window opened it.
        GameObject& window = CreateGameObject("ExchangeCoin");
        GameObject& panel = CreateGameObject("PopUpTab");
        panel.SetActive(false);
        ExchangeCoin& exchange = window.AddComponent<ExchangeCoin>();
        exchange.popUpTab = &panel;
        exchange.popthis = &window;
        exchange.cointxt = &CreateGameObject("Coin", &window.transform()).AddComponent<Text>();
        exchange.gemtxt = &CreateGameObject("Gem", &window.transform()).AddComponent<Text>();
        exchange.amount = &CreateGameObject("Amt", &window.transform()).AddComponent<Text>();
        return exchange;
    }
    void SetWallet(int coins, int gems) {
        BankSystem& bank = *BankSystem::Instance();
        bank.WithdrawCoin(bank.Coin());
        bank.WithdrawGem(bank.Gem());
        bank.DepositCoin(coins);
        bank.DepositGem(gems);
        // Cleared last, so coin changes made while preparing the wallet do not count as steps of
        // the exchange.
        coinSteps.clear();
    }
};

TEST_F(Exchange, ThreeStepsPayThirtyGemsAndFiveIconsDepositSixtyCoinsEach) {
    LoadRewardScene("Menu", {});
    SetWallet(0, 100);
    ExchangeCoin& exchange = MakeWindow();
    // The offer opens at one step of 10 gems for 100 coins. Two increases make three steps: 30
    // gems for 300 coins.
    exchange.increaseAmount();
    exchange.increaseAmount();
    EXPECT_EQ(exchange.amount->text(), "3");
    EXPECT_EQ(exchange.gemtxt->text(), "30");
    EXPECT_EQ(exchange.cointxt->text(), "300");
    exchange.confirmAmount();
    EXPECT_EQ(Gems(), 70);
    EXPECT_EQ(Coins(), 0);
    coinSteps.clear();
    // Closing the window at once does not cut the flight short: it runs on the reward controller.
    exchange.gameObject().SetActive(false);
    StepSeconds(4);
    EXPECT_EQ(Coins(), 300);
    ASSERT_EQ(coinSteps.size(), 5u);
    // The recorded values are running balances: five icons carry 300 / 5 = 60 each, giving 60,
    // 120, 180, 240 and 300.
    for (size_t i = 0; i < coinSteps.size(); ++i) EXPECT_EQ(coinSteps[i].second, 60 * static_cast<int>(i + 1));
    EXPECT_FALSE(popUp->activeSelf());  // hidden 3.5 s after the confirm
    EXPECT_EQ(exchange.amt, 3);         // the offer stays
}

TEST_F(Exchange, WithoutAFlyInTheCoinsAreDepositedAtOnce) {
    // Neither a reward controller nor an icon pool exists here, so the 100 coins of one step go
    // straight onto the 5 already held.
    LoadRewardScene("Menu", {.controller = false, .pool = std::nullopt});
    SetWallet(5, 10);
    ExchangeCoin& exchange = MakeWindow();
    exchange.confirmAmount();
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Coins(), 105);
}

TEST_F(Exchange, ShortWalletShowsThePanelHidesTheWindowAndChangesNothing) {
    LoadRewardScene("Menu", {});
    // Three steps cost 30 gems and 25 are held, so the confirm is refused whole and no smaller
    // amount is exchanged.
    SetWallet(7, 25);
    ExchangeCoin& exchange = MakeWindow();
    exchange.increaseAmount();
    exchange.increaseAmount();
    exchange.confirmAmount();
    StepSeconds(3);
    EXPECT_EQ(Gems(), 25);
    EXPECT_EQ(Coins(), 7);
    EXPECT_TRUE(exchange.popUpTab->activeSelf());
    EXPECT_FALSE(exchange.gameObject().activeSelf());
}

TEST_F(Exchange, DecreaseStopsAtZeroStepsAndAZeroOfferPaysAndCreditsNothing) {
    LoadRewardScene("Menu", {});
    SetWallet(0, 5);
    ExchangeCoin& exchange = MakeWindow();
    // The first decrease goes from one step to zero, and the second has to stay there instead of
    // turning the offer negative.
    exchange.decreaseAmount();
    exchange.decreaseAmount();
    EXPECT_EQ(exchange.amt, 0);
    EXPECT_EQ(exchange.gem, 0);
    EXPECT_EQ(exchange.coin, 0);
    exchange.confirmAmount();
    StepSeconds(3);
    EXPECT_EQ(Gems(), 5);
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(exchange.popUpTab->activeSelf());
}

TEST_F(Exchange, StepsAreCappedSoTheCoinTotalCannotOverflow) {
    LoadRewardScene("Menu", {});
    ExchangeCoin& exchange = MakeWindow();
    // Starts one step below the cap, with coins and gems set to match. Of the three increases the
    // first reaches the cap, and the other two leave the totals alone.
    exchange.amt = ExchangeCoin::kMaxSteps - 1;
    exchange.coin = exchange.amt * ExchangeCoin::kCoinsPerStep;
    exchange.gem = exchange.amt * ExchangeCoin::kGemsPerStep;
    for (int i = 0; i < 3; ++i) exchange.increaseAmount();
    EXPECT_EQ(exchange.amt, ExchangeCoin::kMaxSteps);
    EXPECT_EQ(exchange.coin, ExchangeCoin::kMaxSteps * ExchangeCoin::kCoinsPerStep);
    EXPECT_GT(exchange.coin, 0);
    EXPECT_TRUE(logs.Contains("at its largest"));
}

}  // namespace
}  // namespace hexfall
