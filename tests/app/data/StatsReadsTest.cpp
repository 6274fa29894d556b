/*
 * Brings the stats database to a known state, asks the reads of LocalStatsLogging all at once and
 * compares each answer as plain text. allReads() wraps the differently typed callbacks so that
 * each ends in a single string, and askAll() collects those strings by read name once settle() has
 * let the results in. expectAnswers() then checks just the names a test lists. One test issues
 * single requests instead, to check cancelling and the order of answers.
 */
#include "StatsFixture.h"

#include "platform/storage/PrivateDirectory.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>

using namespace stats_testing;
using app::LocalStatsLogging;
using L = app::LocalStatsLogging;

namespace {

using Done = std::function<void(std::string)>;

std::string text(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    return buf;
}

// Writes the full row count but at most the first two rows, so the 120 seeded activities stay
// readable as "120: [...] [...]". An empty list gives "0:".
std::string items(const std::vector<app::ActivityItem>& list)
{
    std::string s = std::to_string(list.size()) + ":";
    for (std::size_t i = 0; i < list.size() && i < 2; ++i)
        s += " [" + list[i].toString() + "]";
    return s;
}

// The count covers the whole list while only rows with attempts are spelled out: 20 rows with one
// played give "20: [...]", and 20 untouched rows give just "20:".
std::string items(const std::vector<app::DirectedPlayItem>& list)
{
    std::string s = std::to_string(list.size()) + ":";
    for (const auto& i : list)
        if (i.numAttempts > 0)
            s += " [" + i.toString() + "]";
    return s;
}

std::string items(const std::vector<app::JigsawItem>& list)
{
    std::string s = std::to_string(list.size()) + ":";
    for (const auto& i : list)
        if (i.numTimesSixPieceSelected + i.numTimesNinePieceSelected > 0)
            s += " [" + i.toString() + "]";
    return s;
}

// Each read, with its answer written as one text.
struct Read {
    // Key of the answer in askAll() and the expected maps. It must be unique, or two calls would
    // be counted under one name.
    const char* name;
    // Starts the read and returns its connection. The caller has to hold on to it until the answer
    // is in, because dropping it cancels the request.
    std::function<platform::Connection(Done)> ask;
};

const std::vector<Read>& allReads()
{
    static const std::vector<Read> reads = {
        {"favourite number",
         [](Done d) {
             return L::requestFavouriteNumber(
                 [d](unsigned n, unsigned c) { d(std::to_string(n) + " " + std::to_string(c)); });
         }},
        {"favourite activity",
         [](Done d) {
             return L::requestFavouriteActivity(
                 [d](const std::string& a, unsigned c) { d(a + " " + std::to_string(c)); });
         }},
        {"last time played",
         [](Done d) { return L::requestLastTimePlayed([d](std::int64_t ms) { d(std::to_string(ms)); }); }},
        {"average time played", [](Done d) { return L::requestAverageTimePlayed([d](double ms) { d(text(ms)); }); }},
        {"one-to-one percent",
         [](Done d) {
             return L::requestOneToOnePercentCorrect(
                 [d](unsigned a, double p) { d(std::to_string(a) + " " + text(p)); });
         }},
        {"addition percent",
         [](Done d) {
             return L::requestAdditionPercentCorrect(
                 [d](unsigned a, double p) { d(std::to_string(a) + " " + text(p)); });
         }},
        {"subtraction percent",
         [](Done d) {
             return L::requestSubtractionPercentCorrect(
                 [d](unsigned a, double p) { d(std::to_string(a) + " " + text(p)); });
         }},
        {"activity rows", [](Done d) { return L::requestActivityData([d](const auto& l) { d(items(l)); }); }},
        {"one activity",
         [](Done d) {
             return L::requestActivityDataByActivity(L::ACTIVITY_VIDEO, 5, [d](const auto& l) { d(items(l)); });
         }},
        {"no such activity",
         [](Done d) { return L::requestActivityDataByActivity("Colouring", 5, [d](const auto& l) { d(items(l)); }); }},
        {"jigsaw rows",
         [](Done d) { return L::requestNumTimesJigsawCompletedBreakdown([d](const auto& l) { d(items(l)); }); }},
        {"one-to-one rows", [](Done d) { return L::requestOneToOneData([d](const auto& l) { d(items(l)); }); }},
        {"addition rows", [](Done d) { return L::requestAdditionData([d](const auto& l) { d(items(l)); }); }},
        {"subtraction rows", [](Done d) { return L::requestSubtractionData([d](const auto& l) { d(items(l)); }); }},
    };
    return reads;
}

class StatsReadsTest : public StatsTest {
protected:
    // Asks every read at once; each answer must come exactly once, later, not inside the call.
    std::map<std::string, std::string> askAll()
    {
        std::map<std::string, std::string> answers;
        std::map<std::string, int> calls;
        // Declared after the maps, so it is destroyed first: a request still open is cancelled
        // before the maps its callback refers to go away.
        std::vector<platform::Connection> waits;
        for (const auto& r : allReads())
            waits.push_back(r.ask([&, name = std::string(r.name)](std::string a) {
                answers[name] = std::move(a);
                ++calls[name];
            }));
        EXPECT_TRUE(answers.empty());
        settle();
        // Indexing creates a zero for a read that never answered, so a lost answer fails here as 0
        // against 1 and a repeated one as 2.
        for (const auto& r : allReads())
            EXPECT_EQ(calls[r.name], 1) << r.name;
        return answers;
    }

    void expectAnswers(const std::map<std::string, std::string>& expected)
    {
        auto answers = askAll();
        for (const auto& [name, answer] : expected)
            EXPECT_EQ(answers[name], answer) << name;
    }
};

// What the reads give when there is no database to ask. The favourite activity is an empty name,
// the joining space and a zero count, hence " 0"; lists have no rows at all, unlike the 20 or 120
// seeded ones.
const std::map<std::string, std::string> emptyAnswers = {
    {"favourite number", "0 0"},
    {"favourite activity", " 0"},
    {"last time played", "0"},
    {"average time played", "0.0000"},
    {"one-to-one percent", "0 0.0000"},
    {"addition percent", "0 0.0000"},
    {"subtraction percent", "0 0.0000"},
    {"activity rows", "0:"},
    {"one activity", "0:"},
    {"no such activity", "0:"},
    {"jigsaw rows", "0:"},
    {"one-to-one rows", "0:"},
    {"addition rows", "0:"},
    {"subtraction rows", "0:"},
};

} // namespace

TEST_F(StatsReadsTest, ANewDatabaseAnswersZerosAndItsSeedRows)
{
    LocalStatsLogging::init();
    // Asked right after init() with no settle() between, so the reads are issued before any
    // database result has been let in. The single activity row comes back with a blank name and
    // number 0; only its counts carry data.
    expectAnswers({
        {"favourite number", "0 0"},
        {"favourite activity", "Counting game 0"},
        {"last time played", "0"},
        {"average time played", "0.0000"},
        {"one-to-one percent", "0 0.0000"},
        {"activity rows", "120: [activity: Counting game number: 1 selected: 0 completed: 0] [activity: Counting game "
                          "number: 2 selected: 0 completed: 0]"},
        {"one activity", "1: [activity:  number: 0 selected: 0 completed: 0]"},
        {"no such activity", "0:"},
        {"jigsaw rows", "20:"},
        {"one-to-one rows", "20:"},
        {"addition rows", "20:"},
        {"subtraction rows", "20:"},
    });
}

TEST_F(StatsReadsTest, ReadsAnswerFromThePlayedRows)
{
    LocalStatsLogging::init();
    // A whole number of seconds, since stored time stamps drop the milliseconds; the expected
    // times can then be exact.
    const std::int64_t t0 = 1790000000000;
    logAt(t0, L::EVENT_GAME_START);
    settle();
    for (int n : {7, 3, 7, 3, 12})
        logAt(t0 + 10000, L::EVENT_NUMBER_CHOSEN, "", n);
    // Trace is logged before Video in each round, so Video winning the tie shows that the order of
    // play does not decide it.
    for (int i = 0; i < 2; ++i) {
        logAt(t0 + 20000, L::EVENT_ACTIVITY_CHOSEN, L::ACTIVITY_TRACE, 1);
        logAt(t0 + 20000, L::EVENT_ACTIVITY_CHOSEN, L::ACTIVITY_VIDEO, 5);
    }
    for (const char* a : {L::ANSWER_CORRECT, L::ANSWER_CORRECT, L::ANSWER_INCORRECT})
        logAt(t0 + 30000, L::EVENT_ANSWER, L::ACTIVITY_ADDITION, 4, a);
    for (const char* a : {L::ANSWER_CORRECT, L::ANSWER_CORRECT, L::ANSWER_CORRECT, L::ANSWER_INCORRECT})
        logAt(t0 + 40000, L::EVENT_ANSWER, L::ACTIVITY_ONE_TO_ONE, 2, a);
    logAt(t0 + 50000, L::EVENT_JIGSAW_CHOSEN, L::ACTIVITY_JIGSAW_SIX_PIECE, 6);
    logAt(t0 + 60000, L::EVENT_GAME_START); // the first session lasted 50 s, the second 30 s
    settle();
    // Moves the second session's end to t0 + 90000, so it lasts 30000 ms and the average is (50000
    // + 30000) / 2 = 40000. The last time played stays at t0 + 60000, because it is the latest
    // start and not the latest event.
    logAt(t0 + 90000, L::EVENT_ROUND_END);
    expectAnswers({
        {"favourite number", "3 2"},       // 3 and 7 tie: the lower number wins
        {"favourite activity", "Video 2"}, // Video and Trace tie: the one seeded first wins
        {"last time played", std::to_string(t0 + 60000)},
        {"average time played", "40000.0000"},
        {"one-to-one percent", "4 75.0000"},
        {"addition percent", "3 66.6667"}, // a real, not cut to 66
        {"subtraction percent", "0 0.0000"},
        {"one activity", "1: [activity:  number: 0 selected: 2 completed: 0]"},
        {"jigsaw rows", "20: [number: 6 six piece selected: 1 six piece completed: 0 nine piece selected: 0 nine piece "
                        "completed: 0]"},
        {"one-to-one rows", "20: [number: 2 numIncorrect: 1 numCorrect: 3 numAttempts: 4]"},
        {"addition rows", "20: [number: 4 numIncorrect: 1 numCorrect: 2 numAttempts: 3]"},
    });
}

TEST_F(StatsReadsTest, BeforeInitAndAfterDestroyEveryReadIsAnsweredEmpty)
{
    expectAnswers(emptyAnswers);
    LocalStatsLogging::init();
    LocalStatsLogging::destroy();
    expectAnswers(emptyAnswers);
}

TEST_F(StatsReadsTest, AfterAFailedOpenReadsAreAnsweredEmptyAndEventsChangeNothing)
{
    // The private directory is a plain file, so no database can be made in it.
    std::ofstream(dir / "blocked") << "x";
    platform::PrivateDirectory::setOverride(dir / "blocked");
    LocalStatsLogging::init();
    expectAnswers(emptyAnswers); // some queued before the open failed, the rest after
    log(L::EVENT_GAME_START);
    // With a working database a start event turns this true at once; after the failed open it has
    // to stay false.
    EXPECT_FALSE(LocalStatsLogging::gameStarted());
    expectAnswers(emptyAnswers);
}

TEST_F(StatsReadsTest, EachRequestGetsItsOwnAnswerAndACancelledOneNone)
{
    LocalStatsLogging::init();
    log(L::EVENT_ACTIVITY_CHOSEN, L::ACTIVITY_JIGSAW, 9);
    std::vector<std::string> got;
    // The callback runs after this call has returned, so it copies the who pointer, which points
    // to a literal. An empty list is reported as 99 to keep it apart from a row selected 0 times,
    // as in "trace 0".
    auto byActivity = [&](const char* activity, int number, const char* who) {
        return L::requestActivityDataByActivity(activity, number, [&got, who](const auto& l) {
            got.push_back(std::string(who) + " " + std::to_string(l.empty() ? 99 : l[0].numTimesSelected));
        });
    };
    // Two panels asking the same kind of read: neither gets the other's rows.
    auto a = byActivity(L::ACTIVITY_JIGSAW, 9, "jigsaw");
    auto b = byActivity(L::ACTIVITY_TRACE, 9, "trace");
    auto gone = byActivity(L::ACTIVITY_JIGSAW, 9, "gone");
    gone.disconnect();
    {
        auto dropped = byActivity(L::ACTIVITY_JIGSAW, 9, "dropped"); // released at the end of the block
    }
    // An answer may ask again; the new request is answered in its turn.
    platform::Connection again;
    // The second connection is stored in the outer variable; kept inside the callback it would be
    // released on return and the new request cancelled.
    auto first = L::requestFavouriteNumber([&](unsigned, unsigned) {
        got.push_back("first");
        again = L::requestFavouriteNumber([&](unsigned, unsigned) { got.push_back("again"); });
    });
    settle();
    EXPECT_EQ(got, (std::vector<std::string>{"jigsaw 1", "trace 0", "first", "again"}));
}

TEST_F(StatsReadsTest, TablesWithNoRowsAnswerEmptyListsAndZeros)
{
    LocalStatsLogging::init();
    // The seed rows must be in before the DELETE statements run, or there could be nothing yet to
    // delete.
    settle();
    for (const char* t :
         {"numberData", "activityData", "jigsawData", "oneToOneData", "additionData", "subtractionData"})
        rows(std::string("DELETE FROM main.") + t);
    expectAnswers({
        {"favourite number", "0 0"},
        {"favourite activity", " 0"},
        {"one-to-one percent", "0 0.0000"},
        {"activity rows", "0:"},
        {"one activity", "0:"},
        {"jigsaw rows", "0:"},
        {"addition rows", "0:"},
    });
}
