/*
 * Carries the statements of the statistics tables to the shared connection and brings the results
 * back. Writes are tied to the table's life through a weak token, so their handlers may use the
 * table itself; reads are not, and answer even when the table has gone. The creation commands are
 * only collected here, for the connection to run.
 */
#include "app/data/GameDataTable.h"

#include "app/utils/DebugHelper.h"
#include "platform/core/MainQueue.h"

namespace app {

GameDataTable::GameDataTable(std::shared_ptr<platform::SqlConnection> connection, std::string createRequest,
                             std::string resetRequest, std::string selectAllRequest)
    : _connection(std::move(connection)), _createRequest(std::move(createRequest)),
      _resetRequest(std::move(resetRequest)), _selectAllRequest(std::move(selectAllRequest))
{
}

// Replacing the token lets the weak copies given to earlier writes expire, so their handlers no
// longer reach this object. Without a connection, later writes are dropped and later reads are
// answered with null.
void GameDataTable::destroy()
{
    _connection.reset();
    _alive = std::make_shared<int>(0);
}

void GameDataTable::init()
{
    write(_selectAllRequest.c_str(), {}, [this](const platform::SqlResult& r) { handleSelectStatementResult(r); });
}

void GameDataTable::appendCreation(std::vector<platform::SqlCommand>& commands) const
{
    // The DROP comes first because CREATE TABLE IF NOT EXISTS would leave an old table as it is,
    // and the seed rows would then be added to its rows.
    commands.push_back({_resetRequest, {}});
    commands.push_back({_createRequest, {}});
    insertInitialValues(commands);
}

platform::SqlConnection::TableSpec GameDataTable::schemaTable() const
{
    // Every DROP text is "DROP TABLE IF EXISTS main." and the name.
    const std::string prefix = "main.";
    // "DROP TABLE IF EXISTS main.jigsawData" gives "jigsawData". A text without the prefix is
    // taken whole as the name.
    const auto at = _resetRequest.rfind(prefix);
    platform::SqlConnection::TableSpec spec;
    spec.name = at == std::string::npos ? _resetRequest : _resetRequest.substr(at + prefix.size());
    spec.probe = _selectAllRequest;
    appendCreation(spec.creation);
    return spec;
}

void GameDataTable::insertInitialValues(std::vector<platform::SqlCommand>&) const {}

void GameDataTable::handleSelectStatementResult(const platform::SqlResult& result)
{
    // The rows are used only for the log, so no text is built for them while tracing is off.
    if (!DebugHelper::traceLogs)
        return;
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        const auto& row = result.rows[i];
        std::string line = "row[" + std::to_string(i) + "]\t";
        for (std::size_t c = 0; c < row.columns().size(); ++c)
            line += row.columns()[c] + ": " + platform::toDebugText(row.values()[c]) + "\t";
        DebugHelper::log(line);
    }
}

void GameDataTable::handleSQLError(const platform::SqlError& error)
{
    logSQLError(error);
}

void GameDataTable::logSQLError(const platform::SqlError& error)
{
    DebugHelper::log(error.message);
    DebugHelper::log(error.details);
}

void GameDataTable::logItem(const std::string& text)
{
    DebugHelper::log(text);
}

void GameDataTable::write(const char* text, platform::SqlParameters parameters,
                          std::function<void(const platform::SqlResult&)> onResult)
{
    if (!_connection)
        return;
    std::weak_ptr<int> alive = _alive;
    // Both handlers capture this, which is why the weak token goes along with them.
    _connection->execute(
        {text, std::move(parameters)}, alive,
        [this, onResult = std::move(onResult)](const platform::SqlResult& r) {
            if (onResult)
                onResult(r);
        },
        [this](const platform::SqlError& e) { handleSQLError(e); });
}

void GameDataTable::read(const char* text, platform::SqlParameters parameters, ReadAnswer answer)
{
    if (!_connection) {
        // Posted and not called directly, so that the caller never gets its answer from inside its
        // own request.
        platform::postToMain([answer = std::move(answer)] { answer(nullptr); });
        return;
    }
    // No receiver here: whoever asked decides whether the answer is still wanted.
    auto shared = std::make_shared<ReadAnswer>(std::move(answer));
    // The two handlers share one answer, as either of them may have to give it. Neither captures
    // the table, so it may be destroyed while the read is under way.
    _connection->execute(
        {text, std::move(parameters)}, [shared](const platform::SqlResult& r) { (*shared)(&r); },
        [shared](const platform::SqlError& e) {
            logSQLError(e);
            (*shared)(nullptr);
        });
}

} // namespace app
