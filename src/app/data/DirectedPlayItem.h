#pragma once

#include <cstdint>
#include <string>

namespace platform {
class SqlRow;
}

namespace app {

// One row of a directed-play game's answers, as the statistics' reads deliver it.
struct DirectedPlayItem {
    std::uint32_t number = 0;
    std::uint32_t numIncorrect = 0;
    std::uint32_t numCorrect = 0;
    std::uint32_t numAttempts = 0;

    static DirectedPlayItem fromRow(const platform::SqlRow& row);
    // "number: 3 numIncorrect: 1 numCorrect: 2 numAttempts: 3" for the debug log.
    std::string toString() const;
};

} // namespace app
