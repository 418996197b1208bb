/*
 * Pins how text codes and hex strings turn into ball colours, ball kinds and display colours. The
 * two ball converters must read back each code they write, yet they differ on values outside their
 * enum: a colour throws when written, while a kind is written as a fallback text.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/board/BallConverters.h"
#include "game/board/ColorCtrl.h"

namespace hexfall {
namespace {

TEST(BallColorConverter, CodesRoundTripAndAColourOutsideTheNineThrows) {
    // Each index is the enum's numeric value, so the table must keep the enum's order.
    const char* codes[] = {"No", "Bl", "Gr", "Ye", "Re", "Or", "Vi", "Pi", "Cy"};
    for (int v = 0; v < 9; ++v) {
        const auto color = static_cast<BallColor>(v);
        EXPECT_EQ(BallColorConverter::BallColorToText(color), codes[v]);
        EXPECT_EQ(BallColorConverter::TextToBallColor(codes[v]), color);
    }
    EXPECT_THROW(BallColorConverter::BallColorToText(static_cast<BallColor>(9)), std::out_of_range);
    EXPECT_THROW(BallColorConverter::BallColorToText(static_cast<BallColor>(-1)), std::out_of_range);
    // Reading doesn't throw: it needs the exact two letters in the right case, and these near
    // misses become None.
    for (const char* other : {"", "R", "re", "RE", "Red", "ZR"})
        EXPECT_EQ(BallColorConverter::TextToBallColor(other), BallColor::None) << other;
}

TEST(BallTypeConverter, CodesRoundTripAndUnknownKindsReadNormal) {
    const char* codes[] = {"No", "Bo", "Fi", "Ra", "Zi", "Bl", "Ro", "Li", "We", "Gr"};
    for (int v = 0; v < 10; ++v) {
        const auto type = static_cast<BallType>(v);
        EXPECT_EQ(BallTypeConverter::BallTypeToText(type), codes[v]);
        EXPECT_EQ(BallTypeConverter::TextToBallType(codes[v]), type);
    }
    // Not a round trip: kind 10 is written as None, which reads back as Normal.
    EXPECT_EQ(BallTypeConverter::BallTypeToText(static_cast<BallType>(10)), "None");
    EXPECT_EQ(BallTypeConverter::TextToBallType("None"), BallType::Normal);  // what the editor writes for it
    EXPECT_EQ(BallTypeConverter::TextToBallType(""), BallType::Normal);
    EXPECT_EQ(BallTypeConverter::TextToBallType("bo"), BallType::Normal);
}

TEST(ColorCtrl, TableColoursAndWhiteForUnreadableText) {
    EXPECT_EQ(ColorCtrl::GetColor(BallColor::None), engine::Color::white());
    const engine::Color red = ColorCtrl::GetColor(BallColor::Red);  // #e5473e
    // Hex e5, 47 and 3e are 229, 71 and 62; the text carries no alpha, so alpha is 1.
    EXPECT_FLOAT_EQ(red.r, 229.f / 255);
    EXPECT_FLOAT_EQ(red.g, 71.f / 255);
    EXPECT_FLOAT_EQ(red.b, 62.f / 255);
    EXPECT_EQ(red.a, 1.f);
    // The leading # is optional.
    EXPECT_EQ(ColorCtrl::GetColor(BallColor::Cyan), ColorCtrl::GetColorFromHex("3169EB"));
    for (const char* bad : {"", "#12", "#12345", "#gg0000", "blue"})
        EXPECT_EQ(ColorCtrl::GetColorFromHex(bad), engine::Color::white()) << bad;
    const engine::Color half{0.5f, 0.25f, 1.f, 0.5f};
    // The gradient is flat: the same colour at both ends, with the alpha repeated in its own pair
    // of keys.
    const ColorGradient g = ColorCtrl::ConvertColorToGradient(half);
    ASSERT_EQ(g.colorKeys.size(), 2u);
    ASSERT_EQ(g.alphaKeys.size(), 2u);
    EXPECT_EQ(g.colorKeys[0].color, half);
    EXPECT_EQ(g.colorKeys[1].time, 1.f);
    EXPECT_EQ(g.alphaKeys[1].alpha, 0.5f);
}

}  // namespace
}  // namespace hexfall
