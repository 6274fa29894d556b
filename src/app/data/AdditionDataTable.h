/*
 * Ties the shared directed-play behaviour to the additionData table by handing the base its name
 * and texts, and opens the base's protected row read to callers.
 */
#pragma once

#include "app/data/DirectedPlayDataTable.h"

namespace app {

// The addition game's answers (its columns put correct before incorrect).
class AdditionDataTable : public DirectedPlayDataTable {
public:
    static constexpr const char* CREATE_REQUEST =
        "CREATE TABLE IF NOT EXISTS main.additionData( number INTEGER, numCorrect INTEGER DEFAULT 0, numIncorrect INTEGER DEFAULT 0, numAttempts INTEGER DEFAULT 0 )";
    // schemaTable cuts the table's name out of this text, so it must end in "main." and the bare
    // name.
    static constexpr const char* RESET_REQUEST = "DROP TABLE IF EXISTS main.additionData";

    explicit AdditionDataTable(std::shared_ptr<platform::SqlConnection> connection)
        : DirectedPlayDataTable(std::move(connection), "additionData", CREATE_REQUEST, RESET_REQUEST)
    {
    }

    void requestAdditionData(std::function<void(const std::vector<DirectedPlayItem>&)> callback)
    {
        requestRows(std::move(callback));
    }
};

} // namespace app
