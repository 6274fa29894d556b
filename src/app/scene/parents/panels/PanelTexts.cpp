/*
 * Turns raw statistics into the strings the panels show, with a placeholder where there is nothing
 * to report. The functions keep no state, so they can be called in any order. Shares given as
 * counts and shares given as a percentage both end in percentCorrectText, so they are cut and
 * worded alike; bandTexts first sums its rows into the bands that bandOf picks.
 */
#include "app/scene/parents/panels/PanelTexts.h"

#include "utils/RuntimeValues.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace app::PanelTexts {

std::string selectedCountText(unsigned count)
{
    return "Selected " + std::to_string(count) + (count == 1 ? " time" : " times");
}

TextPair favouriteNumberTexts(unsigned number, unsigned count)
{
    if (number == 0)
        return {NONE_CHOSEN, ""};
    return {std::to_string(number), selectedCountText(count)};
}

TextPair favouriteActivityTexts(const std::string& activity, unsigned count)
{
    if (count == 0)
        return {NONE_CHOSEN, ""};
    return {activity, selectedCountText(count)};
}

TextPair lastPlayedTexts(std::int64_t epochMs)
{
    if (epochMs == 0)
        return {NOT_YET_PLAYED, ""};
    // Floor to whole seconds, also before 1970.
    std::int64_t seconds = epochMs / 1000;
    // Integer division truncates toward zero, so a negative remainder needs one more step down:
    // -1500 gives -1 with remainder -500, then -2.
    if (epochMs % 1000 < 0)
        --seconds;
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&t, &local))
        return {NOT_YET_PLAYED, ""};
    char date[40];
    std::snprintf(date, sizeof date, "%d/%d/%d", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d", local.tm_hour, local.tm_min);
    return {date, time};
}

std::string averageTimeText(double ms)
{
    if (std::isnan(ms) || ms == 0)
        return NO_FIGURE;
    const double minutes = utils::RuntimeValues::round(ms / 1000 / 60);
    const std::string figure = utils::RuntimeValues::toString(minutes);
    return figure + (minutes == 1 ? " min" : " mins");
}

std::string percentCorrectText(std::uint64_t correct, std::uint64_t attempts)
{
    if (attempts == 0)
        return NO_FIGURE;
    return std::to_string(correct * 100 / attempts) + "% correct";
}

std::string overallPercentText(unsigned attempts, double percent)
{
    if (attempts == 0)
        return NO_FIGURE;
    // NaN, infinite and negative values count as 0: llround has no defined result for the first
    // two, and a negative count would wrap when made unsigned.
    if (!std::isfinite(percent) || percent < 0)
        percent = 0;
    // With 50 attempts and 57.999999 percent the product is just under 29 and rounds to 29; 2900 /
    // 50 then gives 58.
    const auto correct = static_cast<std::uint64_t>(std::llround(percent * attempts / 100));
    return percentCorrectText(correct, attempts);
}

int bandOf(unsigned number)
{
    if (number <= 5)
        return 0;
    if (number <= 10)
        return 1;
    if (number <= 15)
        return 2;
    // Numbers above 20 land here too, so the result always fits the four-element arrays of
    // bandTexts.
    return 3;
}

std::array<std::string, 4> bandTexts(const std::vector<DirectedPlayItem>& rows)
{
    std::array<std::uint32_t, 4> correct{};
    std::array<std::uint32_t, 4> attempts{};
    for (const auto& row : rows) {
        const int band = bandOf(row.number);
        correct[band] += row.numCorrect;
        attempts[band] += row.numAttempts;
    }
    std::array<std::string, 4> texts;
    for (int band = 0; band < 4; ++band)
        texts[band] = percentCorrectText(correct[band], attempts[band]);
    return texts;
}

std::string completionText(std::uint32_t selected, std::uint32_t completed)
{
    // An activity chosen 3 times but never finished shows "0", not the dash.
    if (selected == 0 && completed == 0)
        return NO_FIGURE;
    return std::to_string(completed);
}

} // namespace app::PanelTexts
