/*
 * Logs events through LocalStatsLogging and reads the statistics database back to see which
 * counters and which end time each one moved. Every test begins inside a session that the set-up
 * has started, so later events have a row to update. Writes are complete only after settle(), so a
 * test logs, settles and then queries. Comparing whole snapshots of the counts also catches a
 * counter that should have stayed as it was.
 */
#include "StatsFixture.h"

#include "app/utils/DebugHelper.h"
#include "platform/time/Clock.h"

using namespace stats_testing;
using app::LocalStatsLogging;
using L = app::LocalStatsLogging;

namespace {

// The order in SetUp matters: the base fixture first, then init, then the game start event that
// creates the session row, and last settle, so that the row exists before a test reads it.
class EventMappingTest : public StatsTest {
protected:
    void SetUp() override
    {
        StatsTest::SetUp();
        LocalStatsLogging::init();
        // Integer division drops the milliseconds, so 12345 becomes 12000. Events are then logged
        // at whole seconds, and the stored end time can be compared exactly.
        start = platform::systemTimeMs() / 1000 * 1000;
        logAt(start, L::EVENT_GAME_START);
        settle();
    }

    // Reads the session with the highest ID, so a session started by mistake would be the one read
    // from then on.
    std::int64_t endTime() { return integer("SELECT endTime FROM main.sessionData ORDER BY sessionID DESC LIMIT 1"); }

    std::int64_t start = 0;
};

// What changed between two snapshots of the counts.
std::map<std::string, std::int64_t> changes(const std::map<std::string, std::int64_t>& before,
                                            const std::map<std::string, std::int64_t>& after)
{
    // A key that is new counts from zero and an equal value is left out: 2 before and 3 after
    // gives 1. Only the later snapshot is walked, so a key that vanished is not reported.
    std::map<std::string, std::int64_t> d;
    for (const auto& [k, v] : after)
        if (auto it = before.find(k); it == before.end() || it->second != v)
            d[k] = v - (it == before.end() ? 0 : it->second);
    return d;
}

} // namespace

TEST_F(EventMappingTest, EachEventChangesItsRowsAndMovesTheEndTime)
{
    // The map lists all the counts that may change; an empty one means that none may. Numbers
    // count up to 20, so 21 changes nothing. ACTIVITY_COLOURING is stored as "Coloring", while the
    // text "Colouring" matches no row. A jigsaw event counts as nine-piece unless its activity is
    // the six-piece one, even when the activity is empty. Event types are case-sensitive, as
    // "Game.start" shows.
    struct Case {
        const char* type;
        const char* activity;
        const char* answer;
        int number;
        std::map<std::string, std::int64_t> changed;
    } cases[] = {
        {L::EVENT_NUMBER_CHOSEN, "", "", 7, {{"numberData/7/numTimesSelected", 1}}},
        {L::EVENT_NUMBER_CHOSEN, "", "", 21, {}},
        {L::EVENT_ACTIVITY_CHOSEN, L::ACTIVITY_TRACE, "", 3, {{"activityData/Trace/3/numTimesSelected", 1}}},
        {L::EVENT_ACTIVITY_CHOSEN, L::ACTIVITY_VIDEO, "", 20, {{"activityData/Video/20/numTimesSelected", 1}}},
        {L::EVENT_ACTIVITY_COMPLETED,
         L::ACTIVITY_COLOURING,
         "",
         1,
         {{"activityData/Coloring/1/numTimesSuccessfullyCompleted", 1}}},
        {L::EVENT_ACTIVITY_CHOSEN, L::ACTIVITY_ONE_TO_ONE, "", 3, {}},
        {L::EVENT_ACTIVITY_CHOSEN, "Colouring", "", 3, {}},
        {L::EVENT_JIGSAW_CHOSEN, L::ACTIVITY_JIGSAW_SIX_PIECE, "", 4, {{"jigsawData/4/numTimesSixPieceSelected", 1}}},
        {L::EVENT_JIGSAW_CHOSEN, L::ACTIVITY_JIGSAW_NINE_PIECE, "", 4, {{"jigsawData/4/numTimesNinePieceSelected", 1}}},
        {L::EVENT_JIGSAW_CHOSEN, L::ACTIVITY_JIGSAW, "", 5, {{"jigsawData/5/numTimesNinePieceSelected", 1}}},
        {L::EVENT_JIGSAW_CHOSEN, "", "", 6, {{"jigsawData/6/numTimesNinePieceSelected", 1}}},
        {L::EVENT_JIGSAW_COMPLETED,
         L::ACTIVITY_JIGSAW_SIX_PIECE,
         "",
         9,
         {{"jigsawData/9/numTimesSixPieceCompleted", 1}}},
        {L::EVENT_JIGSAW_COMPLETED, "", "", 9, {{"jigsawData/9/numTimesNinePieceCompleted", 1}}},
        {L::EVENT_ANSWER,
         L::ACTIVITY_ADDITION,
         L::ANSWER_CORRECT,
         12,
         {{"additionData/12/numCorrect", 1}, {"additionData/12/numAttempts", 1}}},
        {L::EVENT_ANSWER,
         L::ACTIVITY_ONE_TO_ONE,
         L::ANSWER_INCORRECT,
         1,
         {{"oneToOneData/1/numIncorrect", 1}, {"oneToOneData/1/numAttempts", 1}}},
        {L::EVENT_ANSWER,
         L::ACTIVITY_SUBTRACTION,
         L::ANSWER_CORRECT,
         20,
         {{"subtractionData/20/numCorrect", 1}, {"subtractionData/20/numAttempts", 1}}},
        {L::EVENT_ANSWER, L::ACTIVITY_SUBTRACTION, "answer maybe", 20, {}},
        {L::EVENT_ANSWER, L::ACTIVITY_TRACE, L::ANSWER_CORRECT, 5, {}},
        {L::EVENT_ROUND_START, L::ACTIVITY_TRACE, "", 3, {}},
        {L::EVENT_ROUND_END, L::ACTIVITY_TRACE, "", 3, {}},
        {L::EVENT_VOX_INSTRUX, "", "", 3, {}},
        {L::EVENT_VOX_TIMEOUT, "", "", 3, {}},
        {"Game.start", "", "", 0, {}},
        {"number_chosen", "", "", 7, {}},
    };
    auto before = counts();
    std::int64_t t = start;
    for (const auto& c : cases) {
        // Each case gets its own second, so an end time left over from the case before cannot
        // pass. The events that change no count must move it too.
        t += 1000;
        logAt(t, c.type, c.activity, c.number, c.answer);
        settle();
        auto after = counts();
        EXPECT_EQ(changes(before, after), c.changed) << c.type << " / " << c.activity << " / " << c.answer;
        EXPECT_EQ(endTime(), t) << c.type;
        // The new snapshot becomes the base for the next case, so each case is judged on its own
        // change and not on the running total.
        before = after;
    }
    EXPECT_EQ(integer("SELECT count(*) FROM main.sessionData"), 1) << "only \"game.start\" starts a session";
}

TEST_F(EventMappingTest, AnAnswerForNoDirectedPlayGameSaysSo)
{
    app::DebugHelper::traceLogs = true;
    platform::TraceCapture trace;
    // Jigsaw has no answer table and brings up the warning; the one to one answer after it is a
    // valid one and writes its own line into the same capture.
    log(L::EVENT_ANSWER, L::ACTIVITY_JIGSAW, 3, L::ANSWER_CORRECT);
    log(L::EVENT_ANSWER, L::ACTIVITY_ONE_TO_ONE, 3, L::ANSWER_CORRECT);
    app::DebugHelper::traceLogs = false;
    EXPECT_TRUE(trace.contains("**** Something has been incorrectly logged ****"));
    EXPECT_TRUE(trace.contains("logging one to one"));
    EXPECT_TRUE(trace.contains("params obj id = Jigsaw answer.selected Jigsaw 3"));
}

TEST_F(EventMappingTest, NoWriteIsDroppedWhenEventsComeTogether)
{
    // Two correct answers within one turn, and two different events back to back, all before any
    // result has come back.
    logAt(start + 1000, L::EVENT_ANSWER, L::ACTIVITY_ADDITION, 2, L::ANSWER_CORRECT);
    // Same type, number and time as the event before: treating equal events as one, or adding to a
    // stale value read earlier, would leave the count at 1.
    logAt(start + 1000, L::EVENT_ANSWER, L::ACTIVITY_ADDITION, 2, L::ANSWER_CORRECT);
    logAt(start + 2000, L::EVENT_ROUND_END, L::ACTIVITY_TRACE, 2);
    logAt(start + 3000, L::EVENT_ACTIVITY_COMPLETED, L::ACTIVITY_TRACE, 2);
    for (int i = 0; i < 30; ++i)
        log(L::EVENT_NUMBER_CHOSEN, "", 11);
    // The first settle since the set-up. Calling it between the events would let each write finish
    // alone, and the test would no longer cover overlapping ones.
    settle();
    auto c = counts();
    EXPECT_EQ(c["additionData/2/numCorrect"], 2);
    EXPECT_EQ(c["additionData/2/numAttempts"], 2);
    EXPECT_EQ(c["activityData/Trace/2/numTimesSuccessfullyCompleted"], 1);
    EXPECT_EQ(c["numberData/11/numTimesSelected"], 30);
    // The thirty events logged last were given no explicit time, so the current time cut to whole
    // seconds is expected here and not start + 3000.
    EXPECT_EQ(endTime(), platform::systemTimeMs() / 1000 * 1000) << "the latest event's time";
}

TEST_F(EventMappingTest, AMissingOrUnreadableTimeStampCountsAsNow)
{
    // Moves now more than twelve seconds past the session's start, so an end time that was never
    // updated cannot be mistaken for the right one.
    platform::Clock::advance(12345);
    const std::int64_t now = platform::systemTimeMs();
    // Empty, plain words, and a text that looks like a date but is not in the accepted form. All
    // three fall back to the clock, with its milliseconds kept.
    for (const char* stamp : {"", "yesterday", "2026-01-01T00:00:00"}) {
        app::LoggingParams p;
        p.number = 8;
        p.timeStamp = stamp;
        LocalStatsLogging::log(L::EVENT_NUMBER_CHOSEN, p);
        settle();
        EXPECT_EQ(endTime(), now) << '"' << stamp << '"';
        // SQLite can keep a value of another type than the column declares, so the stored types
        // are checked as well: a bad stamp must not leave text or null in either column.
        EXPECT_EQ(integer("SELECT count(*) FROM main.sessionData WHERE typeof( endTime ) <> 'integer' OR "
                          "typeof( timePlayed ) <> 'integer'"),
                  0);
    }
    // One for each of the three stamps: a bad time does not make the event itself be thrown away.
    EXPECT_EQ(counts()["numberData/8/numTimesSelected"], 3) << "the event's other updates are made";
}
