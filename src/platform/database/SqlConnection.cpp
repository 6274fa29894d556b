#include "platform/database/SqlConnection.h"

#include "platform/core/Debug.h"
#include "platform/core/MainQueue.h"

#include <sqlite3.h>

#include <cctype>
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

    void setOptions(const SqlConnection::Options& options) { _options = options; }
    bool readOnly() const { return _readOnly; }
    const std::filesystem::path& path() const { return _path; }

    SqlConnection::OpenResult open(const std::filesystem::path& path)
    {
        SqlConnection::OpenResult r;
        _path = path;
        std::error_code ec;
        r.existed = std::filesystem::exists(path, ec);
        if (!openFile(path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, r.error))
            return r;
        int probe = probeContents();
        if (probe == SQLITE_NOTADB || probe == SQLITE_CORRUPT) {
            // Not a database (or not one we can read): keep it under another name, start afresh.
            closeFile();
            auto aside = setAside(path, r.error);
            if (!aside)
                return r;
            r.setAsideAs = *aside;
            if (!openFile(path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, r.error))
                return r;
            probe = probeContents();
        }
        // A file that cannot be written (or whose directory cannot take the log files) is read as
        // it stands, rather than not at all. A lock another process holds for now is no such file:
        // the writes wait for it as they always do.
        SqlError failure;
        const bool locked = isLock(probe);
        bool writable = (probe == SQLITE_OK || locked) && sqlite3_db_readonly(_db, "main") == 0;
        if (probe != SQLITE_OK && !locked)
            failure = lastError("reading " + path.string());
        if (writable && !configure(failure))
            writable = false;
        if (!writable) {
            closeFile();
            if (!openReadOnly(path)) {
                r.error = failure.message.empty() ? lastError("reading " + path.string()) : failure;
                closeFile();
                return r;
            }
            r.readOnly = true;
        }
        _readOnly = r.readOnly;
        r.opened = true;
        return r;
    }

    // Moves the open file aside and makes a fresh one in its place; the name it was moved to.
    std::optional<std::filesystem::path> reopenFresh(SqlError& error)
    {
        closeFile();
        auto aside = setAside(_path, error);
        if (!aside)
            return std::nullopt;
        if (!openFile(_path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error))
            return std::nullopt;
        if (probeContents() != SQLITE_OK) {
            error = lastError("checking the new file");
            closeFile();
            return std::nullopt;
        }
        if (!configure(error)) {
            closeFile();
            return std::nullopt;
        }
        return aside;
    }

    // Whether the text is one statement that changes the file; false when it does not compile.
    bool isWrite(const std::string& text)
    {
        SqlError ignored;
        sqlite3_stmt* stmt = _db ? prepared(text, ignored) : nullptr;
        return stmt && !sqlite3_stmt_readonly(stmt);
    }

    // Whether the text compiles here; the engine's reason when it does not.
    bool compiles(const std::string& text, SqlError& error) { return prepared(text, error) != nullptr; }

    // The primary result code of the last failure of run.
    int lastCode() const { return _failCode & 0xff; }

    // Runs one statement to its end; false with the error on failure.
    bool run(const SqlCommand& c, SqlResult& result, SqlError& error)
    {
        // Refusals of our own (a missing value, two statements in one text) have no engine code.
        _failCode = SQLITE_MISUSE;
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
    bool openFile(const std::string& name, int flags, SqlError& error)
    {
        int rc = sqlite3_open_v2(name.c_str(), &_db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) {
            error = lastError("opening " + name);
            closeFile();
            return false;
        }
        sqlite3_extended_result_codes(_db, 1);
        sqlite3_busy_timeout(_db, static_cast<int>(_options.busyTimeout.count()));
        return true;
    }

    // For reading only: first with the usual locking (which works while the log files are there),
    // then as a file nobody changes, which needs no files beside it.
    bool openReadOnly(const std::filesystem::path& path)
    {
        const std::string uri = "file:" + uriPath(path.string());
        for (const char* mode : {"?mode=ro", "?immutable=1"}) {
            SqlError ignored;
            if (!openFile(uri + mode, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, ignored))
                continue;
            if (probeContents() == SQLITE_OK)
                return true;
            closeFile();
        }
        return false;
    }

    static std::string uriPath(const std::string& path)
    {
        static const char* HEX = "0123456789ABCDEF";
        std::string out;
        for (unsigned char c : path) {
            if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
                out += static_cast<char>(c);
            } else {
                out += '%';
                out += HEX[c >> 4];
                out += HEX[c & 15];
            }
        }
        return out;
    }

    // Reading the schema is the first thing that touches the file's contents.
    int probeContents()
    {
        return sqlite3_exec(_db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) & 0xff;
    }

    bool configure(SqlError& error)
    {
        // WAL with FULL: a commit is synced to the log before its result goes back, and a kill at
        // any moment leaves the last commit intact. Under another process's lock (both read the
        // schema) the file keeps its log mode and the engine's default syncing for this run.
        for (const char* pragma : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL"})
            if (!exec(pragma, error) && !isLock(lastCode()))
                return false;
        return true;
    }

    static bool isLock(int code) { return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED; }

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
        _failCode = code;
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
    std::filesystem::path _path;
    SqlConnection::Options _options;
    bool _readOnly = false;
    mutable int _failCode = SQLITE_OK;
};

// A queued job: run() works on the worker and returns what to hand to the app's thread. It moves its
// handlers into that hand-over, so that they are destroyed on the app's thread, not on the worker.
struct ExecuteJob;
struct Job {
    virtual ~Job() = default;
    virtual std::function<void()> run(Database& db) = 0;
    virtual ExecuteJob* asExecute() { return nullptr; }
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

    ExecuteJob* asExecute() override { return this; }

    std::function<void()> run(Database& db) override
    {
        SqlResult result;
        SqlError error;
        bool ok = db.run(command, result, error);
        return answer(ok, std::move(result), std::move(error));
    }

    // The hand-over of the job's one answer.
    std::function<void()> answer(bool ok, SqlResult result, SqlError error)
    {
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

struct TableSchemaJob : Job {
    int version = 0;
    std::vector<SqlConnection::TableSpec> tables;
    std::function<void(const SqlConnection::SchemaOutcome&)> onDone;
    SqlConnection::ErrorHandler onError;

    std::function<void()> run(Database& db) override
    {
        SqlError error;
        SqlConnection::SchemaOutcome outcome;
        bool ok = db.readOnly() ? inspect(db, outcome, error) : apply(db, outcome, error);
        return [ok, outcome = std::move(outcome), error = std::move(error), onDone = std::move(onDone),
                onError = std::move(onError)] {
            if (ok && onDone)
                onDone(outcome);
            else if (!ok && onError)
                onError(error);
        };
    }

    static std::int64_t userVersion(Database& db, SqlError& error, bool& ok)
    {
        SqlResult r;
        ok = db.run({"PRAGMA user_version", {}}, r, error);
        return ok && !r.rows.empty() ? r.rows[0].integer("user_version").value_or(0) : 0;
    }

    // Sorts the tables into missing ones and, at the first that is there but unfit, its reason.
    bool survey(Database& db, std::vector<const SqlConnection::TableSpec*>& missing, std::string& unfit,
                SqlError& error)
    {
        for (const auto& t : tables) {
            SqlResult r;
            if (!db.run({"SELECT count(*) AS n FROM sqlite_schema WHERE type = 'table' AND name = :name",
                         {{":name", t.name}}},
                        r, error))
                return false;
            if (r.rows.empty() || r.rows[0].integer("n").value_or(0) == 0) {
                missing.push_back(&t);
                continue;
            }
            SqlError why;
            if (!db.compiles(t.probe, why)) {
                unfit = "the table " + t.name + " is not as expected (" + why.message + ")";
                return true;
            }
        }
        return true;
    }

    bool apply(Database& db, SqlConnection::SchemaOutcome& outcome, SqlError& error)
    {
        for (int pass = 0; pass < 2; ++pass) {
            if (!db.exec("BEGIN IMMEDIATE", error))
                return false;
            bool ok = true;
            const auto current = userVersion(db, error, ok);
            std::vector<const SqlConnection::TableSpec*> missing;
            std::string unfit;
            if (ok && current < version)
                ok = survey(db, missing, unfit, error);
            if (ok && current < version && !unfit.empty()) {
                SqlError ignored;
                db.exec("ROLLBACK", ignored);
                if (pass > 0) {
                    error = {"the new file is unfit too", unfit};
                    return false;
                }
                auto aside = db.reopenFresh(error);
                if (!aside)
                    return false;
                outcome.setAsideAs = *aside;
                outcome.setAsideReason = unfit;
                continue;
            }
            if (ok && current < version) {
                for (const auto* t : missing)
                    for (const auto& c : t->creation) {
                        SqlResult ignored;
                        if (!(ok = db.run(c, ignored, error)))
                            break;
                    }
                ok = ok && db.exec("PRAGMA user_version = " + std::to_string(version), error);
                outcome.created = ok && missing.size() == tables.size();
                outcome.adopted = ok && !outcome.created;
            }
            if (ok && db.exec("COMMIT", error))
                return true;
            SqlError ignored;
            db.exec("ROLLBACK", ignored);
            outcome.created = outcome.adopted = false;
            return false;
        }
        return false;
    }

    // On a file opened for reading only: the schema is usable as it stands, or not at all.
    bool inspect(Database& db, SqlConnection::SchemaOutcome& outcome, SqlError& error)
    {
        bool ok = true;
        if (userVersion(db, error, ok) >= version || !ok)
            return ok;
        std::vector<const SqlConnection::TableSpec*> missing;
        std::string unfit;
        if (!survey(db, missing, unfit, error))
            return false;
        if (!unfit.empty() || !missing.empty()) {
            error = {"the file can only be read and its tables are not complete",
                     unfit.empty() ? "no table " + missing.front()->name : unfit};
            return false;
        }
        outcome.adopted = true;
        return true;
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
    Options options;

    // Worker side only: writes that failed for a reason that can pass, and those behind them.
    std::deque<std::unique_ptr<ExecuteJob>> kept;
    // Writes given up (at the bound, or at the close).
    std::size_t givenUp = 0;
    // The reason of the last failure reported; cleared when a write goes through again.
    std::string reported;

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
            auto ready = [this] { return closing || !jobs.empty(); };
            if (kept.empty()) {
                wake.wait(lock, ready);
            } else if (!wake.wait_for(lock, options.retryInterval, ready)) {
                lock.unlock();
                retryKept();
                lock.lock();
                continue;
            }
            if (jobs.empty() || (closing && std::chrono::steady_clock::now() >= deadline))
                break;
            auto job = std::move(jobs.front());
            jobs.pop_front();
            busy = true;
            lock.unlock();
            runJob(std::move(job));
            lock.lock();
            busy = false;
            if (jobs.empty())
                idle.notify_all();
        }
        lock.unlock();
        // A last try for what is kept; what still fails is given up with its error.
        retryKept();
        while (!kept.empty()) {
            giveUp(std::move(kept.front()));
            kept.pop_front();
        }
        db.closeFile();
        lock.lock();
        finished = true;
        idle.notify_all();
    }

    void runJob(std::unique_ptr<Job> job)
    {
        ExecuteJob* execute = job->asExecute();
        if (!execute) {
            postToMain(job->run(db));
            return;
        }
        std::unique_ptr<ExecuteJob> owned(execute);
        job.release();
        retryKept();
        // Writes run in issue order: one behind a kept write waits with it.
        if (!kept.empty() && db.isWrite(owned->command.text)) {
            keep(std::move(owned));
            return;
        }
        attempt(std::move(owned));
    }

    static bool canPass(int code)
    {
        switch (code) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_NOMEM:
        case SQLITE_CANTOPEN:
        case SQLITE_PROTOCOL:
        case SQLITE_READONLY:
            return true;
        default:
            return false;
        }
    }

    // Runs a job once. A write that fails for a reason that can pass is kept (false); every other
    // outcome is answered.
    bool attempt(std::unique_ptr<ExecuteJob> job)
    {
        SqlResult result;
        SqlError error;
        const bool write = db.isWrite(job->command.text);
        if (db.run(job->command, result, error)) {
            if (write)
                wentThrough();
            postToMain(job->answer(true, std::move(result), std::move(error)));
            return true;
        }
        // A file opened for reading only stays so: its writes cannot go through later.
        const bool keepIt = write && canPass(db.lastCode()) && !db.readOnly();
        report(error, write, keepIt);
        if (keepIt) {
            keep(std::move(job));
            return false;
        }
        postToMain(job->answer(false, std::move(result), std::move(error)));
        return true;
    }

    // Tries the kept writes again in order, up to the first that still fails.
    void retryKept()
    {
        while (!kept.empty()) {
            auto job = std::move(kept.front());
            kept.pop_front();
            if (!attempt(std::move(job))) {
                // attempt kept it again, at the back: put it back in front.
                kept.push_front(std::move(kept.back()));
                kept.pop_back();
                return;
            }
        }
    }

    void keep(std::unique_ptr<ExecuteJob> job)
    {
        kept.push_back(std::move(job));
        if (kept.size() > options.maxKeptWrites) {
            giveUp(std::move(kept.front()));
            kept.pop_front();
        }
    }

    void giveUp(std::unique_ptr<ExecuteJob> job)
    {
        ++givenUp;
        const std::string what = "a write to " + db.path().string() + " was given up";
        if (givenUp == 1)
            postToMain([what] { trace("SQLite: " + what + " after failing again; later ones too may be lost"); });
        postToMain(job->answer(false, {}, {what, "statement: " + job->command.text}));
    }

    // One line per reason, on the app's thread.
    void report(const SqlError& error, bool write, bool kept)
    {
        // A failed open is its opener's to report; the statements after it only repeat it.
        if (error.message == reported || !db.isOpen())
            return;
        reported = error.message;
        std::string line = "SQLite: " + db.path().string() + ": " + (write ? "a write" : "a statement") +
                           " failed: " + error.message + " (" + error.details + ")";
        if (kept)
            line += "; it is kept and tried again";
        postToMain([line] { trace(line); });
    }

    void wentThrough()
    {
        if (reported.empty())
            return;
        reported.clear();
        std::string line = "SQLite: " + db.path().string() + ": writes go through again";
        postToMain([line] { trace(line); });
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

SqlConnection::SqlConnection(std::filesystem::path path, Options options)
    : _path(std::move(path)), _worker(std::make_shared<Worker>())
{
    _worker->options = options;
    _worker->db.setOptions(options);
}

std::shared_ptr<SqlConnection> SqlConnection::openAsync(const std::filesystem::path& path, OpenHandler onOpen)
{
    return openAsync(path, std::move(onOpen), Options{});
}

std::shared_ptr<SqlConnection> SqlConnection::openAsync(const std::filesystem::path& path, OpenHandler onOpen,
                                                        Options options)
{
    std::shared_ptr<SqlConnection> c(new SqlConnection(path, options));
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

void SqlConnection::ensureTables(int version, std::vector<TableSpec> tables,
                                 std::function<void(const SchemaOutcome&)> onDone, ErrorHandler onError)
{
    auto job = std::make_unique<TableSchemaJob>();
    job->version = version;
    job->tables = std::move(tables);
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
    return dropped.empty() && w.givenUp == 0;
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
