/*
 * Checks what SqlConnection does when SQLite or the file system gets in the way: locks, a full
 * file, bad statements, unusable paths, a read-only directory and tables that do not fit.
 * Statements go out through issue, or through query, which also settles. The tests then look at
 * whether an answer came, what the trace recorded and what the file holds. A write that fails for
 * a passing reason stays unanswered until it goes through, so the absence of an error alone does
 * not mean success.
 */
#include "platform/core/Debug.h"
#include "platform/core/MainQueue.h"
#include "platform/database/SqlConnection.h"

#include "DatabaseSettle.h"
#include "ReadOnlyDirectory.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <thread>

using namespace platform;
using testing_support::TempDir;

namespace {

using testing_support::settleDatabase;
void settle()
{
    settleDatabase();
}

struct Answer {
    std::vector<SqlRow> rows;
    std::optional<SqlError> error;
    // Tells a statement that is still waiting from one that succeeded without rows; the other two
    // fields look alike in both cases.
    bool answered = false;
};

std::shared_ptr<Answer> issue(SqlConnection& c, std::string sql, SqlParameters params = {})
{
    // The handlers share ownership of the answer because a kept write may be answered long after
    // this function has returned, when a reference to a local would dangle.
    auto out = std::make_shared<Answer>();
    c.execute(
        {std::move(sql), std::move(params)},
        [out](const SqlResult& r) {
            out->rows = r.rows;
            out->answered = true;
        },
        [out](const SqlError& e) {
            out->error = e;
            out->answered = true;
        });
    return out;
}

Answer query(SqlConnection& c, std::string sql, SqlParameters params = {})
{
    auto a = issue(c, std::move(sql), std::move(params));
    settle();
    return *a;
}

std::int64_t count(SqlConnection& c, const std::string& table)
{
    auto r = query(c, "SELECT count(*) AS n FROM " + table);
    return r.rows.empty() ? -1 : r.rows[0].integer("n").value_or(-1);
}

int linesWith(const TraceCapture& trace, const std::string& text)
{
    int n = 0;
    for (const auto& line : trace.lines())
        n += line.find(text) != std::string::npos;
    return n;
}

// A second process's hold on the file: a raw connection of the test's own with a write lock.
class Holder {
public:
    explicit Holder(const std::filesystem::path& file)
    {
        // Without the create flag the file must already exist. BEGIN EXCLUSIVE takes the lock at
        // once, where a plain BEGIN would wait for the first statement. In WAL mode others can
        // still read; in rollback-journal mode they cannot.
        sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE, nullptr);
        EXPECT_EQ(sqlite3_exec(_db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~Holder()
    {
        // After an earlier release this second COMMIT finds no transaction, and its error is
        // ignored.
        release();
        sqlite3_close_v2(_db);
    }
    void release() { sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr); }

private:
    sqlite3* _db = nullptr;
};

class SqlFailuresTest : public ::testing::Test {
protected:
    void SetUp() override { drainMainQueue(); }
    TempDir dir;
    std::filesystem::path file = dir / "test.db";
    TraceCapture trace;
};

} // namespace

TEST_F(SqlFailuresTest, ABriefLockByAnotherProcessIsWaitedOut)
{
    auto c = SqlConnection::openAsync(file);
    query(*c, "CREATE TABLE t( n INTEGER )");
    auto holder = std::make_unique<Holder>(file);
    // The other process lets go a moment later, as a backup tool or a second window would.
    std::thread letGo([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        holder->release();
    });
    // The 300 ms hold has to stay below the default busy timeout: this write must wait and then
    // succeed without a failure being reported.
    auto write = query(*c, "INSERT INTO t ( n ) VALUES ( 1 )");
    // A std::thread destroyed before it is joined ends the process through std::terminate. An
    // ASSERT, which returns early, must therefore not come between its start and this line.
    letGo.join();
    EXPECT_FALSE(write.error) << write.error->message;
    EXPECT_EQ(count(*c, "t"), 1);
    EXPECT_EQ(linesWith(trace, "SQLite:"), 0) << "nothing to report";
}

TEST_F(SqlFailuresTest, AWriteThatFailsForAPassingReasonIsReportedOnceKeptAndMadeLater)
{
    SqlConnection::Options quick;
    // Far shorter than the hold below, so the writes give up quickly and count as failed instead
    // of waiting out the lock.
    quick.busyTimeout = std::chrono::milliseconds(10);
    auto c = SqlConnection::openAsync(file, {}, quick);
    query(*c, "CREATE TABLE t( n INTEGER )");
    query(*c, "CREATE TABLE u( n INTEGER )");

    // A lock held longer than the wait: three writes fail, in order, with one line saying why.
    auto holder = std::make_unique<Holder>(file);
    std::vector<std::shared_ptr<Answer>> writes;
    for (int i = 1; i <= 3; ++i)
        writes.push_back(issue(*c, "INSERT INTO t ( n ) VALUES ( :n )", {{":n", std::int64_t{i}}}));
    settle();
    EXPECT_EQ(linesWith(trace, "SQLite: " + file.string() + ": a write failed: database is locked"), 1);
    EXPECT_EQ(linesWith(trace, "it is kept and tried again"), 1);
    for (const auto& w : writes)
        EXPECT_FALSE(w->answered) << "a kept write answers once it has gone through";

    // Reads still answer meanwhile.
    EXPECT_EQ(count(*c, "u"), 0);

    holder.reset();
    // The next statement first makes the kept writes, in their order; their answers come then.
    auto rows = query(*c, "SELECT n FROM t ORDER BY ROWID").rows;
    ASSERT_EQ(rows.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(rows[static_cast<std::size_t>(i)].integer("n"), i + 1);
    for (const auto& w : writes) {
        EXPECT_TRUE(w->answered);
        EXPECT_FALSE(w->error);
    }
    EXPECT_EQ(linesWith(trace, "writes go through again"), 1);

    // A full disk: the page limit of the connection stands in for it.
    trace.clear();
    // The limit is set to the present size, so any growth fails as on a full disk. A blob of
    // 200000 bytes needs about 49 pages of 4096 bytes and cannot fit.
    auto pages = query(*c, "PRAGMA page_count").rows.at(0).integer("page_count").value_or(0);
    query(*c, "PRAGMA max_page_count = " + std::to_string(pages));
    auto big = issue(*c, "INSERT INTO u ( n ) VALUES ( randomblob( 200000 ) )");
    // One small value could fit in the page u already has, so what holds it back is the order of
    // the writes and not the space.
    auto after = issue(*c, "INSERT INTO u ( n ) VALUES ( 2 )");
    settle();
    EXPECT_EQ(linesWith(trace, "a write failed: database or disk is full"), 1);
    EXPECT_FALSE(big->answered);
    EXPECT_FALSE(after->answered) << "a later write waits behind the kept one";
    query(*c, "PRAGMA max_page_count = 1000000");
    EXPECT_EQ(count(*c, "u"), 2);
    EXPECT_TRUE(big->answered && after->answered);
}

TEST_F(SqlFailuresTest, ALockHeldAsTheFileOpensLeavesItWritable)
{
    // A file in the rollback-journal mode a restored backup has, which another process is writing
    // as the app starts.
    {
        // A raw connection leaves the file in SQLite's default rollback-journal mode, in which the
        // Holder's exclusive lock shuts out readers too.
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(raw, "CREATE TABLE t( n INTEGER )", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close_v2(raw);
    }
    auto holder = std::make_unique<Holder>(file);
    SqlConnection::Options quick;
    quick.busyTimeout = std::chrono::milliseconds(10);
    std::optional<SqlConnection::OpenResult> opened;
    auto c = SqlConnection::openAsync(file, [&](const SqlConnection::OpenResult& r) { opened = r; }, quick);
    settle();
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->opened);
    EXPECT_FALSE(opened->readOnly) << "a lock for now is no read-only file";
    EXPECT_EQ(linesWith(trace, "SQLite:"), 0);

    // Once the other process is done, the run's writes go in.
    holder.reset();
    EXPECT_FALSE(query(*c, "INSERT INTO t ( n ) VALUES ( 1 )").error);
    EXPECT_EQ(count(*c, "t"), 1);
}

TEST_F(SqlFailuresTest, AFailureThatCannotPassIsReportedOnceAndAnsweredAtOnce)
{
    auto c = SqlConnection::openAsync(file);
    query(*c, "CREATE TABLE t( n INTEGER )");
    // The first two statements fail with the same message and share one trace line; the update
    // fails with another message and gets its own.
    auto first = query(*c, "INSERT INTO nowhere ( n ) VALUES ( 1 )");
    auto second = query(*c, "INSERT INTO nowhere ( n ) VALUES ( 2 )");
    auto column = query(*c, "UPDATE t SET missing = 1");
    EXPECT_TRUE(first.error && second.error && column.error);
    EXPECT_EQ(linesWith(trace, "failed: no such table: nowhere"), 1) << "one line per reason";
    EXPECT_EQ(linesWith(trace, "failed: no such column: missing"), 1);
    EXPECT_EQ(linesWith(trace, "kept"), 0);
    EXPECT_FALSE(query(*c, "INSERT INTO t ( n ) VALUES ( 1 )").error) << "nothing waits behind them";
}

TEST_F(SqlFailuresTest, ADirectoryInTheFilesPlaceIsReported)
{
    std::filesystem::create_directory(file);
    std::optional<SqlConnection::OpenResult> opened;
    auto c = SqlConnection::openAsync(file, [&](const SqlConnection::OpenResult& r) { opened = r; });
    auto r = query(*c, "SELECT 1 AS one");
    ASSERT_TRUE(opened);
    EXPECT_FALSE(opened->opened);
    EXPECT_NE(opened->error.message.find("unable to open"), std::string::npos) << opened->error.message;
    EXPECT_TRUE(r.error);
}

TEST_F(SqlFailuresTest, AFileInAReadOnlyDirectoryIsReadAndItsWritesFailAtOnce)
{
    {
        auto c = SqlConnection::openAsync(file);
        query(*c, "CREATE TABLE t( n INTEGER )");
        query(*c, "INSERT INTO t ( n ) VALUES ( 630 )");
    }
    testing_support::makeReadOnly(dir.path());
    // Root is not bound by the directory's permissions, so the child gives up root first, which
    // leaves the test process as it was. The exit code tells which check failed: 3 giving up root,
    // 4 the open, 5 the read, 6 the write or its trace lines.
    EXPECT_EXIT(
        {
            if (!testing_support::becomeUserWithoutRoot())
                std::_Exit(3);
            std::optional<SqlConnection::OpenResult> opened;
            auto c = SqlConnection::openAsync(file, [&](const SqlConnection::OpenResult& r) { opened = r; });
            auto read = query(*c, "SELECT n FROM t");
            auto write = query(*c, "INSERT INTO t ( n ) VALUES ( 1 )");
            if (!opened || !opened->opened || !opened->readOnly)
                std::_Exit(4);
            if (read.error || read.rows.size() != 1 || read.rows[0].integer("n") != 630)
                std::_Exit(5);
            if (!write.error || linesWith(trace, "a write failed: attempt to write a readonly database") != 1 ||
                linesWith(trace, "kept") != 0)
                std::_Exit(6);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    // EXPECT_EXIT does not return on failure, so this line is still reached and the directory can
    // be removed when dir is destroyed.
    testing_support::makeWritable(dir.path());
}

namespace {

std::vector<SqlConnection::TableSpec> schema()
{
    // The SELECT names the columns in use and finds an unfit table: against an a without m it
    // fails with "no such column: m". The seed row (1, 0) shows below whether the steps of a ran.
    return {
        {"a", "SELECT n, m FROM a",
         {{"CREATE TABLE IF NOT EXISTS a( n INTEGER, m INTEGER )", {}}, {"INSERT INTO a ( n, m ) VALUES ( 1, 0 )", {}}}},
        {"b", "SELECT k FROM b", {{"CREATE TABLE IF NOT EXISTS b( k INTEGER )", {}}}},
    };
}

} // namespace

TEST_F(SqlFailuresTest, TablesWithoutAVersionAreKeptAndUnfitOnesSetTheFileAside)
{
    // A restored backup: the tables and their rows, but no version.
    {
        auto c = SqlConnection::openAsync(file);
        // Plain statements leave user_version at 0. The row (7, 630) differs from the seed row, so
        // kept data can be told from fresh data.
        query(*c, "CREATE TABLE a( n INTEGER, m INTEGER )");
        query(*c, "INSERT INTO a ( n, m ) VALUES ( 7, 630 )");
    }
    std::optional<SqlConnection::SchemaOutcome> outcome;
    auto c = SqlConnection::openAsync(file);
    c->ensureTables(1, schema(), [&](const SqlConnection::SchemaOutcome& o) { outcome = o; });
    settle();
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->adopted);
    EXPECT_FALSE(outcome->created);
    EXPECT_FALSE(outcome->setAsideAs);
    auto rows = query(*c, "SELECT n, m FROM a").rows;
    ASSERT_EQ(rows.size(), 1u) << "the table was not cleared or seeded again";
    EXPECT_EQ(rows[0].integer("m"), 630);
    EXPECT_EQ(count(*c, "b"), 0) << "the missing table was made";
    EXPECT_EQ(query(*c, "PRAGMA user_version").rows.at(0).integer("user_version"), 1);
    c->close();

    // A table of ours without a column we use: the file goes aside as it was, a fresh one is made.
    const auto other = dir / "other.db";
    {
        auto o = SqlConnection::openAsync(other);
        query(*o, "CREATE TABLE a( n INTEGER )");
        query(*o, "INSERT INTO a ( n ) VALUES ( 5 )");
    }
    // Clears the first file's outcome, so the checks below cannot pass on a stale answer.
    outcome.reset();
    auto d = SqlConnection::openAsync(other);
    d->ensureTables(1, schema(), [&](const SqlConnection::SchemaOutcome& o) { outcome = o; });
    settle();
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->created);
    ASSERT_TRUE(outcome->setAsideAs);
    EXPECT_EQ(*outcome->setAsideAs, dir / "other.db.unreadable");
    EXPECT_NE(outcome->setAsideReason.find("no such column: m"), std::string::npos) << outcome->setAsideReason;
    EXPECT_EQ(count(*d, "a"), 1);
    EXPECT_EQ(query(*d, "SELECT n FROM a").rows.at(0).integer("n"), 1) << "the fresh file's seed row";
    // The file set aside is still a database, so a new connection can open it and find its old
    // row, 5, where the fresh file has the seed's 1.
    auto kept = SqlConnection::openAsync(*outcome->setAsideAs);
    EXPECT_EQ(query(*kept, "SELECT n FROM a").rows.at(0).integer("n"), 5) << "the old file is kept as it was";
}
