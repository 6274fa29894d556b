#pragma once

#include "app/data/DirectedPlayDataTable.h"

namespace app {

// The one-to-one game's answers.
class OneToOneDataTable : public DirectedPlayDataTable {
public:
    static constexpr const char* CREATE_REQUEST =
        "CREATE TABLE IF NOT EXISTS main.oneToOneData( number INTEGER, numIncorrect INTEGER DEFAULT 0, numCorrect INTEGER DEFAULT 0, numAttempts INTEGER DEFAULT 0 )";
    static constexpr const char* RESET_REQUEST = "DROP TABLE IF EXISTS main.oneToOneData";
    static constexpr const char* INSERT_REQUEST = "INSERT INTO main.oneToOneData ( number )VALUES ( :number )";
    static constexpr const char* INCORRECT_REQUEST =
        "UPDATE main.oneToOneData SET numIncorrect = numIncorrect + 1, numAttempts = numAttempts + 1 WHERE number = :number";
    static constexpr const char* CORRECT_REQUEST =
        "UPDATE main.oneToOneData SET numCorrect = numCorrect + 1, numAttempts = numAttempts + 1 WHERE number = :number";
    static constexpr const char* PERCENT_REQUEST =
        "SELECT SUM( numCorrect ) AS numCorrectTotal, SUM( numAttempts ) AS numAttemptsTotal FROM main.oneToOneData";
    static constexpr const char* SELECT_ALL_REQUEST =
        "SELECT number, numIncorrect, numCorrect, numAttempts FROM main.oneToOneData";

    explicit OneToOneDataTable(std::shared_ptr<platform::SqlConnection> connection)
        : DirectedPlayDataTable(std::move(connection), {CREATE_REQUEST, RESET_REQUEST, INSERT_REQUEST, INCORRECT_REQUEST,
                                                        CORRECT_REQUEST, PERCENT_REQUEST, SELECT_ALL_REQUEST})
    {
    }

    void requestOneToOneData(std::function<void(const std::vector<DirectedPlayItem>&)> callback) { requestRows(std::move(callback)); }
};

} // namespace app
