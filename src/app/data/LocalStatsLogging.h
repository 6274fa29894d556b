#pragma once

#include "app/data/LoggingParams.h"

#include <string>

namespace app {

// The process-wide facade of the local statistics: play events in, aggregates out.
// (Only the logging side stands here for now; the database behind it comes next.)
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

    static void init();
    // Records one event; the params are copied, so the caller may reuse its record.
    static void log(const std::string& eventType, const LoggingParams& params);
    static bool gameStarted() { return _gameStarted; }
    static void destroy();

private:
    static inline bool _gameStarted = false;
};

} // namespace app
