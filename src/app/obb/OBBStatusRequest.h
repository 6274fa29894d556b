#pragma once

#include "platform/events/Connection.h"

#include <memory>

namespace platform {
class ExpansionFiles;
class Timer;
} // namespace platform

namespace app {

// Asks the expansion-file service for the status of the main file and watches for the answer. A
// request that no "STATUS" report answers within TIMEOUT_MS ends in an alert whose one button asks
// again, so start-up can never wait for ever. The report itself goes to the caller's own listener;
// a report that comes late still counts, and the alert's button then asks nothing more.
class OBBStatusRequest {
public:
    static constexpr double TIMEOUT_MS = 20000;
    static constexpr const char* TIMEOUT_TITLE = "Failed to check OBB";
    static constexpr const char* TIMEOUT_MESSAGE = "No answer about the video files";
    static constexpr const char* RETRY_BUTTON = "Retry";

    OBBStatusRequest(std::shared_ptr<platform::ExpansionFiles> expansionFiles, int mainVersion, int patchVersion = 1);
    ~OBBStatusRequest();
    OBBStatusRequest(const OBBStatusRequest&) = delete;
    OBBStatusRequest& operator=(const OBBStatusRequest&) = delete;

    // Requests the status and starts the time-out.
    void request();
    // Stops watching; an alert still open then asks nothing when pressed.
    void destroy();

    bool waiting() const;

private:
    struct State;
    std::shared_ptr<State> _state;
};

} // namespace app
