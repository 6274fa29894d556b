/*
 * Drives the download screen with scripted expansion files, so a test decides which progress and
 * state reports arrive and when. The fixture puts a fresh screen on the stage and counts its
 * complete signals; a test then calls beginDownload, sends reports through files and reads the
 * result from the skin's texts and bar, the recorded alerts and the trace lines. No network, file
 * or waiting is involved: a check can follow directly on the report that causes it.
 */
#include "ObbScreenFixture.h"

#include "platform/device/ExpansionFilesEvent.h"
#include "platform/testing/ScriptedExpansionFiles.h"

using platform::ExpansionFilesEvent;

namespace {

class OBBDownloadManagerTest : public ObbScreenFixture {
protected:
    OBBDownloadManagerTest()
    {
        screen = std::make_shared<app::OBBDownloadManager>(files);
        rt.stage().addChild(screen);
        connection = screen->completeSignal.add([this] { ++completions; });
    }

    std::shared_ptr<platform::ScriptedExpansionFiles> files = std::make_shared<platform::ScriptedExpansionFiles>();
    platform::Connection connection;
};

} // namespace

TEST_F(OBBDownloadManagerTest, EdgesGoToTheScreensEdgesInDesignUnits)
{
    // 96 pixels of band each side at a scale of 1.35 is 71.1 design units, rounded outwards.
    EXPECT_EQ(screen->view->getChildByName("leftEdgeBorder")->x(), -72);
    // The right edge goes the same 72 units beyond the design width: 1280 + 72 = 1352.
    EXPECT_EQ(screen->view->getChildByName("rightEdgeBorder")->x(), 1352);
}

TEST_F(OBBDownloadManagerTest, BeginShowsNothingDoneAndStartsWithTheKey)
{
    screen->beginDownload("PUBLIC-KEY");
    EXPECT_EQ(files->downloads, (std::vector<std::string>{"PUBLIC-KEY"}));
    EXPECT_EQ(text("progress"), "0%");
    EXPECT_EQ(text("timeLeft"), "");
    EXPECT_EQ(barFrame(), 1);
}

TEST_F(OBBDownloadManagerTest, ProgressReportsMoveTheBarAndTexts)
{
    ASSERT_EQ(barFrames(), 100);
    screen->beginDownload("key");
    struct Case {
        const char* percent;
        const char* time;
        int frame; // then expected
        const char* shown;
        const char* timeShown;
    };
    // The rows run in order on one screen, so a row can depend on the one before. An empty or
    // non-numeric percent drops the whole report, time included, which is why those rows still
    // show 29% and an empty time. The bar's frame is held within 1 to 100 while the text is not:
    // 150% reads "150%" at frame 100, and 0% sits at frame 1.
    const Case cases[] = {
        {"45%", "3 min 05 s left", 45, "45%", "3 min 05 s left"},
        {"45.9%", "3 min left", 45, "45%", "3 min left"},
        {"29%", "", 29, "29%", ""},
        {"", "ignored", 29, "29%", ""},
        {"abc%", "ignored", 29, "29%", ""},
        {"0%", "", 1, "0%", ""},
        {"100%", "0 s left", 100, "100%", "0 s left"},
        {"150%", "", 100, "150%", ""},
        {"7", "1 s left", 7, "7%", "1 s left"},
    };
    for (const auto& c : cases) {
        files->sendProgress(c.percent, c.time);
        SCOPED_TRACE(c.percent);
        EXPECT_EQ(barFrame(), c.frame);
        EXPECT_EQ(text("progress"), c.shown);
        EXPECT_EQ(text("timeLeft"), c.timeShown);
    }
}

TEST_F(OBBDownloadManagerTest, CompletedSignalsOnceAndStopsListening)
{
    screen->beginDownload("key");
    files->sendProgress("60%");
    files->sendState(ExpansionFilesEvent::STATE_COMPLETED);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(traces.contains("OBB state: Completed"));
    // Both reports come after the completion; had the screen still listened, the count would be 2
    // and the text "10%".
    files->sendState(ExpansionFilesEvent::STATE_COMPLETED);
    files->sendProgress("10%");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(text("progress"), "60%");
}

TEST_F(OBBDownloadManagerTest, FailuresAlertOfferARetryAndKeepListening)
{
    struct Case {
        const char* state;
        std::vector<std::string> alert;
        const char* line;
    };
    const Case cases[] = {
        {ExpansionFilesEvent::STATE_FAILED, FAILED_ALERT, "OBB state: Failed"},
        {ExpansionFilesEvent::STATE_FAILED_INTERNET, NO_INTERNET_ALERT, "OBB state: No internet connection"},
    };
    screen->beginDownload("key");
    files->sendProgress("30%", "1 min left");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // Emptied for each row, so that alerts() holds just the alert of this row's failure.
        device->calls.clear();
        files->downloads.clear();
        files->sendState(c.state);
        EXPECT_EQ(alerts(), (std::vector<std::vector<std::string>>{c.alert}));
        EXPECT_TRUE(traces.contains(c.line));
        // In the second row this also shows that the Retry pressed in the first did not put the
        // text back to 0%, as beginDownload does.
        EXPECT_EQ(text("progress"), "30%") << "the last progress stays";
        // "OK" only closes the alert; "Retry" starts the download again with the same key.
        device->click("0");
        EXPECT_TRUE(files->downloads.empty());
        // The first alert was used up by "OK", so the failure is sent again to get one whose
        // "Retry" can be pressed.
        files->sendState(c.state);
        device->click("1");
        EXPECT_EQ(files->downloads, (std::vector<std::string>{"key"}));
    }
    files->sendState(ExpansionFilesEvent::STATE_COMPLETED);
    EXPECT_EQ(completions, 1);
}

TEST_F(OBBDownloadManagerTest, EveryPauseAsksForAResume)
{
    screen->beginDownload("key");
    for (int i = 1; i <= 3; ++i) {
        files->sendState(ExpansionFilesEvent::STATE_PAUSED);
        EXPECT_EQ(files->resumes, i);
    }
    EXPECT_TRUE(traces.contains("OBB state: Paused - attempting to resume"));
    // A state other than the handled ones causes neither a resume nor an alert.
    files->sendState("Downloading");
    EXPECT_EQ(files->resumes, 3);
    EXPECT_TRUE(alerts().empty());
}

TEST_F(OBBDownloadManagerTest, DestroyDropsTheSkinListenersAndRetries)
{
    screen->beginDownload("key");
    // Leaves an alert open, so that its Retry can be pressed after the screen is destroyed.
    files->sendState(ExpansionFilesEvent::STATE_FAILED);
    rt.stage().removeChild(screen);
    screen->destroy();
    EXPECT_EQ(screen->view, nullptr);
    EXPECT_EQ(screen->numChildren(), 0);
    EXPECT_EQ(screen->completeSignal.numListeners(), 0);

    files->downloads.clear();
    device->click("1");
    files->sendState(ExpansionFilesEvent::STATE_COMPLETED);
    files->sendProgress("50%");
    EXPECT_TRUE(files->downloads.empty()) << "a retry from a destroyed screen";
    EXPECT_EQ(completions, 0);
}
