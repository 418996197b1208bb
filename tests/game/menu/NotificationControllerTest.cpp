// The shop-offer reminder's start-up decision: the level-10 skip, the 6-hour silence after a confirmation,
// the tutorial gate and the 24 h / 168 h offer periods, with unreadable dates counted as missing.
#include "game/menu/NotificationController.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/frame/PlayerPrefsConst.h"
#include "support/Harness.h"

namespace hexfall {
namespace {

// Every stored time in these tests is counted back from this fixed noon, so an age such as 5 h 59
// min comes out the same on each run whatever the machine clock says.
const DateTime kNow = DateTime::FromParts(2024, 3, 10, 12, 0, 0);

class NotificationControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SetClockOverride(kNow);
    }
    // The override goes before the base class tears down, so a later test does not inherit the
    // frozen noon.
    void TearDown() override {
        SetClockOverride(std::nullopt);
        EngineTest::TearDown();
    }
    // The parts begin switched off, so one found active after Start() was switched on by the
    // controller.
    GameObject& Hidden(const char* name) {
        GameObject& go = CreateGameObject(name);
        go.SetActive(false);
        return go;
    }
    // The four objects are wired before the step that lets the controller decide. Saved settings
    // must therefore be written before this call; changing them afterwards would not be seen by
    // the start-up decision.
    NotificationController& Start() {
        auto& reminder = CreateGameObject("Reminder").AddComponent<NotificationController>();
        reminder.BG = &Hidden("BG");
        reminder.Border = &Hidden("Border");
        reminder.IconDaily = &Hidden("IconDaily");
        reminder.IconWeekly = &Hidden("IconWeekly");
        Step();
        return reminder;
    }
};

// Hours before now, stored in the fixed date format.
std::string HoursAgo(double hours) { return kNow.AddHours(-hours).ToString(); }

TEST_F(NotificationControllerTest, ShowsTheDueOffersOnlyWhenNothingHoldsItBack) {
    // An empty optional means the key is absent, not stored as empty text. BG and Border share the
    // flag shown, while each icon has its own.
    struct Case {
        const char* name;
        int level;
        bool doneTutorial;
        std::optional<std::string> popUpTime, dailyBuy, weeklyBuy;
        bool shown, daily, weekly;
    };
    const std::string fiveFiftyNine = HoursAgo(5 + 59.0 / 60);
    // Each limit is tried on both sides, and an age equal to the limit counts as over. With daily
    // bought 24 h ago and weekly 1 h ago, the daily period has run out and the weekly one has 167
    // h left, so only the daily icon shows. With both still running there is nothing to offer and
    // the whole reminder stays hidden.
    const Case cases[] = {
        {"nothing bought yet", 3, true, {}, {}, {}, true, true, true},
        {"level 10 skips it", 10, true, {}, {}, {}, false, false, false},
        {"level 11 shows it", 11, true, {}, {}, {}, true, true, true},
        {"confirmed 5 h 59 min ago", 3, true, fiveFiftyNine, {}, {}, false, false, false},
        {"confirmed 6 h ago", 3, true, HoursAgo(6), {}, {}, true, true, true},
        {"tutorial not done", 3, false, {}, {}, {}, false, false, false},
        {"daily bought 23 h ago", 3, true, {}, HoursAgo(23), {}, true, false, true},
        {"daily bought 24 h ago", 3, true, {}, HoursAgo(24), HoursAgo(1), true, true, false},
        {"weekly bought 167 h ago", 3, true, {}, HoursAgo(30), HoursAgo(167), true, true, false},
        {"weekly bought 168 h ago", 3, true, {}, HoursAgo(1), HoursAgo(168), true, false, true},
        {"both bought recently", 3, true, {}, HoursAgo(2), HoursAgo(2), false, false, false},
        {"unreadable confirmation", 3, true, std::string("10/03/2024 11:00"), {}, {}, true, true, true},
        {"unreadable purchase", 3, true, {}, std::string("yesterday"), HoursAgo(2), true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restart() keeps the saved settings, so they are wiped as well; otherwise a purchase time
        // from one case would hide an icon in the next.
        Restart();
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt(PlayerPrefsConst::CURRENT_LEVEL, c.level);
        if (c.doneTutorial) PlayerPrefs::SetInt(PlayerPrefsConst::DONE_TUTORIAL, 1);
        if (c.popUpTime) PlayerPrefs::SetString(PlayerPrefsConst::POPUP_TIME, *c.popUpTime);
        if (c.dailyBuy) PlayerPrefs::SetString(PlayerPrefsConst::DAILY_LAST_TIME_BUY, *c.dailyBuy);
        if (c.weeklyBuy) PlayerPrefs::SetString(PlayerPrefsConst::WEEKLY_LAST_TIME_BUY, *c.weeklyBuy);
        NotificationController& r = Start();
        EXPECT_EQ(r.BG->activeSelf(), c.shown);
        EXPECT_EQ(r.Border->activeSelf(), c.shown);
        EXPECT_EQ(r.IconDaily->activeSelf(), c.daily);
        EXPECT_EQ(r.IconWeekly->activeSelf(), c.weekly);
    }
}

TEST_F(NotificationControllerTest, ConfirmationSilencesTheReminderForSixHours) {
    PlayerPrefs::SetInt(PlayerPrefsConst::DONE_TUTORIAL, 1);
    Start().Confirmation();
    EXPECT_EQ(PlayerPrefs::GetString(PlayerPrefsConst::POPUP_TIME), "2024-03-10 12:00:00");

    // The clock moves before the restart because the decision is taken at start-up. The
    // confirmation was at 12:00, so 17:30 is still silent and 18:00, exactly six hours on, shows
    // the reminder again.
    SetClockOverride(kNow.AddHours(5.5));
    Restart();
    EXPECT_FALSE(Start().BG->activeSelf());
    SetClockOverride(kNow.AddHours(6));
    Restart();
    EXPECT_TRUE(Start().BG->activeSelf());
}

}  // namespace
}  // namespace hexfall
