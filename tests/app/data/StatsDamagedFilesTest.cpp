/*
 * Confronts the statistics log with files in a difficult state: one without a version, one lacking
 * a column, one in a read-only directory, one locked by another connection and one missing a
 * table. Apart from the locked file, the tests first make a real file through the log, close it,
 * edit it over a separate connection and open it again, so that init() meets the changed state.
 * The outcome is read from the fixture's connection, the favourite number request and the captured
 * trace lines.
 */
#include "StatsFixture.h"

#include "platform/core/Debug.h"
#include "platform/storage/PrivateDirectory.h"

#include "ReadOnlyDirectory.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <thread>

using namespace stats_testing;
using L = app::LocalStatsLogging;

namespace {

// Statistics files as they come from elsewhere: a restored backup, an older file, a read-only place.
class StatsDamagedFilesTest : public StatsTest {
protected:
    // Statements on the file through a connection of its own, closed again (the fixture's own
    // connection would keep the file it first opened, and its log files, while the test moves them).
    void change(std::vector<std::string> statements)
    {
        // The tests call this only after destroy(), so the log does not hold the file while it is
        // edited. A statement that fails is reported as a test failure with its message.
        auto c = platform::SqlConnection::openAsync(databaseFile());
        for (auto& sql : statements)
            c->execute({std::move(sql), {}}, {},
                       [](const platform::SqlError& e) { ADD_FAILURE() << e.message << " " << e.details; });
        // The statements must be through before close(), and the second settle() lets the closing
        // finish before a test opens or moves the file.
        settle();
        c->close();
        settle();
    }
    // A played database closed again: 630 choices of 7, 100 correct additions of 12, one session.
    void playedDatabase()
    {
        L::init();
        logAt(1'700'000'000'000, L::EVENT_GAME_START);
        log(L::EVENT_ANSWER, L::ACTIVITY_ADDITION, 12, L::ANSWER_CORRECT);
        settle();
        // Closed before the edit, so that the next init() has to take the figures from the file.
        L::destroy();
        // Sets the figures directly instead of logging hundreds of events. The update replaces
        // what the logged answer left in the row, so additions of 12 stand at 100, not 101.
        change({"UPDATE main.numberData SET numTimesSelected = 630 WHERE number = 7",
                "UPDATE main.additionData SET numCorrect = 100, numAttempts = 100 WHERE number = 12"});
    }
    void expectThePlayedFigures()
    {
        // Looking up a missing key in the map gives 0, so a lost row fails these comparisons as
        // well.
        auto c = counts();
        EXPECT_EQ(c["numberData/7/numTimesSelected"], 630);
        EXPECT_EQ(c["additionData/12/numCorrect"], 100);
        EXPECT_EQ(integer("SELECT count(*) FROM main.sessionData"), 1);
        EXPECT_EQ(integer("SELECT count(*) FROM main.numberData"), 20) << "no seed rows were added again";
    }
    // What the summary's favourite number reads.
    std::pair<unsigned, unsigned> favouriteNumber()
    {
        // 99 means no answer yet. It cannot be taken for a real one, as numbers run from 1 to 20
        // and a database without choices answers 0 and 0.
        std::pair<unsigned, unsigned> got{99, 99};
        auto c = L::requestFavouriteNumber([&](unsigned n, unsigned count) { got = {n, count}; });
        // At most five rounds, so a request that is never answered ends in a failed comparison
        // with 99 and not in an endless wait.
        for (int i = 0; i < 5 && got.first == 99; ++i) {
            settle();
            rt.step();
        }
        return got;
    }
};

} // namespace

TEST_F(StatsDamagedFilesTest, AFileWithTheTablesButNoVersionIsAdoptedNotCleared)
{
    playedDatabase();
    // A backup restored from a dump, or a file from before the version was set, has none.
    change({"PRAGMA user_version = 0"});
    L::init();
    EXPECT_EQ(favouriteNumber(), (std::pair<unsigned, unsigned>{7, 630}));
    expectThePlayedFigures();
    EXPECT_EQ(integer("PRAGMA user_version"), 1) << "adopted";
    EXPECT_EQ(std::filesystem::exists(dir / "Zimzam.db.unreadable"), false);
}

TEST_F(StatsDamagedFilesTest, AFileWhoseTablesCannotServeIsSetAsideWithAMessage)
{
    playedDatabase();
    // Only additionData is changed. numberData keeps its 630, which later tells the file set aside
    // from the new one.
    change({"PRAGMA user_version = 0", "ALTER TABLE main.additionData DROP COLUMN numAttempts"});
    L::init();
    settle();
    EXPECT_TRUE(traceLines.contains("The statistics file could not be used: the table additionData is not as "
                                    "expected (no such column: numAttempts); it was kept as " +
                                    (dir / "Zimzam.db.unreadable").string() + " and a new one was made"));
    EXPECT_EQ(favouriteNumber(), (std::pair<unsigned, unsigned>{0, 0})) << "a fresh database";
    EXPECT_EQ(integer("SELECT count(*) FROM main.additionData"), 20);
    // Opened directly, since rows() reads the file under its usual name, which is the new one by
    // now.
    auto kept = platform::SqlConnection::openAsync(dir / "Zimzam.db.unreadable");
    // Stays at -1 if the query fails, so only a real read of the kept file can give 630.
    std::int64_t chosen = -1;
    kept->execute({"SELECT numTimesSelected AS n FROM main.numberData WHERE number = 7", {}},
                  [&](const platform::SqlResult& r) { chosen = r.rows.at(0).integer("n").value_or(-1); });
    settle();
    EXPECT_EQ(chosen, 630) << "the old file is kept as it was";
}

TEST_F(StatsDamagedFilesTest, TheFiguresAreReadFromAReadOnlyDataDirectory)
{
    playedDatabase();
    testing_support::makeReadOnly(dir.path());
    // The body runs in a child process, so the change of user does not touch the tests that
    // follow. Root is not held back by permission bits, hence the child gives it up first. Failed
    // expectations in a child do not reach the parent, so the exit code tells the result: 3 for
    // the user change, 4 for a wrong favourite, 5 for the missing message.
    EXPECT_EXIT(
        {
            if (!testing_support::becomeUserWithoutRoot())
                std::_Exit(3);
            L::init();
            auto favourite = favouriteNumber();
            if (favourite != std::pair<unsigned, unsigned>{7, 630}) {
                std::fprintf(stderr, "favourite %u %u\n", favourite.first, favourite.second);
                std::_Exit(4);
            }
            if (!traceLines.contains("can only be read: its figures show, but nothing new is kept"))
                std::_Exit(5);
            // Events still go nowhere without a fault.
            log(L::EVENT_NUMBER_CHOSEN, "", 3);
            settle();
            L::destroy();
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    // Restored by the parent, which kept its rights; files cannot be removed from a directory
    // without write permission.
    testing_support::makeWritable(dir.path());
}

TEST_F(StatsDamagedFilesTest, AWriteMadeWhileAnotherProcessHoldsTheFileAMomentCounts)
{
    L::init();
    settle();
    // Another process (a backup, a second window) writes for a moment.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(databaseFile().c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // Takes the write lock at once, before anything is written, so the event logged below finds
    // the file busy.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // Lets go after about 300 ms. The connection is used by one thread at a time: the main thread
    // touches it again only after join().
    std::thread letGo([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    log(L::EVENT_NUMBER_CHOSEN, "", 5);
    settle();
    letGo.join();
    sqlite3_close_v2(other);
    EXPECT_EQ(counts()["numberData/5/numTimesSelected"], 1);
}

TEST_F(StatsDamagedFilesTest, AWriteThatFailsIsReportedOnceWithItsReason)
{
    L::init();
    settle();
    L::destroy();
    change({"DROP TABLE main.numberData"});
    L::init();
    // Two writes that fail for the same reason, so that a single line shows the second one stayed
    // quiet.
    log(L::EVENT_NUMBER_CHOSEN, "", 5);
    log(L::EVENT_NUMBER_CHOSEN, "", 6);
    settle();
    int lines = 0;
    for (const auto& line : traceLines.lines())
        lines += line.find("no such table: main.numberData") != std::string::npos;
    EXPECT_EQ(lines, 1) << "on the error output, once";
}
