#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace testing_support {

// For results that come from a real socket on a worker thread: runs turn() until done() holds, giving
// up after a deadline (a hang fails the test instead of stalling it). Nothing here sleeps.
inline bool waitFor(const std::function<bool()>& done, const std::function<void()>& turn,
                    std::chrono::milliseconds deadline = std::chrono::seconds(20))
{
    auto end = std::chrono::steady_clock::now() + deadline;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        turn();
        std::this_thread::yield();
    }
    return true;
}

} // namespace testing_support
