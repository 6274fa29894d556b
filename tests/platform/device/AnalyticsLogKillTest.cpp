#include "platform/device/WebAnalyticsTracker.h"

#include "platform/storage/FileIO.h"
#include "platform/storage/FileWorker.h"
#include "platform/storage/PrivateDirectory.h"

#include "KillLoop.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>

using namespace platform;
using nlohmann::json;

// The app can be killed in the middle of an append to the analytics log. The next start's first
// append leaves a log of whole lines only, every one an event, its own line last.
TEST(AnalyticsLogKill, TheLogHoldsOnlyWholeLinesAfterSigkillDuringAppends)
{
    testing_support::TempDir dir;
    PrivateDirectory::setOverride(dir.path());
    const auto log = PrivateDirectory::join(WebAnalyticsTracker::LOG_FILE);
    FileWorker::waitUntilIdle(); // no other thread is busy when we fork

    // Long lines, so that kills land inside a write as well as between them. The child appends
    // directly, as the file worker does: the worker's thread does not survive a fork.
    const std::string padding(64 * 1024, 'p');
    auto append = [&](unsigned i) { appendLine(log, json({{"i", i}, {"padding", padding}}).dump()); };
    const int kills = 120;
    int afterKill = 0;
    int notices = testing_support::killDuringSaves(kills, testing_support::timeSaves(append), append, [&](int k) {
        appendLine(log, json({{"next", k}}).dump()); // the next start
        std::istringstream in(readFile(log).bytes);
        json last;
        for (std::string line; std::getline(in, line);) {
            last = json::parse(line, nullptr, false);
            if (last.is_discarded()) {
                ADD_FAILURE() << "kill " << k << ": a torn line of " << line.size() << " bytes";
                return false;
            }
        }
        EXPECT_EQ(last, json({{"next", k}})) << "kill " << k;
        ++afterKill;
        std::filesystem::remove(log); // keeps the reads short
        return true;
    });
    EXPECT_EQ(afterKill, kills);
    EXPECT_GT(notices, 0) << "the child never finished an append";
    PrivateDirectory::clearOverride();
}
