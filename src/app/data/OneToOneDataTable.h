/*
 * Stores one game's answers by handing its table name and statements to DirectedPlayDataTable,
 * which does the reading.
 */
#pragma once

#include "app/data/DirectedPlayDataTable.h"

namespace app {

// The one-to-one game's answers.
class OneToOneDataTable : public DirectedPlayDataTable {
public:
    // The defaults let an insert that gives just the number start its three counters at 0. The
    // table name here must match the one passed to the constructor.
    static constexpr const char* CREATE_REQUEST =
        "CREATE TABLE IF NOT EXISTS main.oneToOneData( number INTEGER, numIncorrect INTEGER DEFAULT 0, numCorrect INTEGER DEFAULT 0, numAttempts INTEGER DEFAULT 0 )";
    static constexpr const char* RESET_REQUEST = "DROP TABLE IF EXISTS main.oneToOneData";

    explicit OneToOneDataTable(std::shared_ptr<platform::SqlConnection> connection)
        : DirectedPlayDataTable(std::move(connection), "oneToOneData", CREATE_REQUEST, RESET_REQUEST)
    {
    }

    void requestOneToOneData(std::function<void(const std::vector<DirectedPlayItem>&)> callback)
    {
        requestRows(std::move(callback));
    }
};

} // namespace app
