#pragma once

#include <string>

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
};

} // namespace app
