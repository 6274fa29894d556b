#include "platform/core/MainQueue.h"

#include <condition_variable>
#include <deque>
#include <iterator>
#include <mutex>

namespace platform {

namespace {
struct Queue {
    std::mutex mutex;
    std::condition_variable posted;
    std::deque<std::function<void()>> tasks;
};
// Never torn down: worker threads may still post while the process's statics are destroyed.
Queue& queue()
{
    static Queue* q = new Queue;
    return *q;
}
} // namespace

void postToMain(std::function<void()> task)
{
    auto& q = queue();
    {
        std::lock_guard lock(q.mutex);
        q.tasks.push_back(std::move(task));
    }
    q.posted.notify_all();
}

int drainMainQueue()
{
    std::deque<std::function<void()>> batch;
    {
        auto& q = queue();
        std::lock_guard lock(q.mutex);
        batch.swap(q.tasks);
    }
    std::size_t i = 0;
    try {
        for (; i < batch.size(); ++i)
            batch[i]();
    } catch (...) {
        // A task that throws must not take the results behind it along: they go back to the front
        // of the queue for the next drain, ahead of anything posted meanwhile.
        auto& q = queue();
        std::lock_guard lock(q.mutex);
        q.tasks.insert(q.tasks.begin(), std::make_move_iterator(batch.begin() + static_cast<std::ptrdiff_t>(i) + 1),
                       std::make_move_iterator(batch.end()));
        throw;
    }
    return static_cast<int>(batch.size());
}

int pendingMainTasks()
{
    auto& q = queue();
    std::lock_guard lock(q.mutex);
    return static_cast<int>(q.tasks.size());
}

bool waitForMainTasks(std::chrono::milliseconds timeout)
{
    auto& q = queue();
    std::unique_lock lock(q.mutex);
    return q.posted.wait_for(lock, timeout, [&] { return !q.tasks.empty(); });
}

} // namespace platform
