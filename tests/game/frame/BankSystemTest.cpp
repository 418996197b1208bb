/*
 * Checks the gem and coin balances together with what each change leaves on disk, in the log and
 * in the count of change events. The wallet is loaded, or created, on the first balance call, so a
 * test that plants its own file must do so before touching bank(). Restart() then shows which
 * balances really reached the file.
 */
#include "game/frame/BankSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "engine/store/Storage.h"
#include "game/frame/CurrencyDataController.h"
#include "game/frame/GameConst.h"
#include "game/frame/SaveSystem.h"
#include "game/frame/UIEvent.h"
#include "support/Harness.h"

namespace hexfall {
namespace {

class BankSystemTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        UIEvent::OnCurrencyChanged().AddListener(nullptr, "count", [this] { ++changes; });
    }
    static std::string WalletPath() { return Storage::PathOf(GameConst::CURRENCY_FILE); }
    static std::string WalletBytes() { return Storage::ReadFile(WalletPath()).value_or("<missing>"); }
    // XOR with the same key undoes itself, so the operator that scrambles the wallet also gives
    // back its JSON.
    static std::string WalletText() { return SaveSystem::XOROperator(WalletBytes(), SaveSystem::KEY()); }
    int CountLogs(const std::string& text) const {
        auto texts = logs.Texts();
        return static_cast<int>(std::count_if(texts.begin(), texts.end(), [&](const std::string& t) {
            return t.find(text) != std::string::npos;
        }));
    }
    BankSystem& bank() { return *BankSystem::Instance(); }

    int changes = 0;
};

// The Gem() call comes first because it triggers the load that finds no file and writes the empty
// wallet.
TEST_F(BankSystemTest, FirstRunCreatesEmptyWalletFile) {
    EXPECT_EQ(bank().Gem(), 0);
    EXPECT_EQ(bank().Coin(), 0);
    EXPECT_TRUE(logs.Contains("currencydata.dat does not exist!"));
    EXPECT_TRUE(logs.Contains("Save Data currencydata.dat: \n{\"Gem\":0,\"Coin\":0}"));
    EXPECT_TRUE(logs.Contains("Data saved to: " + WalletPath()));
    EXPECT_EQ(WalletText(), R"({"Gem":0,"Coin":0})");
    EXPECT_NE(WalletBytes(), WalletText());  // scrambled on disk
}

// The limit is inclusive: 20 out of 20 goes through, 20 out of 19 does not. The snapshots are
// taken after the second deposit, so they isolate the refused call, which must neither save nor
// announce.
TEST_F(BankSystemTest, WithdrawOfWholeBalanceSucceedsAndShortBalanceChangesNothing) {
    bank().DepositGem(20);
    ASSERT_EQ(bank().Gem(), 20);
    EXPECT_TRUE(bank().WithdrawGem(20));
    EXPECT_EQ(bank().Gem(), 0);
    EXPECT_EQ(WalletText(), R"({"Gem":0,"Coin":0})");

    bank().DepositGem(19);
    const std::string before = WalletBytes();
    const int changesBefore = changes;
    const int savesBefore = CountLogs("Data saved to:");
    EXPECT_FALSE(bank().WithdrawGem(20));
    EXPECT_EQ(bank().Gem(), 19);
    EXPECT_EQ(WalletBytes(), before);
    EXPECT_EQ(changes, changesBefore);
    EXPECT_EQ(CountLogs("Data saved to:"), savesBefore);
}

// Creating the wallet saves once too, so the save count is taken after the first Coin() call. The
// event count has no such baseline: a total of 2 also shows that loading announces nothing.
TEST_F(BankSystemTest, EveryChangeAnnouncesAndWritesOnce) {
    bank().Coin();  // wallet loaded (and created)
    const int savesBefore = CountLogs("Data saved to:");
    bank().DepositCoin(5);
    bank().DepositCoin(7);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(CountLogs("Data saved to:"), savesBefore + 2);
    EXPECT_EQ(WalletText(), R"({"Gem":0,"Coin":12})");
    EXPECT_TRUE(bank().CheckCoinWithValue(12));
    EXPECT_FALSE(bank().CheckCoinWithValue(13));
}

// Without the refusal, withdrawing -5 from 10 would raise the balance to 15. Four refused calls
// give four log lines.
TEST_F(BankSystemTest, NegativeAmountsAreRefused) {
    bank().DepositCoin(10);
    const int changesBefore = changes;
    const std::string before = WalletBytes();
    bank().DepositCoin(-5);
    EXPECT_FALSE(bank().WithdrawCoin(-5));
    bank().DepositGem(-1);
    EXPECT_FALSE(bank().WithdrawGem(-1));
    EXPECT_EQ(bank().Coin(), 10);
    EXPECT_EQ(bank().Gem(), 0);
    EXPECT_EQ(changes, changesBefore);
    EXPECT_EQ(WalletBytes(), before);
    EXPECT_EQ(CountLogs("Refused a negative"), 4);
}

// The second deposit would pass INT_MAX by 9, so the balance is held at INT_MAX instead of
// overflowing.
TEST_F(BankSystemTest, DepositStopsAtLargestBalance) {
    bank().DepositCoin(INT_MAX - 1);
    bank().DepositCoin(10);
    EXPECT_EQ(bank().Coin(), INT_MAX);
    EXPECT_TRUE(bank().WithdrawCoin(INT_MAX));
    EXPECT_EQ(bank().Coin(), 0);
}

TEST_F(BankSystemTest, WalletSurvivesRestart) {
    bank().DepositCoin(300);
    bank().DepositGem(4);
    Restart();
    EXPECT_EQ(bank().Coin(), 300);
    EXPECT_EQ(bank().Gem(), 4);
    EXPECT_FALSE(logs.Contains("Error loading data"));
}

// The deposit of 30 fails to save, so the file still holds 50. The switch stays on through
// Restart(); otherwise the quit save could write the later balance and hide the loss.
TEST_F(BankSystemTest, TornWriteLosesNothingSaved) {
    bank().DepositCoin(50);
    Storage::simulateCrashBeforeRename = true;
    bank().DepositCoin(30);  // the process "dies" before the rename
    EXPECT_TRUE(logs.Contains("Error saving data: currencydata.dat"));
    EXPECT_EQ(WalletText(), R"({"Gem":0,"Coin":50})");
    Restart();  // the quit save fails the same way
    Storage::simulateCrashBeforeRename = false;
    EXPECT_EQ(bank().Coin(), 50);
    EXPECT_FALSE(logs.Contains("Error loading data"));
}

// Unscrambling plain JSON garbles it, so the load fails and the 5 and 7 are not taken over. The
// old bytes must survive in the .bak file while an empty wallet takes their place.
TEST_F(BankSystemTest, PlainJsonWalletIsUnreadableKeptAndReplaced) {
    const std::string plain = R"({"Gem":5,"Coin":7})";
    ASSERT_TRUE(Storage::WriteFileAtomic(WalletPath(), plain));
    EXPECT_EQ(bank().Gem(), 0);
    EXPECT_EQ(bank().Coin(), 0);
    EXPECT_TRUE(logs.Contains("Error loading data: "));
    EXPECT_EQ(Storage::ReadFile(WalletPath() + ".bak").value_or("<none>"), plain);
    EXPECT_EQ(WalletText(), R"({"Gem":0,"Coin":0})");
}

}  // namespace
}  // namespace hexfall
