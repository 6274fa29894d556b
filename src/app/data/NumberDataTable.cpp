/*
 * Keeps one counter row per number, so a choice is a single update and the favourite is the row
 * with the highest counter.
 */
#include "app/data/NumberDataTable.h"

#include "app/data/RowValues.h"

namespace app {

NumberDataTable::NumberDataTable(std::shared_ptr<platform::SqlConnection> connection)
    : GameDataTable(std::move(connection), CREATE_REQUEST, RESET_REQUEST, SELECT_ALL_REQUEST)
{
}

void NumberDataTable::insertInitialValues(std::vector<platform::SqlCommand>& commands) const
{
    // The update adds no rows, so a number outside 1 to 20 matches nothing and is not counted.
    for (std::int64_t n = 1; n <= 20; ++n)
        commands.push_back({INSERT_REQUEST, {{":number", n}, {":numTimesSelected", std::int64_t{0}}}});
}

void NumberDataTable::incrementNumTimesSelectedForNumber(int number)
{
    write(UPDATE_REQUEST, {{":number", std::int64_t{number}}});
}

void NumberDataTable::requestFavouriteNumber(std::function<void(unsigned, unsigned)> callback)
{
    read(FAVOURITE_NUMBER_REQUEST, {}, [callback = std::move(callback)](const platform::SqlResult* r) {
        if (!r || r->rows.empty())
            return callback(0, 0);
        // While all counters are 0 the query returns number 1 first; the zero count turns that
        // into 0.
        unsigned count = uintColumn(r->rows[0], "numTimesSelected");
        callback(count == 0 ? 0 : uintColumn(r->rows[0], "number"), count);
    });
}

} // namespace app
