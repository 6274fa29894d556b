#pragma once

#include "app/data/ActivityItem.h"
#include "app/data/DirectedPlayItem.h"
#include "app/data/JigsawItem.h"
#include "app/data/LoggingParams.h"
#include "app/data/StatsRecord.h"
#include "platform/events/Connection.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class SqlConnection;
class Timer;
} // namespace platform

namespace app {

class SessionDataTable;
class NumberDataTable;
class ActivityDataTable;
class JigsawDataTable;
class OneToOneDataTable;
class AdditionDataTable;
class SubtractionDataTable;
class GameDataTable;

// The process-wide facade of the local statistics: play events in, aggregates out. The database is
// the file "Zimzam.db" in the private data directory (platform::PrivateDirectory).
//
// Everything is asynchronous and nothing is lost: init queues the open and, for a new database,
// the creation of all seven tables with their seed rows in one transaction; every event logged after
// init is queued behind it with its own values, and every one counts. Results come back on the app's
// thread, in the order asked.
//
// Reads: each request is answered exactly once, by its own callback, on a later turn of the loop,
// never inside the call. A request returns a platform::Connection that stands for the wait:
// keep it for as long as the answer is wanted; releasing it (destroying it, or disconnect()) cancels
// the request, and the callback is never called. Before init, after destroy, after a failed open or
// when the statement fails, the answer is the empty one: 0, an empty name, an empty list.
//
// Sessions: "game.start" starts a session row and the 30 s tick, which moves the session's end time;
// every other event moves it to the event's time. When the app is deactivated the tick writes one
// last end time and stops, and events logged in the background still count but move no end time, so
// time in the background is not counted; the next "game.start" starts a new session and the tick again.
class LocalStatsLogging {
public:
    static constexpr const char* GAME_ID = "Zimzamjoy";
    static constexpr const char* GAME_TITLE = "Zimzam Joy";
    static constexpr const char* EVENT_GAME_START = "game.start";
    static constexpr const char* EVENT_GAME_END = "game.end";
    static constexpr const char* EVENT_ROUND_START = "round.start";
    static constexpr const char* EVENT_ROUND_END = "round.end";
    static constexpr const char* EVENT_OBJECT_SELECTED = "object.selected";
    static constexpr const char* EVENT_OBJECT_PICKUP = "object.pickup";
    static constexpr const char* EVENT_OBJECT_DROP = "object.drop";
    static constexpr const char* EVENT_PAYOFF_START = "payoff.start";
    static constexpr const char* EVENT_ANSWER = "answer.selected";
    static constexpr const char* ANSWER_CORRECT = "answer correct";
    static constexpr const char* ANSWER_INCORRECT = "answer incorrect";
    static constexpr const char* EVENT_NUMBER_CHOSEN = "NUMBER_CHOSEN";
    static constexpr const char* EVENT_ACTIVITY_CHOSEN = "ACTIVITY_CHOSEN";
    static constexpr const char* EVENT_ACTIVITY_COMPLETED = "ACTIVITY_COMPLETED";
    static constexpr const char* EVENT_JIGSAW_CHOSEN = "EVENT_JIGSAW_CHOSEN";
    static constexpr const char* EVENT_JIGSAW_COMPLETED = "JIGSAW_COMPLETED";
    static constexpr const char* ACTIVITY_VIDEO = "Video";
    static constexpr const char* ACTIVITY_COLOURING = "Coloring";
    static constexpr const char* ACTIVITY_COLLECT_ITEMS = "Counting game";
    static constexpr const char* ACTIVITY_HIDDEN_NUMBER = "Hidden numbers game";
    static constexpr const char* ACTIVITY_JIGSAW = "Jigsaw";
    static constexpr const char* ACTIVITY_JIGSAW_SIX_PIECE = "ACTIVITY_JIGSAW_SIX_PIECE";
    static constexpr const char* ACTIVITY_JIGSAW_NINE_PIECE = "ACTIVITY_JIGSAW_NINE_PIECE";
    static constexpr const char* ACTIVITY_TRACE = "Trace";
    static constexpr const char* ACTIVITY_ONE_TO_ONE = "One-to-One Correspondence";
    static constexpr const char* ACTIVITY_ADDITION = "Addition";
    static constexpr const char* ACTIVITY_SUBTRACTION = "Subtraction";
    static constexpr const char* EVENT_VOX_INTRO = "vo.play";
    static constexpr const char* EVENT_VOX_INSTRUX = "vo.play";
    static constexpr const char* EVENT_VOX_TIMEOUT = "timeout";
    static constexpr const char* EVENT_VOX_PAUSE_ON = "object.pauseon";

    static constexpr double SESSION_TICK_MS = 30000;

    using FavouriteNumberCallback = std::function<void(unsigned number, unsigned count)>;
    using FavouriteActivityCallback = std::function<void(const std::string& activity, unsigned count)>;
    // ms since 1970-01-01 00:00 UTC
    using LastTimePlayedCallback = std::function<void(std::int64_t ms)>;
    using AverageTimePlayedCallback = std::function<void(double ms)>;
    // The percent is not rounded.
    using PercentCorrectCallback = std::function<void(unsigned attempts, double percent)>;
    using ActivityItemsCallback = std::function<void(const std::vector<ActivityItem>&)>;
    using JigsawItemsCallback = std::function<void(const std::vector<JigsawItem>&)>;
    using DirectedPlayItemsCallback = std::function<void(const std::vector<DirectedPlayItem>&)>;

    // Opens (or creates) the database; a second init while open does nothing. A file there that is
    // no database is set aside under a new name, with a debug line, and a fresh one is made.
    static void init();
    // Records one event: the one entry point of every game. Events before init, after destroy or
    // after a failed open change nothing. A time stamp that is missing or unreadable (see
    // utils::LocalDateTime) counts as now.
    static void log(const StatsRecord& record);
    // The same from the event's and the activity's texts, read through the same table
    // (LoggingParams::toRecord): an event the table does not name only moves the session's end
    // time. The games use the typed form; this one serves callers that hold texts. The params are
    // copied, so the caller may reuse them.
    static void log(const std::string& eventType, const LoggingParams& params);
    static bool gameStarted() { return _gameStarted; }
    // Stops the tick, lets the queued statements finish (for at most five seconds) and closes the file.
    static void destroy();

    [[nodiscard]] static platform::Connection requestFavouriteNumber(FavouriteNumberCallback callback);
    [[nodiscard]] static platform::Connection requestFavouriteActivity(FavouriteActivityCallback callback);
    [[nodiscard]] static platform::Connection requestLastTimePlayed(LastTimePlayedCallback callback);
    [[nodiscard]] static platform::Connection requestAverageTimePlayed(AverageTimePlayedCallback callback);
    [[nodiscard]] static platform::Connection requestOneToOnePercentCorrect(PercentCorrectCallback callback);
    [[nodiscard]] static platform::Connection requestAdditionPercentCorrect(PercentCorrectCallback callback);
    [[nodiscard]] static platform::Connection requestSubtractionPercentCorrect(PercentCorrectCallback callback);
    [[nodiscard]] static platform::Connection requestActivityData(ActivityItemsCallback callback);
    [[nodiscard]] static platform::Connection requestActivityDataByActivity(const std::string& activity, int number,
                                                                            ActivityItemsCallback callback);
    [[nodiscard]] static platform::Connection requestNumTimesJigsawCompletedBreakdown(JigsawItemsCallback callback);
    [[nodiscard]] static platform::Connection requestOneToOneData(DirectedPlayItemsCallback callback);
    [[nodiscard]] static platform::Connection requestAdditionData(DirectedPlayItemsCallback callback);
    [[nodiscard]] static platform::Connection requestSubtractionData(DirectedPlayItemsCallback callback);

private:
    struct State;
    static State& state();
    static bool isOpen();
    static void addEndTime(std::int64_t time);
    static void apply(const StatsRecord& record);
    static void logAnswer(const StatsRecord& record);
    static std::int64_t eventTime(const std::string& timeStamp);
    static void onTick();
    static void onDeactivate();

    static inline bool _gameStarted = false;
};

} // namespace app
