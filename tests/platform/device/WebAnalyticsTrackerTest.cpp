/*
 * Checks the analytics log, to which each tracked event is added as one line of JSON. trackEvent
 * leaves the writing to the file worker, and a failed write is traced later from the main queue,
 * so tests wait for the worker before reading the file and drain the queue before looking for a
 * trace. Besides the normal content and order, the tests make appends fail or start from a damaged
 * log and check that only whole lines remain.
 */
#include "platform/device/WebAnalyticsTracker.h"

#include "platform/core/Debug.h"
#include "platform/core/MainQueue.h"
#include "platform/storage/FileIO.h"
#include "platform/storage/FileWorker.h"
#include "platform/storage/PrivateDirectory.h"

#include "TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>

using namespace platform;
using nlohmann::json;

namespace {

// Points the private directory at a temporary one, so that the log of each test starts out
// missing.
class WebAnalyticsTrackerTest : public ::testing::Test {
protected:
    void SetUp() override { PrivateDirectory::setOverride(dir.path()); }
    void TearDown() override
    {
        // The order matters: the worker may still queue a trace for the main thread, so it is
        // waited for before the queue is drained. The override goes last, when no work of this
        // test is left to use it.
        FileWorker::waitUntilIdle();
        drainMainQueue();
        PrivateDirectory::clearOverride();
    }
    std::vector<json> logLines()
    {
        // Without this wait, lines still queued would be missing from the result.
        FileWorker::waitUntilIdle();
        std::vector<json> lines;
        std::istringstream in(readFile(dir / "analytics.log").bytes);
        // parse throws on a line that is not valid JSON, so every test using this helper also
        // checks that no line is torn.
        for (std::string line; std::getline(in, line);)
            lines.push_back(json::parse(line));
        return lines;
    }

    testing_support::TempDir dir;
};

} // namespace

TEST_F(WebAnalyticsTrackerTest, EachEventBecomesOneJsonLineInThePrivateDirectory)
{
    ASSERT_TRUE(WebAnalyticsTracker::isSupported());
    auto tracker = WebAnalyticsTracker::createTracker("test-property");
    ASSERT_TRUE(tracker);
    EXPECT_EQ(tracker->propertyId(), "test-property");

    struct Case {
        std::string category, action, label;
        std::optional<double> value;
    } cases[] = {
        {"launch", "launch", "applaunch", std::nullopt},
        {"numbers", "complete_trace", "7", 12.5},
        {"numbers_gaming", "start_hideseek", "3", 0.0}, // 0 is a value, not "none"
        {"parents", "tabclick", "summary_1:1arrow", -2.0},
    };
    for (auto& c : cases)
        tracker->trackEvent(c.category, c.action, c.label, c.value);

    auto lines = logLines();
    // The loop indexes both lists with i, so the counts must agree before it starts.
    ASSERT_EQ(lines.size(), std::size(cases));
    // UTC with exactly three digits of milliseconds and a closing Z.
    const std::regex utc(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        const json& l = lines[i];
        auto& c = cases[i];
        EXPECT_TRUE(std::regex_match(l.at("time").get<std::string>(), utc)) << l.at("time");
        EXPECT_EQ(l.at("propertyId"), "test-property");
        EXPECT_EQ(l.at("category"), c.category);
        EXPECT_EQ(l.at("action"), c.action);
        EXPECT_EQ(l.at("label"), c.label);
        // Tests whether a value is present, not whether it is non-zero: 0.0 must be written, and
        // only a missing value leaves the key out.
        if (c.value)
            EXPECT_EQ(l.at("value").get<double>(), *c.value);
        else
            EXPECT_FALSE(l.contains("value"));
    }
}

TEST_F(WebAnalyticsTrackerTest, LinesFromSeveralTrackersAppendAndKeepTheirOrder)
{
    auto first = WebAnalyticsTracker::createTracker("one");
    auto second = WebAnalyticsTracker::createTracker("two");
    // Even numbers go to "one" and odd ones to "two", so the lines alternate if both trackers
    // share one queue order.
    for (int i = 0; i < 50; ++i)
        (i % 2 ? second : first)->trackEvent("c", "a", std::to_string(i));
    auto lines = logLines();
    ASSERT_EQ(lines.size(), 50u);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(lines[i].at("label"), std::to_string(i));
        EXPECT_EQ(lines[i].at("propertyId"), i % 2 ? "two" : "one");
    }
}

TEST_F(WebAnalyticsTrackerTest, BadInputAndAnUnwritableLogNeverThrow)
{
    auto tracker = WebAnalyticsTracker::createTracker("test-property");
    // Not UTF-8: written with a replacement character, still one parseable line.
    EXPECT_NO_THROW(tracker->trackEvent("caf\xe9", "a", "b"));
    auto lines = logLines();
    ASSERT_EQ(lines.size(), 1u);
    // The lone byte 0xE9 would begin a longer UTF-8 sequence; it becomes U+FFFD, the bytes EF BF
    // BD.
    EXPECT_EQ(lines[0].at("category"), "caf\xef\xbf\xbd");

    std::filesystem::remove(dir / "analytics.log");
    // A directory under the log's name makes opening fail for root too, which permission bits
    // would not.
    std::filesystem::create_directory(dir / "analytics.log"); // the log cannot be opened now
    TraceCapture traces;
    EXPECT_NO_THROW(tracker->trackEvent("c", "a", "l"));
    FileWorker::waitUntilIdle();
    // The append has already failed on the worker, but its trace must wait until the main queue is
    // drained.
    EXPECT_TRUE(traces.lines().empty()) << "traced off the app's thread";
    drainMainQueue();
    EXPECT_TRUE(traces.contains("analytics.log"));
}

// A full disk: the line that does not fit is taken back whole, and the next one after space is
// freed starts a line of its own. RLIMIT_FSIZE makes the kernel cut the write short as a full disk
// would.
TEST_F(WebAnalyticsTrackerTest, AFullDiskNeverLeavesHalfALine)
{
    auto tracker = WebAnalyticsTracker::createTracker("test-property");
    tracker->trackEvent("before", "a", "l");
    // The first line must be complete on disk before its bytes are taken as the reference.
    FileWorker::waitUntilIdle();
    const std::string before = readFile(dir / "analytics.log").bytes;

    rlimit size{};
    ::getrlimit(RLIMIT_FSIZE, &size);
    // Only the soft limit is lowered, so the process can raise it again without privileges.
    rlimit full = size;
    // The limit is the file's total size: a log of 150 bytes may grow to 170. The time stamp alone
    // has 24 characters, so the next line cannot fit.
    full.rlim_cur = before.size() + 20; // room for part of the next line only
    // Going over the limit raises SIGXFSZ, which ends the process by default; when ignored, the
    // write returns an error instead.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &full);
    TraceCapture traces;
    tracker->trackEvent("cut", "a", "l");
    // The limit holds for the whole process, so the append must be over before it is lifted.
    FileWorker::waitUntilIdle();
    ::setrlimit(RLIMIT_FSIZE, &size);
    std::signal(SIGXFSZ, previous);
    drainMainQueue();
    EXPECT_TRUE(traces.contains("analytics.log"));
    EXPECT_EQ(readFile(dir / "analytics.log").bytes, before);

    tracker->trackEvent("after", "a", "l");
    auto lines = logLines();
    // The line that was cut is not tried again later.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].at("category"), "before");
    EXPECT_EQ(lines[1].at("category"), "after");
}

// A log whose last line was torn before (a crash mid-write) gets its next line on a line of its own.
TEST_F(WebAnalyticsTrackerTest, AnAppendAfterATornLineStartsALineOfItsOwn)
{
    const std::string whole = R"({"category":"whole"})";
    // A short tail and a long one, so the last line break has to be found close to the end as well
    // as far from it.
    for (const std::string& torn : {std::string(R"({"category":"to)"), std::string(5000, 'x')}) {
        SCOPED_TRACE(torn.size());
        // Truncates the log, so each round starts with one whole line and one torn tail.
        std::ofstream(dir / "analytics.log", std::ios::binary) << whole << "\n" << torn;
        WebAnalyticsTracker::createTracker("p")->trackEvent("next", "a", "l");
        auto lines = logLines();
        // The torn tail is gone, not closed with a line break, or there would be three lines.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].at("category"), "whole");
        EXPECT_EQ(lines[1].at("category"), "next");
    }
    // With no line break the entire content counts as torn, so the new line is all that remains.
    std::ofstream(dir / "analytics.log", std::ios::binary) << "no line break at all";
    WebAnalyticsTracker::createTracker("p")->trackEvent("only", "a", "l");
    auto lines = logLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].at("category"), "only");
}
