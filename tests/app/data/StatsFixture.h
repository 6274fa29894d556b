#pragma once

#include "app/data/LocalStatsLogging.h"
#include "platform/core/Debug.h"
#include "platform/database/SqlConnection.h"
#include "platform/testing/TestRuntime.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace stats_testing {

// Lets every database connection finish and hands their results over, until nothing more comes.
void settle();

// A test against a real statistics file in a temporary private directory, on the virtual clock.
class StatsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path databaseFile() const { return dir / "Zimzam.db"; }

    // Read through a connection of the test's own.
    std::vector<platform::SqlRow> rows(const std::string& sql);
    std::int64_t integer(const std::string& sql); // first column of the first row, -1 when none
    // Every count of every table: "numberData/7/numTimesSelected", "activityData/Trace/3/...".
    std::map<std::string, std::int64_t> counts();

    // Logs an event stamped now (log) or at an instant in ms since the epoch (logAt).
    static void log(const std::string& type, const std::string& activity = "", int number = 0,
                    const std::string& answer = "");
    static void logAt(std::int64_t ms, const std::string& type, const std::string& activity = "", int number = 0,
                      const std::string& answer = "");

    platform::TestRuntime rt;
    testing_support::TempDir dir;
    // Every logged event writes a trace line; keep them off the test output.
    platform::TraceCapture traceLines;

private:
    std::shared_ptr<platform::SqlConnection> _probe;
};

} // namespace stats_testing
