/*
 * Starts the store document against a scripted expansion file service and compares the recorded
 * calls with complete expected traces. Each test sets the device and the service's answers first,
 * then adds the document to the stage, which runs the stage set-up and, on a device, asks for the
 * file status. The answer comes with a later runtime step and either starts the system or opens a
 * download screen, whose completion leads to another status request. The fixture shares the
 * service, the runtime and the trace, so the order of set-up, addToStage and step decides what a
 * test sees.
 */
#include "StartupFixture.h"

#include "app/GooglePlayConfig.h"
#include "app/obb/ExpansionFileSettings.h"
#include "app/obb/OBBDownloadManager.h"
#include "app/scene/root/RootScene.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/timeline/MovieClip.h"

using namespace startup_testing;
using app::ZimzamGooglePlay;

namespace {

// Stage set-up on a device, up to the status request. The desktop test spells out its own list,
// because there the device info fails and the run context is 1 instead of 2.
const Trace storeStageSetUp = {"initDeviceInfo", "deviceHacks", "initFullScreenMode", "debug: Run context:2",
                               "stageInit",      "resize",      "postStageInit"};
// Kept apart from the stage set-up so that an expected trace can end before it, which shows that
// nothing was started before the file was reported present.
const Trace systemStart = {"init",        "initConfig", "factoryConfigData", "initRootScene", "onWillActivateRootScene",
                           "initTracking"};

Trace joined(std::initializer_list<Trace> parts)
{
    // The parts are appended in the order given, and the result is compared for equality, so a
    // call that is extra, missing or out of order fails the test.
    Trace all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::string text(const app::OBBDownloadManager& screen, const char* name)
{
    // A child that is not a TextField casts to null; the marker returned then makes the comparison
    // fail with the field's name in the message instead of dereferencing null.
    auto field = std::dynamic_pointer_cast<platform::TextField>(screen.view->getChildByName(name));
    return field ? field->text() : "(no field " + std::string(name) + ")";
}

} // namespace

TEST_F(StartupTest, TheStoreEditionOnADesktopStartsAtOnceWithoutExpansionFiles)
{
    // The device info has been asked for by the time addToStage returns, so the missing device has
    // to be arranged before that.
    useNoDevice();
    auto doc = make<RecordedStore>();
    addToStage(doc);
    // No runtime step is made before this check: without a device the whole start happens inside
    // addToStage and waits for no answer.
    EXPECT_EQ(trace, joined({{"initDeviceInfo", "debug: failed to get deviceInfo", "deviceHacks", "initFullScreenMode",
                              "debug: Run context:1", "stageInit", "resize", "postStageInit"},
                             systemStart}));
    EXPECT_FALSE(doc->expansionFiles);
    EXPECT_TRUE(expansion->statusRequests.empty());
    ASSERT_TRUE(dynamic_cast<app::GooglePlayConfig*>(doc->config.get()));
    // Nothing to look a video up in: the path is played as it is.
    platform::TraceCapture lines;
    EXPECT_EQ(doc->config->parseVideoSource("video/mp4/intro.mp4"), "video/mp4/intro.mp4");
    EXPECT_TRUE(lines.contains("video/mp4/intro.mp4"));
}

TEST_F(StartupTest, TheStoreEditionWithItsFileStartsOnTheStatusReport)
{
    expansion->mainPresent = true;
    auto doc = make<RecordedStore>();
    addToStage(doc);
    // The trace ends at the request. No "init" may follow yet, because the answer is delivered by
    // the next step.
    EXPECT_EQ(trace, joined({storeStageSetUp, {"debug: OBB initing", "debug: OBB get status..."}}));
    EXPECT_FALSE(doc->initialised());
    ASSERT_EQ(expansion->statusRequests.size(), 1u);
    EXPECT_EQ(expansion->statusRequests[0], std::make_pair(1006001, 1));

    rt.step();
    // The trace was not cleared, so the expected list begins with the set-up again; this also
    // shows that the report does not run the set-up a second time.
    EXPECT_EQ(trace, joined({storeStageSetUp,
                             {"debug: OBB initing", "debug: OBB get status...", "expansionFilesStatusHandler",
                              "debug: OBB Status: scripted main: true patch: false"},
                             systemStart}));
    ASSERT_TRUE(doc->rootScene);
    EXPECT_EQ(doc->rootScene->view()->parent(), doc->baseContainer.get());
    EXPECT_TRUE(expansion->downloads.empty());

    // A second report that the file is there starts nothing more.
    trace.clear();
    // The report is handled at once, without a step. It gets as far as "init", but neither
    // "initConfig" nor "initRootScene" follows, so no second root scene is built.
    expansion->sendStatus(true);
    EXPECT_EQ(trace,
              (Trace{"expansionFilesStatusHandler", "debug: OBB Status: scripted main: true patch: false", "init"}));
}

TEST_F(StartupTest, TheStoreEditionDownloadsAMissingFileThenAsksAgainAndStartsOnce)
{
    auto doc = make<RecordedStore>();
    addToStage(doc);
    rt.step();
    EXPECT_EQ(trace, joined({storeStageSetUp,
                             {"debug: OBB initing", "debug: OBB get status...", "expansionFilesStatusHandler",
                              "debug: OBB Status: scripted main: false patch: false", "initOBBDownload",
                              "debug: OBB missing: initiating download..."}}));
    EXPECT_FALSE(doc->initialised());

    // The download screen lies in the scaled container, over nothing else, and shows 0%.
    auto screen = doc->obbDownloadManager;
    // The local screen is kept past the moment the document lets go of it, so that its parent can
    // still be checked and the next screen can be told from it.
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->parent(), doc->baseContainer.get());
    EXPECT_EQ(doc->baseContainer->numChildren(), 1);
    EXPECT_EQ(expansion->downloads, (std::vector<std::string>{app::ExpansionFileSettings::STORE_PUBLIC_KEY}));
    EXPECT_EQ(text(*screen, "progress"), "0%");
    EXPECT_EQ(text(*screen, "timeLeft"), "");

    expansion->sendProgress("45%", "2 min 10 s left");
    EXPECT_EQ(text(*screen, "progress"), "45%");
    EXPECT_EQ(text(*screen, "timeLeft"), "2 min 10 s left");

    // The first complete download is not there yet when asked (the file was not written): a new
    // screen opens.
    trace.clear();
    expansion->sendState("Completed");
    // Before the step only the completion handler has run: it has already removed the screen and
    // sent the second request, while the answer is still to come.
    EXPECT_EQ(trace, (Trace{"onOBBDownloadComplete"}));
    EXPECT_EQ(screen->parent(), nullptr);
    EXPECT_FALSE(doc->obbDownloadManager);
    EXPECT_EQ(expansion->statusRequests.size(), 2u);
    // mainPresent is still false, so this answer reports the file missing again and the download
    // begins anew.
    rt.step();
    EXPECT_EQ(trace, (Trace{"onOBBDownloadComplete", "expansionFilesStatusHandler",
                            "debug: OBB Status: scripted main: false patch: false", "initOBBDownload",
                            "debug: OBB missing: initiating download..."}));
    ASSERT_TRUE(doc->obbDownloadManager);
    EXPECT_NE(doc->obbDownloadManager, screen);
    EXPECT_EQ(text(*doc->obbDownloadManager, "progress"), "0%");

    // The second one lands: the same version is asked for, and the system starts exactly once.
    trace.clear();
    // Set before "Completed", whose handler sends the request that has to be answered with the
    // file present.
    expansion->mainPresent = true;
    expansion->sendProgress("100%");
    expansion->sendState("Completed");
    rt.step();
    EXPECT_EQ(trace, joined({{"onOBBDownloadComplete", "expansionFilesStatusHandler",
                              "debug: OBB Status: scripted main: true patch: false"},
                             systemStart}));
    // One request at the start and one after each of the two completed downloads.
    EXPECT_EQ(expansion->statusRequests, (std::vector<std::pair<int, int>>{{1006001, 1}, {1006001, 1}, {1006001, 1}}));
    EXPECT_FALSE(doc->obbDownloadManager);
    ASSERT_TRUE(doc->rootScene);
    // The single child is now the root scene, so neither of the two download screens was left in
    // the container.
    EXPECT_EQ(doc->baseContainer->numChildren(), 1);
    EXPECT_EQ(doc->rootScene->view()->parent(), doc->baseContainer.get());
}

TEST_F(StartupTest, TheStoreModelFindsVideosInTheExpansionFileAndFallsBackToThePath)
{
    expansion->mainPresent = true;
    expansion->files["video/mp4/hub_0.mp4"] = "/data/expansion-cache/video/mp4/hub_0.mp4";
    auto doc = makePlain<ZimzamGooglePlay>();
    addToStage(doc);
    // The config is made during the system start, which waits for the status report; without this
    // step there would be nothing to ask for a video.
    rt.step();
    ASSERT_TRUE(doc->config);
    platform::TraceCapture lines;
    EXPECT_EQ(doc->config->parseVideoSource("video/mp4/hub_0.mp4"), "/data/expansion-cache/video/mp4/hub_0.mp4");
    // A lookup that succeeds writes no line, while a miss writes the path. Both share one capture,
    // so this check has to stand before the second lookup.
    EXPECT_TRUE(lines.lines().empty());
    EXPECT_EQ(doc->config->parseVideoSource("video/mp4/missing.mp4"), "video/mp4/missing.mp4");
    EXPECT_TRUE(lines.contains("video/mp4/missing.mp4"));
}

TEST_F(StartupTest, TheStoreEditionNeverRunsTheOrientationFix)
{
    useDevice("Amazon|KFOT|Amazon|otter|otter|15");
    expansion->mainPresent = true;
    auto doc = makePlain<ZimzamGooglePlay>();
    // The flag is true for this device, so the unchanged orientation at the end cannot be put down
    // to a device that was not recognised.
    EXPECT_TRUE(app::ZimzamGenericAndroid::isKindleNeedsRotationHack);
    addToStage(doc);
    rt.stage().setDeviceOrientation("rotatedLeft");
    // Twice the delay, so that a fix waiting for ORIENTATION_FIX_MS would have run by the time the
    // orientation is read.
    rt.advance(2 * app::ZimzamGenericAndroid::ORIENTATION_FIX_MS);
    EXPECT_TRUE(doc->initialised());
    EXPECT_EQ(rt.stage().orientation(), "default");
}

TEST_F(StartupTest, BothStaticsNameTheStoreDocument)
{
    auto doc = makePlain<ZimzamGooglePlay>();
    // Code that reaches the document through the base class's static gets the very same object,
    // not a second one.
    EXPECT_EQ(ZimzamGooglePlay::instance(), doc);
    EXPECT_EQ(app::ZimzamGenericAndroid::instance(), doc);
}

// After a status request timed out and was asked again, both answers can come: the second report of
// a missing file must not leave the first download screen behind in the container.
TEST_F(StartupTest, ASecondMissingReportKeepsOneDownloadScreen)
{
    auto doc = make<RecordedStore>();
    addToStage(doc);
    rt.step();
    auto first = doc->obbDownloadManager;
    ASSERT_TRUE(first);

    expansion->sendStatus(false);
    ASSERT_TRUE(doc->obbDownloadManager);
    EXPECT_NE(doc->obbDownloadManager, first);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(doc->baseContainer->numChildren(), 1);

    // The download completes once: one more status request, and the app starts over nothing else.
    expansion->mainPresent = true;
    expansion->sendState("Completed");
    // One request from the start and one from the completion. If the replaced screen still passed
    // its completion on, a third would show here.
    EXPECT_EQ(expansion->statusRequests.size(), 2u);
    rt.step();
    ASSERT_TRUE(doc->rootScene);
    EXPECT_EQ(doc->baseContainer->numChildren(), 1);
    EXPECT_EQ(doc->rootScene->view()->parent(), doc->baseContainer.get());
}
