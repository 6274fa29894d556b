#pragma once

#include "app/data/GameDataTable.h"

#include <cstdint>
#include <optional>

namespace app {

// Play sessions: one row per session start, whose end time every later event and the session tick
// move. The end time goes to the row that this table's own start insert made, named by the id the
// insert gave back. Until that id is known the session's latest end time waits, and it is written
// once the id arrives, also when a newer session has started meanwhile (so a read asked in that
// moment may not see it yet). An end time with no session started in this run changes nothing.
class SessionDataTable : public GameDataTable {
public:
    static constexpr const char* CREATE_REQUEST =
        "CREATE TABLE IF NOT EXISTS main.sessionData( sessionID INTEGER PRIMARY KEY AUTOINCREMENT, startTime INTEGER, "
        "endTime INTEGER DEFAULT 0, timePlayed INTEGER DEFAULT 0 )";
    static constexpr const char* RESET_REQUEST = "DROP TABLE IF EXISTS main.sessionData";
    static constexpr const char* INSERT_REQUEST = "INSERT INTO main.sessionData ( startTime ) VALUES ( :startTime )";
    static constexpr const char* UPDATE_REQUEST =
        "UPDATE main.sessionData SET endTime = :endTime, timePlayed = ( SELECT :endTime - startTime FROM "
        "main.sessionData WHERE sessionID = :sessionID ) WHERE sessionID = :sessionID";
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

    // The row of the latest start of this run, once its insert has answered.
    std::optional<std::int64_t> sessionID() const { return _session ? _session->id : std::nullopt; }

private:
    struct Session {
        std::optional<std::int64_t> id;
        std::optional<std::int64_t> waitingEndTime;
    };
    void writeEndTime(std::int64_t id, std::int64_t time);

    // The session of the latest start in this run.
    std::shared_ptr<Session> _session;
};

} // namespace app
