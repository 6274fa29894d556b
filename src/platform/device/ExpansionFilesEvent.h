#pragma once

#include "platform/events/Event.h"

#include <string>

namespace platform {

// A report of the expansion-file service. Each type fills its own fields:
//   "STATUS"   status (a text for the debug output), main and patch (whether each file is present)
//   "PROGRESS" percent ("45%"), progress ("12.3 MB of 40.0 MB"), timeremaining and speed (texts)
//   "STATE"    state: "Completed", "Failed", "Failed_Internet" or "Paused"
class ExpansionFilesEvent : public Event {
public:
    static constexpr const char* STATUS = "STATUS";
    static constexpr const char* PROGRESS = "PROGRESS";
    static constexpr const char* STATE = "STATE";

    static constexpr const char* STATE_COMPLETED = "Completed";
    static constexpr const char* STATE_FAILED = "Failed";
    static constexpr const char* STATE_FAILED_INTERNET = "Failed_Internet";
    static constexpr const char* STATE_PAUSED = "Paused";

    using Event::Event;

    static ExpansionFilesEvent statusReport(std::string status, bool main, bool patch)
    {
        ExpansionFilesEvent e(STATUS);
        e.status = std::move(status);
        e.main = main;
        e.patch = patch;
        return e;
    }
    static ExpansionFilesEvent progressReport(std::string percent, std::string progress, std::string timeremaining,
                                              std::string speed)
    {
        ExpansionFilesEvent e(PROGRESS);
        e.percent = std::move(percent);
        e.progress = std::move(progress);
        e.timeremaining = std::move(timeremaining);
        e.speed = std::move(speed);
        return e;
    }
    static ExpansionFilesEvent stateReport(std::string state)
    {
        ExpansionFilesEvent e(STATE);
        e.state = std::move(state);
        return e;
    }

    std::string status;
    bool main = false;
    bool patch = false;

    std::string percent;
    std::string progress;
    std::string timeremaining;
    std::string speed;

    std::string state;
};

} // namespace platform
