/*
 * Runs SqlConnection against real SQLite files in a temporary directory and checks opening,
 * statements, schema steps, closing and process exit. Results wait in the main queue, so a handler
 * runs only when the test drains it. The helpers hide this: query issues a statement and calls
 * settle, which waits for the connections and drains, and count builds on query. Tests that care
 * about the moment of delivery call execute themselves and look at their variables before
 * settling. The last test needs a child process, because it checks what happens during an exit.
 */
#include "platform/core/MainQueue.h"
#include "platform/database/SqlConnection.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <thread>

using namespace platform;
using testing_support::TempDir;

namespace {

// Lets every connection finish and hands over their results, until nothing more comes.
void settle()
{
    // A handler run by the drain may issue further statements, so one pass is not enough. The loop
    // ends on the first drain that ran no task.
    do {
        SqlConnection::waitUntilAllIdle();
    } while (drainMainQueue() > 0);
}

struct Rows {
    std::vector<SqlRow> rows;
    std::optional<SqlError> error;
};

Rows query(SqlConnection& c, std::string sql, SqlParameters params = {})
{
    Rows out;
    // Both handlers write to the local out by reference, so they must have run before this
    // function returns; the settle below sees to that.
    c.execute(
        {std::move(sql), std::move(params)}, [&](const SqlResult& r) { out.rows = r.rows; },
        [&](const SqlError& e) { out.error = e; });
    settle();
    return out;
}

std::int64_t count(SqlConnection& c, const std::string& table)
{
    auto r = query(c, "SELECT count(*) AS n FROM " + table);
    // -1 stands for a failed query or a value that is no integer, so it cannot be mistaken for the
    // 0 of an empty table.
    return r.rows.empty() ? -1 : r.rows[0].integer("n").value_or(-1);
}

class SqlConnectionTest : public ::testing::Test {
protected:
    void SetUp() override { drainMainQueue(); }
    TempDir dir;
    std::filesystem::path file = dir / "test.db";
};

} // namespace

TEST_F(SqlConnectionTest, RunsInIssueOrderAndAnswersLaterOnTheMainQueue)
{
    std::optional<SqlConnection::OpenResult> opened;
    auto c = SqlConnection::openAsync(file, [&](const SqlConnection::OpenResult& r) { opened = r; });
    // The CREATE notes -1 and insert i notes i, so delivery in issue order gives -1, 0, 1, up to
    // 39: 41 entries, where entry i holds i - 1.
    std::vector<int> order;
    const auto mainThread = std::this_thread::get_id();
    c->execute({"CREATE TABLE t( n INTEGER )", {}}, [&](const SqlResult&) { order.push_back(-1); });
    for (int i = 0; i < 40; ++i)
        c->execute({"INSERT INTO t ( n ) VALUES ( :n )", {{":n", std::int64_t{i}}}}, [&, i](const SqlResult& r) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            EXPECT_EQ(r.rowsAffected, 1);
            EXPECT_EQ(r.lastInsertRowId, i + 1);
            order.push_back(i);
        });
    // This waits for the statements but drains nothing, so opened and order must still be
    // untouched although the work is done.
    c->waitUntilIdle();
    EXPECT_FALSE(opened);
    EXPECT_TRUE(order.empty()) << "nothing is delivered before the main queue is drained";
    settle();
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->opened);
    EXPECT_FALSE(opened->existed);
    ASSERT_EQ(order.size(), 41u);
    for (int i = 0; i < 41; ++i)
        EXPECT_EQ(order[static_cast<std::size_t>(i)], i - 1);
    auto rows = query(*c, "SELECT n FROM t ORDER BY ROWID").rows;
    ASSERT_EQ(rows.size(), 40u);
    EXPECT_EQ(rows[39].integer("n"), 39);
}

TEST_F(SqlConnectionTest, BindsNamedValuesAndReadsColumnsByNameWithNullToldApart)
{
    auto c = SqlConnection::openAsync(file);
    query(*c, "CREATE TABLE t( i INTEGER, r REAL, s TEXT, z INTEGER )");
    // Pasted into the SQL text, the quotes in this value would end the string literal and change
    // the statement. Bound as a parameter, it comes back character for character.
    const std::string tricky = "it's'); DROP TABLE t; --";
    auto ins = query(*c, "INSERT INTO t ( i, r, s, z ) VALUES ( :i, :r, :s, :z )",
                     {{":i", std::int64_t{7}}, {"r", 2.5}, {":s", tricky}, {":z", std::monostate{}}});
    ASSERT_FALSE(ins.error) << ins.error->message;
    // The columns r and s are left out and so are NULL in this row, while z holds a real 0 that
    // must not read as NULL.
    query(*c, "INSERT INTO t ( i, z ) VALUES ( :i, :z )", {{":i", std::int64_t{0}}, {":z", std::int64_t{0}}});

    auto r = query(*c, "SELECT i, r, s, z FROM t ORDER BY ROWID");
    ASSERT_EQ(r.rows.size(), 2u);
    const SqlRow& a = r.rows[0];
    EXPECT_EQ(a.integer("i"), 7);
    EXPECT_EQ(a.real("r"), 2.5);
    EXPECT_EQ(a.text("s"), tricky);
    EXPECT_TRUE(a.has("z"));
    EXPECT_TRUE(a.isNull("z"));
    EXPECT_EQ(a.integer("z"), std::nullopt);
    // isNull is true for a column that is not in the result as well as for a NULL value; only has
    // tells the two apart.
    EXPECT_FALSE(a.has("missing"));
    EXPECT_TRUE(a.isNull("missing"));
    const SqlRow& b = r.rows[1];
    EXPECT_FALSE(b.isNull("z"));
    EXPECT_EQ(b.integer("z"), 0);
    EXPECT_TRUE(b.isNull("s"));
    EXPECT_EQ(b.real("i"), 0.0) << "an integer reads as a real";
}

TEST_F(SqlConnectionTest, RowsAffectedCountsOnlyTheStatementsOwnChanges)
{
    auto c = SqlConnection::openAsync(file);
    query(*c, "CREATE TABLE t( n INTEGER )");
    // The cases share one table and build on one another, so their order matters. The update finds
    // 1 and 2 below 3 and gives 2; the last delete removes all three rows. The SELECT and the
    // first CREATE directly follow statements that changed rows, so a count carried over would
    // show as 3 or 2.
    struct Case {
        const char* sql;
        std::int64_t affected;
    } cases[] = {
        {"INSERT INTO t ( n ) VALUES ( 1 ), ( 2 ), ( 3 )", 3},
        {"SELECT n FROM t", 0},
        {"UPDATE t SET n = n + 10 WHERE n < 3", 2},
        {"CREATE TABLE u( n INTEGER )", 0},
        {"DELETE FROM t WHERE n > 100", 0},
        {"PRAGMA user_version", 0},
        {"DELETE FROM t", 3},
    };
    for (const auto& k : cases) {
        std::int64_t affected = -1;
        c->execute({k.sql, {}}, [&](const SqlResult& r) { affected = r.rowsAffected; });
        settle();
        EXPECT_EQ(affected, k.affected) << k.sql;
    }
}

TEST_F(SqlConnectionTest, AFailedStatementAnswersWithItsErrorAndTheNextOneRuns)
{
    auto c = SqlConnection::openAsync(file);
    query(*c, "CREATE TABLE t( n INTEGER )");
    // The second case gives :m where the text has :n, and the unknown name is what gets reported.
    // The last two begin with a valid insert: the text has to be refused before that insert runs,
    // or the count below would not be 0.
    struct Case {
        const char* sql;
        SqlParameters params;
        const char* message;
    } cases[] = {
        {"SELECT n FROM nowhere", {}, "no such table"},
        {"INSERT INTO t ( n ) VALUES ( :n )", {{":m", std::int64_t{1}}}, "no parameter :m"},
        {"INSERT INTO t ( n ) VALUES ( :n )", {}, "no value for parameter :n"},
        {"NOT SQL AT ALL", {}, "syntax error"},
        {"INSERT INTO t ( n ) VALUES ( 2 ); INSERT INTO t ( n ) VALUES ( 3 )", {}, "more than one statement"},
        {"INSERT INTO t ( n ) VALUES ( 2 ); DROP TABLE t", {}, "more than one statement"},
    };
    for (const auto& k : cases) {
        auto r = query(*c, k.sql, k.params);
        ASSERT_TRUE(r.error) << k.sql;
        EXPECT_NE(r.error->message.find(k.message), std::string::npos) << r.error->message;
        EXPECT_FALSE(r.error->details.empty());
    }
    EXPECT_EQ(count(*c, "t"), 0) << "no part of a refused text ran";
    // Only a comment follows the semicolon, so this still counts as one statement and runs.
    query(*c, "INSERT INTO t ( n ) VALUES ( 1 ); -- a closing remark");
    EXPECT_EQ(count(*c, "t"), 1);
}

TEST_F(SqlConnectionTest, AResultForAReceiverThatIsGoneIsDroppedButTheWriteStands)
{
    auto c = SqlConnection::openAsync(file);
    query(*c, "CREATE TABLE t( n INTEGER )");
    bool called = false;
    auto receiver = std::make_shared<int>(0);
    c->execute({"INSERT INTO t ( n ) VALUES ( 1 )", {}}, receiver, [&](const SqlResult&) { called = true; });
    // Nothing has drained the queue yet, so the last owner is gone before delivery, whether or not
    // the insert itself has already run.
    receiver.reset();
    settle();
    EXPECT_FALSE(called);
    EXPECT_EQ(count(*c, "t"), 1);
}

namespace {
// Notes the thread its last owner let go of it on.
struct ThreadNote {
    std::thread::id* endedOn;
    ~ThreadNote() { *endedOn = std::this_thread::get_id(); }
};
} // namespace

TEST_F(SqlConnectionTest, TheHandlerThatIsNotCalledIsAlsoLetGoOnTheAppsThread)
{
    // Handlers may own objects of the app's thread; the worker must never be the one to end them.
    auto c = SqlConnection::openAsync(file);
    struct Case {
        const char* name;
        std::function<void(std::shared_ptr<ThreadNote>)> issue;
    } cases[] = {
        {"a statement that succeeds, its error handler",
         [&](auto note) {
             c->execute(
                 {"SELECT 1", {}}, [](const SqlResult&) {}, [note](const SqlError&) {});
         }},
        {"a statement that fails, its result handler",
         [&](auto note) {
             c->execute({"SELECT n FROM nowhere", {}}, [note](const SqlResult&) {});
         }},
        {"a schema that is made, its error handler",
         [&](auto note) {
             c->ensureSchema(1, {{"CREATE TABLE s( n INTEGER )", {}}}, {}, [note](const SqlError&) {});
         }},
        {"a schema that fails, its done handler",
         [&](auto note) {
             c->ensureSchema(2, {{"NOT SQL", {}}}, [note](bool) {});
         }},
    };
    for (const auto& k : cases) {
        std::thread::id endedOn;
        // Once issue has returned, only the copy captured by the handler keeps the note alive, so
        // the thread that destroys the handler writes endedOn. That has to happen before endedOn
        // goes out of scope.
        k.issue(std::make_shared<ThreadNote>(ThreadNote{&endedOn}));
        settle();
        EXPECT_EQ(endedOn, std::this_thread::get_id()) << k.name;
    }
}

TEST_F(SqlConnectionTest, TheSchemaIsMadeOnceAndAFailingStepLeavesNothingBehind)
{
    // Running these steps twice would not go unnoticed: a second CREATE TABLE a would fail, and a
    // second insert would make the count 2.
    std::vector<SqlCommand> steps = {{"CREATE TABLE a( n INTEGER )", {}},
                                     {"INSERT INTO a ( n ) VALUES ( :n )", {{":n", std::int64_t{5}}}}};
    std::vector<bool> created;
    {
        auto c = SqlConnection::openAsync(file);
        // This call makes the schema and reports true; the next finds version 1 and reports false.
        // The third, on a connection opened later, shows that the version lives in the file.
        c->ensureSchema(1, steps, [&](bool made) { created.push_back(made); });
        c->ensureSchema(1, steps, [&](bool made) { created.push_back(made); });
        settle();
    }
    auto c = SqlConnection::openAsync(file);
    c->ensureSchema(1, steps, [&](bool made) { created.push_back(made); });
    settle();
    EXPECT_EQ(created, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(count(*c, "a"), 1);
    EXPECT_EQ(query(*c, "PRAGMA user_version").rows.at(0).integer("user_version"), 1);

    auto other = SqlConnection::openAsync(dir / "other.db");
    std::optional<SqlError> failed;
    // The first step is valid and the second fails. An empty sqlite_schema shows that table b was
    // undone as well, and user_version stays at 0, so the file claims no schema it lacks.
    other->ensureSchema(
        1, {{"CREATE TABLE b( n INTEGER )", {}}, {"INSERT INTO nowhere VALUES ( 1 )", {}}},
        [&](bool) { ADD_FAILURE() << "a failed schema reports no success"; }, [&](const SqlError& e) { failed = e; });
    settle();
    ASSERT_TRUE(failed);
    EXPECT_EQ(query(*other, "SELECT count(*) AS n FROM sqlite_schema").rows.at(0).integer("n"), 0);
    EXPECT_EQ(query(*other, "PRAGMA user_version").rows.at(0).integer("user_version"), 0);
}

TEST_F(SqlConnectionTest, AFileThatIsNoDatabaseIsSetAsideAndAFreshOneMade)
{
    const std::string junk(4096, 'x');
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the connection opens it.
    std::ofstream(file) << junk;
    std::optional<SqlConnection::OpenResult> opened;
    auto c = SqlConnection::openAsync(file, [&](const SqlConnection::OpenResult& r) { opened = r; });
    query(*c, "CREATE TABLE t( n INTEGER )");
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->opened);
    EXPECT_TRUE(opened->existed);
    ASSERT_TRUE(opened->setAsideAs);
    EXPECT_EQ(*opened->setAsideAs, dir / "test.db.unreadable");
    std::ifstream kept(*opened->setAsideAs);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), junk) << "the old file is kept as it was";
    EXPECT_EQ(count(*c, "t"), 0);
}

TEST_F(SqlConnectionTest, CloseFinishesTheQueuedStatementsAndLaterOnesFail)
{
    auto c = SqlConnection::openAsync(file);
    c->execute({"CREATE TABLE t( n INTEGER )", {}});
    for (int i = 0; i < 200; ++i)
        c->execute({"INSERT INTO t ( n ) VALUES ( :n )", {{":n", std::int64_t{i}}}});
    // A bound no slow disk reaches: 200 synced commits can take more than the default second.
    EXPECT_TRUE(c->close(std::chrono::minutes(2)));
    std::optional<SqlError> late;
    // The connection is closed, so this statement is refused, but its error handler does not run
    // from inside execute.
    c->execute({"SELECT 1", {}}, {}, [&](const SqlError& e) { late = e; });
    EXPECT_FALSE(late) << "even a refusal comes through the main queue";
    settle();
    EXPECT_TRUE(late);
    auto again = SqlConnection::openAsync(file);
    EXPECT_EQ(count(*again, "t"), 200);
}

TEST_F(SqlConnectionTest, AFailedOpenFailsEveryStatement)
{
    std::optional<SqlConnection::OpenResult> opened;
    auto c = SqlConnection::openAsync(dir / "no" / "such" / "dir.db",
                                      [&](const SqlConnection::OpenResult& r) { opened = r; });
    auto r = query(*c, "SELECT 1 AS one");
    ASSERT_TRUE(opened);
    EXPECT_FALSE(opened->opened);
    EXPECT_FALSE(opened->error.message.empty());
    EXPECT_TRUE(r.error);
}

TEST(SqlConnectionExitTest, AConnectionStillOpenAtExitRunsItsStatementsAndEndsCleanly)
{
    // A holder made before the first connection (the statistics' own state) lets go of it only when
    // the process's statics are torn down, after the main queue and the list of connections.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child process starts this test afresh: it finds the file the parent named.
    TempDir dir;
    // The threadsafe style runs the test again from its start in the child, where this names a
    // file in the child's own directory. The 0 passed to setenv leaves an inherited value alone,
    // so both processes use the parent's file.
    const auto file = dir / "exit.db";
    ::setenv("ZZ_EXIT_TEST_DB", file.c_str(), 0);
    EXPECT_EXIT(
        {
            static std::shared_ptr<SqlConnection> held;
            held = SqlConnection::openAsync(std::getenv("ZZ_EXIT_TEST_DB"));
            held->execute({"CREATE TABLE t( n INTEGER )", {}});
            // The file made first: only the inserts wait in the queue at the exit, few enough that
            // a loaded machine's syncs stay well inside the one-second bound of the close.
            held->waitUntilIdle();
            for (int i = 0; i < 5; ++i)
                held->execute({"INSERT INTO t ( n ) VALUES ( 1 )", {}}, [](const SqlResult&) {});
            // The exit skips the destructors: this process's own directory (the file is in the
            // parent's) would stay behind.
            std::filesystem::remove_all(dir.path());
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    ::unsetenv("ZZ_EXIT_TEST_DB");
    // The parent looks only after the child has ended. A count below 5 would mean that the exit
    // cut off queued inserts.
    auto c = SqlConnection::openAsync(file);
    EXPECT_EQ(count(*c, "t"), 5) << "the statements queued before the exit ran";
}
