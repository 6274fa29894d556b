// The download screen over the real expansion-file service, against an HTTP server on this machine.
#include "ObbScreenFixture.h"

#include "app/obb/ExpansionFileSettings.h"
#include "platform/device/ArchiveExpansionFiles.h"
#include "platform/device/ExpansionFiles.h"
#include "platform/device/ExpansionFilesEvent.h"

#include "LoopbackHttpServer.h"
#include "MainQueuePump.h"
#include "ReviewPicture.h"
#include "SettingsFile.h"
#include "TempDir.h"
#include "ZipFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

using platform::ExpansionFilesEvent;
namespace fs = std::filesystem;

namespace {

// Passed to getStatus and built into the file name that mainFile() expects, so the two have to
// agree.
constexpr int VERSION = 1006001;

// Runs the screen, the real service and a local server together. A test first says what the server
// serves, then calls start(), which builds service and screen and begins the download, then
// settle(), which pumps the main queue until the download has ended. After that it compares the
// states, percents, waits and requests gathered on the way with the files left in the data
// directory.
class OBBDownloadTest : public ObbScreenFixture {
protected:
    OBBDownloadTest()
    {
        archive = testing_support::writeZip(scratch / "videos.zip",
                                            {{"video/mp4/intro.mp4", testing_support::noise(1 << 20)}});
    }

    // The address and length come to the app through its settings file, as a packager gives them.
    void start(const std::string& url, std::uint64_t expectedSize = 0)
    {
        // A size of 0 sets no length to check against: the tests that leave it out complete with
        // an archive of any length. A wrong non-zero size ends in the Failed state.
        settings.write("download_url = " + url + "\nexpansion_file_size = " + std::to_string(expectedSize) + "\n");
        platform::ExpansionFilesConfig config = app::ExpansionFileSettings::config();
        // Set after the settings are read, so that the download lands in this test's own
        // directory, where mainFile() and partFile() look.
        config.directory = data.path();
        files = platform::ExpansionFiles::create(config);
        // beginDownload takes just the key, so this is where start() tells the service the
        // version. The queue is drained before the screen exists, which keeps the status answer
        // apart from the download's reports.
        files->getStatus(VERSION);
        platform::drainMainQueue();

        screen = std::make_shared<app::OBBDownloadManager>(files);
        rt.stage().addChild(screen);
        completeConnection = screen->completeSignal.add([this] { ++completions; });
        // Comes before the two listeners below, which would miss a report sent from inside this
        // call; the reports are expected later, while settle() pumps the queue.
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
        // stoi stops at the first character that is not a digit, so "45.9%" gives 45, the same cut
        // the screen makes. It throws on a percent that does not begin with a number.
        int whole = std::stoi(report.percent);
        percents.push_back(whole);
        EXPECT_EQ(text("progress"), std::to_string(whole) + "%");
        EXPECT_EQ(text("timeLeft"), report.timeremaining);
        // The bar's frames start at 1, so a report of 0% is expected at frame 1 while the text
        // reads "0%".
        EXPECT_EQ(barFrame(), std::clamp(whole, 1, 100));
        EXPECT_TRUE(report.timeremaining.ends_with(" left")) << report.timeremaining;
        EXPECT_TRUE(report.speed.ends_with("/s")) << report.speed;
    }

    // Until the download has ended (completed or failed) the given number of times. A resume waiting
    // for its back-off gets its wait on the virtual clock.
    void settle(std::size_t endings = 1)
    {
        // This local hides the member archive, which holds the zip's bytes. The cast gives access
        // to the back-off, which the ExpansionFiles interface is not asked for here.
        auto archive = std::dynamic_pointer_cast<platform::ArchiveExpansionFiles>(files);
        ASSERT_TRUE(testing_support::pumpMainQueueUntil([&] {
            if (archive && archive->resumePending()) {
                // The clock is virtual and moves just when told to, so a pending resume would wait
                // for good without this. For a wait of 1000 the clock goes 900, where the resume
                // must still be pending, then 100 more, where it must have begun.
                waits.push_back(archive->resumeDelayMs());
                // A frame short of the wait, nothing has happened yet; a frame on, the resume has begun.
                const auto wait = static_cast<std::int64_t>(waits.back());
                rt.advance(wait - 100);
                EXPECT_TRUE(archive->resumePending()) << "resumed before its back-off";
                rt.advance(100);
                EXPECT_FALSE(archive->resumePending());
            }
            // Every state but Paused counts as an ending, and the count runs from the last
            // nextCase(). {"Paused", "Completed"} is one ending; after a failure and a retry a
            // test therefore asks for settle(2), not settle() again.
            return static_cast<std::size_t>(std::count_if(states.begin(), states.end(), [](const std::string& s) {
                       return s != ExpansionFilesEvent::STATE_PAUSED;
                   })) >= endings;
        }));
    }
    // Forgets what the last case of a table saw.
    void nextCase()
    {
        // completions, percents, waits and the server's list of requests are not cleared, so a
        // table test compares those as running totals or as differences.
        states.clear();
        device->calls.clear();
        listening.clear();
    }
    // One entry per request, in the order they came; "none" stands for a request without a range.
    std::vector<std::string> ranges() const
    {
        std::vector<std::string> out;
        for (const auto& r : server.requests())
            out.push_back(r.range.value_or("none"));
        return out;
    }

    // The name is "main.", the version, the package name and ".obb", so it begins "main.1006001.".
    // A file here means a finished download.
    fs::path mainFile() const
    {
        return data / ("main." + std::to_string(VERSION) + "." + app::ExpansionFileSettings::PACKAGE_NAME + ".obb");
    }
    // Where the bytes gather until the download is complete; a later resume goes on from its
    // length.
    fs::path partFile() const { return mainFile().string() + ".part"; }

    // Read as binary so that no byte is translated. A missing file gives an empty string, which
    // then fails the comparison with archive.
    std::string mainFileBytes() const
    {
        std::ifstream in(mainFile(), std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    testing_support::SettingsFile settings;
    testing_support::TempDir data;
    testing_support::TempDir scratch;
    testing_support::LoopbackHttpServer server;
    // The bytes of the zip itself, not its path: its size() is the length served, and the finished
    // file is compared with it.
    std::string archive;
    std::shared_ptr<platform::ExpansionFiles> files;
    platform::Connection completeConnection;
    // Holds the service's listeners; nextCase() empties it before start() makes another service.
    platform::ConnectionScope listening;
    std::vector<std::string> states;
    std::vector<int> percents;
    std::vector<double> waits; // the back-offs waited, in turn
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
    // Progress may repeat a value but must not go back.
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
    // present is still empty if no answer came, so this fails on a missing answer as well as on a
    // "no".
    EXPECT_EQ(present, true);
    auto intro = files->lookup("video/mp4/intro.mp4");
    ASSERT_TRUE(intro);
    // The video comes out at its full 1,048,576 bytes, the size that went into the zip.
    EXPECT_EQ(fs::file_size(*intro), 1u << 20);
}

TEST_F(OBBDownloadTest, ACutHalfWayIsResumedWithARangeRequest)
{
    const std::uint64_t half = archive.size() / 2;
    testing_support::LoopbackHttpServer::File file{archive};
    // Without cutEveryTime just the first body is cut, so the resume can finish.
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
    // With bytes 0 to half - 1 already held, the next one needed is at offset half. For an archive
    // of 1,000,001 bytes half is 500,000 and the range is "bytes=500000-".
    EXPECT_EQ(requests[1].range, "bytes=" + std::to_string(half) + "-");
    // Holds across the resume too: progress is counted over the whole file, not from 0 again for
    // the second request.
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
    // Each setUp serves its file and calls start() itself. The row that stops the server has to
    // stay last, since nothing here starts it again for a row after it.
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
        nextCase();
        c.setUp();
        settle();
        EXPECT_EQ(states, (std::vector<std::string>{c.state}));
        EXPECT_EQ(alerts(), (std::vector<std::vector<std::string>>{c.alert}));
        EXPECT_FALSE(fs::exists(mainFile()));
        // These failures remove the part as well, unlike a download that was merely cut, whose
        // part is kept for a resume.
        EXPECT_FALSE(fs::exists(partFile()));
        EXPECT_EQ(completions, 0);

        // Retry asks the server again and fails the same way; the screen is still there.
        std::size_t asked = server.requests().size();
        device->click("1");
        // Two endings, because the failure before the retry is still in states.
        settle(2);
        EXPECT_EQ(states.size(), 2u);
        // Wrapped in a std::string to compare the text and not the pointers. With the server
        // stopped no request can reach it, so the count is checked for the "Failed" rows alone.
        if (c.state == std::string("Failed")) {
            EXPECT_EQ(server.requests().size(), asked + 1);
        }
        EXPECT_EQ(screen->parent(), &rt.stage());
        rt.stage().removeChild(screen);
        screen->destroy();
    }
}

TEST_F(OBBDownloadTest, AServerThatCutsEveryBodyAndIgnoresRangesEndsInTheFailureAlert)
{
    const std::uint64_t half = archive.size() / 2;
    testing_support::LoopbackHttpServer::File file{archive};
    // The server answers a range request with the whole file, and cuts that body at half as well.
    file.honourRange = false;
    file.cutAt = half;
    file.cutEveryTime = true;
    server.serve("/main.obb", file);
    start(server.url("/main.obb"));
    settle();
    // The first resume's whole-file answer starts the file over once; the next one is not written down.
    EXPECT_EQ(ranges(), (std::vector<std::string>{"none", "bytes=" + std::to_string(half) + "-",
                                                  "bytes=" + std::to_string(half) + "-"}));
    EXPECT_EQ(states, (std::vector<std::string>{"Paused", "Paused", "Failed"}));
    // The second wait is double the first: starting over and being cut at the same place does not
    // count as progress that would reset the back-off.
    EXPECT_EQ(waits, (std::vector<double>{1000, 2000}));
    EXPECT_EQ(alerts(), (std::vector<std::vector<std::string>>{FAILED_ALERT}));
    EXPECT_EQ(completions, 0);
    // What came is not known to be wrong: it stays for a later resume.
    EXPECT_EQ(fs::file_size(partFile()), half);
    EXPECT_FALSE(fs::exists(mainFile()));
}

TEST_F(OBBDownloadTest, AWholeFileAnswerToAResumeStartsTheFileOverCleanly)
{
    const std::uint64_t half = archive.size() / 2;
    testing_support::LoopbackHttpServer::File file{archive};
    file.honourRange = false;
    file.cutAt = half;
    server.serve("/main.obb", file);
    start(server.url("/main.obb"));
    settle();
    EXPECT_EQ(ranges(), (std::vector<std::string>{"none", "bytes=" + std::to_string(half) + "-"}));
    EXPECT_EQ(states, (std::vector<std::string>{"Paused", "Completed"}));
    EXPECT_EQ(waits, (std::vector<double>{1000}));
    // Adding the whole-file answer to the half already held would give one and a half archives, so
    // equal bytes show that the part was begun afresh.
    EXPECT_EQ(mainFileBytes(), archive);
    EXPECT_FALSE(fs::exists(partFile()));
    EXPECT_TRUE(alerts().empty());
}

TEST_F(OBBDownloadTest, ResumesThatBringNothingBackOffLongerAndEndInTheFailureAlert)
{
    const std::uint64_t half = archive.size() / 2;
    testing_support::LoopbackHttpServer::File file{archive};
    file.cutAt = half;
    // More entries than the test makes range requests before its failure, so every resume up to
    // then meets the same answer.
    file.rangeAnswers = std::vector<int>(10, 0);
    server.serve("/main.obb", file);
    start(server.url("/main.obb"));
    settle();
    const int bound = platform::ArchiveExpansionFiles::MAX_FRUITLESS_RESUMES;
    // The first request and bound + 1 resumes. Each of them ends in one state: a pause for all but
    // the last, which fails.
    EXPECT_EQ(server.requests().size(), static_cast<std::size_t>(bound + 2));
    EXPECT_EQ(states.back(), "Failed");
    EXPECT_EQ(states.size(), static_cast<std::size_t>(bound + 2));
    // Doubles from one second at each fruitless resume, 31 seconds in all, passed on the virtual
    // clock.
    EXPECT_EQ(waits, (std::vector<double>{1000, 2000, 4000, 8000, 16000}));
    EXPECT_EQ(alerts(), (std::vector<std::vector<std::string>>{FAILED_ALERT}));
    EXPECT_EQ(fs::file_size(partFile()), half);

    // Retry starts at once from what the part holds, and the bound begins again.
    file.rangeAnswers.clear();
    file.cutAt.reset();
    server.serve("/main.obb", file);
    device->click("1");
    EXPECT_FALSE(std::dynamic_pointer_cast<platform::ArchiveExpansionFiles>(files)->resumePending());
    settle(2);
    EXPECT_EQ(states.back(), "Completed");
    EXPECT_EQ(server.requests().back().range, "bytes=" + std::to_string(half) + "-");
    EXPECT_EQ(mainFileBytes(), archive);
}

TEST_F(OBBDownloadTest, PassingServerTroubleOnAResumeKeepsThePartForTheNextOne)
{
    const std::uint64_t half = archive.size() / 2;
    testing_support::LoopbackHttpServer::File file{archive};
    file.cutAt = half;
    // Used up one per range request: the first three resumes fail in these ways and the fourth
    // gets its bytes. With the cut of the first body that makes four pauses before the completion.
    file.rangeAnswers = {503, 0, 500};
    server.serve("/main.obb", file);
    start(server.url("/main.obb"));
    std::vector<std::uint64_t> partSizes;
    listening += files->addEventListener(ExpansionFilesEvent::STATE, [&](platform::Event&) {
        std::error_code ec;
        auto size = fs::file_size(partFile(), ec);
        // At the completion the part no longer exists, file_size reports an error and 0 is noted;
        // that is the last entry expected below.
        partSizes.push_back(ec ? 0 : size);
    });
    settle();
    EXPECT_EQ(states, (std::vector<std::string>{"Paused", "Paused", "Paused", "Paused", "Completed"}));
    EXPECT_EQ(partSizes, (std::vector<std::uint64_t>{half, half, half, half, 0}));
    const std::string resume = "bytes=" + std::to_string(half) + "-";
    EXPECT_EQ(ranges(), (std::vector<std::string>{"none", resume, resume, resume, resume}));
    EXPECT_EQ(mainFileBytes(), archive);
    EXPECT_TRUE(alerts().empty());
}

// As a parent meets it: the store edition without its file, the network down. The alert's OK leaves
// the screen saying why, in large type on its own panel, with a retry button that works.
TEST_F(OBBDownloadTest, AfterOkOnAFailureTheScreenKeepsTheReasonAndARetryButton)
{
    struct Case {
        const char* what;
        std::function<void()> setUp;
        const char* title;
        const char* message;
    };
    // The first row needs no set-up because nothing is served at the address yet. The row that
    // stops the server comes last, as it stays stopped.
    const Case cases[] = {
        {"the file not there yet", [] {}, "Failed to download OBB", "Try again later"},
        {"no internet connection", [&] { server.stop(); }, "Failed to retrieve OBB", "No internet connection"},
    };
    auto onScreen = [](const platform::Rectangle& r) {
        return r.x >= 0 && r.y >= 0 && r.x + r.width <= 1920 && r.y + r.height <= 1080;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        nextCase();
        c.setUp();
        start(server.url("/main.obb"));
        // Where start-up puts the screen: the design space scaled to the screen, pillar-boxed.
        auto base = std::make_shared<platform::Sprite>();
        base->setScaleX(1.35);
        base->setScaleY(1.35);
        // (1920 - 1728) / 2 = 96 pixels of band on each side.
        base->setX((1920 - 1280 * 1.35) / 2);
        rt.stage().addChild(base);
        // start() put the screen straight on the stage; this moves it under the scaled base, so
        // the sizes measured below are those seen on the screen.
        base->addChild(screen);
        settle();
        ASSERT_EQ(alerts().size(), 1u);
        device->click("0");
        rt.step(2);

        auto panel = screen->view->getChildByName("failurePanel");
        ASSERT_TRUE(panel);
        EXPECT_TRUE(panel->visible());
        auto field = [&](const char* name) {
            return std::dynamic_pointer_cast<platform::TextField>(
                std::dynamic_pointer_cast<platform::DisplayObjectContainer>(panel)->getChildByName(name));
        };
        ASSERT_TRUE(field("failureTitle") && field("failureMessage"));
        EXPECT_EQ(field("failureTitle")->text(), c.title);
        EXPECT_EQ(field("failureMessage")->text(), c.message);
        // Large type on a 1920 by 1080 screen, whole on the screen.
        for (const char* name : {"failureTitle", "failureMessage"}) {
            // Measured in stage pixels, with the scale of 1.35 included: the 40 asked for is about
            // 30 design units.
            auto rect = field(name)->getRect(rt.stage());
            EXPECT_GE(rect.height, 40) << name;
            EXPECT_TRUE(onScreen(rect)) << name;
        }
        auto button = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(panel)->getChildByName("retryButton");
        ASSERT_TRUE(button);
        auto buttonRect = button->getRect(rt.stage());
        EXPECT_TRUE(onScreen(buttonRect));
        EXPECT_GE(buttonRect.height, 80);
        if (c.title == std::string("Failed to retrieve OBB")) {
            EXPECT_TRUE(rt.screenshot(testing_support::reviewPicture("download-after-ok.png").string()));
        }

        // The parent taps Retry: the download starts again, and the panel goes while it runs.
        server.serve("/main.obb", {archive});
        std::size_t before = states.size();
        rt.click(buttonRect.x + buttonRect.width / 2, buttonRect.y + buttonRect.height / 2);
        // Checked before the queue is pumped, so the panel must go at the tap itself and not at
        // the first report.
        EXPECT_FALSE(panel->visible());
        settle(2);
        ASSERT_EQ(states.size(), before + 1);
        if (states.back() == "Completed") {
            EXPECT_EQ(completions, 1);
            EXPECT_FALSE(panel->visible());
        } else {
            // Still no network: the reason and the button are back.
            EXPECT_EQ(states.back(), "Failed_Internet");
            EXPECT_TRUE(panel->visible());
        }
        base->removeChild(screen);
        rt.stage().removeChild(base);
        screen->destroy();
    }
    // Counted over both rows: the first completes after its retry, the second does not.
    EXPECT_EQ(completions, 1);
}
