/*
 * Turns the text form of a play event into a debug line or into the typed record, whose names are
 * looked up in StatsNames.
 */
#include "app/data/LoggingParams.h"

namespace app {

std::string LoggingParams::toString() const
{
    return "LoggingParams :: round: " + std::to_string(round) + ", title: " + title + ", object: " + object +
           ", vo: " + vo + ", eventType: " + eventType + ", description: " + description +
           ", correct: " + (correct ? "true" : "false") + ", activity: " + activity +
           ", number: " + std::to_string(number) + ", timeStamp: " + timeStamp + ", gameNarrative: " + gameNarrative;
}

std::optional<StatsRecord> LoggingParams::toRecord(std::string_view type) const
{
    // The parameter names the event, while the member eventType holds the answer: type
    // "answer.selected" with eventType "answer correct" gives Answer and Correct. The flag
    // `correct` is not read.
    const auto event = StatsNames::event(type);
    if (!event)
        return std::nullopt;
    StatsRecord record;
    record.event = *event;
    record.activity = StatsNames::activity(activity).value_or(StatsActivity::None);
    record.outcome = StatsNames::outcome(eventType).value_or(StatsOutcome::None);
    record.number = number;
    record.narrative = gameNarrative;
    record.timeStamp = timeStamp;
    record.vo = vo;
    return record;
}

} // namespace app
