#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app {

// The play events the statistics hear.
enum class StatsEvent {
    GameStart,
    GameEnd,
    RoundStart,
    RoundEnd,
    ObjectSelected,
    ObjectPickUp,
    ObjectDrop,
    PayoffStart,
    Answer,
    NumberChosen,
    ActivityChosen,
    ActivityCompleted,
    JigsawChosen,
    JigsawCompleted,
    VoxPlay,
    VoxTimeout,
    VoxPauseOn,
};

// The activities the statistics know; None for an event that names none.
enum class StatsActivity {
    None,
    Video,
    Colouring,
    CollectItems,
    HiddenNumber,
    Jigsaw,
    JigsawSixPiece,
    JigsawNinePiece,
    Trace,
    OneToOne,
    Addition,
    Subtraction,
};

// A finish press's answer; None for every other event.
enum class StatsOutcome { None, Correct, Incorrect };

// The one record every play event reaches the statistics with (LocalStatsLogging::log): what
// happened, in which activity, with which number, in which narrative, when. The strings the
// database and the analytics name come from one table (StatsNames), never from the caller.
struct StatsRecord {
    StatsEvent event = StatsEvent::GameStart;
    StatsActivity activity = StatsActivity::None;
    StatsOutcome outcome = StatsOutcome::None;
    int number = 0;
    std::string narrative;
    // The event's local date and time (utils::LocalDateTime); missing or unreadable counts as now.
    std::string timeStamp;
    // The voice-over line a "vo.play" event is about.
    std::string vo;

    // A record of the event stamped now.
    static StatsRecord now(StatsEvent event, StatsActivity activity = StatsActivity::None, int number = 0);
};

// The table of names: each event, activity and outcome and the text the database and the debug
// log use for it. The reverse lookups serve the callers that still hand over texts; a text that
// names nothing gives none.
struct StatsNames {
    static const char* of(StatsEvent event);
    static const char* of(StatsActivity activity);
    static const char* of(StatsOutcome outcome);
    static std::optional<StatsEvent> event(std::string_view name);
    static std::optional<StatsActivity> activity(std::string_view name);
    static std::optional<StatsOutcome> outcome(std::string_view name);
};

} // namespace app
