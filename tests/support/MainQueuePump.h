#pragma once

#include "platform/core/MainQueue.h"

#include <chrono>
#include <functional>

namespace testing_support {

// Runs what worker threads hand to the app's thread until done() holds, waiting on the queue
// rather than sleeping; false when the bound passes first. No virtual time passes meanwhile.
inline bool pumpMainQueueUntil(const std::function<bool()>& done,
                               std::chrono::milliseconds bound = std::chrono::seconds(20))
{
    auto end = std::chrono::steady_clock::now() + bound;
    while (!done()) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        if (platform::waitForMainTasks(left))
            platform::drainMainQueue();
    }
    return true;
}

} // namespace testing_support
