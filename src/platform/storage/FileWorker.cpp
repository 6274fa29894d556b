/*
 * Runs posted jobs on a single lazily started thread. A post puts the job in a queue and wakes the
 * thread, which takes jobs from the front and runs each with the mutex released, so posting never
 * waits for a job to finish. The mutex guards the queue and both flags.
 */
#include "platform/storage/FileWorker.h"

#include "platform/core/MainQueue.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace platform {

namespace {

class Worker {
public:
    Worker() : _thread([this] { run(); }) {}
    // Setting the flag does not drop queued jobs: run() returns only once the queue is empty, and
    // the join waits for that.
    ~Worker()
    {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        _thread.join();
    }

    void post(std::function<void()> job)
    {
        {
            std::lock_guard lock(_mutex);
            _jobs.push_back(std::move(job));
        }
        _wake.notify_all();
    }

    // Must not be called from inside a job: _busy stays true while that job runs, so the wait
    // would never end.
    void waitUntilIdle()
    {
        std::unique_lock lock(_mutex);
        _idle.wait(lock, [this] { return _jobs.empty() && !_busy; });
    }

private:
    void run()
    {
        std::unique_lock lock(_mutex);
        for (;;) {
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_jobs.empty())
                return; // stopping, and nothing left to write
            auto job = std::move(_jobs.front());
            _jobs.pop_front();
            _busy = true;
            lock.unlock();
            try {
                job();
            } catch (...) {
            }
            // Destroys what the job captured while the mutex is free and before the worker reports
            // idle, so a captured object's destructor may itself post.
            job = nullptr;
            lock.lock();
            _busy = false;
            if (_jobs.empty())
                _idle.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _jobs;
    bool _busy = false;
    bool _stopping = false;
    // Declared last, so the mutex, conditions, queue and flags exist before the thread starts
    // using them.
    std::thread _thread;
};

Worker& worker()
{
    // The main queue must outlive the worker, whose last jobs still post to it: statics are
    // destroyed in reverse order of construction, so it is made first.
    static const int queueFirst = pendingMainTasks();
    (void)queueFirst;
    static Worker w;
    return w;
}

} // namespace

void FileWorker::post(std::function<void()> job)
{
    worker().post(std::move(job));
}

void FileWorker::waitUntilIdle()
{
    worker().waitUntilIdle();
}

} // namespace platform
