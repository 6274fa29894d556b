#include "PlayedAppFixture.h"

#include "AnalyticsEvents.h"
#include "FixedTimeZone.h"

#include "platform/core/Random.h"
#include "platform/database/SqlConnection.h"

#include <sstream>

// A whole round played from the title, as a child would, on a fixed draw: the statistics rows and
// the analytics lines it leaves are compared with a copy recorded before the games' rules, the
// statistics records and the hub's draw were reworked. A change here is a change of what the
// parents' area and the analytics see, never a refactoring.

namespace {

class PlayedRoundRecordTest : public startup_testing::PlayedAppTest {
protected:
    // Every row of every statistics table that is not a fresh seed row (a count above 0, or a
    // session), as "table: column=value ...", in the table's own order.
    std::vector<std::string> statisticsRows()
    {
        settle();
        std::vector<std::string> out;
        auto probe = platform::SqlConnection::openAsync(dir / "Zimzam.db");
        const char* tables[] = {"sessionData",  "numberData",   "activityData",   "jigsawData",
                                "oneToOneData", "additionData", "subtractionData"};
        for (const char* table : tables) {
            std::vector<platform::SqlRow> rows;
            probe->execute(
                {std::string("SELECT * FROM main.") + table + " ORDER BY rowid", {}},
                [&](const platform::SqlResult& r) { rows = r.rows; },
                [&](const platform::SqlError& e) { ADD_FAILURE() << table << ": " << e.message; });
            testing_support::settleDatabase();
            for (const auto& row : rows) {
                std::ostringstream line;
                line << table << ":";
                bool counted = std::string(table) == "sessionData";
                for (std::size_t i = 0; i < row.columns().size(); ++i) {
                    const auto& column = row.columns()[i];
                    const auto text = platform::toDebugText(row.values()[i]);
                    line << " " << column << "=" << text;
                    if (column != "number" && column != "name" && text != "0" && text != "NULL")
                        counted = true;
                }
                if (counted)
                    out.push_back(line.str());
            }
        }
        probe->close(std::chrono::seconds(5));
        return out;
    }
    // Every analytics event that went out, as category/action/label[/value].
    std::vector<std::string> analyticsLines() const { return testing_support::analyticsEvents(trace); }
    // What each statistics event named: "params obj id = <activity> <event> <activity> <number>".
    std::vector<std::string> statisticsEvents() const
    {
        std::vector<std::string> out;
        for (const auto& line : trace.lines())
            if (line.rfind("params obj id = ", 0) == 0)
                out.push_back(line);
        return out;
    }

    static std::string joined(const std::vector<std::string>& lines)
    {
        std::string out;
        for (const auto& l : lines)
            out += "        \"" + l + "\",\n";
        return out;
    }
};

} // namespace

TEST_F(PlayedRoundRecordTest, AWholeRoundLeavesTheRecordedRowsAndAnalytics)
{
    testing_support::FixedTimeZone zone("UTC0");
    platform::seedRandom(2207);
    launch();
    tap(*panel()->play());
    rt.step();
    tapKey("complete");
    rt.step();
    ASSERT_EQ(currentPath(), "root/game_root/number_select_scene");
    auto hubPanel = [&] { return hub()->gameRootSceneView()->uiManager()->numberDropDownPanel(); };
    auto step = [&] { rt.advance(2100); };
    step();

    // A number in free play, a video from the wheel's keys, then Pibbet and a whole round with one
    // wrong answer in each game.
    tap(*numberButton(7));
    step();
    ASSERT_EQ(currentPath(), "root/game_root/trace_scene");
    hub()->navigationSignal->dispatch("video_1");
    step();
    tap(*hubPanel()->dropDownButton()->skin());
    step();
    tap(*hubPanel()->pibbetButton());
    step();
    ASSERT_EQ(currentPath(), "root/game_root/directed_play_intro_scene");
    tapKey("complete");
    step();
    ASSERT_EQ(currentPath(), "root/game_root/one_to_one_game_scene");
    playOneToOne(true);
    step();
    ASSERT_EQ(currentPath(), "root/game_root/addition_game_scene");
    playAddition(true);
    step();
    ASSERT_EQ(currentPath(), "root/game_root/subtraction_game_scene");
    playSubtraction(true);
    step();
    ASSERT_EQ(currentPath(), "root/game_root/payoff_scene");
    rt.advance(4000);
    step();
    ASSERT_EQ(currentPath(), "root/game_root/one_to_one_game_scene");

    const auto model = doc->config->playerModel();
    const std::string round = std::to_string(model->currentDirectedPlayNumber()) + "/" +
                              model->currentDirectedPlayNarrative() + "/" +
                              std::to_string(model->currentDirectedPlayStartValue());
    const auto rows = statisticsRows();
    const auto analytics = analyticsLines();
    const auto events = statisticsEvents();

    // Tracing, visited for a moment on the way, sends its start and its instruction line, and its
    // voice-over's pick moves the fixed draw: the round is 4 with 3 to start, and the next one 1.
    EXPECT_EQ(round, "1/Penguin/3");
    const std::vector<std::string> recordedRows = {
        "sessionData: sessionID=1 startTime=1767225600000 endTime=1767225635000 timePlayed=35000",
        "numberData: number=7 numTimesSelected=1",
        "activityData: name=Video number=7 numTimesSelected=1 numTimesSuccessfullyCompleted=0",
        "oneToOneData: number=4 numIncorrect=1 numCorrect=1 numAttempts=2",
        "additionData: number=7 numCorrect=1 numIncorrect=1 numAttempts=2",
        "subtractionData: number=4 numIncorrect=1 numCorrect=1 numAttempts=2",
    };
    // Recorded before the launch stopped sending the title's first back-button tracking, which
    // came first here.
    const std::vector<std::string> recordedAnalytics = {
        "launch/launch/applaunch",
        "numbers/buttonclick/enter",
        "numbers/launch/7",
        "numbers/start_trace/7",
        "directplay/pibbet/enter",
        "directplay/launch/launch",
        "1:1/launch/1-5",
        "1:1/launch/1-5/1",
        "1:1/completed_2/1-5",
        "addition/launch/1-5",
        "addition/launch/1-5/1",
        "addition/completed_2/1-5",
        "subtraction/launch/1-5",
        "subtraction/launch/1-5/1",
        "subtraction/completed_2/1-5",
        "fullround/completed_6/4",
        "1:1/launch/1-5",
        "1:1/launch/1-5/2",
    };
    const std::vector<std::string> recordedEvents = {
        "params obj id =  vo.play  0",
        "params obj id =  game.start  0",
        "params obj id =  NUMBER_CHOSEN  7",
        "params obj id =  vo.play  0",
        "params obj id = Video ACTIVITY_CHOSEN Video 7",
        "params obj id = One-to-One Correspondence ACTIVITY_CHOSEN One-to-One Correspondence 4",
        "params obj id =  vo.play  0",
        "params obj id =  vo.play  0",
        "params obj id =  vo.play  0",
        "params obj id = One-to-One Correspondence answer.selected One-to-One Correspondence 4",
        "params obj id = One-to-One Correspondence answer.selected One-to-One Correspondence 4",
        "params obj id = Addition round.start Addition 4",
        "params obj id =  vo.play  0",
        "params obj id = Addition answer.selected Addition 7",
        "params obj id = Addition answer.selected Addition 7",
        "params obj id =  vo.play  0",
        "params obj id = Subtraction round.start Subtraction 4",
        "params obj id = Subtraction answer.selected Subtraction 4",
        "params obj id = Subtraction answer.selected Subtraction 4",
        "params obj id = One-to-One Correspondence ACTIVITY_CHOSEN One-to-One Correspondence 1",
        "params obj id =  vo.play  0",
        "params obj id =  vo.play  0",
        "params obj id =  vo.play  0",
        "params obj id =  vo.play  0",
    };
    EXPECT_EQ(rows, recordedRows) << joined(rows);
    EXPECT_EQ(analytics, recordedAnalytics) << joined(analytics);
    EXPECT_EQ(events, recordedEvents) << joined(events);
}
