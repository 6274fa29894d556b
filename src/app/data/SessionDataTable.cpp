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
    const std::uint64_t start = ++_starts;
    _sessionID.reset();
    _waitingEndTime.reset();
    _startPending = true;
    write(INSERT_REQUEST, {{":startTime", time}}, [this, start](const platform::SqlResult& r) {
        if (start != _starts)
            return; // a later start has taken over
        _startPending = false;
        _sessionID = r.lastInsertRowId;
        if (_waitingEndTime) {
            auto t = *_waitingEndTime;
            _waitingEndTime.reset();
            writeEndTime(t);
        }
    });
}

void SessionDataTable::addEndTime(std::int64_t time)
{
    if (_sessionID)
        writeEndTime(time);
    else if (_startPending)
        _waitingEndTime = time;
}

void SessionDataTable::writeEndTime(std::int64_t time)
{
    DebugHelper::log("INSERTING END TIME:", time);
    write(UPDATE_REQUEST, {{":endTime", time}, {":sessionID", *_sessionID}},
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
    read(AVERAGE_TIME_PLAYED_REQUEST, {}, [callback = std::move(callback)](const platform::SqlResult* r) {
        callback(r && !r->rows.empty() ? r->rows[0].real("average").value_or(0) : 0);
    });
}

} // namespace app
