#pragma once

#include "app/data/GameDataTable.h"

namespace app {

// How often each number 1 to 20 was chosen on the hub.
class NumberDataTable : public GameDataTable {
public:
    static constexpr const char* CREATE_REQUEST =
        "CREATE TABLE IF NOT EXISTS main.numberData( number INTEGER, numTimesSelected INTEGER )";
    static constexpr const char* RESET_REQUEST = "DROP TABLE IF EXISTS main.numberData";
    static constexpr const char* INSERT_REQUEST =
        "INSERT INTO main.numberData ( number, numTimesSelected )VALUES ( :number, :numTimesSelected )";
    static constexpr const char* UPDATE_REQUEST =
        "UPDATE main.numberData SET numTimesSelected = ( SELECT numTimesSelected + 1 FROM main.numberData WHERE "
        "number = :number ) WHERE number = :number";
    // Every number with the highest count, lowest first: the first one is the favourite.
    static constexpr const char* FAVOURITE_NUMBER_REQUEST =
        "SELECT number, numTimesSelected FROM main.numberData WHERE numTimesSelected = ( SELECT MAX( "
        "numTimesSelected ) FROM main.numberData ) ORDER BY number";
    static constexpr const char* SELECT_ALL_REQUEST = "SELECT number, numTimesSelected FROM main.numberData";

    explicit NumberDataTable(std::shared_ptr<platform::SqlConnection> connection);

    void incrementNumTimesSelectedForNumber(int number);
    // (number, count) of the most chosen number, ties to the lowest; number 0 while nothing was chosen.
    void requestFavouriteNumber(std::function<void(unsigned, unsigned)> callback);

protected:
    void insertInitialValues(std::vector<platform::SqlCommand>& commands) const override;
};

} // namespace app
