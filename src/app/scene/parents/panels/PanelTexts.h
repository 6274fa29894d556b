#pragma once

#include "app/data/DirectedPlayItem.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace app {

// The texts the parents' panels show, made from the statistics answers. Plain functions, so each
// rule can be checked on its own; times are read in the process's local time zone.
namespace PanelTexts {

// A main text and the "Selected ..." count beneath it; the count is empty when nothing was chosen.
using TextPair = std::pair<std::string, std::string>;

inline constexpr const char* NONE_CHOSEN = "None chosen";
inline constexpr const char* NOT_YET_PLAYED = "Not yet played";
inline constexpr const char* NO_FIGURE = "-";

// "Selected 1 time", "Selected 2 times".
std::string selectedCountText(unsigned count);
// The number and its count; number 0 means none was ever chosen.
TextPair favouriteNumberTexts(unsigned number, unsigned count);
// The activity as the statistics name it, and its count; a count of 0 means none was chosen.
TextPair favouriteActivityTexts(const std::string& activity, unsigned count);
// The date ("3/7/2026": month, day, year, unpadded) and the time of day ("09:05") of a session
// start in ms since the epoch; 0 means never played.
TextPair lastPlayedTexts(std::int64_t epochMs);
// Whole minutes, halves up: "0 mins", "1 min", "2 mins"; "-" for 0 (no sessions).
std::string averageTimeText(double ms);
// The share cut to a whole percent in whole-number arithmetic: "58% correct"; "-" without attempts.
std::string percentCorrectText(std::uint64_t correct, std::uint64_t attempts);
// The same from the overall figures the statistics give (attempts and a real percentage): the
// count of correct answers is recovered first, so no floating error can cut 58 to 57.
std::string overallPercentText(unsigned attempts, double percent);

// The band of a directed-play number: 0 for up to 5, 1 up to 10, 2 up to 15, 3 for the rest.
int bandOf(unsigned number);
// The four band texts of a directed-play game's rows.
std::array<std::string, 4> bandTexts(const std::vector<DirectedPlayItem>& rows);

// A free-play count of the numbers panel: the completions, or "-" when the activity was neither
// chosen nor completed.
std::string completionText(std::uint32_t selected, std::uint32_t completed);

} // namespace PanelTexts

} // namespace app
