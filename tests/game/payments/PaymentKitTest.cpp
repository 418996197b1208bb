// The payment kit's foundation: user id, request clock, order ids, money text, overlays, timer, settings.

#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <regex>

#include "engine/core/DateTime.h"
#include "game/payments/DebugLog.h"
#include "game/payments/FunctionDefine.h"
#include "game/payments/HelperFuncs.h"
#include "game/payments/IntervalTime.h"
#include "game/payments/ServerTimeTool.h"
#include "game/payments/WaittingUI.h"
#include "support/Harness.h"

namespace hexfall {
namespace {

using PaymentKit = testing_support::EngineTest;

// The id is read from the first component, then compared with the stored value and with what a
// second component finds after Restart, so the test fails if the id lives only in memory or is
// drawn again.
TEST_F(PaymentKit, FirstLaunchStoresAUserIdThatLaterLaunchesKeep) {
    auto& fd = CreateGameObject("FunctionDefine").AddComponent<FunctionDefine>();
    const int id = fd.userId;
    EXPECT_GE(id, 10000);
    EXPECT_LT(id, 50000);
    EXPECT_EQ(PlayerPrefs::GetInt(FunctionDefine::kUserIdKey), id);
    Restart();
    // A different seed would change a draw; a stored id is read, never redrawn.
    Random::InitState(99);
    auto& again = CreateGameObject("FunctionDefine").AddComponent<FunctionDefine>();
    EXPECT_EQ(again.userId, id);
    EXPECT_EQ(HelperFuncs::GetUserId(), id);
}

// The same seed is set twice: the first draw gives the expected value, and the second draw is
// taken after the kit has made a user id and an order id. One draw taken by the kit from the
// shared generator would shift the sequence and change the result.
TEST_F(PaymentKit, UserIdDoesNotDisturbTheGameRandom) {
    Random::InitState(7);
    const float expected = Random::value();
    Random::InitState(7);
    CreateGameObject("FunctionDefine").AddComponent<FunctionDefine>();
    HelperFuncs::GenerateOrderId(1);
    EXPECT_EQ(Random::value(), expected);
}

TEST_F(PaymentKit, SecondCopyDestroysItselfAndTheFirstStays) {
    auto& first = CreateGameObject("A").AddComponent<FunctionDefine>();
    CreateGameObject("B").AddComponent<FunctionDefine>();
    // The checks come a frame after the second copy is added, so its removal need not be
    // immediate.
    Step();
    EXPECT_EQ(FunctionDefine::Instance(), &first);
    EXPECT_EQ(GameObject::Find("B"), nullptr);
}

TEST_F(PaymentKit, RequestClockRunsOnRealTimeAndIgnoresZeroAndRepeats) {
    ServerTimeTool::Set(1000.0);
    // Four frames of 0.125 s make 0.5 s. The step is a power of two, so the sum is exact and the
    // clock can be compared with 1000.5 directly.
    Step(4, 0.125f);
    EXPECT_DOUBLE_EQ(ServerTimeTool::ServerTimeSpanSeconds(), 1000.5);
    EXPECT_EQ(ServerTimeTool::ServerTimeSpanSecondsInt32(), 1000);  // 1000.5 rounds to even
    // Were zero accepted as a new server time, the clock would start again from 0 and the check
    // below would read far less than 1000.5.
    ServerTimeTool::Set(0);
    ServerTimeTool::Set(1000.0);  // same value: the start moment is kept
    EXPECT_DOUBLE_EQ(ServerTimeTool::ServerTimeSpanSeconds(), 1000.5);
    Step(4, 0.125f);
    // Eight frames since the first Set make 1001.0. Had the repeated Set moved the start moment,
    // the clock would stand at 1000.5 here and round to 1000.
    EXPECT_EQ(ServerTimeTool::ServerTimeSpanSecondsInt32(), 1001);
}

// Two cases show the order of the steps. 1.001 keeps its third decimal in the cut to four and is
// then rounded up to 1.01, while 1.00001 is cut to 1.0000 first, so nothing is left to round up
// and the text is 1.
TEST(PaymentKitCash, MoneyTextCutsToFourDecimalsRoundsUpAndDropsZeros) {
    const std::pair<double, const char*> cases[] = {
        {4.99, "4.99"}, {5.0, "5"}, {4.5, "4.5"}, {4.05, "4.05"}, {1.001, "1.01"}, {0.0, "0"},
        {19.99, "19.99"}, {1.00001, "1"}, {99.9, "99.9"}, {0.01, "0.01"},
    };
    for (auto [cash, text] : cases) {
        SCOPED_TRACE(cash);
        EXPECT_EQ(HelperFuncs::AutoDoubleCash(cash), text);
    }
}

TEST_F(PaymentKit, OrderIdJoinsDateMillisecondsSixDigitsAndUser) {
    engine::SetClockOverride(engine::DateTime::FromParts(2025, 3, 5, 14, 30, 0));
    const std::string id = HelperFuncs::GenerateOrderId(12345);
    // The override is lifted before the first assertion because ASSERT_TRUE returns from the test
    // on failure, which would leave the frozen clock in place.
    engine::SetClockOverride(std::nullopt);
    std::smatch m;
    // Month and day carry no leading zero, so 5 March reads 2025-3-5. Group 2 is the millisecond
    // count and group 3 the six digits; the user id is matched as plain text.
    ASSERT_TRUE(std::regex_match(id, m, std::regex(R"((2025-3-5)-(\d+)-(\d{6})-12345)"))) << id;
    const long long ms = std::stoll(m[2]);
    const long long local = engine::DateTime::FromParts(2025, 3, 5, 14, 30, 0).seconds * 1000;
    // The window is one second wide because the override names a time in whole seconds, so the
    // millisecond part may be anything from 0 to 999.
    EXPECT_GE(ms, local);
    EXPECT_LT(ms, local + 1000);
    const int r = std::stoi(m[3]);
    EXPECT_GE(r, 100000);
    EXPECT_LT(r, 999999);
}

// The whole text has to match, which is why one trailing blank is refused. The ending decides
// several cases: .com and .co.uk pass, while a one-letter or four-letter ending fails, and so does
// sub.site.com.
TEST(PaymentKitHelpers, EmailTestAcceptsTheShapeAndNothingAround) {
    const std::pair<const char*, bool> cases[] = {
        {"a.b-c_d@mail.com", true}, {"Player@Mail.COM", true}, {"x@site.co.uk", true}, {"x@site.c", false},
        {"x@site.info", false},     {"x@@site.com", false},    {"x@site.com ", false}, {"@site.com", false},
        {"x@sub.site.com", false},  {"", false},
    };
    for (auto [text, ok] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(HelperFuncs::IsEmailString(text), ok);
    }
}

TEST_F(PaymentKit, ZipAndBase64TextsRoundTripAndFailQuietly) {
    // The three escaped bytes form one UTF-8 letter, so the round trip also covers text outside
    // ASCII. The escape ends at the t because t is not a hex digit.
    const std::string text = "Vi\xE1\xBB\x87t script ok; Vi\xE1\xBB\x87t script ok; Vi\xE1\xBB\x87t script ok";
    const std::string zipped = HelperFuncs::ZipCompress(text);
    // Failure is reported as an empty string, so the test stops here instead of going on with a
    // failed result.
    ASSERT_FALSE(zipped.empty());
    EXPECT_EQ(HelperFuncs::ZipDecompress(zipped), text);
    EXPECT_EQ(HelperFuncs::ZipCompress(""), "");
    EXPECT_EQ(HelperFuncs::ZipDecompress("not base64!"), "");
    // This text decodes as base64 but is no zlib stream, so it fails one stage later than the
    // input above; both end in an empty string.
    EXPECT_EQ(HelperFuncs::ZipDecompress(HelperFuncs::StringToBase64String("plain, not zlib")), "");
    EXPECT_TRUE(logs.Contains("ZipDecompress fail "));
    EXPECT_EQ(HelperFuncs::Base64StringToString(HelperFuncs::StringToBase64String(text)), text);
}

TEST_F(PaymentKit, LogColoursWrapTheTextAndNotificationsAreYellow) {
    DebugLog::Orange("x");
    HelperFuncs::ShowNotification("Failed");
    EXPECT_TRUE(logs.Contains("<color=orange>x</color>"));
    EXPECT_TRUE(logs.Contains("<color=yellow>ShowNotification = Failed</color>"));
}

TEST_F(PaymentKit, ChargeEventsReachListenersAndFailuresAreLogged) {
    auto& fd = CreateGameObject("FunctionDefine").AddComponent<FunctionDefine>();
    int paid = 0, failed = 0;
    // The listeners add the id instead of setting it, so a second delivery would show as 14 and
    // not 7.
    fd.chargeSuccessCallBackParams1.AddListener(nullptr, "shop", [&](const auto& c) { paid += c.id; });
    fd.chargeFailCallBackParams1.AddListener(nullptr, "shop", [&](const auto& c) { failed += c.id; });
    FunctionDefine::Commodity c;
    c.id = 7;
    fd.OnChargeSucc(c);
    fd.OnChargeFailed(c, 0, "", false);
    EXPECT_EQ(paid, 7);
    EXPECT_EQ(failed, 7);
    EXPECT_TRUE(logs.Contains("OnChargeFailed commondity id = 7"));
}

TEST_F(PaymentKit, IntervalFiresPastEachIntervalAndNeverWhilePaused) {
    IntervalTime timer(1.0f);
    int fired = 0;
    // Eight frames of 0.125 s add up to exactly the 1.0 s interval. The comparison is strict, so
    // the timer first fires on the ninth frame, at 1.125 s.
    for (int i = 0; i < 8; ++i) {  // exactly 1.0 s: not yet strictly past
        Step(1, 0.125f);
        fired += timer.IsNextTime();
    }
    EXPECT_EQ(fired, 0);
    Step(1, 0.125f);
    EXPECT_TRUE(timer.IsNextTime());
    // The next interval is counted from the moment of firing, 1.125 s, and not from 1.0 s. The
    // eighth frame here is at 2.125 s, exactly one interval later, so it stays silent; carrying
    // the remainder over would make it fire.
    for (int i = 0; i < 8; ++i) {
        Step(1, 0.125f);
        fired += timer.IsNextTime();
    }
    EXPECT_EQ(fired, 0);
    Step(1, 0.125f);
    EXPECT_TRUE(timer.IsNextTime());
    Time::timeScale = 0;
    // Forty frames pass 5 s of unscaled time, enough for several intervals, so silence shows that
    // the timer follows scaled time.
    for (int i = 0; i < 40; ++i) {
        Step(1, 0.125f);
        fired += timer.IsNextTime();
    }
    EXPECT_EQ(fired, 0);
}

TEST_F(PaymentKit, OverlayIsMadeOncePerNameAndUnknownHidesDoNothing) {
    GameObject& root = CreateGameObject("WaittingUI");
    // The template has to exist before the component is added: the test below adds one without it
    // and gets the CellTemp message at once.
    WaittingUI::CreateTemplate(root);
    auto& ui = root.AddComponent<WaittingUI>();
    EXPECT_FALSE(ui.cellTemp->activeSelf());
    GameObject& dialog = CreateGameObject("DepositInfoUI");
    ui.Show("X", &dialog.transform(), "Loading");
    // The second show of the same name reuses the cell. Its text is taken over, but the null
    // parent does not replace the dialog.
    ui.Show("X", nullptr, "");
    ASSERT_EQ(ui.cells.size(), 1u);
    const auto& cell = *ui.cells.front();
    EXPECT_EQ(cell.gameObject->name(), "Waitting_DepositInfoUI");
    EXPECT_EQ(cell.gameObject->transform().parent(), &dialog.transform());  // fixed at the first show
    EXPECT_FALSE(cell.text_desc->gameObject().activeSelf());  // empty text hides the label
    ui.Hide("Y");
    EXPECT_TRUE(ui.IsShown("X"));
    ui.Hide("X");
    EXPECT_FALSE(ui.IsShown("X"));
    // Hiding keeps the cell in the list, so the reference taken earlier is still good and shows
    // the new text.
    ui.Show("X", nullptr, "Wait");
    EXPECT_EQ(cell.text_desc->text(), "Wait");
    EXPECT_EQ(ui.cells.size(), 1u);
}

TEST_F(PaymentKit, OverlayWithoutTemplateIsAConfigurationErrorNotACrash) {
    auto& ui = CreateGameObject("WaittingUI").AddComponent<WaittingUI>();
    EXPECT_TRUE(logs.Contains("CellTemp"));
    ui.Show("X", nullptr, "Loading");
    EXPECT_FALSE(ui.IsShown("X"));
}

TEST_F(PaymentKit, SettingsComeFromTheFileThenTheEnvironment) {
    const PaymentSettings fromFile = PaymentSettings::Load();
    // With a start position of 0, rfind can only match at index 0, which makes this a test for the
    // prefix.
    EXPECT_EQ(fromFile.payCenterUrl.rfind("https://", 0), 0u);
    EXPECT_EQ(fromFile.payCenterAppSecret.size(), 16u);  // an AES-128 key for the page scripts

    // authKey is a number where text is expected. That field keeps its default while the two
    // well-typed fields beside it are still taken.
    auto json = nlohmann::json::parse(R"({"payCenterAppKey":"k2","isPayCenter":false,"authKey":5})");
    const PaymentSettings merged = PaymentSettings::FromJson(json, PaymentSettings{});
    EXPECT_EQ(merged.payCenterAppKey, "k2");
    EXPECT_FALSE(merged.isPayCenter);
    EXPECT_EQ(merged.authKey, PaymentSettings{}.authKey);  // wrong type: skipped, named without its value
    EXPECT_TRUE(logs.Contains("wrong type for authKey"));

    setenv("HEXFALL_PAY_HOST", "http://127.0.0.1:9", 1);
    setenv("HEXFALL_APP_SECRET", "env-secret-16byt", 1);
    setenv("HEXFALL_IS_PAY_CENTER", "0", 1);
    const PaymentSettings env = PaymentSettings::Load();
    // The variables are removed before the results are checked, so they do not reach later tests
    // in the same process.
    unsetenv("HEXFALL_PAY_HOST");
    unsetenv("HEXFALL_APP_SECRET");
    unsetenv("HEXFALL_IS_PAY_CENTER");
    EXPECT_EQ(env.payCenterUrl, "http://127.0.0.1:9");
    EXPECT_EQ(env.payCenterAppSecret, "env-secret-16byt");
    EXPECT_FALSE(env.isPayCenter);
    // Only the start of the secret is searched for, so a log line that printed it shortened would
    // be caught too.
    for (const auto& line : logs.Texts()) EXPECT_EQ(line.find("env-secret"), std::string::npos) << line;
}

}  // namespace
}  // namespace hexfall
