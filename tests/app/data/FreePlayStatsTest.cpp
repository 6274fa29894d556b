#include "StatsFixture.h"

#include "platform/time/Clock.h"
#include "utils/LocalDateTime.h"

#include <functional>

using namespace stats_testing;
using L = app::LocalStatsLogging;

namespace {

// Every statistics call the free-play games and the voice-over player make, as the games filled
// the text form: the event type and the LoggingParams fields they set. Each must leave the same
// trace line and change the same counts however it reaches the facade.
struct Call {
    const char* what;
    const char* type;
    // The LoggingParams fields the game set.
    const char* title;
    const char* eventType;
    const char* activity;
    int number;
    const char* narrative;
    const char* vo;
    // What the facade made of it.
    const char* traceLine;
    std::map<std::string, std::int64_t> changed;
};

const Call CALLS[] = {
    {"menu: collect-items chosen", L::EVENT_ACTIVITY_CHOSEN, "", L::EVENT_ACTIVITY_CHOSEN, L::ACTIVITY_COLLECT_ITEMS, 7,
     "", "", "Counting game ACTIVITY_CHOSEN Counting game 7",
     {{"activityData/Counting game/7/numTimesSelected", 1}}},
    {"menu: hidden number chosen", L::EVENT_ACTIVITY_CHOSEN, "", L::EVENT_ACTIVITY_CHOSEN, L::ACTIVITY_HIDDEN_NUMBER,
     7, "", "", "Hidden numbers game ACTIVITY_CHOSEN Hidden numbers game 7",
     {{"activityData/Hidden numbers game/7/numTimesSelected", 1}}},
    {"menu: jigsaw chosen", L::EVENT_ACTIVITY_CHOSEN, "", L::EVENT_ACTIVITY_CHOSEN, L::ACTIVITY_JIGSAW, 7, "", "",
     "Jigsaw ACTIVITY_CHOSEN Jigsaw 7", {{"activityData/Jigsaw/7/numTimesSelected", 1}}},
    {"menu and toggle: six pieces chosen", L::EVENT_JIGSAW_CHOSEN, "", L::EVENT_JIGSAW_CHOSEN,
     L::ACTIVITY_JIGSAW_SIX_PIECE, 7, "", "", "ACTIVITY_JIGSAW_SIX_PIECE EVENT_JIGSAW_CHOSEN ACTIVITY_JIGSAW_SIX_PIECE 7",
     {{"jigsawData/7/numTimesSixPieceSelected", 1}}},
    {"menu and toggle: nine pieces chosen", L::EVENT_JIGSAW_CHOSEN, "", L::EVENT_JIGSAW_CHOSEN,
     L::ACTIVITY_JIGSAW_NINE_PIECE, 7, "", "",
     "ACTIVITY_JIGSAW_NINE_PIECE EVENT_JIGSAW_CHOSEN ACTIVITY_JIGSAW_NINE_PIECE 7",
     {{"jigsawData/7/numTimesNinePieceSelected", 1}}},
    {"collect-items: round start", L::EVENT_ROUND_START, L::EVENT_ROUND_START, "", L::ACTIVITY_COLLECT_ITEMS, 4,
     "Penguin", "", "Counting game round.start Counting game 4", {}},
    {"collect-items: round end", L::EVENT_ROUND_END, "", L::EVENT_ACTIVITY_COMPLETED, L::ACTIVITY_COLLECT_ITEMS, 4, "",
     "", "Counting game round.end Counting game 4", {}},
    {"collect-items: completed", L::EVENT_ACTIVITY_COMPLETED, "", L::EVENT_ACTIVITY_COMPLETED,
     L::ACTIVITY_COLLECT_ITEMS, 4, "", "", "Counting game ACTIVITY_COMPLETED Counting game 4",
     {{"activityData/Counting game/4/numTimesSuccessfullyCompleted", 1}}},
    {"hidden number: round end", L::EVENT_ROUND_END, "", L::EVENT_ACTIVITY_COMPLETED, L::ACTIVITY_HIDDEN_NUMBER, 12,
     "", "", "Hidden numbers game round.end Hidden numbers game 12", {}},
    {"hidden number: completed", L::EVENT_ACTIVITY_COMPLETED, "", L::EVENT_ACTIVITY_COMPLETED,
     L::ACTIVITY_HIDDEN_NUMBER, 12, "", "", "Hidden numbers game ACTIVITY_COMPLETED Hidden numbers game 12",
     {{"activityData/Hidden numbers game/12/numTimesSuccessfullyCompleted", 1}}},
    {"jigsaw: round start", L::EVENT_ROUND_START, L::EVENT_ROUND_START, "", L::ACTIVITY_JIGSAW, 9, "Chicken", "",
     "Jigsaw round.start Jigsaw 9", {}},
    {"jigsaw: completed", L::EVENT_ACTIVITY_COMPLETED, "", L::EVENT_ACTIVITY_COMPLETED, L::ACTIVITY_JIGSAW, 9, "", "",
     "Jigsaw ACTIVITY_COMPLETED Jigsaw 9", {{"activityData/Jigsaw/9/numTimesSuccessfullyCompleted", 1}}},
    {"jigsaw: six-piece round end", L::EVENT_ROUND_END, "", L::EVENT_JIGSAW_COMPLETED, L::ACTIVITY_JIGSAW_SIX_PIECE, 9,
     "", "", "ACTIVITY_JIGSAW_SIX_PIECE round.end ACTIVITY_JIGSAW_SIX_PIECE 9", {}},
    {"jigsaw: six pieces completed", L::EVENT_JIGSAW_COMPLETED, "", L::EVENT_JIGSAW_COMPLETED,
     L::ACTIVITY_JIGSAW_SIX_PIECE, 9, "", "", "ACTIVITY_JIGSAW_SIX_PIECE JIGSAW_COMPLETED ACTIVITY_JIGSAW_SIX_PIECE 9",
     {{"jigsawData/9/numTimesSixPieceCompleted", 1}}},
    {"jigsaw: nine-piece round end", L::EVENT_ROUND_END, "", L::EVENT_JIGSAW_COMPLETED, L::ACTIVITY_JIGSAW_NINE_PIECE,
     9, "", "", "ACTIVITY_JIGSAW_NINE_PIECE round.end ACTIVITY_JIGSAW_NINE_PIECE 9", {}},
    {"jigsaw: nine pieces completed", L::EVENT_JIGSAW_COMPLETED, "", L::EVENT_JIGSAW_COMPLETED,
     L::ACTIVITY_JIGSAW_NINE_PIECE, 9, "", "",
     "ACTIVITY_JIGSAW_NINE_PIECE JIGSAW_COMPLETED ACTIVITY_JIGSAW_NINE_PIECE 9",
     {{"jigsawData/9/numTimesNinePieceCompleted", 1}}},
    {"tracing: completed", L::EVENT_ACTIVITY_COMPLETED, L::EVENT_ACTIVITY_COMPLETED, L::EVENT_ACTIVITY_COMPLETED,
     L::ACTIVITY_TRACE, 15, "", "", "Trace ACTIVITY_COMPLETED Trace 15",
     {{"activityData/Trace/15/numTimesSuccessfullyCompleted", 1}}},
    {"colouring: round start", L::EVENT_ROUND_START, L::EVENT_ROUND_START, "", L::ACTIVITY_COLOURING, 20, "Ladybird", "",
     "Coloring round.start Coloring 20", {}},
    {"voice-over: an intro or instruction line", L::EVENT_VOX_INSTRUX, "", L::EVENT_VOX_INSTRUX, "", 0, "", "instrux_1",
     " vo.play  0", {}},
    {"voice-over: a timeout line", L::EVENT_VOX_TIMEOUT, "", L::EVENT_VOX_TIMEOUT, "", 0, "", "timeout_2",
     " timeout  0", {}},
};

app::LoggingParams textForm(const Call& c)
{
    app::LoggingParams p(c.title);
    p.eventType = c.eventType;
    p.activity = c.activity;
    p.number = c.number;
    p.gameNarrative = c.narrative;
    p.vo = c.vo;
    p.timeStamp = utils::LocalDateTime::now();
    return p;
}

// What changed between two snapshots of the counts.
std::map<std::string, std::int64_t> changes(const std::map<std::string, std::int64_t>& before,
                                            const std::map<std::string, std::int64_t>& after)
{
    std::map<std::string, std::int64_t> d;
    for (const auto& [k, v] : after)
        if (auto it = before.find(k); it == before.end() || it->second != v)
            d[k] = v - (it == before.end() ? 0 : it->second);
    return d;
}

class FreePlayStatsTest : public StatsTest {
protected:
    void SetUp() override
    {
        StatsTest::SetUp();
        L::init();
        log(L::EVENT_GAME_START);
        settle();
    }

    std::int64_t endTime() { return integer("SELECT endTime FROM main.sessionData ORDER BY sessionID DESC LIMIT 1"); }

    // Logs each call one way, a second later than the one before, and checks what it left.
    void expectEachCallLeavesItsRow(const std::function<void(const Call&)>& logOne)
    {
        auto before = counts();
        for (const auto& c : CALLS) {
            platform::Clock::advance(1000);
            traceLines.clear();
            logOne(c);
            settle();
            auto after = counts();
            EXPECT_EQ(traceLines.lines(), std::vector<std::string>{std::string("params obj id = ") + c.traceLine})
                << c.what;
            EXPECT_EQ(changes(before, after), c.changed) << c.what;
            EXPECT_EQ(endTime(), platform::systemTimeMs() / 1000 * 1000) << c.what << ": the session goes on";
            before = after;
        }
    }
};

} // namespace

TEST_F(FreePlayStatsTest, TheTextFormLeavesEachGamesRow)
{
    expectEachCallLeavesItsRow([](const Call& c) { L::log(c.type, textForm(c)); });
}
