#pragma once

#include "platform/database/SqlConnection.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace app {

// The base of the seven statistics tables. Only LocalStatsLogging makes and calls them.
//
// A table does not build itself: the facade hands every table's description (schemaTable) to one
// transaction, which runs only when the file's schema version is below ours. There a table that is
// missing is made with its seed rows, and one that is there and has every column is kept with its
// rows (a restored backup has no version), so an interrupted first run never leaves a table half
// made and an existing table is never cleared.
//
// Writes are queued with their own values and all of them run, in order. Reads answer their own
// callback exactly once: with the rows, or with an empty result when the statement failed or the
// table has gone (destroy).
class GameDataTable {
public:
    // Answer of a read: the result, or null when there is none to give.
    using ReadAnswer = std::function<void(const platform::SqlResult*)>;

    GameDataTable(std::shared_ptr<platform::SqlConnection> connection, std::string createRequest,
                  std::string resetRequest, std::string selectAllRequest);
    virtual ~GameDataTable() = default;
    GameDataTable(const GameDataTable&) = delete;
    GameDataTable& operator=(const GameDataTable&) = delete;

    // Drops the connection; results still on their way to the table's own handlers are dropped.
    virtual void destroy();
    // Runs the select-all once; its rows go to the debug log.
    virtual void init();

    // The DROP and CREATE of the table, then its seed rows.
    void appendCreation(std::vector<platform::SqlCommand>& commands) const;
    // The table's name, what it must have to be kept (its select-all names every column), and
    // how it is made.
    platform::SqlConnection::TableSpec schemaTable() const;

    // A failed statement's message and details, as two debug lines.
    static void logSQLError(const platform::SqlError& error);
    static void logItem(const std::string& text);

protected:
    virtual void insertInitialValues(std::vector<platform::SqlCommand>& commands) const;
    virtual void handleSelectStatementResult(const platform::SqlResult& result);
    virtual void handleSQLError(const platform::SqlError& error);

    // Queues a write; onResult is called only while the table is alive.
    void write(const char* text, platform::SqlParameters parameters,
               std::function<void(const platform::SqlResult&)> onResult = {});
    // Queues a read; the answer comes once, on the app's thread, also after destroy.
    void read(const char* text, platform::SqlParameters parameters, ReadAnswer answer);
    // A read of row records (Item::fromRow), each written to the debug log; empty when it failed.
    template <class Item>
    void readItems(const char* text, platform::SqlParameters parameters,
                   std::function<void(const std::vector<Item>&)> callback)
    {
        read(text, std::move(parameters), [callback = std::move(callback)](const platform::SqlResult* r) {
            std::vector<Item> items;
            if (r)
                for (const auto& row : r->rows) {
                    items.push_back(Item::fromRow(row));
                    logItem(items.back().toString());
                }
            callback(items);
        });
    }

    std::shared_ptr<platform::SqlConnection> _connection;
    std::string _createRequest;
    std::string _resetRequest;
    std::string _selectAllRequest;

private:
    // Held weakly by the table's own result handlers; reset by destroy.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace app
