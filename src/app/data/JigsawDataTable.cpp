/*
 * Counts how often the two jigsaw sizes were chosen and completed, in one row for each number and
 * one column for each count. The four increments differ only in the column they pass to countUp,
 * and the counts are read back as whole rows.
 */
#include "app/data/JigsawDataTable.h"

#include "app/utils/DebugHelper.h"

namespace app {

JigsawDataTable::JigsawDataTable(std::shared_ptr<platform::SqlConnection> connection)
    : GameDataTable(std::move(connection), CREATE_REQUEST, RESET_REQUEST, SELECT_ALL_REQUEST)
{
}

void JigsawDataTable::insertInitialValues(std::vector<platform::SqlCommand>& commands) const
{
    for (std::int64_t n = 1; n <= 20; ++n)
        commands.push_back({INSERT_REQUEST, {{":number", n}}});
}

void JigsawDataTable::incrementNumTimesSixPieceSelectedForNumber(int number)
{
    DebugHelper::log("INCREMENTING NUM TIMES _SIX_ PIECE SELECTED FOR: ", number);
    countUp("numTimesSixPieceSelected", number);
}

void JigsawDataTable::incrementNumTimesNinePieceSelectedForNumber(int number)
{
    countUp("numTimesNinePieceSelected", number);
}

void JigsawDataTable::incrementNumTimesSixPieceCompletedForNumber(int number)
{
    countUp("numTimesSixPieceCompleted", number);
}

void JigsawDataTable::incrementNumTimesNinePieceCompletedForNumber(int number)
{
    countUp("numTimesNinePieceCompleted", number);
}

// The column becomes part of the SQL text, so it must be one of the table's own column names; only
// the number is bound as a parameter. A number without a seeded row changes nothing.
void JigsawDataTable::countUp(const std::string& column, int number)
{
    const std::string text = "UPDATE main.jigsawData SET " + column + " = " + column + " + 1 WHERE number = :number";
    write(text.c_str(), {{":number", std::int64_t{number}}});
}

void JigsawDataTable::requestNumTimesCompletedBreakdown(std::function<void(const std::vector<JigsawItem>&)> callback)
{
    readItems<JigsawItem>(SELECT_ALL_REQUEST, {}, std::move(callback));
}

} // namespace app
