// bench-deps: app_data platform_database
// The statistics: what one logged event costs the app's thread (it only queues the write), and how
// many events a second the database worker commits to a real file. The worker's rate is compared
// with the same writes at synchronous=NORMAL, the setting that would sync only at checkpoints.
#include "app/data/LocalStatsLogging.h"
#include "platform/core/Debug.h"
#include "platform/core/MainQueue.h"
#include "platform/database/SqlConnection.h"
#include "platform/storage/PrivateDirectory.h"
#include "utils/LocalDateTime.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace {

using app::LocalStatsLogging;

struct Quiet {
    Quiet()
    {
        previous = platform::setTraceSink([](const std::string&) {});
    }
    ~Quiet() { platform::setTraceSink(previous); }
    platform::TraceSink previous;
};

std::filesystem::path freshDir(const char* name)
{
    auto d = std::filesystem::temp_directory_path() / ("zz_bench_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d);
    return d;
}

void settleAll()
{
    do {
        platform::SqlConnection::waitUntilAllIdle();
    } while (platform::drainMainQueue() > 0);
}

// The facade on a fresh file in a directory of its own, for one benchmark.
struct OpenFacade {
    explicit OpenFacade(const char* name) : dir(freshDir(name))
    {
        platform::PrivateDirectory::setOverride(dir);
        LocalStatsLogging::init();
        settleAll();
        params.timeStamp = utils::LocalDateTime::now();
    }
    ~OpenFacade()
    {
        settleAll();
        LocalStatsLogging::destroy();
        platform::PrivateDirectory::clearOverride();
        std::filesystem::remove_all(dir);
    }
    Quiet quiet;
    std::filesystem::path dir;
    app::StatsRecord params;
};

// One LocalStatsLogging::log call as the app makes it, timed one by one; the worker is let catch up
// between batches, outside the timing, so the queue never grows without bound.
void BM_LogOneEvent(benchmark::State& state)
{
    OpenFacade facade("log");
    app::StatsRecord& p = facade.params;
    p.event = app::StatsEvent::ActivityChosen;
    p.activity = app::StatsActivity::Trace;
    std::vector<double> us;
    int n = 0;
    for (auto _ : state) {
        p.number = 1 + n++ % 20;
        auto t0 = std::chrono::steady_clock::now();
        LocalStatsLogging::log(p);
        auto t1 = std::chrono::steady_clock::now();
        double d = std::chrono::duration<double, std::micro>(t1 - t0).count();
        us.push_back(d);
        state.SetIterationTime(d / 1e6);
        if (n % 200 == 0)
            settleAll();
    }
    std::sort(us.begin(), us.end());
    if (!us.empty()) {
        state.counters["median_us"] = us[us.size() / 2];
        state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
    }
}
BENCHMARK(BM_LogOneEvent)->UseManualTime()->Iterations(4000);

// Events through the facade until the worker has committed them all; reported as items per second.
void BM_WorkerEventsPerSecond(benchmark::State& state)
{
    OpenFacade facade("worker");
    app::StatsRecord& p = facade.params;
    p.event = app::StatsEvent::NumberChosen;
    const int batch = 500;
    for (auto _ : state) {
        for (int i = 0; i < batch; ++i) {
            p.number = 1 + i % 20;
            LocalStatsLogging::log(p);
        }
        settleAll();
    }
    state.SetItemsProcessed(state.iterations() * batch);
}
BENCHMARK(BM_WorkerEventsPerSecond)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The same kind of update straight on a connection: 0 is the setting the app uses (FULL), 1 the
// NORMAL baseline.
void BM_CommittedUpdates(benchmark::State& state)
{
    auto dir = freshDir("updates");
    auto c = platform::SqlConnection::openAsync(dir / "u.db");
    if (state.range(0) == 1)
        c->execute({"PRAGMA synchronous = NORMAL", {}});
    c->execute({"CREATE TABLE t( number INTEGER, n INTEGER )", {}});
    for (std::int64_t i = 1; i <= 20; ++i)
        c->execute({"INSERT INTO t VALUES ( :number, 0 )", {{":number", i}}});
    settleAll();
    const int batch = 500;
    for (auto _ : state) {
        for (std::int64_t i = 0; i < batch; ++i)
            c->execute({"UPDATE t SET n = n + 1 WHERE number = :number", {{":number", 1 + i % 20}}});
        settleAll();
    }
    state.SetItemsProcessed(state.iterations() * batch);
    state.SetLabel(state.range(0) == 0 ? "synchronous=FULL" : "synchronous=NORMAL");
    c->close();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CommittedUpdates)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
