/*
 * Plays the lucky wheel through its buttons, in menus built by HomeMenuTest, and checks label,
 * price, wallet and the stored spin data. The panel reads its stored count and time when it
 * starts, so a test that changes the clock or PlayerPrefs opens a new panel to see the effect. The
 * number of spins left is also the index into the price list: with 5 left a spin costs
 * coinSpend[5], here 50. The first spin of a 24-hour window is free and leaves the count at 5.
 */
#include <gtest/gtest.h>

#include "HomeMenuFixture.h"

namespace hexfall {
namespace {

class WheelTest : public HomeMenuTest {
protected:
    // Scaled seconds from the click to the stop; the first test finds the wheel still turning at
    // 3.1 s and stopped by 3.3 s.
    static constexpr float kSpinSeconds = 3.2f;

    // A new panel object, opened from its home entry with the test's prices and one piece that pays
    // nothing (so spins leave the wallet to the prices alone).
    void OpenWheel(std::vector<std::int32_t> prices = {0, 10, 20, 30, 40, 50}) {
        LoadMenu();
        SpinningWheelController& w = wheel();
        // Set while the panel is still inactive: its Start runs in the frame stepped after the
        // button opens it, so it already sees these values.
        w.coinSpend = std::move(prices);
        w.prizeWheel->pieces = {{"Nothing", 0, 1}};
        ASSERT_FALSE(w.gameObject().activeSelf());
        wheelEntry().luckySpinButton->onClick.Invoke();
        ASSERT_TRUE(w.gameObject().activeSelf());
        Step(1, kDt);  // its Start
    }
    void Click() { wheel().spinButton->onClick.Invoke(); }
    void SpinAndStop() {
        Click();
        StepSeconds(kSpinSeconds + 0.1f);
    }
    std::string Label() { return wheel().spinButtonText->text(); }
    bool PriceShown() { return wheel().CoinGO->activeSelf(); }
    int StoredSpins() { return PlayerPrefs::GetInt(SpinningWheelController::SpinCountKey); }
    std::string LastSpin() { return PlayerPrefs::GetString(SpinningWheelController::LastSpinTimeKey); }
};

TEST_F(WheelTest, FirstOpenOffersAFreeStartSpinThatOpensTheWindow) {
    OpenWheel();
    EXPECT_EQ(Label(), "Get Start");
    EXPECT_EQ(wheel().spinButtonText->fontSize(), 30);
    EXPECT_EQ(wheel().spinButtonText->alignment, TextAnchor::MiddleRight);
    EXPECT_FALSE(PriceShown());
    EXPECT_EQ(StoredSpins(), 5);
    EXPECT_FALSE(PlayerPrefs::HasKey(SpinningWheelController::LastSpinTimeKey));

    // The free spin stamps the clock but keeps the count, so the label and the price of 50 already
    // announce the first paid spin.
    Click();  // no coins at all
    EXPECT_TRUE(wheel().prizeWheel->isSpinning());
    EXPECT_EQ(LastSpin(), "2024-05-01 12:00:00");
    EXPECT_EQ(StoredSpins(), 5);
    EXPECT_FALSE(wheel().spinButton->interactable());
    EXPECT_FALSE(wheel().closeButton->interactable());
    EXPECT_EQ(Label(), "Spin!(5/5)");
    EXPECT_EQ(wheel().spinButtonText->fontSize(), 24);
    EXPECT_EQ(wheel().spinButtonText->alignment, TextAnchor::MiddleLeft);
    EXPECT_TRUE(PriceShown());
    EXPECT_EQ(wheel().Price(), 50);
    EXPECT_EQ(wheel().coinTxt->text(), "50");
    Click();  // refused while the wheel turns
    StepSeconds(kSpinSeconds - 0.1f);
    EXPECT_FALSE(wheel().spinButton->interactable());
    StepSeconds(0.2f);
    EXPECT_FALSE(wheel().prizeWheel->isSpinning());
    EXPECT_TRUE(wheel().spinButton->interactable());
    EXPECT_TRUE(wheel().closeButton->interactable());
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(StoredSpins(), 5);
}

TEST_F(WheelTest, FivePaidSpinsCostThePricesOfTheSpinsLeftThenRunOut) {
    BankSystem::Instance()->DepositCoin(1000);
    OpenWheel();
    SpinAndStop();
    const char* labels[] = {"Spin!(4/5)", "Spin!(3/5)", "Spin!(2/5)", "Spin!(1/5)", "Out of spins"};
    int coins = 1000;
    for (int spin = 0; spin < 5; ++spin) {
        SCOPED_TRACE(spin);
        // Spin 0 is paid with 5 left and spin 4 with 1 left: 50 + 40 + 30 + 20 + 10 = 150.
        const int price = 50 - 10 * spin;
        EXPECT_EQ(wheel().Price(), price);
        SpinAndStop();
        coins -= price;
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(StoredSpins(), 4 - spin);
        EXPECT_EQ(Label(), labels[spin]);
    }
    EXPECT_EQ(Coins(), 1000 - 150);
    EXPECT_FALSE(PriceShown());
    EXPECT_TRUE(wheel().isOutOfSpins);
    Click();
    EXPECT_FALSE(wheel().prizeWheel->isSpinning());
    EXPECT_EQ(Coins(), 850);
}

TEST_F(WheelTest, WindowRunsTwentyFourHoursFromTheLastSpin) {
    OpenWheel();
    SpinAndStop();
    // A count of 2 tells the two openings below apart: a running window keeps it, a new one puts
    // it back to 5.
    PlayerPrefs::SetInt(SpinningWheelController::SpinCountKey, 2);

    SetClockOverride(kStart.AddHours(23));
    OpenWheel();
    EXPECT_EQ(Label(), "Spin!(2/5)");
    EXPECT_EQ(wheel().Price(), 20);
    EXPECT_TRUE(PriceShown());

    // Exactly 24 hours is already outside the window.
    SetClockOverride(kStart.AddHours(24));
    OpenWheel();
    EXPECT_EQ(Label(), "Get Start");
    EXPECT_EQ(StoredSpins(), 5);
    EXPECT_FALSE(PriceShown());

    // A stored time that cannot be read counts as no spin; a stored count past the prices is held to them.
    SetClockOverride(kStart);
    // The stored count of 1 shows how the time was taken: an accepted one would give Spin!(1/5), a
    // rejected one resets the count to 5.
    for (const char* unreadable : {"05/01/2024 12:00", "", "2024-13-40 99:00:00"}) {
        SCOPED_TRACE(unreadable);
        PlayerPrefs::SetString(SpinningWheelController::LastSpinTimeKey, unreadable);
        PlayerPrefs::SetInt(SpinningWheelController::SpinCountKey, 1);
        OpenWheel();
        EXPECT_EQ(Label(), "Get Start");
        EXPECT_EQ(StoredSpins(), 5);
    }
    // With a readable time the window is running and the stored count is used: 9 is held to 5, the
    // last index of the six prices, and -3 counts as none left.
    PlayerPrefs::SetString(SpinningWheelController::LastSpinTimeKey, kStart.ToString());
    PlayerPrefs::SetInt(SpinningWheelController::SpinCountKey, 9);
    OpenWheel();
    EXPECT_EQ(Label(), "Spin!(5/5)");
    EXPECT_EQ(wheel().Price(), 50);
    PlayerPrefs::SetInt(SpinningWheelController::SpinCountKey, -3);
    OpenWheel();
    EXPECT_EQ(Label(), "Out of spins");
}

TEST_F(WheelTest, ShortWalletOpensTheNoticeAndChangesNothing) {
    BankSystem::Instance()->DepositCoin(45);
    OpenWheel();
    SpinAndStop();
    const std::string last = LastSpin();
    // An hour on, a newly stored time would differ from `last`.
    SetClockOverride(kStart.AddHours(1));
    steps.clear();
    Click();
    EXPECT_TRUE(wheel().NotEnoughMoney->activeSelf());
    EXPECT_FALSE(wheel().prizeWheel->isSpinning());
    EXPECT_EQ(Coins(), 45);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(StoredSpins(), 5);
    EXPECT_EQ(LastSpin(), last);
    EXPECT_TRUE(logs.Contains("PopUp HereSpin!(5/5)"));
}

TEST_F(WheelTest, PriceOfSixHundredIsShownButNeverTaken) {
    BankSystem::Instance()->DepositCoin(700);
    // 700 coins would cover the price, so the unchanged balance shows that nothing was taken,
    // though the spin still uses up one of the five.
    OpenWheel({0, 10, 20, 30, 40, 600});
    SpinAndStop();
    EXPECT_EQ(wheel().Price(), 600);
    SpinAndStop();
    EXPECT_EQ(StoredSpins(), 4);
    EXPECT_EQ(Coins(), 700);
}

TEST_F(WheelTest, PrizeIsPaidByThePieceLabel) {
    struct Case {
        PrizeWheelPiece piece;
        std::vector<std::pair<int, int>> wallet;  // (coins, gems) after each landing
        int bombs;
        int icons;
    };
    // Totals carry over between cases: 20 gems arrive as five icons of 4 on top of the 100 coins
    // already won, and Jackpot still expects the 3 bombs from Boom.
    const std::vector<Case> cases = {
        {{"Coin", 100, 1}, {{10, 0}, {20, 0}, {30, 0}, {40, 0}, {50, 0}, {60, 0}, {70, 0}, {80, 0}, {90, 0}, {100, 0}}, 0, 10},
        {{"LargeGem", 20, 1}, {{100, 4}, {100, 8}, {100, 12}, {100, 16}, {100, 20}}, 0, 5},
        {{"Boom", 3, 1}, {}, 3, 3},
        {{"Jackpot", 500, 1}, {}, 3, 0},
    };
    int window = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece.label);
        steps.clear();
        SetClockOverride(kStart.AddDays(++window));  // each prize from the free spin of a fresh window
        OpenWheel();
        wheel().prizeWheel->pieces = {c.piece};
        Click();
        StepSeconds(kSpinSeconds);
        // The prize has only just started; icons that have yet to leave count as pending too.
        EXPECT_EQ(VFXRewardController::Instance()->PendingIcons(), c.icons);
        EXPECT_TRUE(wheel().spinButton->interactable());
        // Outlasts ten icons, the last of which lands 0.2 * 10 + 2 = 4.0 s after the prize starts.
        StepSeconds(4.6f);
        EXPECT_EQ(steps, c.wallet);
        EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefsConst::BOMB_HELPER), c.bombs);
    }
    EXPECT_TRUE(logs.Contains("piece 'Jackpot' pays nothing"));
}

TEST_F(WheelTest, LabelsFollowTheLanguage) {
    // Set before the panel opens, so that its first label is already Vietnamese.
    PlayerPrefs::SetInt(PlayerPrefsConst::CHANGELANGUAGE, 1);
    BankSystem::Instance()->DepositCoin(1000);
    OpenWheel();
    EXPECT_EQ(Label(), "Bắt đầu");
    SpinAndStop();
    EXPECT_EQ(Label(), "Quay!(5/5)");
    for (int i = 0; i < 5; ++i) SpinAndStop();
    EXPECT_EQ(Label(), "Hết lượt quay");
}

}  // namespace
}  // namespace hexfall
