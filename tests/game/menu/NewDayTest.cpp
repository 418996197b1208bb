/*
 * Checks when the menu counts a new day by fixing the clock, storing a last date and calling
 * CheckNewDay directly. A later calendar date, a missing value or an unreadable one raises the
 * event once and stores the current time; otherwise the stored text stays untouched. The second
 * test covers the reading and writing of that date on its own.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "game/frame/PlayerPrefsConst.h"
#include "game/frame/UIEvent.h"
#include "game/menu/MenuManager.h"
#include "support/Harness.h"

namespace hexfall {
namespace {

class NewDay : public testing_support::EngineTest {
  protected:
    // The clock override is shared by the whole program, so it is lifted here to keep a fixed date
    // from reaching other tests.
    void TearDown() override {
        SetClockOverride(std::nullopt);
        EngineTest::TearDown();
    }
};

TEST_F(NewDay, FoundOnceTheCalendarDateIsLaterAndThenStored) {
    struct Case {
        const char* what;
        std::optional<std::string> stored;  // nullopt: no key
        DateTime now;
        bool newDay;
    };
    // The calendar date decides, not the time passed: two seconds across midnight make a new day,
    // while almost 24 hours within one date do not. The 31st to the 1st also catches a comparison
    // of day numbers alone.
    const Case cases[] = {
        {"first start ever", std::nullopt, DateTime::FromParts(2024, 3, 10, 9, 30, 0), true},
        {"31st to the 1st", "2024-01-31 23:59:59", DateTime::FromParts(2024, 2, 1, 0, 0, 1), true},
        {"new year", "2023-12-31 12:00:00", DateTime::FromParts(2024, 1, 1, 8, 0, 0), true},
        {"same day, earlier", "2024-02-01 00:00:00", DateTime::FromParts(2024, 2, 1, 23, 59, 59), false},
        {"same day, later", "2024-02-01 23:00:00", DateTime::FromParts(2024, 2, 1, 7, 0, 0), false},
        {"stored in the future", "2024-02-05 10:00:00", DateTime::FromParts(2024, 2, 1, 7, 0, 0), false},
        {"unreadable", "31/01/2024 11:59 PM", DateTime::FromParts(2024, 2, 1, 7, 0, 0), true},
        {"empty", "", DateTime::FromParts(2024, 2, 1, 7, 0, 0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerPrefs::DeleteAll();
        if (c.stored) PlayerPrefs::SetString(PlayerPrefsConst::LAST_LOGIN_REWARD_CLAIMED_TIME, *c.stored);
        SetClockOverride(c.now);
        logs.Clear();
        int raised = 0;
        // The listener holds a reference to this round's counter, so it must be removed before the
        // round ends.
        UIEvent::OnNewDay().AddListener(nullptr, "count", [&] { ++raised; });
        MenuManager& m = CreateGameObject("Menu").AddComponent<MenuManager>();
        // No frame is stepped between adding the component and this call, and the listener goes
        // before the next step, so events from later frames are not counted.
        m.CheckNewDay();
        UIEvent::OnNewDay().RemoveListener(nullptr, "count");

        EXPECT_EQ(raised, c.newDay ? 1 : 0);
        EXPECT_EQ(logs.Contains("On New Day"), c.newDay);
        const std::string stored = PlayerPrefs::GetString(PlayerPrefsConst::LAST_LOGIN_REWARD_CLAIMED_TIME, "none");
        if (c.newDay) {
            // Stored in the one fixed, locale-free format.
            EXPECT_EQ(stored, c.now.ToString());
            EXPECT_TRUE(logs.Contains("PlayerPref sets Value = " + c.now.ToString()));
        } else {
            // Each case that expects no new day has a stored text, which makes this dereference
            // valid. A new case with no key and no new day would break it.
            EXPECT_EQ(stored, *c.stored);
        }
        Destroy(m.gameObject());
        Step(1);
    }
}

TEST_F(NewDay, StoredDateUsesTheFixedFormatAndNoValueDeletesTheKey) {
    MenuManager::SetLastClaimedTime(DateTime::FromParts(2024, 2, 1, 7, 5, 9));
    EXPECT_EQ(PlayerPrefs::GetString(PlayerPrefsConst::LAST_LOGIN_REWARD_CLAIMED_TIME), "2024-02-01 07:05:09");
    EXPECT_EQ(MenuManager::LastClaimedTime(), DateTime::FromParts(2024, 2, 1, 7, 5, 9));

    MenuManager::SetLastClaimedTime(std::nullopt);
    EXPECT_FALSE(PlayerPrefs::HasKey(PlayerPrefsConst::LAST_LOGIN_REWARD_CLAIMED_TIME));
    EXPECT_EQ(MenuManager::LastClaimedTime(), DateTime::MinValue());  // missing reads as the earliest date

    PlayerPrefs::SetString(PlayerPrefsConst::LAST_LOGIN_REWARD_CLAIMED_TIME, "yesterday");
    // An unreadable text gives no value, while a missing key gives the earliest date. Callers have
    // to handle both, and CheckNewDay takes either as a new day.
    EXPECT_EQ(MenuManager::LastClaimedTime(), std::nullopt);
    EXPECT_TRUE(logs.Contains("LastLoginRewardClaimedTime cannot be read: counted as missing"));
}

}  // namespace
}  // namespace hexfall
