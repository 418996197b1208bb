#pragma once
// Local wall-clock dates, stored as "YYYY-MM-DD HH:MM:SS" (one fixed, locale-free format).

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct DateTime {
    // Seconds since the Unix epoch, of the local wall clock read as if it were UTC. Dates compare and
    // subtract in these units; no time-zone arithmetic is needed for "hours since" or "new day".
    int64_t seconds = 0;

    static DateTime Now();                 // the (overridable) local clock
    static DateTime MinValue();            // 0001-01-01 00:00:00
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // Parses the stored format; nullopt for anything else (an unreadable date counts as missing).
    static std::optional<DateTime> Parse(const std::string& text);
    std::string ToString() const;

    int year() const;
    int month() const;
    int day() const;
    // Midnight of the same day.
    DateTime Date() const;
    double HoursSince(const DateTime& earlier) const { return static_cast<double>(seconds - earlier.seconds) / 3600.0; }
    DateTime AddHours(double h) const { return {seconds + static_cast<int64_t>(h * 3600.0)}; }
    DateTime AddDays(int d) const { return {seconds + int64_t{d} * 86400}; }
    auto operator<=>(const DateTime&) const = default;
};

// Test hook for the local clock: while set, DateTime::Now() returns it.
void SetClockOverride(std::optional<DateTime> now);

}  // namespace engine
