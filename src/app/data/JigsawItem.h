#pragma once

#include <cstdint>
#include <string>

namespace platform {
class SqlRow;
}

namespace app {

// One row of the jigsaw counts, as the statistics' reads deliver it.
struct JigsawItem {
    std::uint32_t number = 0;
    std::uint32_t numTimesSixPieceSelected = 0;
    std::uint32_t numTimesSixPieceCompleted = 0;
    std::uint32_t numTimesNinePieceSelected = 0;
    std::uint32_t numTimesNinePieceCompleted = 0;

    static JigsawItem fromRow(const platform::SqlRow& row);
    // "number: 3 six piece selected: 1 six piece completed: 0 ..." for the debug log.
    std::string toString() const;
};

} // namespace app
