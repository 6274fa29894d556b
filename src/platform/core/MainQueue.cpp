#include "platform/core/MainQueue.h"

#include <deque>
#include <mutex>

namespace platform {

namespace {
struct Queue {
    std::mutex mutex;
    std::deque<std::function<void()>> tasks;
};
Queue& queue()
{
    static Queue q;
    return q;
}
} // namespace

void postToMain(std::function<void()> task)
{
    auto& q = queue();
    std::lock_guard lock(q.mutex);
    q.tasks.push_back(std::move(task));
}

int drainMainQueue()
{
    std::deque<std::function<void()>> batch;
    {
        auto& q = queue();
        std::lock_guard lock(q.mutex);
        batch.swap(q.tasks);
    }
    for (auto& t : batch)
        t();
    return static_cast<int>(batch.size());
}

int pendingMainTasks()
{
    auto& q = queue();
    std::lock_guard lock(q.mutex);
    return static_cast<int>(q.tasks.size());
}

} // namespace platform
