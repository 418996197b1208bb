/*
 * Converts between calendar fields, text and a single count of seconds. FromParts turns a date
 * into a day number and adds the time of day; ToString and the field getters split the count again
 * with a floored division and CivilFromDays. Now reads local time and passes its fields through
 * the same path, unless an override is set.
 */
#include "engine/core/DateTime.h"

#include <cstdio>
#include <ctime>

namespace engine {
namespace {
std::optional<DateTime>& Override() {
    static std::optional<DateTime> now;
    return now;
}

// Days from 1970-01-01 to a civil date (proleptic Gregorian), after H. Hinnant's algorithm.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // The year is taken to start in March, so January and February belong to the previous one and
    // the leap day comes last.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year, from 0. For 1 May the month index is 2, giving (306 + 2) / 5 =
    // 61, the days of March and April.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years, or 146097 days. For 1970-01-01, era 4 and day 135080 within it give
    // 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil: finds the era, then the year in it, then the March-based month,
// and finally moves January and February back into the next calendar year.
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

// Rounds down where plain division rounds toward zero, so times before 1970 land on the right day:
// -1 second gives day -1, leaving 86399 seconds, or 23:59:59.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

void SetClockOverride(std::optional<DateTime> now) { Override() = now; }

DateTime DateTime::Now() {
    if (Override()) return *Override();
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

DateTime DateTime::MinValue() { return FromParts(1, 1, 1); }

// Nothing is range-checked: a day past the end of the month runs on into the next, so 31 April
// becomes 1 May. Parse relies on this to detect such dates.
DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    return {DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 + hour * 3600 +
            minute * 60 + second};
}

std::optional<DateTime> DateTime::Parse(const std::string& text) {
    // Exactly "YYYY-MM-DD HH:MM:SS": digits where digits go (sscanf alone would take signs and spaces).
    static constexpr char kShape[] = "dddd-dd-dd dd:dd:dd";
    // sizeof counts the terminating null, so the text must be exactly 19 characters long.
    if (text.size() != sizeof kShape - 1) return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return std::nullopt;
    }
    int y, mo, d, h, mi, s;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &y, &mo, &d, &h, &mi, &s) != 6) return std::nullopt;
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0)
        return std::nullopt;
    DateTime dt = FromParts(y, mo, d, h, mi, s);
    if (dt.day() != d) return std::nullopt;  // 31 April and the like
    return dt;
}

std::string DateTime::ToString() const {
    int64_t days = FloorDiv(seconds, 86400);
    // Never negative, because days was rounded down; the time fields below need that.
    int64_t rest = seconds - days * 86400;
    int y, m, d;
    CivilFromDays(days, y, m, d);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", y, m, d, static_cast<int>(rest / 3600),
                  static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60));
    return buf;
}

int DateTime::year() const {
    int y, m, d;
    CivilFromDays(FloorDiv(seconds, 86400), y, m, d);
    return y;
}
int DateTime::month() const {
    int y, m, d;
    CivilFromDays(FloorDiv(seconds, 86400), y, m, d);
    return m;
}
int DateTime::day() const {
    int y, m, d;
    CivilFromDays(FloorDiv(seconds, 86400), y, m, d);
    return d;
}
DateTime DateTime::Date() const { return {FloorDiv(seconds, 86400) * 86400}; }

}  // namespace engine
