/*
 * Derives the current Unix time from a stored time and the engine time at which it was stored.
 * After Set(1000) at engine time 5, engine time 12.5 gives 1007.5, and the integer form gives
 * 1008.
 */
#include "game/payments/ServerTimeTool.h"

#include <cmath>
#include <limits>

#include "engine/core/Statics.h"
#include "engine/time/Time.h"

namespace hexfall {

double ServerTimeTool::serverTimeSpanSeconds = 0;
double ServerTimeTool::realtimeSinceStartup = 0;

namespace {
// Initialising this constant is what registers the reset; the comma operator only supplies its
// value.
const bool kResetRegistered = (engine::RegisterStaticReset([] {
                                   ServerTimeTool::serverTimeSpanSeconds = 0;
                                   ServerTimeTool::realtimeSinceStartup = 0;
                               }),
                               true);
}  // namespace

void ServerTimeTool::Set(double seconds) {
    // Written as a negation so that NaN is refused too. An equal value returns early and keeps the
    // earlier engine time.
    if (!(seconds > 0) || seconds == serverTimeSpanSeconds) return;
    serverTimeSpanSeconds = seconds;
    realtimeSinceStartup = engine::Time::unscaledTime;
}

double ServerTimeTool::ServerTimeSpanSeconds() {
    return serverTimeSpanSeconds + (static_cast<double>(engine::Time::unscaledTime) - realtimeSinceStartup);
}

int32_t ServerTimeTool::ServerTimeSpanSecondsInt32() {
    // nearbyint follows the default rounding mode: to nearest, halves to even.
    const double rounded = std::nearbyint(ServerTimeSpanSeconds());
    constexpr double lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    // Clamped first, because converting a double outside the int32_t range is undefined behaviour.
    return static_cast<int32_t>(rounded < lo ? lo : rounded > hi ? hi : rounded);
}

}  // namespace hexfall
