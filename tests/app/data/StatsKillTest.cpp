#include "app/data/LocalStatsLogging.h"
#include "platform/core/Debug.h"
#include "platform/core/MainQueue.h"
#include "platform/database/SqlConnection.h"
#include "platform/storage/PrivateDirectory.h"
#include "utils/LocalDateTime.h"

#include "KillLoop.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <thread>

using app::LocalStatsLogging;

namespace {

// One event, logged and then waited for: a read asked after it is answered only once the event's
// write has been committed, since the statements run in the order issued.
void logAndWait(unsigned i)
{
    if (i == 0) {
        LocalStatsLogging::init();
        app::LoggingParams start;
        start.timeStamp = utils::LocalDateTime::now();
        LocalStatsLogging::log(LocalStatsLogging::EVENT_GAME_START, start);
    }
    app::LoggingParams p;
    p.number = static_cast<int>(i % 20) + 1;
    p.timeStamp = utils::LocalDateTime::now();
    LocalStatsLogging::log(LocalStatsLogging::EVENT_NUMBER_CHOSEN, p);
    bool answered = false;
    auto wait = LocalStatsLogging::requestFavouriteNumber([&](unsigned, unsigned) { answered = true; });
    while (!answered) {
        platform::drainMainQueue();
        std::this_thread::yield();
    }
}

struct Check {
    std::string integrity;
    std::int64_t version = -1;
    std::int64_t tables = -1;
    std::int64_t numberRows = -1;
    std::int64_t activityRows = -1;
    std::int64_t total = -1;
};

Check inspect(const std::filesystem::path& file)
{
    Check c;
    auto db = platform::SqlConnection::openAsync(file);
    auto one = [&](const char* sql, auto&& use) {
        db->execute({sql, {}}, [use](const platform::SqlResult& r) {
            if (!r.rows.empty())
                use(r.rows[0]);
        });
    };
    one("PRAGMA integrity_check",
        [&](const platform::SqlRow& r) { c.integrity = r.text("integrity_check").value_or(""); });
    one("PRAGMA user_version", [&](const platform::SqlRow& r) { c.version = r.integer("user_version").value_or(-1); });
    one("SELECT count(*) AS n FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'",
        [&](const platform::SqlRow& r) { c.tables = r.integer("n").value_or(-1); });
    one("SELECT count(*) AS n FROM main.numberData",
        [&](const platform::SqlRow& r) { c.numberRows = r.integer("n").value_or(-1); });
    one("SELECT count(*) AS n FROM main.activityData",
        [&](const platform::SqlRow& r) { c.activityRows = r.integer("n").value_or(-1); });
    one("SELECT SUM( numTimesSelected ) AS n FROM main.numberData",
        [&](const platform::SqlRow& r) { c.total = r.integer("n").value_or(0); });
    // Every answer is wanted, however slow the machine: close() alone drops what is still queued
    // after its bound.
    db->waitUntilIdle();
    db->close();
    platform::drainMainQueue();
    return c;
}

void removeDatabase(const std::filesystem::path& file)
{
    for (const char* suffix : {"", "-wal", "-shm"}) {
        auto f = file;
        f += suffix;
        std::filesystem::remove(f);
    }
}

} // namespace

// A child logs events without end and is killed at varied moments, also while it creates a new
// database. After every kill the file is sound, every event whose result had come back is counted,
// and none twice: the count grew by the events the child saw answered, or by one more whose write had
// been committed but not yet answered when the kill came.
TEST(StatsKillTest, KilledMidWriteTheFileIsSoundAndEveryAnsweredEventCountsOnce)
{
    testing_support::TempDir dir;
    platform::PrivateDirectory::setOverride(dir.path());
    const auto file = dir / "Zimzam.db";
    auto quiet = platform::setTraceSink([](const std::string&) {});

    const auto saveTime = testing_support::timeSaves(logAndWait, 8);
    LocalStatsLogging::destroy(); // no worker thread may be running when the children are forked
    platform::drainMainQueue();
    removeDatabase(file);

    std::int64_t expected = 0;
    int fresh = 0;
    const int kills = 240;
    const int completed = testing_support::killDuringSavesCounted(kills, saveTime, logAndWait, [&](int k, int done) {
        Check c = inspect(file);
        EXPECT_EQ(c.integrity, "ok") << "kill " << k;
        if (c.version == 0) {
            // Killed before the creation was committed: nothing of it is there.
            EXPECT_EQ(c.tables, 0) << "kill " << k;
            EXPECT_EQ(done, 0) << "kill " << k;
        } else {
            EXPECT_EQ(c.version, 1) << "kill " << k;
            EXPECT_EQ(c.numberRows, 20) << "kill " << k;
            EXPECT_EQ(c.activityRows, 120) << "kill " << k;
            const std::int64_t grew = c.total - expected;
            EXPECT_TRUE(grew == done || grew == done + 1)
                << "kill " << k << ": " << done << " answered, count grew by " << grew;
            expected = c.total;
        }
        // Now and then start again from no file, so that kills land in the creation too.
        if (k % 12 == 11) {
            removeDatabase(file);
            expected = 0;
            ++fresh;
        }
        return !::testing::Test::HasFailure();
    });
    EXPECT_GT(completed, kills / 2) << "the children really logged";
    EXPECT_GT(fresh, 10);
    platform::setTraceSink(quiet);
    platform::PrivateDirectory::clearOverride();
}
