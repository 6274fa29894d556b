/*
 * Follows the statistics file through its life: made new with its seed rows, closed and reopened,
 * closed with writes still queued, and replaced when the bytes on disk are no database. The tests
 * drive the log through init() and destroy() and read the result back in SQL over the fixture's
 * separate connection. One shared check describes a fresh file and serves both the new database
 * and the replacement.
 */
#include "StatsFixture.h"

#include "app/utils/DebugHelper.h"
#include "platform/core/Debug.h"

#include <algorithm>
#include <fstream>

using namespace stats_testing;
using app::LocalStatsLogging;

namespace {

class StatsDatabaseTest : public StatsTest {
protected:
    void expectFreshContent();
};

} // namespace

// The content every new database starts with.
void StatsDatabaseTest::expectFreshContent()
{
    // integer() gives -1 for a query that fails, so a missing table cannot pass for one with 0
    // rows.
    auto q = [&](const std::string& sql) { return integer(sql); };
    EXPECT_EQ(q("SELECT count(*) FROM main.sessionData"), 0);
    EXPECT_EQ(q("SELECT count(*) FROM main.numberData"), 20);
    // Together with the row count above this shows that each number from 1 to 20 is there exactly
    // once; 20 rows alone could hide a duplicate.
    EXPECT_EQ(q("SELECT count(DISTINCT number) FROM main.numberData WHERE number BETWEEN 1 AND 20"), 20);
    // Six activities with twenty numbers each: 6 x 20 = 120.
    EXPECT_EQ(q("SELECT count(*) FROM main.activityData"), 120);
    for (const char* table : {"jigsawData", "oneToOneData", "additionData", "subtractionData"}) {
        EXPECT_EQ(q(std::string("SELECT count(*) FROM main.") + table), 20) << table;
        EXPECT_EQ(q(std::string("SELECT count(DISTINCT number) FROM main.") + table), 20) << table;
    }
    // Row order stands for the order of seeding here, so the first and last rows pin both ends of
    // it.
    auto activity = rows("SELECT name, number FROM main.activityData ORDER BY ROWID");
    // An ASSERT, because front() and back() are undefined on an empty vector.
    ASSERT_EQ(activity.size(), 120u);
    EXPECT_EQ(activity.front().text("name"), "Counting game");
    EXPECT_EQ(activity.front().integer("number"), 1);
    EXPECT_EQ(activity.back().text("name"), "Trace");
    EXPECT_EQ(activity.back().integer("number"), 20);
    EXPECT_EQ(q("SELECT count(DISTINCT name) FROM main.activityData"), 6);
    EXPECT_EQ(q("PRAGMA user_version"), 1);
}

TEST_F(StatsDatabaseTest, ANewDatabaseHoldsTheSeedRowsWithEveryCountAtZero)
{
    app::DebugHelper::traceLogs = true;
    platform::TraceCapture trace;
    LocalStatsLogging::init();
    settle();
    // The flag is static and would otherwise stay on for the tests that follow.
    app::DebugHelper::traceLogs = false;
    EXPECT_TRUE(trace.contains("Database not found!"));
    expectFreshContent();
    for (const auto& [key, value] : counts())
        EXPECT_EQ(value, 0) << key;
}

TEST_F(StatsDatabaseTest, ReopeningKeepsEarlierCountsAndAddsNoRows)
{
    LocalStatsLogging::init();
    log(LocalStatsLogging::EVENT_NUMBER_CHOSEN, "", 7);
    log(LocalStatsLogging::EVENT_ACTIVITY_CHOSEN, LocalStatsLogging::ACTIVITY_TRACE, 3);
    settle(); // what the close finishes within its bound is the next test's concern
    LocalStatsLogging::destroy();

    LocalStatsLogging::init();
    log(LocalStatsLogging::EVENT_NUMBER_CHOSEN, "", 7);
    settle();
    auto c = counts();
    // One choice before the close and one after it. A database made anew would read 1 here, and 0
    // for the Trace row below.
    EXPECT_EQ(c["numberData/7/numTimesSelected"], 2);
    EXPECT_EQ(c["activityData/Trace/3/numTimesSelected"], 1);
    EXPECT_EQ(integer("SELECT count(*) FROM main.numberData"), 20);
    EXPECT_EQ(integer("SELECT count(*) FROM main.activityData"), 120);
}

TEST_F(StatsDatabaseTest, ExitFinishesTheQueuedWritesBeforeClosing)
{
    LocalStatsLogging::init();
    settle(); // the database made and read: only the writes below wait in the queue
    // Few enough that a loaded machine's syncs stay well inside the bound of the close.
    for (int i = 0; i < 10; ++i)
        log(LocalStatsLogging::EVENT_NUMBER_CHOSEN, "", 1 + i % 20);
    LocalStatsLogging::destroy(); // no settling: the writes are still queued
    // The loop chooses the numbers 1 to 10 once each, so the sum is 10; a single write lost at the
    // close would make it 9.
    EXPECT_EQ(integer("SELECT SUM( numTimesSelected ) FROM main.numberData"), 10);
}

TEST_F(StatsDatabaseTest, AFileThatIsNoDatabaseIsKeptAsideAndAFreshOneMade)
{
    const std::string junk = "these are not the tables you are looking for\n";
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // init() opens it.
    std::ofstream(databaseFile()) << junk;
    platform::TraceCapture trace;
    LocalStatsLogging::init();
    // Logged without settling first, so the event may arrive while the file is still being
    // replaced.
    log(LocalStatsLogging::EVENT_NUMBER_CHOSEN, "", 4);
    settle();
    EXPECT_TRUE(trace.contains("Zimzam.db.unreadable")) << "a debug line says where the old file went";
    std::ifstream kept(dir / "Zimzam.db.unreadable");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), junk);
    // Checks rows and not their counts, so the event logged above does not disturb it.
    expectFreshContent();
    EXPECT_EQ(counts()["numberData/4/numTimesSelected"], 1) << "events logged right after init count";
}

// Each table's rows go to the debug log once per start, and a new database logs no error for tables
// that are only about to be made.
TEST_F(StatsDatabaseTest, EachStartLogsEveryTablesRowsOnceAndNoError)
{
    // Counts the lines that begin with "row["; rfind() from position 0 can match only at the
    // start, so the text further inside a line does not count.
    auto rowLines = [](const platform::TraceCapture& t) {
        return std::count_if(t.lines().begin(), t.lines().end(),
                             [](const std::string& l) { return l.rfind("row[", 0) == 0; });
    };
    app::DebugHelper::traceLogs = true;
    platform::TraceCapture trace;
    LocalStatsLogging::init();
    settle();
    for (const auto& line : trace.lines())
        EXPECT_EQ(line.find("no such table"), std::string::npos) << line;
    EXPECT_EQ(rowLines(trace), 220);
    LocalStatsLogging::destroy();

    // Without this the second start would be measured together with the first, 440 lines in place
    // of 220.
    trace.clear();
    LocalStatsLogging::init();
    settle();
    app::DebugHelper::traceLogs = false;
    EXPECT_EQ(rowLines(trace), 220) << "20 number rows, 120 activity rows, 20 in each of four more";
}
