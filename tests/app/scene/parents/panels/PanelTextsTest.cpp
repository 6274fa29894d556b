/*
 * Checks the functions that turn raw statistics into the words shown on the panels, using tables
 * of inputs and exact texts. No stage or panel is needed, since each function is called directly
 * with plain values. The cases sit at the edges: halves in rounding, zero counts, NaN shares,
 * local midnight and the limits of each band.
 */
#include "app/scene/parents/panels/PanelTexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "FixedTimeZone.h"

using namespace app;
namespace T = app::PanelTexts;

using testing_support::FixedTimeZone;

namespace {

// Reads its arguments in the zone in force at the time, so a FixedTimeZone must already exist.
// Months count from 1.
std::int64_t localMs(int year, int month, int day, int hour, int minute)
{
    return FixedTimeZone::localMs(year, month, day, hour, minute);
}

} // namespace

TEST(PanelTextsTest, AverageTimeInWholeMinutesHalvesUp)
{
    // 29999 ms is just under half a minute and rounds to "0 mins", while exactly 0 means no time
    // at all and gives a dash. 90000 ms is 1.5 minutes and goes up to 2.
    const struct {
        double ms;
        const char* text;
    } cases[] = {
        {0, "-"},          {29999, "0 mins"},   {30000, "1 min"}, {89999, "1 min"},
        {90000, "2 mins"}, {600000, "10 mins"}, {NAN, "-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(T::averageTimeText(c.ms), c.text) << c.ms;
}

TEST(PanelTextsTest, LastPlayedIsReadInLocalTime)
{
    // Five and a half hours east of UTC, so local midnight is not UTC midnight.
    FixedTimeZone zone("ZZT-5:30");
    // Seconds are dropped, not rounded: 59999 ms past 23:59 still reads 23:59 on the same day. A
    // time of 0 means never played and leaves the second text empty.
    const struct {
        std::int64_t ms;
        const char* date;
        const char* time;
    } cases[] = {
        {localMs(2026, 3, 7, 9, 5), "3/7/2026", "09:05"},
        {localMs(2026, 3, 7, 0, 0), "3/7/2026", "00:00"},
        {localMs(2026, 11, 23, 17, 30), "11/23/2026", "17:30"},
        {localMs(2026, 12, 31, 23, 59) + 59999, "12/31/2026", "23:59"},
        {0, "Not yet played", ""},
    };
    for (const auto& c : cases) {
        auto [date, time] = T::lastPlayedTexts(c.ms);
        EXPECT_EQ(date, c.date) << c.ms;
        EXPECT_EQ(time, c.time) << c.ms;
    }
    // 00:00 here is 18:30 of the day before in UTC: the text follows the local day.
    EXPECT_EQ(localMs(2026, 3, 7, 0, 0) % 86400000, 66600000);
}

TEST(PanelTextsTest, PercentsAreCutInWholeNumbers)
{
    // 2 of 3 is 66.67 and is cut to 66. In the last row, 100 times four billion does not fit in 32
    // bits, which is why the counts are 64 bits wide.
    const struct {
        std::uint64_t correct, attempts;
        const char* text;
    } cases[] = {
        {2, 3, "66% correct"},
        {3, 3, "100% correct"},
        {0, 5, "0% correct"},
        {1, 3, "33% correct"},
        {29, 50, "58% correct"},
        {57, 100, "57% correct"},
        {0, 0, "-"},
        {4000000000u, 4000000000u, "100% correct"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(T::percentCorrectText(c.correct, c.attempts), c.text) << c.correct << "/" << c.attempts;
        // The overall figures come as attempts and a real share; both of its usual forms give the same text.
        if (c.attempts > 0 && c.attempts < 1000000) {
            // The guard above keeps out 0 of 0, whose share would be NaN, and the four-billion
            // row.
            const auto a = static_cast<unsigned>(c.attempts);
            const double correctFirst = 100.0 * c.correct / a;
            const double divideFirst = static_cast<double>(c.correct) / a * 100;
            EXPECT_EQ(T::overallPercentText(a, correctFirst), c.text) << c.correct << "/" << c.attempts;
            EXPECT_EQ(T::overallPercentText(a, divideFirst), c.text) << c.correct << "/" << c.attempts;
        }
    }
    // 29 / 50 * 100 is just below 58 in doubles: cutting it would show 57.
    EXPECT_LT(29.0 / 50 * 100, 58.0);
    // No attempts give the dash, whatever the share holds.
    EXPECT_EQ(T::overallPercentText(0, NAN), "-");
}

TEST(PanelTextsTest, FavouritesAndCounts)
{
    // The count decides, not the name or number: "Trace" with a count of 0 is still "None chosen".
    // A count of 1 takes the singular "time".
    const struct {
        unsigned number, count;
        const char* main;
        const char* selected;
    } numbers[] = {
        {0, 0, "None chosen", ""},
        {7, 1, "7", "Selected 1 time"},
        {12, 3, "12", "Selected 3 times"},
    };
    for (const auto& c : numbers)
        EXPECT_EQ(T::favouriteNumberTexts(c.number, c.count), (T::TextPair{c.main, c.selected})) << c.number;
    EXPECT_EQ(T::favouriteActivityTexts("Counting game", 2), (T::TextPair{"Counting game", "Selected 2 times"}));
    EXPECT_EQ(T::favouriteActivityTexts("Trace", 0), (T::TextPair{"None chosen", ""}));
    EXPECT_EQ(T::favouriteActivityTexts("", 0), (T::TextPair{"None chosen", ""}));
    EXPECT_EQ(T::selectedCountText(0), "Selected 0 times");
}

TEST(PanelTextsTest, BandsOfFiveNumbers)
{
    // The edges agree with (number - 1) / 5 in whole numbers: 5 gives 0, 6 gives 1, 20 gives 3.
    const struct {
        unsigned number;
        int band;
    } edges[] = {{1, 0}, {5, 0}, {6, 1}, {10, 1}, {11, 2}, {15, 2}, {16, 3}, {20, 3}};
    for (const auto& e : edges)
        EXPECT_EQ(T::bandOf(e.number), e.band) << e.number;

    // Wrong answers are worked out from the other two: row(3, 2, 3) has 1 wrong. Added to row(5,
    // 1, 1) it makes 3 of 4, or 75%, where averaging the two shares would give 83%.
    auto row = [](unsigned n, unsigned correct, unsigned attempts) {
        return DirectedPlayItem{n, attempts - correct, correct, attempts};
    };
    // One answer at each edge lands in its own band.
    EXPECT_EQ(T::bandTexts({row(5, 1, 1), row(6, 0, 1), row(15, 1, 2), row(16, 2, 3)}),
              (std::array<std::string, 4>{"100% correct", "0% correct", "50% correct", "66% correct"}));
    // Rows of one band are summed before the share is taken.
    EXPECT_EQ(T::bandTexts({row(3, 2, 3), row(5, 1, 1)})[0], "75% correct");
    EXPECT_EQ(T::bandTexts({}), (std::array<std::string, 4>{"-", "-", "-", "-"}));
    // Rows without attempts read the same as no rows, so 0 of 0 is not shown as 0%.
    EXPECT_EQ(T::bandTexts({row(1, 0, 0), row(20, 0, 0)}), (std::array<std::string, 4>{"-", "-", "-", "-"}));
}

TEST(PanelTextsTest, CompletionsShowADashOnlyForAnUntouchedActivity)
{
    // Either count above zero is enough to show the completions: chosen once but unfinished gives
    // "0", and finished twice without being chosen gives "2".
    const struct {
        std::uint32_t selected, completed;
        const char* text;
    } cases[] = {{3, 1, "1"}, {1, 0, "0"}, {0, 2, "2"}, {0, 0, "-"}, {12, 12, "12"}};
    for (const auto& c : cases)
        EXPECT_EQ(T::completionText(c.selected, c.completed), c.text) << c.selected << "/" << c.completed;
}
