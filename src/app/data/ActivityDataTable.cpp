/*
 * Keeps two counters, times selected and times completed, for each pair of activity name and
 * number. The rows are seeded up front and the increments only update them, so a pair that was not
 * seeded is never counted. Reads hand their results to a callback instead of returning them.
 */
#include "app/data/ActivityDataTable.h"

#include "app/data/LocalStatsLogging.h"
#include "app/data/RowValues.h"
#include "app/utils/DebugHelper.h"

namespace app {

const std::array<const char*, 6> ActivityDataTable::ACTIVITY_NAMES = {
    LocalStatsLogging::ACTIVITY_COLLECT_ITEMS, LocalStatsLogging::ACTIVITY_COLOURING,
    LocalStatsLogging::ACTIVITY_HIDDEN_NUMBER, LocalStatsLogging::ACTIVITY_JIGSAW,
    LocalStatsLogging::ACTIVITY_VIDEO,         LocalStatsLogging::ACTIVITY_TRACE};

ActivityDataTable::ActivityDataTable(std::shared_ptr<platform::SqlConnection> connection)
    : GameDataTable(std::move(connection), CREATE_REQUEST, RESET_REQUEST, SELECT_ALL_REQUEST)
{
}

void ActivityDataTable::insertInitialValues(std::vector<platform::SqlCommand>& commands) const
{
    // Six names with numbers 1 to 20 give 120 rows. The commands are only appended here, after
    // whatever the caller's list already holds.
    for (const char* name : ACTIVITY_NAMES)
        for (std::int64_t n = 1; n <= 20; ++n)
            commands.push_back({INSERT_REQUEST, {{":name", std::string(name)}, {":number", n}}});
}

void ActivityDataTable::incrementNumTimesSelectedForActivityAndNumber(const std::string& activity, int number)
{
    DebugHelper::log("INCREMENTING NUM TIMES SELECTED FOR:", activity, number);
    countUp("numTimesSelected", activity, number);
}

void ActivityDataTable::incrementNumTimesCompletedForActivityAndNumber(const std::string& activity, int number)
{
    DebugHelper::log("INCREMENTING NUM TIMES COMPLETED FOR:", activity, number);
    countUp("numTimesSuccessfullyCompleted", activity, number);
}

// Adds one to a counter inside a single statement, so 4 becomes 5 without the value being read
// into the program first. A column name cannot be a bound parameter, so it is joined into the text
// and must stay a fixed name from this class, as both callers pass; name and number are bound. A
// pair with no row, such as number 21, matches nothing and changes nothing.
void ActivityDataTable::countUp(const std::string& column, const std::string& activity, int number)
{
    const std::string text = "UPDATE main.activityData SET " + column + " = ( SELECT " + column +
                             " + 1 FROM main.activityData WHERE name = :name AND number = :number ) WHERE name = "
                             ":name AND number = :number";
    write(text.c_str(), {{":name", activity}, {":number", std::int64_t{number}}});
}

void ActivityDataTable::requestFavouriteActivity(std::function<void(const std::string&, unsigned)> callback)
{
    read(FAVOURITE_ACTIVITY_REQUEST, {}, [callback = std::move(callback)](const platform::SqlResult* r) {
        // A null result and an empty table look the same to the caller: an empty name with count
        // 0. A row whose name is null also gives an empty name, but keeps its count.
        if (!r || r->rows.empty())
            return callback("", 0);
        callback(r->rows[0].text("name").value_or(""), uintColumn(r->rows[0], "numTimesSelected"));
    });
}

void ActivityDataTable::requestActivityData(std::function<void(const std::vector<ActivityItem>&)> callback)
{
    readItems<ActivityItem>(SELECT_ALL_REQUEST, {}, std::move(callback));
}

void ActivityDataTable::requestActivityDataByActivity(const std::string& activity, int number,
                                                      std::function<void(const std::vector<ActivityItem>&)> callback)
{
    readItems<ActivityItem>(ACTIVITY_BY_NAME_REQUEST, {{":name", activity}, {":number", std::int64_t{number}}},
                            std::move(callback));
}

} // namespace app
