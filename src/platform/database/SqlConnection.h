#pragma once

#include "platform/database/SqlResult.h"
#include "platform/database/SqlValue.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

// An SQLite database file worked on by one worker thread of its own.
//
// Every call returns at once and queues a job. Jobs run one at a time, in the order they were issued,
// and each one's result or error is handed to the app's thread through the main queue, in the same
// order, never inside the call that issued it. Prepared statements are kept per statement text and
// reused. A job may name a receiver: once the receiver is gone its result is dropped (the statement
// still runs, so a write is never lost because its issuer went away).
//
// Durability: the file is kept in write-ahead-log mode with synchronous=FULL, so every statement
// is committed and synced to the log before its result is handed back: a result that arrived is on
// disk, whether the process is killed or the machine loses power; a kill mid-write leaves the last
// committed state.
//
// Failures: a brief lock by another process is waited out (the busy timeout). A write that fails
// for a reason that can pass (a lock held longer, a full disk, an I/O error) is kept and tried again,
// in order, before the next statement and every retry interval while the worker is idle; later
// writes wait behind it, so they still run in issue order, and its result comes once it has gone
// through. A failure is reported on the trace output once per reason, until a write succeeds again.
// A file that can only be read (a read-only file or directory) is opened for reading: reads answer,
// writes fail at once.
class SqlConnection {
public:
    using ResultHandler = std::function<void(const SqlResult&)>;
    using ErrorHandler = std::function<void(const SqlError&)>;

    struct OpenResult {
        bool opened = false;
        // The file was there before the open.
        bool existed = false;
        // Set when the file was there but was no database: it was moved to this name (with its log
        // files) and a fresh database was made in its place.
        std::optional<std::filesystem::path> setAsideAs;
        // The file could be opened for reading only.
        bool readOnly = false;
        SqlError error;
    };
    using OpenHandler = std::function<void(const OpenResult&)>;

    struct Options {
        // How long a statement waits for another process's lock before it fails.
        std::chrono::milliseconds busyTimeout{2000};
        // How often kept writes are tried again while nothing else comes.
        std::chrono::milliseconds retryInterval{2000};
        // Kept writes beyond this many are given up, oldest first, each answered with its error.
        std::size_t maxKeptWrites = 10000;
    };

    // Opens the file, creating it when missing. A file that is not a database is set aside under a
    // new name (see OpenResult). Jobs issued before the open has finished run after it; on a failed
    // open each of them gets an error.
    static std::shared_ptr<SqlConnection> openAsync(const std::filesystem::path& path, OpenHandler onOpen = {});
    static std::shared_ptr<SqlConnection> openAsync(const std::filesystem::path& path, OpenHandler onOpen,
                                                    Options options);

    ~SqlConnection();
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    // Runs one statement. Every parameter it names needs a value (a NULL is given as such); a text
    // of more than one statement is refused. Handlers may be empty.
    void execute(SqlCommand command, ResultHandler onResult = {}, ErrorHandler onError = {});
    void execute(SqlCommand command, std::weak_ptr<const void> receiver, ResultHandler onResult,
                 ErrorHandler onError = {});

    // Brings the schema to a version in one transaction: when `PRAGMA user_version` is below the
    // version, runs the commands in order and sets the version; otherwise runs nothing. Any failure
    // rolls everything back. onDone gets whether the commands ran.
    void ensureSchema(int version, std::vector<SqlCommand> commands, std::function<void(bool created)> onDone,
                      ErrorHandler onError = {});

    // One table of a schema made of tables.
    struct TableSpec {
        std::string name;
        // A statement that compiles only on a table fit for use: one that names every column used.
        std::string probe;
        // Makes the table and its first rows where it is missing.
        std::vector<SqlCommand> creation;
    };
    struct SchemaOutcome {
        // Every table was made.
        bool created = false;
        // The version was below but tables were there and fit: they were kept (the missing ones
        // made) and the version set. On a file opened for reading only, nothing is written.
        bool adopted = false;
        // A table was there but unfit for use: the file was moved to this name (with its log files)
        // and the schema made in a fresh one.
        std::optional<std::filesystem::path> setAsideAs;
        std::string setAsideReason;
    };
    // Brings a schema of tables to a version without ever clearing a table that is fit for use:
    // when `PRAGMA user_version` is below it, each missing table is made and an unfit one sets the
    // file aside (see SchemaOutcome), all in one transaction.
    void ensureTables(int version, std::vector<TableSpec> tables, std::function<void(const SchemaOutcome&)> onDone,
                      ErrorHandler onError = {});

    // Finishes the jobs already queued (for at most `bound`; what is left then is dropped), finalises
    // the statements and closes the file. Results of the finished jobs still go to the main queue.
    // Returns false when jobs were dropped. Later calls are answered with errors.
    bool close(std::chrono::milliseconds bound = std::chrono::seconds(1));

    // Blocks until every job issued so far has run (their results may still wait in the main queue).
    void waitUntilIdle();
    // The same for every connection that is open in the process (tests, benchmarks).
    static void waitUntilAllIdle();

    const std::filesystem::path& path() const { return _path; }

    struct Worker;

private:
    SqlConnection(std::filesystem::path path, Options options);

    std::filesystem::path _path;
    std::shared_ptr<Worker> _worker;
};

} // namespace platform
