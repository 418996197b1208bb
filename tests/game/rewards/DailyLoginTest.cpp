/*
 * These tests cover the seven-day login calendar, from its stored state to the menu page that
 * shows it. OnNewDay moves the current day on and unlocks it, and a claim, by button or by event,
 * pays only for the current day and marks it taken. The tests read the state in memory through
 * Flags and the file through FileJson, and compare both with the day buttons and the badge.
 * Rewards arrive over several seconds of icon flight, so the payment checks step time before they
 * read the balance.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "HomeMenuFixture.h"
#include "game/frame/GameConst.h"
#include "game/frame/SaveSystem.h"
#include "game/rewards/SkinDataController.h"

namespace hexfall {
namespace {

using CalendarTest = HomeMenuTest;

// The saved text is XORed with a key, and applying the same operation again gives the JSON back.
// Binary mode matters, because newline translation would alter the encoded bytes.
std::string FileJson(const std::string& dir) {
    std::ifstream in(std::filesystem::path(dir) / GameConst::DAILY_LOGIN_FILE, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return SaveSystem::XOROperator(text.str(), SaveSystem::KEY());
}

// Writes one letter per day. Claimed is tested first because a claimed day stays unlocked as well:
// a day with both flags set reads C, not U.
std::string Flags(const DailyLoginDataCollection& c) {
    std::string s;
    for (const DailyLoginData& d : c.DailyLoginDataList) s += d.IsClaimed() ? 'C' : d.IsUnlocked() ? 'U' : '-';
    return s;
}

TEST_F(CalendarTest, FreshCalendarAdvancesADayPerNewDayAndStartsAgainAfterTheSeventh) {
    EXPECT_EQ(calendar().CurrentDay(), 0);
    EXPECT_EQ(Flags(calendar()), "-------");
    // The expected JSON is put together by hand, so a change in field names, field order or
    // spacing fails the comparison.
    std::string fresh = R"({"DailyLoginDataList":[)";
    for (int d = 1; d <= 7; ++d)
        fresh += (d > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(d) +
                 R"(,"isClaimed":false,"isUnlocked":false})";
    fresh += R"(],"currentDay":0})";
    EXPECT_EQ(FileJson(dataDir()), fresh);  // written at once, fields in order

    // Entry n - 1 is the state after the n-th new day. Day 4 turns to C from the fifth entry on,
    // because it is claimed after the fourth has been compared. The eighth new day starts a new
    // week: the current day returns to 1 and old claims and unlocks are cleared.
    const char* expected[] = {"U------", "UU-----", "UUU----", "UUUU---", "UUUCU--", "UUUCUU-", "UUUCUUU", "U------"};
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        UIEvent::OnNewDay().Invoke();
        EXPECT_EQ(calendar().CurrentDay(), n == 8 ? 1 : n);
        EXPECT_EQ(Flags(calendar()), expected[n - 1]);
        if (n == 4) {
            UIEvent::OnClaimDailyReward().Invoke(4);
            EXPECT_EQ(Flags(calendar()), "UUUC---");
        }
    }
    // The saved file is the state in memory: a restart reads it back.
    Restart();
    // The controller is brought up again after the restart, so the values below have to come from
    // the file.
    DailyLoginDataController::Instance();
    EXPECT_EQ(calendar().CurrentDay(), 1);
    EXPECT_EQ(Flags(calendar()), "U------");
}

TEST_F(CalendarTest, InvalidFileIsKeptAsBackupAndReplacedByAFreshCalendar) {
    auto days = [](int n) {
        ordered_json list = ordered_json::array();
        // The days are written as unlocked on purpose. A rejected file must then read as seven
        // dashes, which shows that a fresh calendar replaced it and that its days were not kept.
        for (int d = 1; d <= n; ++d) list.push_back({{"id", d}, {"isClaimed", false}, {"isUnlocked", true}});
        return list;
    };
    struct Case {
        const char* what;
        ordered_json record;
    };
    // A valid record has seven days and a current day from 0 to 7. Each case breaks one of these
    // rules, and the last one is not an object with the expected fields at all.
    const std::vector<Case> cases = {
        {"six days", {{"DailyLoginDataList", days(6)}, {"currentDay", 3}}},
        {"eight days", {{"DailyLoginDataList", days(8)}, {"currentDay", 3}}},
        {"day past seven", {{"DailyLoginDataList", days(7)}, {"currentDay", 8}}},
        {"negative day", {{"DailyLoginDataList", days(7)}, {"currentDay", -1}}},
        {"not a record", ordered_json::array({1, 2})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(SaveSystem::SaveData(GameConst::DAILY_LOGIN_FILE, c.record));
        DailyLoginDataController::Instance()->LoadData();
        EXPECT_EQ(calendar().CurrentDay(), 0);
        EXPECT_EQ(Flags(calendar()), "-------");
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dataDir()) / "dailyLogin.dat.bak"));
    }
    // A valid week in progress is read as it stands.
    ASSERT_TRUE(SaveSystem::SaveData(GameConst::DAILY_LOGIN_FILE,
                                     ordered_json{{"DailyLoginDataList", days(7)}, {"currentDay", 7}}));
    DailyLoginDataController::Instance()->LoadData();
    EXPECT_EQ(calendar().CurrentDay(), 7);
    EXPECT_EQ(Flags(calendar()), "UUUUUUU");
}

TEST_F(CalendarTest, DayTwoCoinClaimFliesTenIconsOfTenCoinsAndTicksTheDay) {
    LoadMenu();
    UIEvent::OnNewDay().Invoke();
    // Day 1 is claimed before the next day starts, so that the page has a taken day to tick beside
    // the open day 2.
    UIEvent::OnClaimDailyReward().Invoke(1);
    UIEvent::OnNewDay().Invoke();  // the page refreshes on the new day while it is shown
    ASSERT_EQ(calendar().CurrentDay(), 2);
    ASSERT_EQ(day(2).reward->RewardType(), RewardType::Coin);
    ASSERT_EQ(day(2).reward->RewardAmount(), 100);
    for (int d = 1; d <= 7; ++d) {
        SCOPED_TRACE(d);
        EXPECT_EQ(day(d).btn->interactable(), d == 2);
        EXPECT_EQ(day(d).highlightImage->gameObject().activeSelf(), d == 2);
        EXPECT_EQ(day(d).highlightToday->activeSelf(), d == 2);
        EXPECT_EQ(day(d).tick->gameObject().activeSelf(), d == 1);
    }
    EXPECT_TRUE(badge().notification->gameObject().activeSelf());

    day(2).btn->onClick.Invoke();
    EXPECT_EQ(Flags(calendar()), "CC-----");
    // Claiming sets isClaimed and leaves isUnlocked true.
    EXPECT_NE(FileJson(dataDir()).find(R"({"id":2,"isClaimed":true,"isUnlocked":true})"), std::string::npos);
    EXPECT_FALSE(day(2).btn->interactable());
    EXPECT_TRUE(day(2).tick->gameObject().activeSelf());
    EXPECT_FALSE(day(2).highlightToday->activeSelf());
    EXPECT_FALSE(badge().notification->gameObject().activeSelf());
    // The 100 coins are split over ten icons, which are still on their way right after the press.
    EXPECT_EQ(VFXRewardController::Instance()->PendingIcons(), 10);
    StepSeconds(4.1f);
    ASSERT_EQ(steps.size(), 10u);
    // The recorded values are running totals: 10 after the first icon, 20 after the second, up to
    // 100 after the tenth.
    for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i].first, 10 * static_cast<int>(i + 1)) << i;
    StepSeconds(0.5f);
    EXPECT_FALSE(VFXRewardController::Instance()->PopUp->activeSelf());

    // Pressed again (or claimed again by anyone) it pays nothing more.
    day(2).btn->onClick.Invoke();
    UIEvent::OnClaimDailyReward().Invoke(2);
    // As long as the two waits above together, 4.1 and 0.5 seconds, so a second payment would have
    // had time to arrive.
    StepSeconds(4.6f);
    EXPECT_EQ(Coins(), 100);
    // A new menu visit shows the day taken.
    LoadMenu();
    EXPECT_TRUE(day(2).tick->gameObject().activeSelf());
    EXPECT_FALSE(day(2).btn->interactable());
    // highlightImage still marks the current day after it has been taken, unlike the badge, which
    // goes off.
    EXPECT_TRUE(day(2).highlightImage->gameObject().activeSelf());
    EXPECT_FALSE(badge().notification->gameObject().activeSelf());
}

TEST_F(CalendarTest, MissedDayStaysOpenButCannotBeTakenNorKeepTheBadgeGoing) {
    LoadMenu();
    // Before the first new day nothing is highlighted or pressable.
    for (int d = 1; d <= 7; ++d) {
        EXPECT_FALSE(day(d).btn->interactable()) << d;
        EXPECT_FALSE(day(d).highlightImage->gameObject().activeSelf()) << d;
    }
    EXPECT_FALSE(badge().notification->gameObject().activeSelf());
    UIEvent::OnNewDay().Invoke();
    // Two new days in a row without a claim make day 2 current, while day 1 stays unlocked.
    UIEvent::OnNewDay().Invoke();  // day 1 missed
    EXPECT_EQ(Flags(calendar()), "UU-----");
    EXPECT_FALSE(day(1).btn->interactable());
    EXPECT_FALSE(day(1).highlightImage->gameObject().activeSelf());

    day(1).ClaimReward();  // even pressed by code, yesterday pays nothing
    UIEvent::OnClaimDailyReward().Invoke(1);
    // Day 9 lies outside the week of seven and must be ignored without touching the flags.
    UIEvent::OnClaimDailyReward().Invoke(9);
    // Day 1 still reads U, so being unlocked is not enough for a claim: the day must also be the
    // current one.
    EXPECT_EQ(Flags(calendar()), "UU-----");
    EXPECT_EQ(VFXRewardController::Instance()->PendingIcons(), 0);

    day(2).btn->onClick.Invoke();
    EXPECT_EQ(Flags(calendar()), "UC-----");
    // Day 1 is still open and unclaimed, but the badge only waits for today.
    DailyLoginMenuButtonUI& entry = badge();
    // Switching the entry off and on makes it decide again whether to show the badge, which it
    // must do from the current day alone.
    entry.gameObject().SetActive(false);
    entry.gameObject().SetActive(true);
    EXPECT_FALSE(entry.notification->gameObject().activeSelf());
    LoadMenu();
    EXPECT_FALSE(badge().notification->gameObject().activeSelf());
}

TEST_F(CalendarTest, BadgePulsesToHalfSizeAndBackEverySecond) {
    // The new day comes before the menu loads, so the badge already has an unclaimed day to
    // announce when it appears.
    UIEvent::OnNewDay().Invoke();
    LoadMenu();
    Transform& dot = badge().notification->transform();
    ASSERT_TRUE(dot.gameObject().activeSelf());
    // Within a frame of each turn (a tween takes its first step on the frame after it starts).
    const float frame = 0.035f;
    const float expected[] = {0.5f, 1.f, 0.5f, 1.f};
    for (float scale : expected) {
        StepSeconds(0.5f);
        EXPECT_NEAR(dot.localScale().x, scale, frame);
    }
    badge().StopNotification(1);
    EXPECT_FALSE(dot.gameObject().activeSelf());
    // Stopping restores full size even when the pulse is cut off midway.
    EXPECT_EQ(dot.localScale().x, 1.f);
}

TEST_F(CalendarTest, DayLabelIsTheRewardNameInEnglishAndNgayWithTheDayInVietnamese) {
    // This reward has no sprite, so the button it is put on must end up with an empty image.
    RewardSO named;
    named.rewardName = "100 Coins";
    named.rewardType = RewardType::Coin;
    named.rewardAmount = 100;
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        PlayerPrefs::SetInt(PlayerPrefsConst::CHANGELANGUAGE, language);
        // The menu is loaded again for each language, so the labels are made with the stored
        // setting and day 2 starts from its authored reward.
        LoadMenu();
        EXPECT_EQ(day(3).label->text(), language == 0 ? "Day 3" : "Ngày 3");
        EXPECT_EQ(day(3).amountText->text(), "x2");
        day(2).reward = std::make_shared<RewardSO>(named);
        // The reward was swapped after the page had been set up, so the button has to be filled
        // again by hand.
        day(2).SetupButton(2, false);
        EXPECT_EQ(day(2).label->text(), language == 0 ? "100 Coins" : "Ngày 2");
        EXPECT_EQ(day(2).amountText->text(), "x100");
        EXPECT_EQ(day(2).rewardImage->sprite(), nullptr);
    }
    // Every digit is kept and joined, wherever it stands: 12 and 3 become 123.
    EXPECT_EQ(DailyButtonUI::GetOnlyNumbers("Day 12 x3!"), "123");
}

TEST_F(CalendarTest, EveryAuthoredDayPaysItsReward) {
    // The skin controller is started before any claim, so that the skin rewards have a collection
    // to unlock in.
    SkinDataController::Instance();
    LoadMenu();
    for (int d = 1; d <= 7; ++d) {
        SCOPED_TRACE(d);
        UIEvent::OnNewDay().Invoke();
        const RewardSO& reward = *day(d).reward;
        // Balances are noted before each press, because earlier days have already paid into them.
        // Only the difference is checked.
        const int coins = Coins(), gems = Gems();
        const int bombs = PlayerPrefs::GetInt(PlayerPrefsConst::BOMB_HELPER);
        const int rainbows = PlayerPrefs::GetInt(PlayerPrefsConst::RAINBOW_HELPER);
        ASSERT_TRUE(day(d).btn->interactable());
        day(d).btn->onClick.Invoke();
        // Gives the flying icons time to land before the balance is read.
        StepSeconds(4.6f);
        const int amount = reward.RewardAmount();
        switch (reward.RewardType()) {
            case RewardType::Coin:
                EXPECT_EQ(Coins(), coins + amount);
                break;
            case RewardType::Gem:
                EXPECT_EQ(Gems(), gems + amount);
                break;
            case RewardType::Helper:
                if (reward.HelperReward() == BallType::Bomb) {
                    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefsConst::BOMB_HELPER), bombs + amount);
                } else {
                    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefsConst::RAINBOW_HELPER), rainbows + amount);
                }
                break;
            case RewardType::Theme:
            case RewardType::Background: {
                // A skin day unlocks its skin; the claim alone would leave it locked.
                const std::string skin = reward.RewardTheme() ? reward.RewardTheme()->Id() : reward.RewardBackground()->Id();
                EXPECT_TRUE(SkinDataController::Instance()->SkinCollection().GetSkinUnlockStatus(skin));
                break;
            }
        }
        EXPECT_TRUE(calendar().Day(d)->IsClaimed());
    }
    EXPECT_EQ(day(7).reward->RewardType(), RewardType::Theme);
}

TEST_F(CalendarTest, TabsShowOnePageAtATimeAndTheCalendarEntryMovesToTheDailyTab) {
    LoadMenu();
    PopupReward& popup = *FindObjectOfType<PopupReward>();
    EXPECT_TRUE(popup.m_obDailyContent->activeSelf());
    EXPECT_FALSE(popup.m_obMissionContent->activeSelf());
    popup.m_btMission->onClick.Invoke();
    EXPECT_FALSE(popup.m_obDailyContent->activeSelf());
    EXPECT_TRUE(popup.m_obMissionContent->activeSelf());
    popup.m_btDaily->onClick.Invoke();
    EXPECT_TRUE(popup.m_obDailyContent->activeSelf());
    EXPECT_FALSE(popup.m_obMissionContent->activeSelf());

    badge().GetComponent<Button>()->onClick.Invoke();
    // The calendar entry sends exactly one page request, for page 2.
    EXPECT_EQ(movedTo, std::vector<int>{2});
}

}  // namespace
}  // namespace hexfall
