#include "StatsFixture.h"

#include "platform/application/NativeApplication.h"
#include "platform/time/Clock.h"

using namespace stats_testing;
using app::LocalStatsLogging;
using L = app::LocalStatsLogging;

namespace {

class StatsSessionsTest : public StatsTest {
protected:
    void SetUp() override
    {
        StatsTest::SetUp();
        LocalStatsLogging::init();
        settle();
    }

    struct Session {
        std::int64_t start, end, played;
    };
    std::vector<Session> sessions()
    {
        std::vector<Session> out;
        for (const auto& r : rows("SELECT startTime, endTime, timePlayed FROM main.sessionData ORDER BY sessionID"))
            out.push_back({r.integer("startTime").value_or(-1), r.integer("endTime").value_or(-1),
                           r.integer("timePlayed").value_or(-1)});
        return out;
    }

    // Runs the loop for a stretch of virtual time, letting database results in as they come.
    void play(std::int64_t ms)
    {
        const std::int64_t until = rt.now() + ms;
        while (rt.now() < until) {
            rt.step();
            settle();
        }
    }

    static std::int64_t now() { return platform::systemTimeMs(); }
};

} // namespace

TEST_F(StatsSessionsTest, EachStartMakesASessionAndTheTickMovesTheLatestOnesEndEveryThirtySeconds)
{
    EXPECT_FALSE(LocalStatsLogging::gameStarted());
    const std::int64_t first = now();
    log(L::EVENT_GAME_START);
    EXPECT_TRUE(LocalStatsLogging::gameStarted());
    play(29900);
    ASSERT_EQ(sessions().size(), 1u);
    EXPECT_EQ(sessions()[0].end, 0) << "no end time before the first tick or event";
    play(200);
    EXPECT_NEAR(sessions()[0].end - first, 30000, 40) << "the first tick";

    play(10000);
    const std::int64_t second = now() / 1000 * 1000; // time stamps hold whole seconds
    log(L::EVENT_GAME_START);
    play(29900);
    auto s = sessions();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[1].start, second);
    EXPECT_EQ(s[1].end, 0) << "the tick restarted with the second start";
    EXPECT_NEAR(s[0].end - first, 30000, 40) << "the first session keeps its last end time";
    play(30200);
    s = sessions();
    EXPECT_NEAR(s[1].end - second, 60000, 1100);
    EXPECT_EQ(s[1].played, s[1].end - s[1].start);
    EXPECT_EQ(s[0].played, s[0].end - s[0].start);
}

TEST_F(StatsSessionsTest, DeactivationWritesOneEndTimeAndStopsTheTickUntilTheNextStart)
{
    log(L::EVENT_GAME_START);
    play(45000);
    platform::NativeApplication::instance().setActive(false);
    const std::int64_t left = now();
    play(100);
    ASSERT_EQ(sessions().size(), 1u);
    EXPECT_EQ(sessions()[0].end, left);
    play(120000); // in the background
    EXPECT_EQ(sessions()[0].end, left) << "time in the background is not played";

    platform::NativeApplication::instance().setActive(true);
    const std::int64_t back = now() / 1000 * 1000;
    log(L::EVENT_GAME_START); // what the app logs on return once a game has started
    play(30100);
    auto s = sessions();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].end, left);
    EXPECT_NEAR(s[1].end - back, 30000, 1100);
}

// Timed prompts go on in the background and log their events; those still count in their tables
// but do not stretch the session over the time away.
TEST_F(StatsSessionsTest, EventsInTheBackgroundCountButMoveNoEndTimeUntilTheNextStart)
{
    log(L::EVENT_GAME_START);
    play(5000);
    platform::NativeApplication::instance().setActive(false);
    const std::int64_t left = now();
    play(20000);
    for (const char* type : {L::EVENT_VOX_TIMEOUT, L::EVENT_VOX_INSTRUX, L::EVENT_ROUND_END, L::EVENT_GAME_END})
        log(type);
    log(L::EVENT_NUMBER_CHOSEN, "", 4);
    play(1000);
    ASSERT_EQ(sessions().size(), 1u);
    EXPECT_EQ(sessions()[0].end, left);
    EXPECT_EQ(counts()["numberData/4/numTimesSelected"], 1) << "the event itself still counts";

    platform::NativeApplication::instance().setActive(true);
    log(L::EVENT_GAME_START);
    play(2000);
    const std::int64_t later = now() / 1000 * 1000;
    log(L::EVENT_ROUND_START);
    settle();
    auto s = sessions();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].end, left);
    EXPECT_EQ(s[1].end, later) << "after the next start events move the new session's end again";
}

TEST_F(StatsSessionsTest, GameEndStopsTheTickAndGameStartedStaysTrue)
{
    log(L::EVENT_GAME_START);
    play(5000);
    const std::int64_t ended = now() / 1000 * 1000;
    log(L::EVENT_GAME_END);
    play(65000);
    EXPECT_EQ(sessions().at(0).end, ended);
    EXPECT_TRUE(LocalStatsLogging::gameStarted());
}

TEST_F(StatsSessionsTest, EndTimesReachTheirOwnSessionRowEvenWhileANewDatabaseIsBeingMade)
{
    // A start and an event issued in the same turn as the creation of a new database: the end time
    // must land on the session row, not on whatever row was inserted last.
    LocalStatsLogging::destroy();
    std::filesystem::remove(databaseFile());
    LocalStatsLogging::init();
    const std::int64_t t = now() / 1000 * 1000;
    logAt(t, L::EVENT_GAME_START);
    logAt(t + 2000, L::EVENT_NUMBER_CHOSEN, "", 5);
    settle();
    auto s = sessions();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].end, t + 2000);
    EXPECT_EQ(s[0].played, 2000);
    auto c = counts();
    EXPECT_EQ(c["numberData/5/numTimesSelected"], 1);
    EXPECT_EQ(integer("SELECT count(*) FROM main.numberData WHERE numTimesSelected IS NULL"), 0);
}

TEST_F(StatsSessionsTest, AnEndTimeWithNoSessionInThisRunChangesNoRow)
{
    log(L::EVENT_GAME_START);
    play(1000);
    log(L::EVENT_ROUND_END);
    settle();
    const auto before = sessions();
    LocalStatsLogging::destroy();
    LocalStatsLogging::init(); // the next run, before its first start
    play(2000);
    log(L::EVENT_NUMBER_CHOSEN, "", 3);
    play(40000);
    EXPECT_EQ(sessions().size(), 1u);
    EXPECT_EQ(sessions()[0].end, before[0].end) << "the previous run's session keeps its end";
}

TEST_F(StatsSessionsTest, AnEndTimeLoggedJustBeforeTheExitReachesItsSession)
{
    // Both in one turn, and the exit before the start's insert has answered.
    const std::int64_t t = now() / 1000 * 1000;
    logAt(t, L::EVENT_GAME_START);
    logAt(t + 4000, L::EVENT_ROUND_END);
    LocalStatsLogging::destroy();
    settle();
    auto s = sessions();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].end, t + 4000);
    EXPECT_EQ(s[0].played, 4000);

    // Two sessions started in the same second: each end time lands on its own row.
    LocalStatsLogging::init();
    logAt(t + 10000, L::EVENT_GAME_START);
    logAt(t + 10000, L::EVENT_ROUND_START);
    logAt(t + 10000, L::EVENT_GAME_START);
    logAt(t + 13000, L::EVENT_ROUND_END);
    settle();
    s = sessions();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[1].end, t + 10000);
    EXPECT_EQ(s[1].played, 0);
    EXPECT_EQ(s[2].end, t + 13000);
    EXPECT_EQ(s[2].played, 3000);
    EXPECT_EQ(s[0].end, t + 4000) << "the earlier run's session is left alone";
}
