/*
 * Remembers in one process-wide, mutex-guarded set which files were reported, so that only a
 * file's first report is printed.
 */
#include "platform/core/AssetFault.h"

#include "platform/core/Debug.h"

#include <mutex>
#include <set>

namespace platform {

namespace {

struct Reported {
    std::mutex lock;
    std::set<std::string> files;
};

// Never torn down, so a report made during the exit's teardown still finds it.
Reported& reportedFiles()
{
    static auto* r = new Reported;
    return *r;
}

} // namespace

bool AssetFault::report(const std::string& file, std::string_view reason)
{
    {
        auto& r = reportedFiles();
        std::lock_guard<std::mutex> guard(r.lock);
        // Insert both tests and records the name under one lock, so two threads cannot both be
        // first. The lock ends before trace runs, so a sink may call back into this class without
        // deadlock.
        if (!r.files.insert(file).second)
            return false;
    }
    trace(std::string(PREFIX) + "\"" + file + "\": " + std::string(reason));
    return true;
}

bool AssetFault::reported(const std::string& file)
{
    auto& r = reportedFiles();
    std::lock_guard<std::mutex> guard(r.lock);
    return r.files.count(file) != 0;
}

void AssetFault::reset()
{
    auto& r = reportedFiles();
    std::lock_guard<std::mutex> guard(r.lock);
    r.files.clear();
}

} // namespace platform
