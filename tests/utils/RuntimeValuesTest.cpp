/*
 * Pins how text becomes numbers, how numbers become integers or text, and how a loose comparison
 * treats the two. toNumber needs the whole text to be a number apart from surrounding blanks,
 * parseInt and parseFloat take a leading number and ignore the rest, and parseUnsigned takes
 * nothing but decimal digits. Failure differs as well: the first three give NaN, parseUnsigned
 * gives 0.
 */
#include "utils/RuntimeValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <tuple>

using utils::RuntimeValues;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

} // namespace

TEST(RuntimeValuesTest, TextToNumber)
{
    struct Case {
        const char* text;
        double expected;
    };
    // Blank text counts as 0, not as NaN. Too large an exponent gives an infinity and too small a
    // one gives 0. The C function strtod would accept "inf", "nan" and "-0x10", which are refused
    // here, so it cannot be used without checks of its own.
    const Case cases[] = {
        {"7", 7},
        {"  12.5\t", 12.5},
        {"-3", -3},
        {"+4", 4},
        {".5", 0.5},
        {"5.", 5},
        {"1e3", 1000},
        {"-1.5E-2", -0.015},
        {"0x1F", 31},
        {"0XfF", 255},
        {"", 0},
        {"   ", 0},
        {"Infinity", INF},
        {"-Infinity", -INF},
        {"1e400", INF},
        {"-1e400", -INF},
        {"1e-400", 0},
        {"007", 7},
        // Not numbers.
        {"abc", NaN},
        {"1F", NaN},
        {"1,5", NaN},
        {"1e", NaN},
        {"0x", NaN},
        {"0xZZ", NaN},
        {".", NaN},
        {"- 1", NaN},
        {"inf", NaN},
        {"nan", NaN},
        {"12px", NaN},
        {"-0x10", NaN},
    };
    for (const auto& c : cases) {
        double v = RuntimeValues::toNumber(c.text);
        // NaN is not equal even to itself, so EXPECT_EQ would fail on a correct NaN result.
        if (std::isnan(c.expected))
            EXPECT_TRUE(std::isnan(v)) << '"' << c.text << "\" gave " << v;
        else
            EXPECT_EQ(v, c.expected) << '"' << c.text << '"';
    }
}

TEST(RuntimeValuesTest, LeadingNumbersOfText)
{
    struct Case {
        const char* text;
        double asInt;
        double asFloat;
    };
    // The two parsers stop at different places. In "0x1F" parseInt reads hex and gives 31, while
    // parseFloat stops at the x and gives 0. In "-2e3q" parseInt knows no exponent and gives -2,
    // while parseFloat gives -2000. An exponent without digits is dropped, so "1e" is 1 for both.
    const Case cases[] = {
        {"  -12abc", -12, -12}, {"0x1F", 31, 0},      {"0x", 0, 0},      {"+7 px", 7, 7},
        {"3.5x", 3, 3.5},       {"-2e3q", -2, -2000}, {"1e", 1, 1},      {".5", NaN, 0.5},
        {"abc", NaN, NaN},      {"", NaN, NaN},       {"- 1", NaN, NaN}, {"Infinity!", NaN, INF},
        {"-0x10", -16, -0},     {"\t42", 42, 42},
    };
    for (const auto& c : cases) {
        for (auto [got, want, what] : {std::tuple{RuntimeValues::parseInt(c.text), c.asInt, "parseInt"},
                                       std::tuple{RuntimeValues::parseFloat(c.text), c.asFloat, "parseFloat"}}) {
            if (std::isnan(want))
                EXPECT_TRUE(std::isnan(got)) << what << " \"" << c.text << "\" gave " << got;
            else
                EXPECT_EQ(got, want) << what << " \"" << c.text << '"';
        }
    }
}

TEST(RuntimeValuesTest, TextToUnsignedTakesDecimalDigitsOnly)
{
    struct Case {
        const char* text;
        std::uint32_t expected;
    };
    // 4294967295 is the largest value that fits in 32 bits, and one more gives 0. The last entry
    // overflows 64 bits too, so reading into a wider integer and comparing afterwards would not be
    // enough.
    const Case cases[] = {
        {"7", 7},
        {"20", 20},
        {"007", 7},
        {"0", 0},
        {"4294967295", 4294967295u},
        // Everything else is 0, never a wrapped-round value.
        {"-3", 0},
        {"+3", 0},
        {" 3", 0},
        {"3 ", 0},
        {"3.0", 0},
        {"1e2", 0},
        {"0x1F", 0},
        {"", 0},
        {"seven", 0},
        {"4294967296", 0},
        {"99999999999999999999", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RuntimeValues::parseUnsigned(c.text), c.expected) << '"' << c.text << '"';
}

TEST(RuntimeValuesTest, RoundingIsFloorOfXPlusHalf)
{
    // Halves go towards positive infinity: -2.5 + 0.5 is -2, and its floor is -2. std::round
    // differs, as it takes halves away from zero and would give -3.
    const double cases[][2] = {
        {0.5, 1}, {1.5, 2}, {2.5, 3}, {-0.5, 0}, {-1.5, -1}, {-2.5, -2}, {127.5, 128}, {2.4999, 2}, {-2.51, -3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RuntimeValues::round(c[0]), c[1]) << c[0];
    EXPECT_TRUE(std::isnan(RuntimeValues::round(NaN)));
}

TEST(RuntimeValuesTest, NumberToWholeNumbers)
{
    struct Case {
        double x;
        std::int32_t asInt;
        std::uint32_t asUint;
    };
    // The fraction is cut towards zero and the rest taken modulo 2^32: -3.9 becomes -3, which is
    // 4294967293 unsigned, and 2^32 + 5 becomes 5. A plain cast of a double outside the target's
    // range is undefined in C++, so such values, NaN and the infinities need handling before any
    // cast.
    const Case cases[] = {
        {3.9, 3, 3u},
        {-3.9, -3, 4294967293u},
        {-1, -1, 4294967295u},
        {4294967296.0 + 5, 5, 5u},
        {2147483648.0, -2147483647 - 1, 2147483648u},
        {NaN, 0, 0u},
        {INF, 0, 0u},
        {-INF, 0, 0u},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RuntimeValues::toInt(c.x), c.asInt) << c.x;
        EXPECT_EQ(RuntimeValues::toUint(c.x), c.asUint) << c.x;
    }
}

TEST(RuntimeValuesTest, NumberToText)
{
    struct Case {
        double x;
        const char* text;
    };
    // Expected is the shortest text that reads back as the same double, so 0.1 stays short while
    // 0.1 + 0.2 needs 17 digits. Exponents start at 1e21 and below 0.000001, and are not padded:
    // 1e-7, where printf would write 1e-07. Negative zero loses its sign.
    const Case cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {7, "7"},
        {-3, "-3"},
        {12.5, "12.5"},
        {0.1, "0.1"},
        {-102.4, "-102.4"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.35, "1.35"},
        {16.0 / 9.0, "1.7777777777777777"},
        {1e21, "1e+21"},
        {123456789012345680000.0, "123456789012345680000"},
        {1e-7, "1e-7"},
        {0.000001, "0.000001"},
        {1.5e-7, "1.5e-7"},
        {2.5e25, "2.5e+25"},
        {NaN, "NaN"},
        {INF, "Infinity"},
        {-INF, "-Infinity"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RuntimeValues::toString(c.x), c.text);
    EXPECT_EQ(RuntimeValues::toString(true), "true");
    EXPECT_EQ(RuntimeValues::toString(false), "false");
}

TEST(RuntimeValuesTest, ComparisonsWithNotANumberAreFalse)
{
    double n = RuntimeValues::toNumber("not a number");
    // These hold under IEEE comparison rules; compiler options that assume there is no NaN, such
    // as -ffast-math, can break them.
    EXPECT_FALSE(n == n);
    EXPECT_FALSE(n < 1);
    EXPECT_FALSE(n > 1);
    EXPECT_FALSE(n <= 1);
    EXPECT_FALSE(n >= 1);
    EXPECT_FALSE(RuntimeValues::looseEquals("x", n));
    // Text is compared by its value as a number: blanks around 7 do not matter, empty text counts
    // as 0, and "7a" is not a number, so it equals nothing.
    EXPECT_TRUE(RuntimeValues::looseEquals(" 7 ", 7));
    EXPECT_TRUE(RuntimeValues::looseEquals("", 0));
    EXPECT_FALSE(RuntimeValues::looseEquals("7a", 7));
}
