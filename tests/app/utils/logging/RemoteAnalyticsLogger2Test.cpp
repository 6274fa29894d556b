/*
 * Checks that analytics events reach two places: a debug line with a success or failure mark, and
 * a local log with one JSON object per line. The logger is static and counts as initialised from
 * init() until reset(); destroy() does not change that. Log files are written by a background
 * worker, so tests must wait for it before they read them. The fixture redirects the private
 * directory to a temporary one for that log.
 */
#include "app/utils/logging/RemoteAnalyticsLogger2.h"

#include "app/utils/logging/RemoteAnalyticsLogging.h"
#include "platform/core/Debug.h"
#include "platform/device/WebAnalyticsTracker.h"
#include "platform/storage/FileWorker.h"
#include "platform/storage/PrivateDirectory.h"

#include "TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <fstream>
#include <string>
#include <vector>

using app::RemoteAnalyticsLogger2;

namespace {

class RemoteAnalyticsLogger2Test : public ::testing::Test {
protected:
    RemoteAnalyticsLogger2Test()
    {
        RemoteAnalyticsLogger2::reset();
        platform::PrivateDirectory::setOverride(dir.path());
    }
    ~RemoteAnalyticsLogger2Test() override
    {
        // The order matters: queued writes must finish while the override is still in place, or
        // they could end up outside the temporary directory. That directory is a member, so it is
        // removed after this body has run.
        platform::FileWorker::waitUntilIdle();
        platform::PrivateDirectory::clearOverride();
        RemoteAnalyticsLogger2::reset();
    }

    // Waits for the worker first, since an event just logged may not be on disk yet. A log that
    // was never created reads as no events, and a line that is not valid JSON throws and fails the
    // test.
    std::vector<nlohmann::json> recorded()
    {
        platform::FileWorker::waitUntilIdle();
        std::vector<nlohmann::json> events;
        std::ifstream in(dir / platform::WebAnalyticsTracker::LOG_FILE);
        for (std::string line; std::getline(in, line);)
            events.push_back(nlohmann::json::parse(line));
        return events;
    }

    testing_support::TempDir dir;
};

} // namespace

TEST(AnalyticsSettingsTest, PropertyIdHasTheServicesForm)
{
    std::string id = RemoteAnalyticsLogger2::ANALYTICS_ID;
    ASSERT_EQ(id.size(), 13u);
    // Two capitals, a dash, eight digits, a dash and one digit: 2 + 1 + 8 + 1 + 1 = 13 characters.
    for (std::size_t i = 0; i < id.size(); ++i) {
        // The character functions of the C library are undefined for negative values other than
        // EOF, which a plain char can hold.
        unsigned char c = static_cast<unsigned char>(id[i]);
        if (i < 2)
            EXPECT_TRUE(std::isupper(c)) << id;
        else if (i == 2 || i == 11)
            EXPECT_EQ(c, '-') << id;
        else
            EXPECT_TRUE(std::isdigit(c)) << id;
    }
}

TEST(AnalyticsEventTextTest, ValueOnlyWhenNotMinusOne)
{
    struct Case {
        const char *category, *action, *label;
        double value;
        const char* text;
    };
    // -1 means no value and leaves the last part out, while 0 is printed. Whole numbers appear
    // without decimals, and 0.1 + 0.2 keeps all the digits needed to read back the same double.
    const Case cases[] = {
        {"numbers", "launch", "7", -1, "numbers/launch/7"},
        {"numbers", "complete_trace", "7", 12.5, "numbers/complete_trace/7/12.5"},
        {"1:1", "launch", "1-5", 0, "1:1/launch/1-5/0"},
        {"1:1", "launch", "1-5", 3, "1:1/launch/1-5/3"},
        {"numbers_gaming", "complete_hideseek", "4", 0.1 + 0.2,
         "numbers_gaming/complete_hideseek/4/0.30000000000000004"},
        {"launch", "launch", "applaunch", -1, "launch/launch/applaunch"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RemoteAnalyticsLogger2::eventText(c.category, c.action, c.label, c.value), c.text);
}

TEST_F(RemoteAnalyticsLogger2Test, BeforeInitNothingIsRecorded)
{
    platform::TraceCapture capture;
    RemoteAnalyticsLogger2::log("numbers", "launch", "7");
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0], "REMOTE LOGGER 2 :: Tracking event :: FAIL : numbers/launch/7");
    EXPECT_TRUE(recorded().empty());
    // Calling destroy() without init() is allowed and does not initialise anything.
    RemoteAnalyticsLogger2::destroy();
    EXPECT_FALSE(RemoteAnalyticsLogger2::isInitialised());
}

TEST_F(RemoteAnalyticsLogger2Test, EventsGoToTheLocalLogAndTheDebugOutput)
{
    platform::TraceCapture capture;
    RemoteAnalyticsLogger2::init();
    // A repeated init() must change nothing; a second registration could show up as extra lines or
    // events in the exact counts below.
    RemoteAnalyticsLogger2::init();
    ASSERT_TRUE(RemoteAnalyticsLogger2::isInitialised());
    // The value is left out here and then counts as -1, so the recorded event has no "value" key.
    RemoteAnalyticsLogger2::log("launch", "launch", "applaunch");
    RemoteAnalyticsLogger2::log("numbers", "complete_trace", "7", 12.5);
    RemoteAnalyticsLogger2::log("1:1", "launch", "1-5", 0);
    RemoteAnalyticsLogger2::destroy();
    EXPECT_TRUE(RemoteAnalyticsLogger2::isInitialised()) << "destroy changes nothing";

    // Comparing the whole list also shows that init() and destroy() trace nothing themselves.
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{
                                   "REMOTE LOGGER 2 :: Tracking event :: SUCCESS : launch/launch/applaunch",
                                   "REMOTE LOGGER 2 :: Tracking event :: SUCCESS : numbers/complete_trace/7/12.5",
                                   "REMOTE LOGGER 2 :: Tracking event :: SUCCESS : 1:1/launch/1-5/0",
                               }));
    auto events = recorded();
    ASSERT_EQ(events.size(), 3u);
    for (const auto& e : events)
        EXPECT_EQ(e["propertyId"], RemoteAnalyticsLogger2::ANALYTICS_ID);
    EXPECT_EQ(events[0]["category"], "launch");
    EXPECT_EQ(events[0]["label"], "applaunch");
    EXPECT_FALSE(events[0].contains("value")) << "-1 is never sent";
    EXPECT_EQ(events[1]["action"], "complete_trace");
    EXPECT_EQ(events[1]["value"], 12.5);
    EXPECT_EQ(events[2]["value"], 0) << "0 is a value";
}

TEST(RemoteAnalyticsLoggingTest, PagePathsGoNowhere)
{
    // Created before init(), so output from any of the three calls would be caught.
    platform::TraceCapture capture;
    app::RemoteAnalyticsLogging::init();
    app::RemoteAnalyticsLogging::log("/hub/numbers/7");
    app::RemoteAnalyticsLogging::destroy();
    EXPECT_TRUE(capture.lines().empty());
}
