#pragma once

#include "app/data/GameDataTable.h"

#include <cstdint>
#include <optional>

namespace app {

// Play sessions: one row per session start, whose end time every later event and the session tick
// move. The end time goes to the row that this table's own start insert made: the latest row with
// the session's start time when the update runs. Statements run in issue order, so that is the row
// of this session even when a newer one started in the same second, and the update needs no answer
// from the insert first: it is queued at once, and a quick exit or a kill right after the event
// still finds it written. An end time with no session started in this run changes nothing.
class SessionDataTable : public GameDataTable {
public:
    static constexpr const char* CREATE_REQUEST =
        "CREATE TABLE IF NOT EXISTS main.sessionData( sessionID INTEGER PRIMARY KEY AUTOINCREMENT, startTime INTEGER, "
        "endTime INTEGER DEFAULT 0, timePlayed INTEGER DEFAULT 0 )";
    static constexpr const char* RESET_REQUEST = "DROP TABLE IF EXISTS main.sessionData";
    static constexpr const char* INSERT_REQUEST = "INSERT INTO main.sessionData ( startTime ) VALUES ( :startTime )";
    static constexpr const char* UPDATE_REQUEST =
        "UPDATE main.sessionData SET endTime = :endTime, timePlayed = :endTime - startTime WHERE sessionID = ( "
        "SELECT MAX( sessionID ) FROM main.sessionData WHERE startTime = :startTime )";
    static constexpr const char* LAST_TIME_PLAYED_REQUEST = "SELECT MAX( startTime ) AS last FROM main.sessionData ";
    static constexpr const char* AVERAGE_TIME_PLAYED_REQUEST =
        "SELECT AVG( timePlayed ) AS average FROM main.sessionData";
    static constexpr const char* SELECT_ALL_REQUEST =
        "SELECT sessionID, startTime, endTime, timePlayed FROM main.sessionData";

    explicit SessionDataTable(std::shared_ptr<platform::SqlConnection> connection);

    // Times are ms since 1970-01-01 00:00 UTC.
    void addStartTime(std::int64_t time);
    void addEndTime(std::int64_t time);

    // The latest start, 0 with no session.
    void requestLastTimePlayed(std::function<void(std::int64_t)> callback);
    // The mean time played per session in ms, 0 with no session.
    void requestAverageTimePlayed(std::function<void(double)> callback);

private:
    // The start time of the latest session of this run.
    std::optional<std::int64_t> _sessionStart;
};

} // namespace app
