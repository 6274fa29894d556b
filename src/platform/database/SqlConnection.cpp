#include "platform/database/SqlConnection.h"

#include "platform/core/MainQueue.h"

#include <sqlite3.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

namespace platform {

namespace {

// The engine's side of one connection; lives on the worker thread only.
class Database {
public:
    ~Database() { closeFile(); }

    bool isOpen() const { return _db != nullptr; }

    SqlConnection::OpenResult open(const std::filesystem::path& path)
    {
        SqlConnection::OpenResult r;
        std::error_code ec;
        r.existed = std::filesystem::exists(path, ec);
        if (!openFile(path, r.error))
            return r;
        if (!usable()) {
            // Not a database (or not one we can read): keep it under another name, start afresh.
            closeFile();
            auto aside = setAside(path, r.error);
            if (!aside)
                return r;
            r.setAsideAs = *aside;
            if (!openFile(path, r.error))
                return r;
            if (!usable()) {
                r.error = lastError("checking the new file");
                closeFile();
                return r;
            }
        }
        if (!configure(r.error)) {
            closeFile();
            return r;
        }
        r.opened = true;
        return r;
    }

    // Runs one statement to its end; false with the error on failure.
    bool run(const SqlCommand& c, SqlResult& result, SqlError& error)
    {
        if (!_db) {
            error = {"database is not open", "statement: " + c.text};
            return false;
        }
        sqlite3_stmt* stmt = prepared(c.text, error);
        if (!stmt)
            return false;
        bool ok = bindAll(stmt, c, error) && stepAll(stmt, c.text, result, error);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return ok;
    }

    bool exec(const std::string& text, SqlError& error)
    {
        SqlResult ignored;
        return run({text, {}}, ignored, error);
    }

    void closeFile()
    {
        for (auto& [text, stmt] : _prepared)
            sqlite3_finalize(stmt);
        _prepared.clear();
        if (_db)
            sqlite3_close_v2(_db);
        _db = nullptr;
    }

private:
    bool openFile(const std::filesystem::path& path, SqlError& error)
    {
        int rc = sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
        if (rc != SQLITE_OK) {
            error = lastError("opening " + path.string());
            closeFile();
            return false;
        }
        sqlite3_extended_result_codes(_db, 1);
        return true;
    }

    // Reading the schema is the first thing that touches the file's contents.
    bool usable()
    {
        int rc = sqlite3_exec(_db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
        int primary = rc & 0xff;
        return primary != SQLITE_NOTADB && primary != SQLITE_CORRUPT;
    }

    bool configure(SqlError& error)
    {
        // WAL with FULL: a commit is synced to the log before its result goes back, and a kill at
        // any moment leaves the last commit intact.
        return exec("PRAGMA journal_mode = WAL", error) && exec("PRAGMA synchronous = FULL", error);
    }

    static std::optional<std::filesystem::path> setAside(const std::filesystem::path& path, SqlError& error)
    {
        std::error_code ec;
        for (int n = 1; n < 1000; ++n) {
            std::filesystem::path aside = path;
            aside += n == 1 ? ".unreadable" : ".unreadable-" + std::to_string(n);
            if (std::filesystem::exists(aside, ec))
                continue;
            // The log files go along, so that nothing of the old file is replayed into the new one.
            for (const char* suffix : {"-wal", "-shm", "-journal"}) {
                auto from = path, to = aside;
                from += suffix;
                to += suffix;
                if (std::filesystem::exists(from, ec))
                    std::filesystem::rename(from, to, ec);
            }
            std::filesystem::rename(path, aside, ec);
            if (ec) {
                error = {"cannot set aside the unreadable file " + path.string(), ec.message()};
                return std::nullopt;
            }
            return aside;
        }
        error = {"cannot set aside the unreadable file " + path.string(), "no free name"};
        return std::nullopt;
    }

    SqlError lastError(const std::string& what) const
    {
        int code = _db ? sqlite3_extended_errcode(_db) : SQLITE_CANTOPEN;
        std::string message = _db ? sqlite3_errmsg(_db) : "out of memory";
        return {message, std::string(sqlite3_errstr(code)) + " (" + std::to_string(code) + ") " + what};
    }

    sqlite3_stmt* prepared(const std::string& text, SqlError& error)
    {
        if (auto it = _prepared.find(text); it != _prepared.end())
            return it->second;
        sqlite3_stmt* stmt = nullptr;
        const char* tail = nullptr;
        int rc = sqlite3_prepare_v3(_db, text.c_str(), static_cast<int>(text.size()), SQLITE_PREPARE_PERSISTENT, &stmt,
                                    &tail);
        if (rc != SQLITE_OK || !stmt) {
            error = lastError(rc == SQLITE_OK ? "(no statement) in: " + text : "in: " + text);
            if (rc == SQLITE_OK)
                error.message = "no statement";
            sqlite3_finalize(stmt);
            return nullptr;
        }
        // Only the first statement of a text would run: one that holds more is refused, not cut short.
        if (tail && *tail) {
            sqlite3_stmt* more = nullptr;
            int left = static_cast<int>(text.size() - static_cast<std::size_t>(tail - text.c_str()));
            int moreRc = sqlite3_prepare_v3(_db, tail, left, 0, &more, nullptr);
            sqlite3_finalize(more);
            if (moreRc != SQLITE_OK || more) {
                error = {"more than one statement", "in: " + text};
                sqlite3_finalize(stmt);
                return nullptr;
            }
        }
        _prepared.emplace(text, stmt);
        return stmt;
    }

    static bool bindAll(sqlite3_stmt* stmt, const SqlCommand& c, SqlError& error)
    {
        std::vector<bool> bound(static_cast<std::size_t>(sqlite3_bind_parameter_count(stmt)) + 1, false);
        for (const auto& p : c.parameters) {
            std::string name = p.name;
            if (name.empty() || (name[0] != ':' && name[0] != '@' && name[0] != '$'))
                name = std::string(":") + p.name;
            int index = sqlite3_bind_parameter_index(stmt, name.c_str());
            if (index == 0) {
                error = {"no parameter " + name, "in: " + c.text};
                return false;
            }
            int rc = SQLITE_OK;
            if (auto* i = std::get_if<std::int64_t>(&p.value))
                rc = sqlite3_bind_int64(stmt, index, *i);
            else if (auto* d = std::get_if<double>(&p.value))
                rc = sqlite3_bind_double(stmt, index, *d);
            else if (auto* s = std::get_if<std::string>(&p.value))
                rc = sqlite3_bind_text(stmt, index, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
            else
                rc = sqlite3_bind_null(stmt, index);
            if (rc != SQLITE_OK) {
                error = {sqlite3_errstr(rc), "binding " + name + " in: " + c.text};
                return false;
            }
            bound[static_cast<std::size_t>(index)] = true;
        }
        // A parameter left out would be written as NULL without a word.
        for (std::size_t i = 1; i < bound.size(); ++i) {
            if (!bound[i]) {
                const char* name = sqlite3_bind_parameter_name(stmt, static_cast<int>(i));
                error = {std::string("no value for parameter ") + (name ? name : "?" + std::to_string(i)),
                         "in: " + c.text};
                return false;
            }
        }
        return true;
    }

    bool stepAll(sqlite3_stmt* stmt, const std::string& text, SqlResult& result, SqlError& error)
    {
        std::shared_ptr<std::vector<std::string>> columns;
        // The engine's count of changed rows stays that of the last write until the next one.
        const auto changesBefore = sqlite3_total_changes64(_db);
        for (;;) {
            int rc = sqlite3_step(stmt);
            if (rc == SQLITE_DONE)
                break;
            if (rc != SQLITE_ROW) {
                error = lastError("in: " + text);
                return false;
            }
            int n = sqlite3_column_count(stmt);
            if (!columns) {
                columns = std::make_shared<std::vector<std::string>>();
                for (int i = 0; i < n; ++i)
                    columns->emplace_back(sqlite3_column_name(stmt, i));
            }
            std::vector<SqlValue> values;
            values.reserve(static_cast<std::size_t>(n));
            for (int i = 0; i < n; ++i) {
                switch (sqlite3_column_type(stmt, i)) {
                case SQLITE_INTEGER:
                    values.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(stmt, i)));
                    break;
                case SQLITE_FLOAT:
                    values.emplace_back(sqlite3_column_double(stmt, i));
                    break;
                case SQLITE_TEXT:
                case SQLITE_BLOB: {
                    auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
                    values.emplace_back(
                        std::string(p ? p : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, i))));
                    break;
                }
                default:
                    values.emplace_back(std::monostate{});
                }
            }
            result.rows.emplace_back(columns, std::move(values));
        }
        result.rowsAffected = sqlite3_total_changes64(_db) == changesBefore ? 0 : sqlite3_changes64(_db);
        result.lastInsertRowId = sqlite3_last_insert_rowid(_db);
        return true;
    }

    sqlite3* _db = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> _prepared;
};

// A queued job: run() works on the worker and returns what to hand to the app's thread. It moves its
// handlers into that hand-over, so that they are destroyed on the app's thread, not on the worker.
struct Job {
    virtual ~Job() = default;
    virtual std::function<void()> run(Database& db) = 0;
};

// Wraps a delivery so that it is dropped once its receiver has gone.
std::function<void()> guarded(bool hasReceiver, std::weak_ptr<const void> receiver, std::function<void()> deliver)
{
    if (!hasReceiver)
        return deliver;
    return [receiver = std::move(receiver), deliver = std::move(deliver)] {
        if (auto alive = receiver.lock())
            deliver();
    };
}

struct OpenJob : Job {
    std::filesystem::path path;
    SqlConnection::OpenHandler onOpen;
    std::function<void()> run(Database& db) override
    {
        auto result = db.open(path);
        return [result = std::move(result), onOpen = std::move(onOpen)] {
            if (onOpen)
                onOpen(result);
        };
    }
};

struct ExecuteJob : Job {
    SqlCommand command;
    bool hasReceiver = false;
    std::weak_ptr<const void> receiver;
    SqlConnection::ResultHandler onResult;
    SqlConnection::ErrorHandler onError;
    std::function<void()> run(Database& db) override
    {
        SqlResult result;
        SqlError error;
        bool ok = db.run(command, result, error);
        // Both handlers go along, the one not called too.
        std::function<void()> deliver = [ok, result = std::move(result), error = std::move(error),
                                         onResult = std::move(onResult), onError = std::move(onError)] {
            if (ok && onResult)
                onResult(result);
            else if (!ok && onError)
                onError(error);
        };
        return guarded(hasReceiver, std::move(receiver), std::move(deliver));
    }
};

struct SchemaJob : Job {
    int version = 0;
    std::vector<SqlCommand> commands;
    std::function<void(bool)> onDone;
    SqlConnection::ErrorHandler onError;
    std::function<void()> run(Database& db) override
    {
        SqlError error;
        bool created = false;
        bool ok = apply(db, created, error);
        return [ok, created, error = std::move(error), onDone = std::move(onDone), onError = std::move(onError)] {
            if (ok && onDone)
                onDone(created);
            else if (!ok && onError)
                onError(error);
        };
    }

    bool apply(Database& db, bool& created, SqlError& error)
    {
        if (!db.exec("BEGIN IMMEDIATE", error))
            return false;
        SqlResult r;
        bool ok = db.run({"PRAGMA user_version", {}}, r, error);
        std::int64_t current = ok && !r.rows.empty() ? r.rows[0].integer("user_version").value_or(0) : 0;
        if (ok && current < version) {
            for (const auto& c : commands) {
                SqlResult ignored;
                if (!(ok = db.run(c, ignored, error)))
                    break;
            }
            // The version is a plain integer of ours, so it can be written into the text.
            ok = ok && db.exec("PRAGMA user_version = " + std::to_string(version), error);
            created = ok;
        }
        if (ok && db.exec("COMMIT", error))
            return true;
        SqlError ignored;
        db.exec("ROLLBACK", ignored);
        created = false;
        return false;
    }
};

} // namespace

struct SqlConnection::Worker {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::unique_ptr<Job>> jobs;
    bool busy = false;
    bool closing = false;
    bool stopped = false;
    bool finished = false;
    std::chrono::steady_clock::time_point deadline;
    std::thread thread;
    Database db;

    void post(std::unique_ptr<Job> job)
    {
        {
            std::lock_guard lock(mutex);
            if (!stopped) {
                jobs.push_back(std::move(job));
                wake.notify_one();
                return;
            }
        }
        // Closed: the worker is gone and the file shut, so the job fails at once, here; its error
        // still arrives through the main queue like any other.
        postToMain(job->run(db));
    }

    void loop()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return closing || !jobs.empty(); });
            if (jobs.empty() || (closing && std::chrono::steady_clock::now() >= deadline))
                break;
            auto job = std::move(jobs.front());
            jobs.pop_front();
            busy = true;
            lock.unlock();
            auto deliver = job->run(db);
            job.reset();
            postToMain(std::move(deliver));
            lock.lock();
            busy = false;
            if (jobs.empty())
                idle.notify_all();
        }
        lock.unlock();
        db.closeFile();
        lock.lock();
        finished = true;
        idle.notify_all();
    }

    void waitUntilIdle()
    {
        std::unique_lock lock(mutex);
        idle.wait(lock, [this] { return finished || (jobs.empty() && !busy); });
    }
};

namespace {
// Every open connection, for waitUntilAllIdle.
struct Registry {
    std::mutex mutex;
    std::set<std::shared_ptr<SqlConnection::Worker>> workers;
};
// Never torn down, like the main queue: a connection held by a static may close after it.
Registry& registry()
{
    static Registry* r = new Registry;
    return *r;
}
} // namespace

SqlConnection::SqlConnection(std::filesystem::path path) : _path(std::move(path)), _worker(std::make_shared<Worker>())
{
}

std::shared_ptr<SqlConnection> SqlConnection::openAsync(const std::filesystem::path& path, OpenHandler onOpen)
{
    std::shared_ptr<SqlConnection> c(new SqlConnection(path));
    auto job = std::make_unique<OpenJob>();
    job->path = path;
    job->onOpen = std::move(onOpen);
    c->_worker->post(std::move(job));
    Worker* w = c->_worker.get();
    w->thread = std::thread([w] { w->loop(); });
    std::lock_guard lock(registry().mutex);
    registry().workers.insert(c->_worker);
    return c;
}

SqlConnection::~SqlConnection()
{
    close();
}

void SqlConnection::execute(SqlCommand command, ResultHandler onResult, ErrorHandler onError)
{
    auto job = std::make_unique<ExecuteJob>();
    job->command = std::move(command);
    job->onResult = std::move(onResult);
    job->onError = std::move(onError);
    _worker->post(std::move(job));
}

void SqlConnection::execute(SqlCommand command, std::weak_ptr<const void> receiver, ResultHandler onResult,
                            ErrorHandler onError)
{
    auto job = std::make_unique<ExecuteJob>();
    job->command = std::move(command);
    job->hasReceiver = true;
    job->receiver = std::move(receiver);
    job->onResult = std::move(onResult);
    job->onError = std::move(onError);
    _worker->post(std::move(job));
}

void SqlConnection::ensureSchema(int version, std::vector<SqlCommand> commands, std::function<void(bool)> onDone,
                                 ErrorHandler onError)
{
    auto job = std::make_unique<SchemaJob>();
    job->version = version;
    job->commands = std::move(commands);
    job->onDone = std::move(onDone);
    job->onError = std::move(onError);
    _worker->post(std::move(job));
}

bool SqlConnection::close(std::chrono::milliseconds bound)
{
    Worker& w = *_worker;
    std::deque<std::unique_ptr<Job>> dropped;
    {
        std::lock_guard lock(w.mutex);
        if (w.stopped)
            return true;
        w.closing = true;
        w.deadline = std::chrono::steady_clock::now() + bound;
    }
    w.wake.notify_all();
    w.thread.join();
    {
        std::lock_guard lock(w.mutex);
        w.stopped = true;
        dropped.swap(w.jobs);
    }
    std::lock_guard lock(registry().mutex);
    registry().workers.erase(_worker);
    return dropped.empty();
}

void SqlConnection::waitUntilIdle()
{
    _worker->waitUntilIdle();
}

void SqlConnection::waitUntilAllIdle()
{
    std::vector<std::shared_ptr<Worker>> all;
    {
        std::lock_guard lock(registry().mutex);
        all.assign(registry().workers.begin(), registry().workers.end());
    }
    for (auto& w : all)
        w->waitUntilIdle();
}

} // namespace platform
