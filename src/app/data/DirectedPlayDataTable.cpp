/*
 * Builds the SQL for one game's answers around the table's name and runs it through the base's
 * write and read. The rows are seeded when the table is made; after that each answer updates the
 * row of its number in place, so an answer for a number outside 1 to 20 matches no row and changes
 * nothing.
 */
#include "app/data/DirectedPlayDataTable.h"

#include "app/data/RowValues.h"
#include "app/utils/DebugHelper.h"

namespace app {

// The name is joined into the texts because an SQL parameter can stand for a value but not for a
// table.
DirectedPlayDataTable::DirectedPlayDataTable(std::shared_ptr<platform::SqlConnection> connection,
                                             const std::string& table, const char* createRequest,
                                             const char* resetRequest)
    : GameDataTable(std::move(connection), createRequest, resetRequest,
                    "SELECT number, numIncorrect, numCorrect, numAttempts FROM main." + table),
      _insertRequest("INSERT INTO main." + table + " ( number )VALUES ( :number )"),
      _incorrectRequest("UPDATE main." + table +
                        " SET numIncorrect = numIncorrect + 1, numAttempts = numAttempts + 1 WHERE number = :number"),
      _correctRequest("UPDATE main." + table +
                      " SET numCorrect = numCorrect + 1, numAttempts = numAttempts + 1 WHERE number = :number"),
      _percentRequest("SELECT SUM( numCorrect ) AS numCorrectTotal, SUM( numAttempts ) AS numAttemptsTotal FROM main." +
                      table)
{
}

// Only the number is inserted; the counts start from the defaults in the CREATE text.
void DirectedPlayDataTable::insertInitialValues(std::vector<platform::SqlCommand>& commands) const
{
    for (std::int64_t n = 1; n <= 20; ++n)
        commands.push_back({_insertRequest, {{":number", n}}});
}

void DirectedPlayDataTable::incrementNumCorrectForNumber(int number)
{
    DebugHelper::log("INCREMENTING CORRECT FOR:", number);
    write(_correctRequest.c_str(), {{":number", std::int64_t{number}}});
}

void DirectedPlayDataTable::incrementNumIncorrectForNumber(int number)
{
    DebugHelper::log("INCREMENTING NUM INCORRECT FOR:", number);
    write(_incorrectRequest.c_str(), {{":number", std::int64_t{number}}});
}

void DirectedPlayDataTable::requestPercentCorrectOverall(std::function<void(unsigned, double)> callback)
{
    read(_percentRequest.c_str(), {}, [callback = std::move(callback)](const platform::SqlResult* r) {
        // A null result means that the statement failed or the table was destroyed; both look like
        // a game without attempts.
        if (!r || r->rows.empty())
            return callback(0, 0);
        unsigned attempts = uintColumn(r->rows[0], "numAttemptsTotal");
        unsigned correct = uintColumn(r->rows[0], "numCorrectTotal");
        // With 3 correct of 4 attempts this is 100.0 * 3 / 4 = 75.0. Multiplying by the real
        // number first keeps the division from dropping the fraction.
        callback(attempts, attempts == 0 ? 0.0 : 100.0 * correct / attempts);
    });
}

void DirectedPlayDataTable::requestRows(std::function<void(const std::vector<DirectedPlayItem>&)> callback)
{
    readItems<DirectedPlayItem>(_selectAllRequest.c_str(), {}, std::move(callback));
}

} // namespace app
