#include "platform/device/WebAnalyticsTracker.h"

#include "platform/core/Debug.h"
#include "platform/core/MainQueue.h"
#include "platform/storage/FileIO.h"
#include "platform/storage/FileWorker.h"
#include "platform/storage/PrivateDirectory.h"

#include "TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

using namespace platform;
using nlohmann::json;

namespace {

class WebAnalyticsTrackerTest : public ::testing::Test {
protected:
    void SetUp() override { PrivateDirectory::setOverride(dir.path()); }
    void TearDown() override
    {
        FileWorker::waitUntilIdle();
        drainMainQueue();
        PrivateDirectory::clearOverride();
    }
    std::vector<json> logLines()
    {
        FileWorker::waitUntilIdle();
        std::vector<json> lines;
        std::istringstream in(readFile(dir / "analytics.log").bytes);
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
        { "launch", "launch", "applaunch", std::nullopt },
        { "numbers", "complete_trace", "7", 12.5 },
        { "numbers_gaming", "start_hideseek", "3", 0.0 }, // 0 is a value, not "none"
        { "parents", "tabclick", "summary_1:1arrow", -2.0 },
    };
    for (auto& c : cases)
        tracker->trackEvent(c.category, c.action, c.label, c.value);

    auto lines = logLines();
    ASSERT_EQ(lines.size(), std::size(cases));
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
    EXPECT_EQ(lines[0].at("category"), "caf\xef\xbf\xbd");

    std::filesystem::remove(dir / "analytics.log");
    std::filesystem::create_directory(dir / "analytics.log"); // the log cannot be opened now
    TraceCapture traces;
    EXPECT_NO_THROW(tracker->trackEvent("c", "a", "l"));
    FileWorker::waitUntilIdle();
    EXPECT_TRUE(traces.lines().empty()) << "traced off the app's thread";
    drainMainQueue();
    EXPECT_TRUE(traces.contains("analytics.log"));
}
