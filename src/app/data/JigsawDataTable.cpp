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
    write(SIX_SELECTED_REQUEST, {{":number", std::int64_t{number}}});
}

void JigsawDataTable::incrementNumTimesNinePieceSelectedForNumber(int number)
{
    write(NINE_SELECTED_REQUEST, {{":number", std::int64_t{number}}});
}

void JigsawDataTable::incrementNumTimesSixPieceCompletedForNumber(int number)
{
    write(SIX_COMPLETED_REQUEST, {{":number", std::int64_t{number}}});
}

void JigsawDataTable::incrementNumTimesNinePieceCompletedForNumber(int number)
{
    write(NINE_COMPLETED_REQUEST, {{":number", std::int64_t{number}}});
}

void JigsawDataTable::requestNumTimesCompletedBreakdown(std::function<void(const std::vector<JigsawItem>&)> callback)
{
    readItems<JigsawItem>(SELECT_ALL_REQUEST, {}, std::move(callback));
}

} // namespace app
