/*
 * Stores one game's answers in a table of its own, with the reading left to DirectedPlayDataTable.
 */
#pragma once

#include "app/data/DirectedPlayDataTable.h"

namespace app {

// The subtraction game's answers.
class SubtractionDataTable : public DirectedPlayDataTable {
public:
    // An existing table is kept as it is, so a column added here does not reach a database that
    // already has the table until RESET_REQUEST has dropped it.
    static constexpr const char* CREATE_REQUEST =
        "CREATE TABLE IF NOT EXISTS main.subtractionData( number INTEGER, numIncorrect INTEGER DEFAULT 0, numCorrect INTEGER DEFAULT 0, numAttempts INTEGER DEFAULT 0 )";
    static constexpr const char* RESET_REQUEST = "DROP TABLE IF EXISTS main.subtractionData";

    explicit SubtractionDataTable(std::shared_ptr<platform::SqlConnection> connection)
        : DirectedPlayDataTable(std::move(connection), "subtractionData", CREATE_REQUEST, RESET_REQUEST)
    {
    }

    void requestSubtractionData(std::function<void(const std::vector<DirectedPlayItem>&)> callback)
    {
        requestRows(std::move(callback));
    }
};

} // namespace app
