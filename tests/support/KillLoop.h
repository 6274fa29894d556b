#pragma once

#include <chrono>
#include <functional>

namespace testing_support {

// Crash-safety harness: forks a child that calls save(0), save(1), ... without end, SIGKILLs it at
// varied moments (after 0 to 3 completed saves, then a varied stretch into the next one), and calls
// afterKill(k) in the parent after each kill. Stops early when afterKill returns false. Returns how
// many completed saves the children reported, so a test can tell that saves really ran.
// saveTime is how long one save takes here; it only spreads the kills over a whole save.
int killDuringSaves(int kills, std::chrono::steady_clock::duration saveTime, const std::function<void(unsigned)>& save,
                    const std::function<bool(int)>& afterKill);

// The same, and afterKill(k, completed) also learns how many saves the killed child had completed
// (every notice it wrote before it died, also those not yet read when it was killed).
int killDuringSavesCounted(int kills, std::chrono::steady_clock::duration saveTime,
                           const std::function<void(unsigned)>& save, const std::function<bool(int, int)>& afterKill);

// The mean time of a few saves, for killDuringSaves.
std::chrono::steady_clock::duration timeSaves(const std::function<void(unsigned)>& save, int count = 6);

} // namespace testing_support
