#pragma once

#include <cstdint>
#include <string>

namespace platform {
class SqlRow;
}

namespace app {

// One row of the free-play activity counts, as the statistics' reads deliver it. A field whose
// column a read did not select keeps 0 (or the empty name).
struct ActivityItem {
    std::string name;
    std::uint32_t number = 0;
    std::uint32_t numTimesSelected = 0;
    std::uint32_t numTimesSuccessfullyCompleted = 0;

    static ActivityItem fromRow(const platform::SqlRow& row);
    // "activity: Trace number: 3 selected: 1 completed: 0" for the debug log.
    std::string toString() const;
};

} // namespace app
