#pragma once
// The shop-offer reminder of the menu. It decides once, when it starts: it stays quiet at level 10,
// within 6 hours of the last confirmation and before the menu tutorial is done, and otherwise shows the
// daily and/or weekly offer icon when that offer has not been bought within its period.

#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/ui/Text.h"
#include "game/Common.h"

namespace hexfall {

class NotificationController final : public Component {
public:
    // Shown by no rule; kept for the panel's own labels.
    Ref<Text> DailyTimer, WeeklyTimer, PopUpTimer;
    Ref<GameObject> Border, BG, IconDaily, IconWeekly;

    static constexpr double kSilenceHours = 6;
    static constexpr double kDailyHours = 24;
    static constexpr double kWeeklyHours = 168;

    // Shows the reminder when an offer is due (see above).
    void Start() override;
    // The reminder's confirm action: stores now as "PopUpTime", silencing the reminder for 6 hours.
    void Confirmation();

    // The stored date under key, or nullopt when it is missing or unreadable (logged).
    static std::optional<DateTime> StoredDate(const std::string& key);
    // True when no purchase is stored or `hours` have passed since it.
    static bool OfferDue(const std::string& lastBuyKey, double hours, const DateTime& now);
};

}  // namespace hexfall
