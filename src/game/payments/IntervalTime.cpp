/*
 * Polled timer that re-arms from the moment of the poll, so a late poll gives one tick, not
 * several.
 */
#include "game/payments/IntervalTime.h"

#include "engine/time/Time.h"

namespace hexfall {

IntervalTime::IntervalTime(float interval_) : interval(interval_), nextTime(engine::Time::time + interval_) {}

bool IntervalTime::IsNextTime() {
    if (!(engine::Time::time > nextTime)) return false;
    nextTime = engine::Time::time + interval;
    return true;
}

}  // namespace hexfall
