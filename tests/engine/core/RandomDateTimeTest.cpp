// Random ranges and seeding; the stored date format.

#include <gtest/gtest.h>

#include <set>

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

TEST(Random, IntRangeExcludesTheUpperBoundAndReachesEveryOtherValue) {
    // A fixed seed makes the draws repeat, so this test cannot fail now and then by chance.
    Random::InitState(7);
    // Covers a range across zero, a range with a single value and one with ten. For {-3, 4} the
    // values are -3 to 3, which is 4 - (-3) = 7 of them.
    const std::pair<int, int> ranges[] = {{0, 2}, {-3, 4}, {5, 6}, {10, 20}};
    for (auto [a, b] : ranges) {
        SCOPED_TRACE(std::to_string(a) + ".." + std::to_string(b));
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int v = Random::Range(a, b);
            ASSERT_GE(v, a);
            ASSERT_LT(v, b);
            seen.insert(v);
        }
        // All draws lie inside the range, so having b - a different ones means that none was left
        // out.
        EXPECT_EQ(static_cast<int>(seen.size()), b - a);
    }
    // An empty range gives back its lower bound.
    EXPECT_EQ(Random::Range(4, 4), 4);
    // The span of this range is 4294967295, more than an int can hold, so the width cannot be
    // worked out in plain int.
    int wide = Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(Random, FloatRangeStaysWithinBothEnds) {
    Random::InitState(11);
    // Both start inside the range, so the closing checks pass only if draws really came within
    // 0.01 of each end. Unlike with ints, the upper bound itself is allowed.
    float lo = 1, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        float v = Random::Range(-2.f, 3.f);
        ASSERT_GE(v, -2.f);
        ASSERT_LE(v, 3.f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        float u = Random::value();
        ASSERT_GE(u, 0.f);
        ASSERT_LE(u, 1.f);
    }
    EXPECT_LT(lo, -1.99f);
    EXPECT_GT(hi, 2.99f);
    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

TEST(Random, SameSeedGivesTheSameSequence) {
    auto draw = [](uint32_t seed) {
        Random::InitState(seed);
        std::vector<float> out;
        // Adds an int draw and a float draw, so both overloads have to follow the seed.
        for (int i = 0; i < 50; ++i) out.push_back(Random::Range(0, 100) + Random::Range(0.f, 1.f));
        return out;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
}

TEST(DateTime, FormatAndParseRoundTrip) {
    // Includes a leap day, the earliest date accepted and a date in 2100, a year divisible by 4
    // that is no leap year.
    const char* texts[] = {"2026-01-01 00:00:00", "2024-02-29 23:59:59", "1999-12-31 12:30:05",
                           "0001-01-01 00:00:00", "2100-03-01 08:07:06"};
    for (const char* t : texts) {
        SCOPED_TRACE(t);
        auto d = DateTime::Parse(t);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->ToString(), t);
    }
    DateTime d = DateTime::FromParts(2026, 3, 31, 22, 0, 0);
    EXPECT_EQ(DateTime::Parse(d.ToString()), d);
    // 22:00 plus three hours passes midnight and, as March has 31 days, the end of the month too.
    EXPECT_EQ(d.AddHours(3).ToString(), "2026-04-01 01:00:00");
    EXPECT_EQ(d.Date().ToString(), "2026-03-31 00:00:00");
    EXPECT_EQ(d.AddDays(1).HoursSince(d), 24.0);
    EXPECT_EQ(DateTime::MinValue().ToString(), "0001-01-01 00:00:00");
}

TEST(DateTime, UnreadableOrImpossibleTextCountsAsMissing) {
    // Besides dates and times out of range, the table holds near misses in form: a T or slashes as
    // separators, a trailing space, missing seconds, and signs or blanks where a digit belongs. A
    // lenient number reader would take "+026" or "- 1".
    const char* texts[] = {"",
                           "garbage",
                           "2026-02-30 10:00:00",
                           "2023-02-29 10:00:00",
                           "2026-04-31 10:00:00",
                           "2026-13-01 10:00:00",
                           "2026-00-10 10:00:00",
                           "2026-01-01 24:00:00",
                           "2026-01-01 10:60:00",
                           "2026-01-01 10:00:60",
                           "2026-01-01T10:00:00",
                           "2026/01/01 10:00:00",
                           "2026-01-01 10:00:00 ",
                           "2026-01-01 10:00",
                           "01/02/2026 10:00:00",
                           "+026-01-01 10:00:00",
                           "2026-+1-01 10:00:00",
                           "2026-01- 1 10:00:00",
                           "2026-01-01 -1:00:00",
                           "0000-01-01 10:00:00"};
    for (const char* t : texts) {
        SCOPED_TRACE(t);
        EXPECT_FALSE(DateTime::Parse(t).has_value());
    }
}

TEST(DateTime, ClockOverrideStandsForNow) {
    DateTime fixed = DateTime::FromParts(2026, 5, 6, 7, 8, 9);
    SetClockOverride(fixed);
    EXPECT_EQ(DateTime::Now(), fixed);
    // The override is shared by the whole process, so it has to be taken back or later tests would
    // see a clock that stands still.
    SetClockOverride(std::nullopt);
    EXPECT_GT(DateTime::Now().year(), 2000);
}

}  // namespace
