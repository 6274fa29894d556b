#pragma once

#include <functional>

namespace platform {

// The one background thread for file writes. Jobs run one at a time in the order they were posted,
// so two writes of the same file land in the order they were asked for. Jobs hand their results to
// the app's thread with postToMain. Jobs still waiting when the process ends are finished first.
class FileWorker {
public:
    // The job must not throw; one that does is stopped there and the next job runs.
    static void post(std::function<void()> job);
    // Blocks until every job posted so far has run (tests, and the exit path).
    static void waitUntilIdle();
};

} // namespace platform
