/*
 * Queues the writes that open and extend a play session and reads the latest start and the mean
 * length back. The start time kept in memory links an end time to its row.
 */
#include "app/data/SessionDataTable.h"

#include "app/utils/DebugHelper.h"

namespace app {

SessionDataTable::SessionDataTable(std::shared_ptr<platform::SqlConnection> connection)
    : GameDataTable(std::move(connection), CREATE_REQUEST, RESET_REQUEST, SELECT_ALL_REQUEST)
{
}

void SessionDataTable::addStartTime(std::int64_t time)
{
    DebugHelper::log("INSERTING START TIME:", time);
    // Remembered without waiting for the insert, so an end time can follow at once: start 1000 and
    // end 31000 store 30000 played.
    _sessionStart = time;
    write(INSERT_REQUEST, {{":startTime", time}});
}

void SessionDataTable::addEndTime(std::int64_t time)
{
    if (!_sessionStart)
        return;
    DebugHelper::log("INSERTING END TIME:", time);
    write(UPDATE_REQUEST, {{":endTime", time}, {":startTime", *_sessionStart}},
          [](const platform::SqlResult&) { DebugHelper::log("THIS IS THE END..."); });
}

void SessionDataTable::requestLastTimePlayed(std::function<void(std::int64_t)> callback)
{
    read(LAST_TIME_PLAYED_REQUEST, {}, [callback = std::move(callback)](const platform::SqlResult* r) {
        callback(r && !r->rows.empty() ? r->rows[0].integer("last").value_or(0) : 0);
    });
}

void SessionDataTable::requestAverageTimePlayed(std::function<void(double)> callback)
{
    // A session that never got an end time counts as 0: lengths 60000 and 0 average 30000.
    read(AVERAGE_TIME_PLAYED_REQUEST, {}, [callback = std::move(callback)](const platform::SqlResult* r) {
        callback(r && !r->rows.empty() ? r->rows[0].real("average").value_or(0) : 0);
    });
}

} // namespace app
