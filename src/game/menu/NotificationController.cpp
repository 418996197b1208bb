/*
 * Start first goes through the conditions that keep the reminder quiet, then measures each offer's
 * last purchase against its period and shows the shared frame with the icons that are due.
 * Confirmation writes the date that the silence test reads at a later start.
 */
#include "game/menu/NotificationController.h"

#include "game/frame/PlayerPrefsConst.h"

namespace hexfall {

namespace {

void Show(const Ref<GameObject>& go) {
    if (go) go->SetActive(true);
}

}  // namespace

std::optional<DateTime> NotificationController::StoredDate(const std::string& key) {
    if (!PlayerPrefs::HasKey(key)) return std::nullopt;
    const std::string text = PlayerPrefs::GetString(key);
    std::optional<DateTime> date = DateTime::Parse(text);
    if (!date) Debug::LogWarning("Unreadable date in \"" + key + "\": \"" + text + "\"; counted as missing");
    return date;
}

bool NotificationController::OfferDue(const std::string& lastBuyKey, double hours, const DateTime& now) {
    const std::optional<DateTime> bought = StoredDate(lastBuyKey);
    // With a period of 24, a purchase 23.5 hours ago is not due and one exactly 24 hours ago is.
    return !bought || now.HoursSince(*bought) >= hours;
}

void NotificationController::Start() {
    if (PlayerPrefs::GetInt(PlayerPrefsConst::CURRENT_LEVEL, 0) == 10) return;
    // One clock reading serves every test below, so they all judge the same moment.
    const DateTime now = DateTime::Now();
    if (const auto confirmed = StoredDate(PlayerPrefsConst::POPUP_TIME);
        confirmed && now.HoursSince(*confirmed) < kSilenceHours)
        return;
    if (!PlayerPrefs::HasKey(PlayerPrefsConst::DONE_TUTORIAL)) return;

    const bool daily = OfferDue(PlayerPrefsConst::DAILY_LAST_TIME_BUY, kDailyHours, now);
    const bool weekly = OfferDue(PlayerPrefsConst::WEEKLY_LAST_TIME_BUY, kWeeklyHours, now);
    if (!daily && !weekly) return;
    Show(BG);
    Show(Border);
    if (daily) Show(IconDaily);
    if (weekly) Show(IconWeekly);
}

void NotificationController::Confirmation() {
    PlayerPrefs::SetString(PlayerPrefsConst::POPUP_TIME, DateTime::Now().ToString());
}

}  // namespace hexfall
