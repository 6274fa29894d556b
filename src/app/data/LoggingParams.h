#pragma once

#include "app/data/StatsRecord.h"

#include <optional>
#include <string>
#include <string_view>

namespace app {

// The record that travels with every play event logged to the statistics.
struct LoggingParams {
    explicit LoggingParams(std::string title_ = {}) : title(std::move(title_)) {}

    int round = 0;
    std::string title;
    std::string object;
    std::string vo;
    std::string eventType;
    std::string description;
    bool correct = false;
    std::string activity;
    int number = 0;
    // The event's local date and time: utils::LocalDateTime::now() (utils/LocalDateTime.h).
    std::string timeStamp;
    std::string gameNarrative;

    // "LoggingParams :: round: 0, title: ..., ..." for the debug log.
    std::string toString() const;

    // The typed record this text form stands for when logged as eventType, read through the one
    // table of names (StatsNames): the activity from `activity`, the answer from `eventType`. None
    // for an event type the table does not name; an activity or answer it does not name reads as none.
    std::optional<StatsRecord> toRecord(std::string_view eventType) const;
};

} // namespace app
