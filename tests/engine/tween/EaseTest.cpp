/*
 * Checks the easing functions by their end points, by sampled values from a table, by the symmetry
 * between In and Out variants, and by their names. Loops over kEaseCount cast each index to Ease,
 * so they rely on the enumerators running from 0 without gaps, and a curve added within that range
 * is covered without editing them. The value table and the mirror pairs are written by hand and
 * need their own entries.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <string>

#include "support/Harness.h"

using engine::Ease;
using engine::EaseFromName;
using engine::EaseName;
using engine::EaseValue;

namespace {

// One sample: progress goes in, the curve's value comes out. For InOutQuad at 0.25 that is 2 *
// 0.25 * 0.25 = 0.125, and for InOutQuint at 0.75 it is 1 - 0.5^5 / 2 = 0.984375.
struct MidValue {
    Ease ease;
    float at;
    float expected;
};

// Values of the textbook curves at a few points (overshoot of back and elastic included).
const MidValue kMidValues[] = {
    {Ease::Linear, 0.25f, 0.25f},        {Ease::InSine, 0.5f, 0.2928932f},     {Ease::OutSine, 0.5f, 0.7071068f},
    {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InQuad, 0.5f, 0.25f},          {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InCubic, 0.5f, 0.125f},        {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},  {Ease::InQuart, 0.5f, 0.0625f},       {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.25f, 0.03125f}, {Ease::InQuint, 0.5f, 0.03125f},      {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.75f, 0.984375f}, {Ease::InExpo, 0.5f, 0.03125f},      {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f}, {Ease::InCirc, 0.5f, 0.1339746f},     {Ease::OutCirc, 0.5f, 0.8660254f},
    {Ease::InOutCirc, 0.5f, 0.5f},       {Ease::InBack, 0.5f, -0.0876975f},    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.5f, 0.5f},       {Ease::InElastic, 0.5f, -0.015625f},  {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::InOutElastic, 0.5f, 0.5f},    {Ease::InBounce, 0.5f, 0.234375f},    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
};

}  // namespace

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i < engine::kEaseCount; ++i) {
        const auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(EaseName(ease)));
        // The ends must be exact, not merely close. The plain exponential formula 2^(10t - 10),
        // for example, gives about 0.001 at 0.
        EXPECT_EQ(EaseValue(ease, 0.f), 0.f);
        EXPECT_EQ(EaseValue(ease, 1.f), 1.f);
        // Out of range progress is clamped, so a late frame never overshoots the end.
        EXPECT_EQ(EaseValue(ease, -0.5f), 0.f);
        EXPECT_EQ(EaseValue(ease, 1.5f), 1.f);
    }
}

TEST(Ease, CurvesMatchTheirTextbookMidValues) {
    for (const MidValue& m : kMidValues) {
        SCOPED_TRACE(std::string(EaseName(m.ease)) + " at " + std::to_string(m.at));
        // The tolerance absorbs the rounded decimals in the table and float error in the curves.
        EXPECT_NEAR(EaseValue(m.ease, m.at), m.expected, 1e-4f);
    }
}

TEST(Ease, InAndOutCurvesMirrorEachOther) {
    const Ease pairs[][2] = {{Ease::InQuad, Ease::OutQuad},   {Ease::InCubic, Ease::OutCubic},
                             {Ease::InSine, Ease::OutSine},   {Ease::InBack, Ease::OutBack},
                             {Ease::InBounce, Ease::OutBounce}, {Ease::InCirc, Ease::OutCirc}};
    for (auto& p : pairs) {
        SCOPED_TRACE(std::string(EaseName(p[0])));
        // In(t) should equal 1 - Out(1 - t). For quad at 0.125, In gives 0.015625 and Out(0.875)
        // gives 0.984375, which leaves the same 0.015625.
        for (float t : {0.125f, 0.375f, 0.625f, 0.875f})
            EXPECT_NEAR(EaseValue(p[0], t), 1.f - EaseValue(p[1], 1.f - t), 1e-4f);
    }
}

TEST(Ease, NamesRoundTripAndLookupIsCaseSensitive) {
    // Capture starts before the first lookup so that no warning is missed.
    testing_support::LogCapture logs;
    for (int i = 0; i < engine::kEaseCount; ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_EQ(EaseFromName(EaseName(ease)), ease);
    }
    // Linear is also the fallback for unknown names, so a correct result alone would not prove
    // that its name was found; the empty log does.
    EXPECT_TRUE(logs.lines().empty());

    EXPECT_EQ(EaseFromName("outBack"), Ease::Linear);
    EXPECT_EQ(EaseFromName("Bogus"), Ease::Linear);
    // A fatal check, because the next line indexes into the list.
    ASSERT_EQ(logs.lines().size(), 2u);
    EXPECT_EQ(logs.lines()[0].type, engine::LogType::Warning);
    EXPECT_TRUE(logs.Contains("outBack"));
}
