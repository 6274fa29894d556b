/*
 * Runs one table of statistics calls through both ways of logging, the text form and the typed
 * record, and holds each to the same trace line, count changes and session end time. Two tests
 * share a checking loop and differ only in the lambda that logs a row; the third converts the text
 * form and compares the record field by field. The fixture opens the log and starts a session
 * before the loop, because the loop reads the end time of the newest session. Rows run in table
 * order against one database per test, so each is judged by the difference it makes.
 */
#include "StatsFixture.h"

#include "platform/time/Clock.h"
#include "utils/LocalDateTime.h"

#include <functional>

using namespace stats_testing;
using L = app::LocalStatsLogging;

namespace {

// Every statistics call the free-play games and the voice-over player make: as the games filled
// the text form (the event type and the LoggingParams fields they set), and as the typed record
// they build now. Each must leave the same trace line and change the same counts either way.
struct Call {
    // Printed with each failed check, so that a failure names its row; it never reaches the code
    // under test.
    const char* what;
    // Passed to log() and toRecord() beside the parameters, and it need not equal eventType: the
    // round ends carry a completed event there, yet must read as RoundEnd.
    const char* type;
    // The LoggingParams fields the game set.
    const char* title;
    // Empty in the round-start rows, which put the event in the title instead.
    const char* eventType;
    // Empty in the voice-over rows. The trace line repeats the activity around the event, so those
    // rows expect a leading space and a double one, as in " vo.play  0".
    const char* activity;
    // Picks the table row whose count changes: 7 with the jigsaw leads to
    // activityData/Jigsaw/7/numTimesSelected.
    int number;
    const char* narrative;
    const char* vo;
    // What the facade made of it.
    const char* traceLine;
    // Differences, not totals, under the keys that counts() builds. An empty map is a demand too:
    // the round starts, round ends and voice-over lines must leave every count as it was.
    std::map<std::string, std::int64_t> changed;
    // The typed record the game builds now.
    app::StatsEvent event;
    // None goes with an empty activity in the text form, and toRecord() has to map the one to the
    // other.
    app::StatsActivity typedActivity;
};

// clang-format off
const Call CALLS[] = {
    {"menu: collect-items chosen", L::EVENT_ACTIVITY_CHOSEN, "", L::EVENT_ACTIVITY_CHOSEN, L::ACTIVITY_COLLECT_ITEMS, 7,
     "", "", "Counting game ACTIVITY_CHOSEN Counting game 7",
     {{"activityData/Counting game/7/numTimesSelected", 1}},
     app::StatsEvent::ActivityChosen, app::StatsActivity::CollectItems},
    {"menu: hidden number chosen", L::EVENT_ACTIVITY_CHOSEN, "", L::EVENT_ACTIVITY_CHOSEN, L::ACTIVITY_HIDDEN_NUMBER,
     7, "", "", "Hidden numbers game ACTIVITY_CHOSEN Hidden numbers game 7",
     {{"activityData/Hidden numbers game/7/numTimesSelected", 1}},
     app::StatsEvent::ActivityChosen, app::StatsActivity::HiddenNumber},
    {"menu: jigsaw chosen", L::EVENT_ACTIVITY_CHOSEN, "", L::EVENT_ACTIVITY_CHOSEN, L::ACTIVITY_JIGSAW, 7, "", "",
     "Jigsaw ACTIVITY_CHOSEN Jigsaw 7", {{"activityData/Jigsaw/7/numTimesSelected", 1}},
     app::StatsEvent::ActivityChosen, app::StatsActivity::Jigsaw},
    {"menu and toggle: six pieces chosen", L::EVENT_JIGSAW_CHOSEN, "", L::EVENT_JIGSAW_CHOSEN,
     L::ACTIVITY_JIGSAW_SIX_PIECE, 7, "", "", "ACTIVITY_JIGSAW_SIX_PIECE EVENT_JIGSAW_CHOSEN ACTIVITY_JIGSAW_SIX_PIECE 7",
     {{"jigsawData/7/numTimesSixPieceSelected", 1}},
     app::StatsEvent::JigsawChosen, app::StatsActivity::JigsawSixPiece},
    {"menu and toggle: nine pieces chosen", L::EVENT_JIGSAW_CHOSEN, "", L::EVENT_JIGSAW_CHOSEN,
     L::ACTIVITY_JIGSAW_NINE_PIECE, 7, "", "",
     "ACTIVITY_JIGSAW_NINE_PIECE EVENT_JIGSAW_CHOSEN ACTIVITY_JIGSAW_NINE_PIECE 7",
     {{"jigsawData/7/numTimesNinePieceSelected", 1}},
     app::StatsEvent::JigsawChosen, app::StatsActivity::JigsawNinePiece},
    {"collect-items: round start", L::EVENT_ROUND_START, L::EVENT_ROUND_START, "", L::ACTIVITY_COLLECT_ITEMS, 4,
     "Penguin", "", "Counting game round.start Counting game 4", {},
     app::StatsEvent::RoundStart, app::StatsActivity::CollectItems},
    {"collect-items: round end", L::EVENT_ROUND_END, "", L::EVENT_ACTIVITY_COMPLETED, L::ACTIVITY_COLLECT_ITEMS, 4, "",
     "", "Counting game round.end Counting game 4", {},
     app::StatsEvent::RoundEnd, app::StatsActivity::CollectItems},
    {"collect-items: completed", L::EVENT_ACTIVITY_COMPLETED, "", L::EVENT_ACTIVITY_COMPLETED,
     L::ACTIVITY_COLLECT_ITEMS, 4, "", "", "Counting game ACTIVITY_COMPLETED Counting game 4",
     {{"activityData/Counting game/4/numTimesSuccessfullyCompleted", 1}},
     app::StatsEvent::ActivityCompleted, app::StatsActivity::CollectItems},
    {"hidden number: round end", L::EVENT_ROUND_END, "", L::EVENT_ACTIVITY_COMPLETED, L::ACTIVITY_HIDDEN_NUMBER, 12,
     "", "", "Hidden numbers game round.end Hidden numbers game 12", {},
     app::StatsEvent::RoundEnd, app::StatsActivity::HiddenNumber},
    {"hidden number: completed", L::EVENT_ACTIVITY_COMPLETED, "", L::EVENT_ACTIVITY_COMPLETED,
     L::ACTIVITY_HIDDEN_NUMBER, 12, "", "", "Hidden numbers game ACTIVITY_COMPLETED Hidden numbers game 12",
     {{"activityData/Hidden numbers game/12/numTimesSuccessfullyCompleted", 1}},
     app::StatsEvent::ActivityCompleted, app::StatsActivity::HiddenNumber},
    {"jigsaw: round start", L::EVENT_ROUND_START, L::EVENT_ROUND_START, "", L::ACTIVITY_JIGSAW, 9, "Chicken", "",
     "Jigsaw round.start Jigsaw 9", {},
     app::StatsEvent::RoundStart, app::StatsActivity::Jigsaw},
    {"jigsaw: completed", L::EVENT_ACTIVITY_COMPLETED, "", L::EVENT_ACTIVITY_COMPLETED, L::ACTIVITY_JIGSAW, 9, "", "",
     "Jigsaw ACTIVITY_COMPLETED Jigsaw 9", {{"activityData/Jigsaw/9/numTimesSuccessfullyCompleted", 1}},
     app::StatsEvent::ActivityCompleted, app::StatsActivity::Jigsaw},
    {"jigsaw: six-piece round end", L::EVENT_ROUND_END, "", L::EVENT_JIGSAW_COMPLETED, L::ACTIVITY_JIGSAW_SIX_PIECE, 9,
     "", "", "ACTIVITY_JIGSAW_SIX_PIECE round.end ACTIVITY_JIGSAW_SIX_PIECE 9", {},
     app::StatsEvent::RoundEnd, app::StatsActivity::JigsawSixPiece},
    {"jigsaw: six pieces completed", L::EVENT_JIGSAW_COMPLETED, "", L::EVENT_JIGSAW_COMPLETED,
     L::ACTIVITY_JIGSAW_SIX_PIECE, 9, "", "", "ACTIVITY_JIGSAW_SIX_PIECE JIGSAW_COMPLETED ACTIVITY_JIGSAW_SIX_PIECE 9",
     {{"jigsawData/9/numTimesSixPieceCompleted", 1}},
     app::StatsEvent::JigsawCompleted, app::StatsActivity::JigsawSixPiece},
    {"jigsaw: nine-piece round end", L::EVENT_ROUND_END, "", L::EVENT_JIGSAW_COMPLETED, L::ACTIVITY_JIGSAW_NINE_PIECE,
     9, "", "", "ACTIVITY_JIGSAW_NINE_PIECE round.end ACTIVITY_JIGSAW_NINE_PIECE 9", {},
     app::StatsEvent::RoundEnd, app::StatsActivity::JigsawNinePiece},
    {"jigsaw: nine pieces completed", L::EVENT_JIGSAW_COMPLETED, "", L::EVENT_JIGSAW_COMPLETED,
     L::ACTIVITY_JIGSAW_NINE_PIECE, 9, "", "",
     "ACTIVITY_JIGSAW_NINE_PIECE JIGSAW_COMPLETED ACTIVITY_JIGSAW_NINE_PIECE 9",
     {{"jigsawData/9/numTimesNinePieceCompleted", 1}},
     app::StatsEvent::JigsawCompleted, app::StatsActivity::JigsawNinePiece},
    {"tracing: completed", L::EVENT_ACTIVITY_COMPLETED, L::EVENT_ACTIVITY_COMPLETED, L::EVENT_ACTIVITY_COMPLETED,
     L::ACTIVITY_TRACE, 15, "", "", "Trace ACTIVITY_COMPLETED Trace 15",
     {{"activityData/Trace/15/numTimesSuccessfullyCompleted", 1}},
     app::StatsEvent::ActivityCompleted, app::StatsActivity::Trace},
    {"colouring: round start", L::EVENT_ROUND_START, L::EVENT_ROUND_START, "", L::ACTIVITY_COLOURING, 20, "Ladybird", "",
     "Coloring round.start Coloring 20", {},
     app::StatsEvent::RoundStart, app::StatsActivity::Colouring},
    {"voice-over: an intro or instruction line", L::EVENT_VOX_INSTRUX, "", L::EVENT_VOX_INSTRUX, "", 0, "", "instrux_1",
     " vo.play  0", {},
     app::StatsEvent::VoxPlay, app::StatsActivity::None},
    {"voice-over: a timeout line", L::EVENT_VOX_TIMEOUT, "", L::EVENT_VOX_TIMEOUT, "", 0, "", "timeout_2",
     " timeout  0", {},
     app::StatsEvent::VoxTimeout, app::StatsActivity::None},
};
// clang-format on

app::LoggingParams textForm(const Call& c)
{
    // The title goes in through the constructor, where an empty one is as valid as a named event;
    // the remaining fields are set one by one.
    app::LoggingParams p(c.title);
    p.eventType = c.eventType;
    p.activity = c.activity;
    p.number = c.number;
    p.gameNarrative = c.narrative;
    p.vo = c.vo;
    // Stamped as each row is logged rather than stored in the table, since the clock moves on
    // between rows.
    p.timeStamp = utils::LocalDateTime::now();
    return p;
}

// Takes nothing from type, title or eventType, so the typed test reaches the expected trace line
// without the strings the text form depends on. now() gets the event, activity and number; the two
// texts are added afterwards.
app::StatsRecord typedForm(const Call& c)
{
    auto r = app::StatsRecord::now(c.event, c.typedActivity, c.number);
    r.narrative = c.narrative;
    r.vo = c.vo;
    return r;
}

// What changed between two snapshots of the counts.
std::map<std::string, std::int64_t> changes(const std::map<std::string, std::int64_t>& before,
                                            const std::map<std::string, std::int64_t>& after)
{
    // Keys come from the later snapshot. A count of 2 before and 3 after gives 1, equal counts
    // give no entry, and a key that is new counts from 0 and is entered even when its value is 0.
    std::map<std::string, std::int64_t> d;
    for (const auto& [k, v] : after)
        if (auto it = before.find(k); it == before.end() || it->second != v)
            d[k] = v - (it == before.end() ? 0 : it->second);
    return d;
}

// Opens a session before each test, so that the rows have an end time to move and the start event
// falls outside the measured changes.
class FreePlayStatsTest : public StatsTest {
protected:
    void SetUp() override
    {
        // Must come first: it points the private directory at the temporary one, where init() then
        // makes its file.
        StatsTest::SetUp();
        L::init();
        // Without this event there is no session row, and endTime() would read -1 for every call.
        log(L::EVENT_GAME_START);
        settle();
    }

    // The highest sessionID is the newest session. The value is in milliseconds but holds whole
    // seconds, which is why the loop rounds the clock before comparing.
    std::int64_t endTime() { return integer("SELECT endTime FROM main.sessionData ORDER BY sessionID DESC LIMIT 1"); }

    // Logs each call one way, a second later than the one before, and checks what it left.
    void expectEachCallLeavesItsRow(const std::function<void(const Call&)>& logOne)
    {
        // Taken after the session start has settled, so the first row is charged only with its own
        // change.
        auto before = counts();
        for (const auto& c : CALLS) {
            // A full second, because end times are compared in whole seconds: after a smaller step
            // endTime() could still equal the value of the row before, and the check would pass
            // though the session had not moved.
            platform::Clock::advance(1000);
            // Drops the lines of the session start or of the previous row, so that the check below
            // can demand exactly one line.
            traceLines.clear();
            logOne(c);
            settle();
            auto after = counts();
            // The whole list is compared, so an additional line, such as one about a failed write,
            // fails the row just as a wrong text does.
            EXPECT_EQ(traceLines.lines(), std::vector<std::string>{std::string("params obj id = ") + c.traceLine})
                << c.what;
            EXPECT_EQ(changes(before, after), c.changed) << c.what;
            // Integer division cuts the milliseconds: 1700000001234 becomes 1700000001000. This
            // holds for rows without count changes too, so even a voice-over line must extend the
            // session.
            EXPECT_EQ(endTime(), platform::systemTimeMs() / 1000 * 1000) << c.what << ": the session goes on";
            // Rolls the baseline forward; otherwise each row would also show the changes of all
            // rows before it.
            before = after;
        }
    }
};

} // namespace

TEST_F(FreePlayStatsTest, TheTextFormLeavesEachGamesRow)
{
    expectEachCallLeavesItsRow([](const Call& c) { L::log(c.type, textForm(c)); });
}

TEST_F(FreePlayStatsTest, TheTypedRecordLeavesTheSameRowsAsTheTextForm)
{
    // Only the logging call differs from the text test. The expected lines and counts are the same
    // table entries, and that is what ties the two forms together.
    expectEachCallLeavesItsRow([](const Call& c) { L::log(typedForm(c)); });
}

TEST_F(FreePlayStatsTest, TheTextFormReadsToTheGamesTypedRecord)
{
    for (const auto& c : CALLS) {
        // Here the conversion is checked by itself, without logging the row. The type argument has
        // to win over the eventType field: the six-piece round end carries EVENT_JIGSAW_COMPLETED
        // in the field and must still give RoundEnd.
        const auto record = textForm(c).toRecord(c.type);
        // An ASSERT, because the lines below dereference the optional; the test stops at the first
        // row that does not convert.
        ASSERT_TRUE(record) << c.what;
        EXPECT_EQ(record->event, c.event) << c.what;
        EXPECT_EQ(record->activity, c.typedActivity) << c.what;
        // No row of the table carries an answer, so the conversion must not make up an outcome
        // from the other texts.
        EXPECT_EQ(record->outcome, app::StatsOutcome::None) << c.what;
        EXPECT_EQ(record->number, c.number) << c.what;
        EXPECT_EQ(record->vo, c.vo) << c.what;
    }
    EXPECT_FALSE(app::LoggingParams().toRecord("Game.start")) << "an event the table does not name";
}
