#pragma once

#include "app/data/GameDataTable.h"
#include "app/data/JigsawItem.h"

namespace app {

// How often the six- and nine-piece jigsaws were chosen and completed, per number 1 to 20.
class JigsawDataTable : public GameDataTable {
public:
    static constexpr const char* CREATE_REQUEST =
        "CREATE TABLE IF NOT EXISTS main.jigsawData( number INTEGER, numTimesSixPieceSelected INTEGER DEFAULT 0, "
        "numTimesSixPieceCompleted INTEGER DEFAULT 0, numTimesNinePieceSelected INTEGER DEFAULT 0, "
        "numTimesNinePieceCompleted INTEGER DEFAULT 0 )";
    static constexpr const char* RESET_REQUEST = "DROP TABLE IF EXISTS main.jigsawData";
    static constexpr const char* INSERT_REQUEST = "INSERT INTO main.jigsawData ( number ) VALUES ( :number )";
    static constexpr const char* SELECT_ALL_REQUEST =
        "SELECT number, numTimesSixPieceSelected, numTimesSixPieceCompleted, numTimesNinePieceSelected, "
        "numTimesNinePieceCompleted FROM main.jigsawData";

    explicit JigsawDataTable(std::shared_ptr<platform::SqlConnection> connection);

    void incrementNumTimesSixPieceSelectedForNumber(int number);
    void incrementNumTimesNinePieceSelectedForNumber(int number);
    void incrementNumTimesSixPieceCompletedForNumber(int number);
    void incrementNumTimesNinePieceCompletedForNumber(int number);
    // Every row; an empty list for an empty table.
    void requestNumTimesCompletedBreakdown(std::function<void(const std::vector<JigsawItem>&)> callback);

protected:
    void insertInitialValues(std::vector<platform::SqlCommand>& commands) const override;

private:
    // One more in a count column of the number's row.
    void countUp(const std::string& column, int number);
};

} // namespace app
