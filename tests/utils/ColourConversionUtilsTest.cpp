/*
 * Checks the colour helpers: packing and unpacking RGB, RGB to HSV and back, hex text to a number,
 * and a tint applied to a sprite. The expected values fix the scales: channels run from 0 to 255,
 * hue is in degrees, saturation and value are in percent, and alpha is a fraction of 1. They also
 * fix that halves round up, and what comes out on ties, odd hues and unreadable text.
 */
#include "utils/ColourConversionUtils.h"

#include "platform/display/Sprite.h"

#include <gtest/gtest.h>

#include <array>

using utils::ColourConversionUtils;

TEST(ColourConversionUtilsTest, PackingAndChannels)
{
    EXPECT_EQ(ColourConversionUtils::RGBToHex(0x12, 0x34, 0x56), 0x123456u);
    // No masking: a channel above 255 spills into its neighbour.
    EXPECT_EQ(ColourConversionUtils::RGBToHex(0, 0x100, 0), 0x010000u);
    EXPECT_EQ(ColourConversionUtils::HexToRGB(0x123456), (std::array<std::uint32_t, 3>{0x12, 0x34, 0x56}));
    EXPECT_EQ(ColourConversionUtils::extractRed(0xAABBCC), 0xAAu);
    EXPECT_EQ(ColourConversionUtils::extractGreen(0xAABBCC), 0xBBu);
    EXPECT_EQ(ColourConversionUtils::extractBlue(0xAABBCC), 0xCCu);
    // Alpha is the top byte divided by 255, so 0x80 gives 128/255.
    EXPECT_DOUBLE_EQ(ColourConversionUtils::alphaFromUINT(0x80FF0000), 128.0 / 255.0);
    EXPECT_EQ(ColourConversionUtils::alphaFromUINT(0x00FFFFFF), 0.0);
    EXPECT_EQ(ColourConversionUtils::alphaFromUINT(0xFF000000), 1.0);
}

TEST(ColourConversionUtilsTest, RgbToHsv)
{
    struct Case {
        double r, g, b;
        std::array<int, 3> hsv;
    };
    // Without a spread between the channels hue has no meaning and 0 is expected; black has no
    // maximum to divide by either, so its saturation is 0 too. For 128, 64, 64 the value is
    // 128/255, about 50 percent, and the saturation is (128 - 64)/128, exactly 50.
    const Case cases[] = {
        {255, 0, 0, {0, 100, 100}},     {0, 0, 0, {0, 0, 0}},
        {255, 255, 255, {0, 0, 100}},   {0, 255, 0, {120, 100, 100}},
        {0, 0, 255, {240, 100, 100}},   {255, 0, 255, {300, 100, 100}}, // red branch wraps through 360
        {255, 255, 0, {60, 100, 100}},                                  // red wins the tie with green
        {0, 255, 255, {180, 100, 100}},                                 // green wins the tie with blue
        {128, 64, 64, {0, 50, 50}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColourConversionUtils::RGBtoHSV(c.r, c.g, c.b), c.hsv) << c.r << "," << c.g << "," << c.b;
}

TEST(ColourConversionUtilsTest, HsvToRgb)
{
    struct Case {
        double h, s, v;
        std::array<int, 3> rgb;
    };
    // Hue 360 gives the same red as 0, but a negative hue is not wrapped: -30 gives black, not the
    // colour of 330. At saturation 0 the hue has no effect, so 30 gives plain white.
    const Case cases[] = {
        {120, 100, 50, {0, 128, 0}}, // 127.5 rounds up
        {0, 100, 100, {255, 0, 0}},    {60, 100, 100, {255, 255, 0}},  {180, 100, 100, {0, 255, 255}},
        {240, 100, 100, {0, 0, 255}},  {300, 100, 100, {255, 0, 255}}, {360, 100, 100, {255, 0, 0}},
        {30, 0, 100, {255, 255, 255}}, {-30, 100, 100, {0, 0, 0}}, // a negative hue falls in a negative sector
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColourConversionUtils::HSVtoRGB(c.h, c.s, c.v), c.rgb) << c.h << "," << c.s << "," << c.v;
}

TEST(ColourConversionUtilsTest, HexText)
{
    // The prefix is optional and digits may be in either case. Unreadable and empty text give 0
    // rather than an error.
    EXPECT_EQ(ColourConversionUtils::HexToDeci("1F"), 31);
    EXPECT_EQ(ColourConversionUtils::HexToDeci("0x1F"), 31);
    EXPECT_EQ(ColourConversionUtils::HexToDeci("ff00ff"), 0xFF00FF);
    EXPECT_EQ(ColourConversionUtils::HexToDeci("zz"), 0);
    EXPECT_EQ(ColourConversionUtils::HexToDeci(""), 0);
}

TEST(ColourConversionUtilsTest, TintSetsMultipliersAndRoundedOffsets)
{
    platform::Sprite s;
    // Each offset is the tint's channel times 0.5: 0xFF gives 127.5, 0x80 gives 64 and 0x01 gives
    // 0.5. Alpha keeps multiplier 1 and offset 0, so a tint leaves transparency as it was.
    ColourConversionUtils::tint(s, 0xFF8001, 0.5);
    auto ct = s.colorTransform();
    EXPECT_EQ(ct.redMultiplier, 0.5);
    EXPECT_EQ(ct.greenMultiplier, 0.5);
    EXPECT_EQ(ct.blueMultiplier, 0.5);
    EXPECT_EQ(ct.alphaMultiplier, 1);
    EXPECT_EQ(ct.redOffset, 128); // 127.5 rounds up
    EXPECT_EQ(ct.greenOffset, 64);
    EXPECT_EQ(ct.blueOffset, 1); // 0.5 rounds up
    EXPECT_EQ(ct.alphaOffset, 0);
}
