// The download screen over the real expansion-file service, against an HTTP server on this machine.
#include "ObbScreenFixture.h"

#include "platform/device/ExpansionFiles.h"
#include "platform/device/ExpansionFilesEvent.h"

#include "LoopbackHttpServer.h"
#include "MainQueuePump.h"
#include "TempDir.h"
#include "ZipFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

using platform::ExpansionFilesEvent;
namespace fs = std::filesystem;

namespace {

constexpr int VERSION = 1006001;

class OBBDownloadTest : public ObbScreenFixture {
protected:
    OBBDownloadTest()
    {
        archive = testing_support::writeZip(scratch / "videos.zip",
                                            {{"video/mp4/intro.mp4", testing_support::noise(1 << 20)}});
    }

    void start(const std::string& url, std::uint64_t expectedSize = 0)
    {
        platform::ExpansionFilesConfig config;
        config.directory = data.path();
        config.packageName = "org.example.counting";
        config.downloadUrl = url;
        config.expectedSize = expectedSize;
        files = platform::ExpansionFiles::create(config);
        files->getStatus(VERSION);
        platform::drainMainQueue();

        screen = std::make_shared<app::OBBDownloadManager>(files);
        rt.stage().addChild(screen);
        completeConnection = screen->completeSignal.add([this] { ++completions; });
        screen->beginDownload("key");
        // Heard after the screen, so each check sees what the screen made of the report.
        listening += files->addEventListener(ExpansionFilesEvent::PROGRESS, [this](platform::Event& e) {
            checkScreenShows(static_cast<ExpansionFilesEvent&>(e));
        });
        listening += files->addEventListener(ExpansionFilesEvent::STATE, [this](platform::Event& e) {
            states.push_back(static_cast<ExpansionFilesEvent&>(e).state);
        });
    }

    void checkScreenShows(const ExpansionFilesEvent& report)
    {
        int whole = std::stoi(report.percent);
        percents.push_back(whole);
        EXPECT_EQ(text("progress"), std::to_string(whole) + "%");
        EXPECT_EQ(text("timeLeft"), report.timeremaining);
        EXPECT_EQ(barFrame(), std::clamp(whole, 1, 100));
        EXPECT_TRUE(report.timeremaining.ends_with(" left")) << report.timeremaining;
        EXPECT_TRUE(report.speed.ends_with("/s")) << report.speed;
    }

    // Until the download has ended (completed or failed) the given number of times.
    void settle(std::size_t endings = 1)
    {
        ASSERT_TRUE(testing_support::pumpMainQueueUntil([&] {
            return static_cast<std::size_t>(std::count_if(states.begin(), states.end(), [](const std::string& s) {
                       return s != ExpansionFilesEvent::STATE_PAUSED;
                   })) >= endings;
        }));
    }

    fs::path mainFile() const { return data / ("main." + std::to_string(VERSION) + ".org.example.counting.obb"); }
    fs::path partFile() const { return mainFile().string() + ".part"; }

    std::string mainFileBytes() const
    {
        std::ifstream in(mainFile(), std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    testing_support::TempDir data;
    testing_support::TempDir scratch;
    testing_support::LoopbackHttpServer server;
    std::string archive;
    std::shared_ptr<platform::ExpansionFiles> files;
    platform::Connection completeConnection;
    platform::ConnectionScope listening;
    std::vector<std::string> states;
    std::vector<int> percents;
};

} // namespace

TEST_F(OBBDownloadTest, AFullDownloadCompletesAndTheFileIsThere)
{
    server.serve("/main.obb", {archive});
    start(server.url("/main.obb"));
    settle();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(states, (std::vector<std::string>{"Completed"}));
    ASSERT_FALSE(percents.empty());
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    EXPECT_EQ(percents.back(), 100);
    EXPECT_EQ(mainFileBytes(), archive);
    EXPECT_FALSE(fs::exists(partFile()));
    EXPECT_TRUE(alerts().empty());

    // What start-up does next: ask again, and find the videos.
    std::optional<bool> present;
    listening += files->addEventListener(
        ExpansionFilesEvent::STATUS, [&](platform::Event& e) { present = static_cast<ExpansionFilesEvent&>(e).main; });
    files->getStatus(VERSION);
    platform::drainMainQueue();
    EXPECT_EQ(present, true);
    auto intro = files->lookup("video/mp4/intro.mp4");
    ASSERT_TRUE(intro);
    EXPECT_EQ(fs::file_size(*intro), 1u << 20);
}

TEST_F(OBBDownloadTest, ACutHalfWayIsResumedWithARangeRequest)
{
    const std::uint64_t half = archive.size() / 2;
    testing_support::LoopbackHttpServer::File file{archive};
    file.cutAt = half;
    server.serve("/main.obb", file);
    start(server.url("/main.obb"));
    settle();
    EXPECT_EQ(states, (std::vector<std::string>{"Paused", "Completed"}));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(traces.contains("OBB state: Paused - attempting to resume"));
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].range, std::nullopt);
    EXPECT_EQ(requests[1].range, "bytes=" + std::to_string(half) + "-");
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    EXPECT_EQ(percents.back(), 100);
    EXPECT_EQ(mainFileBytes(), archive);
    EXPECT_FALSE(fs::exists(partFile()));
}

TEST_F(OBBDownloadTest, FailuresAlertAndLeaveNothingUnderTheFinalName)
{
    struct Case {
        const char* what;
        std::function<void()> setUp;
        const char* state;
        std::vector<std::string> alert;
    };
    const Case cases[] = {
        {"a length other than the settings give",
         [&] {
             server.serve("/main.obb", {archive});
             start(server.url("/main.obb"), archive.size() + 1);
         },
         "Failed", FAILED_ALERT},
        {"a server that says the file is shorter than it is",
         [&] {
             testing_support::LoopbackHttpServer::File short_{archive};
             short_.declaredLength = archive.size() / 2;
             server.serve("/main.obb", short_);
             start(server.url("/main.obb"));
         },
         "Failed", FAILED_ALERT},
        {"not found", [&] { start(server.url("/no-such-file.obb")); }, "Failed", FAILED_ALERT},
        {"the server gone",
         [&] {
             server.stop();
             start(server.url("/main.obb"));
         },
         "Failed_Internet", NO_INTERNET_ALERT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        states.clear();
        device->calls.clear();
        listening.clear();
        c.setUp();
        settle();
        EXPECT_EQ(states, (std::vector<std::string>{c.state}));
        EXPECT_EQ(alerts(), (std::vector<std::vector<std::string>>{c.alert}));
        EXPECT_FALSE(fs::exists(mainFile()));
        EXPECT_FALSE(fs::exists(partFile()));
        EXPECT_EQ(completions, 0);

        // Retry asks the server again and fails the same way; the screen is still there.
        std::size_t asked = server.requests().size();
        device->click("1");
        settle(2);
        EXPECT_EQ(states.size(), 2u);
        if (c.state == std::string("Failed")) {
            EXPECT_EQ(server.requests().size(), asked + 1);
        }
        EXPECT_EQ(screen->parent(), &rt.stage());
        rt.stage().removeChild(screen);
        screen->destroy();
    }
}
