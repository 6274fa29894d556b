/*
 * Checks the document class from construction to exit by driving the scripted device, the stage
 * and the application events, then reading public state and the trace. Tests of the device and the
 * screen use WithoutSystem, whose init() does nothing; tests of step order use RecordedPlain;
 * StartedApp begins with a document already on the stage and settled. Only one document may exist
 * at a time and its values are statics, so tests that build several call forgetDocuments() in
 * between. Expected debug lines carry the "debug: " prefix that the fixture's sink adds.
 */
#include "StartupFixture.h"

#include "app/GooglePlayConfig.h"
#include "app/data/LocalStatsLogging.h"
#include "app/model/Config.h"
#include "app/scene/root/RootScene.h"
#include "app/utils/DebugHelper.h"
#include "app/utils/DefaultFullScreenHelper.h"
#include "app/utils/DocumentStatics.h"
#include "app/utils/ImmersiveFullScreenHelper.h"
#include "platform/application/NativeApplication.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/StageOrientationEvent.h"

#include <sqlite3.h>

#include <algorithm>

using namespace startup_testing;
using app::ZimzamGenericAndroid;
using hive::SoundManager;
using platform::NativeApplication;
using platform::StageOrientationEvent;

namespace {

// Compares whole lines, not parts: "debug: Run context:2" is counted only if the prefix and the
// number both match.
int countLines(const Trace& trace, const std::string& text)
{
    return static_cast<int>(std::count(trace.begin(), trace.end(), text));
}

// Rows of a statement against a database file, read with a connection of the test's own.
int countRows(const std::filesystem::path& file, const std::string& sql)
{
    sqlite3* db = nullptr;
    // Stays -1 when the file can't be opened or the statement fails, so a failed read can't pass
    // for a count of 0.
    int count = -1;
    // Read-only mode makes a missing file an error; the default mode would create an empty
    // database and hide that nothing was written.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            count = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
    }
    // Runs after a failed open too, because SQLite can hand back a handle that still has to be
    // closed.
    sqlite3_close(db);
    return count;
}

} // namespace

TEST_F(StartupTest, DeviceInformationDecidesRunContextFullScreenAndDeviceFlags)
{
    struct Row {
        const char* name;
        std::optional<std::string> answer; // nothing: the device answers without text
        bool extension = true;             // false: the app has no device extension at all
        // 2 when the device gave text, even empty text, and 1 when there was no text or no
        // extension.
        unsigned runContext;
        // Expected only from level 20 up, and only when the last field is wholly a number: "20"
        // gives true, while "19", "abc", "21b" and a missing field give false and the default
        // helper.
        bool immersive;
        // Maker and model decide these together, and case matters: "Amazon" with "KFOT" sets
        // secondGen and rotationFix, while "amazon" with "KFOT" sets none. KFTT needs the rotation
        // fix without being second generation, which is why the two flags are separate.
        bool phone, secondGen, rotationFix;
        // Where the orientation fix turns the stage for a device held left and then right; "default"
        // when there is no fix.
        const char* forLeft;
        const char* forRight;
    };
    const Row rows[] = {
        {"SDK 19", "Acme|Tab|acme|tab|tab|19", true, 2, false, false, false, false, "default", "default"},
        {"SDK 20", "Acme|Tab|acme|tab|tab|20", true, 2, true, false, false, false, "default", "default"},
        {"SDK missing", "Acme|Tab|acme|tab|tab", true, 2, false, false, false, false, "default", "default"},
        {"SDK abc", "Acme|Tab|acme|tab|tab|abc", true, 2, false, false, false, false, "default", "default"},
        {"SDK with trailing text", "Acme|Tab|acme|tab|tab|21b", true, 2, false, false, false, false, "default",
         "default"},
        {"second-generation tablet", "Amazon|KFOT|Amazon|otter|otter|15", true, 2, false, false, true, true,
         "rotatedRight", "rotatedLeft"},
        {"KFTT", "Amazon|KFTT|Amazon|tate|tate|15", true, 2, false, false, false, true, "rotatedLeft", "rotatedRight"},
        {"phone", "Amazon|SD4930UR|Amazon|kodiak|kodiak|19", true, 2, false, true, false, false, "default", "default"},
        {"maker in lower case", "amazon|KFOT|amazon|otter|otter|15", true, 2, false, false, false, false, "default",
         "default"},
        {"empty answer", "", true, 2, false, false, false, false, "default", "default"},
        {"no answer", std::nullopt, true, 1, false, false, false, false, "default", "default"},
        {"no extension", std::nullopt, false, 1, false, false, false, false, "default", "default"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The previous row's document must go first, or making the next one would throw.
        forgetDocuments();
        trace.clear();
        // The stage outlives the rows. Without this, a row with no fix would still show the
        // "rotatedRight" that the KFTT row leaves behind and fail its "default" check.
        rt.stage().setOrientation("default");
        rt.stage().setDeviceOrientation("default");
        if (row.extension)
            useDevice(row.answer);
        else
            useNoDevice();

        // The checks down to the trace counts run before the document joins the stage, so they
        // show that construction alone reads the device and picks the helper.
        auto doc = makePlain<WithoutSystem>();
        EXPECT_EQ(doc->runContext, row.runContext);
        EXPECT_EQ(ZimzamGenericAndroid::deviceInfo.has_value(), row.runContext == 2);
        EXPECT_EQ(dynamic_cast<app::ImmersiveFullScreenHelper*>(doc->fullScreenHelper.get()) != nullptr, row.immersive);
        EXPECT_EQ(dynamic_cast<app::DefaultFullScreenHelper*>(doc->fullScreenHelper.get()) != nullptr, !row.immersive);
        EXPECT_EQ(ZimzamGenericAndroid::isKindleFirePhone, row.phone);
        EXPECT_EQ(ZimzamGenericAndroid::isKindleFire2ndGen, row.secondGen);
        EXPECT_EQ(ZimzamGenericAndroid::isKindleNeedsRotationHack, row.rotationFix);
        EXPECT_EQ(countLines(trace, "debug: device needs rotation fix."), row.rotationFix ? 1 : 0);
        // Having no answer and having no extension are reported alike, with this one line; an
        // empty answer is not a failure.
        EXPECT_EQ(countLines(trace, "debug: failed to get deviceInfo"), row.runContext == 1 ? 1 : 0);
        EXPECT_EQ(countLines(trace, "debug: Run context:" + std::to_string(row.runContext)), 1);

        addToStage(doc);
        rt.stage().setDeviceOrientation("rotatedLeft");
        // The fix turns the stage after a delay, so the test clock is moved on by that delay
        // before the orientation is read.
        rt.advance(ZimzamGenericAndroid::ORIENTATION_FIX_MS);
        EXPECT_EQ(rt.stage().orientation(), row.forLeft);
        rt.stage().setDeviceOrientation("rotatedRight");
        rt.advance(ZimzamGenericAndroid::ORIENTATION_FIX_MS);
        EXPECT_EQ(rt.stage().orientation(), row.forRight);
    }
}

TEST_F(StartupTest, AnEmptyDeviceAnswerFillsOnlyTheMaker)
{
    useDevice("");
    makePlain<WithoutSystem>();
    // An empty answer still makes a device record. Splitting "" gives one empty field, so the
    // maker is present but empty, and the later fields stay unset rather than becoming "".
    ASSERT_TRUE(ZimzamGenericAndroid::deviceInfo);
    EXPECT_EQ(ZimzamGenericAndroid::deviceInfo->MANUFACTURER, "");
    EXPECT_FALSE(ZimzamGenericAndroid::deviceInfo->MODEL);
    EXPECT_FALSE(ZimzamGenericAndroid::deviceInfo->SDK_INT);
}

TEST_F(StartupTest, ResizesScaleAndCentreTheDesignButLeaveThePositioningHelperAsAtStart)
{
    auto doc = makePlain<WithoutSystem>();
    addToStage(doc);
    EXPECT_DOUBLE_EQ(app::ScreenPositioningHelper::pillarBoxWidth, 0);
    // Scale follows height against a design of 1280 by 800, and x centres the scaled width. For
    // 1920x1080 the scale is 1080 / 800 = 1.35, the width is 1280 * 1.35 = 1728, and x is (1920 -
    // 1728) / 2 = 96. On a narrower screen x turns negative and the sides are cut off: 1024x768
    // gives 0.96, a width of 1228.8 and x = -102.4.
    struct Row {
        int w, h;
        double scale, x;
    };
    // A height of 0 (a minimised window) keeps what the last real size gave.
    const Row rows[] = {{1920, 1080, 1.35, 96},
                        {1280, 800, 1, 0},
                        {1024, 768, 0.96, -102.4},
                        {1024, 0, 0.96, -102.4},
                        {1600, 900, 1.125, 80}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.w) + "x" + std::to_string(row.h));
        rt.stage().setFullScreenSize(row.w, row.h);
        rt.stage().setStageSize(row.w, row.h);
        EXPECT_NEAR(ZimzamGenericAndroid::scaleFactor, row.scale, 1e-12);
        EXPECT_NEAR(doc->baseContainer->scaleX(), row.scale, 1e-12);
        EXPECT_NEAR(doc->baseContainer->scaleY(), row.scale, 1e-12);
        EXPECT_NEAR(doc->baseContainer->x(), row.x, 1e-9);
        EXPECT_NEAR(doc->baseContainer->y(), 0, 1e-9);
        // These stay at 1 and 0 even where the container is scaled and shifted, so code that reads
        // the helper must not expect the current scale from it.
        EXPECT_DOUBLE_EQ(app::ScreenPositioningHelper::scaleFactor, 1);
        EXPECT_DOUBLE_EQ(app::ScreenPositioningHelper::pillarBoxWidth, 0);
    }
}

// The views read the document class's statics from DocumentStatics: one set of variables under two
// names, and the document itself until the statics are reset.
TEST_F(StartupTest, TheViewsReadTheSameStaticsTheDocumentClassSets)
{
    // Maker and model are filled and the other fields left empty, which is enough to set the phone
    // flag.
    useDevice("Amazon|SD4930UR|||");
    auto doc = makePlain<WithoutSystem>();
    addToStage(doc);
    rt.stage().setFullScreenSize(1600, 900);
    rt.stage().setStageSize(1600, 900);
    EXPECT_DOUBLE_EQ(app::DocumentStatics::scaleFactor, 1.125);
    EXPECT_TRUE(app::DocumentStatics::isKindleFirePhone);
    ASSERT_TRUE(app::DocumentStatics::deviceInfo);
    EXPECT_EQ(app::DocumentStatics::deviceInfo->MODEL, "SD4930UR");
    EXPECT_EQ(app::DocumentStatics::document.lock(), doc);
    // Written under one name and read under the other: two copies kept in step only at start-up
    // would fail here.
    app::DocumentStatics::isKindleFire2ndGen = true;
    EXPECT_TRUE(ZimzamGenericAndroid::isKindleFire2ndGen);

    ZimzamGenericAndroid::resetStatics();
    EXPECT_DOUBLE_EQ(app::DocumentStatics::scaleFactor, 1);
    EXPECT_FALSE(app::DocumentStatics::isKindleFirePhone || app::DocumentStatics::isKindleFire2ndGen);
    EXPECT_FALSE(app::DocumentStatics::deviceInfo);
    // The local doc still owns the document, so the pointer is empty because the reset cleared it,
    // not because the object died.
    EXPECT_TRUE(app::DocumentStatics::document.expired());
}

TEST_F(StartupTest, AZeroHeightAtStartKeepsTheFirstScale)
{
    // With no earlier real size to fall back on, the scale has to stay at its initial 1; dividing
    // 0 by the design height would shrink everything to nothing.
    rt.stage().setFullScreenSize(1280, 0);
    auto doc = makePlain<WithoutSystem>();
    addToStage(doc);
    EXPECT_DOUBLE_EQ(ZimzamGenericAndroid::scaleFactor, 1);
    EXPECT_DOUBLE_EQ(doc->baseContainer->scaleX(), 1);
}

TEST_F(StartupTest, StageSetUpSettlesQualityScalingAndRefusesUprightAndUpsideDown)
{
    rt.stage().setAutoOrients(true);
    // Starts from another quality, so that "low" below can only come from the stage set-up.
    rt.stage().setQuality("best");
    auto doc = makePlain<WithoutSystem>();
    addToStage(doc);
    EXPECT_EQ(rt.stage().qualityName(), "low");
    EXPECT_EQ(rt.stage().scaleMode(), "noScale");
    EXPECT_EQ(rt.stage().align(), "TL");
    for (const char* after : {"default", "upsideDown", "rotatedLeft", "rotatedRight"}) {
        StageOrientationEvent e(StageOrientationEvent::ORIENTATION_CHANGING, "rotatedLeft", after);
        // dispatchEvent() returns false when a listener cancels the event, which is how the
        // document refuses an orientation.
        bool goesAhead = rt.stage().dispatchEvent(e);
        // True just for the two sideways orientations, whose names begin with "rotated"; "default"
        // and "upsideDown" must be refused.
        EXPECT_EQ(goesAhead, std::string(after).rfind("rotated", 0) == 0) << after;
    }
}

TEST_F(StartupTest, TheStartUpRunsItsStepsInOrderInBothRunContexts)
{
    // The steps from init() on are the same with and without a device; only the lines before the
    // stage add differ.
    const Trace plainOrder = {
        "init", "initConfig", "factoryConfigData", "initRootScene", "onWillActivateRootScene", "initTracking"};
    for (bool onDevice : {true, false}) {
        SCOPED_TRACE(onDevice ? "device" : "desktop");
        forgetDocuments();
        trace.clear();
        if (onDevice)
            useDevice(TABLET);
        else
            useNoDevice();
        auto doc = make<RecordedPlain>();
        // A marker of the test's own. It separates the steps run by the constructor from those run
        // by joining the stage, so a step that moves from one to the other breaks the comparison.
        trace.push_back("(added to the stage)");
        addToStage(doc);

        Trace expected = {"initDeviceInfo"};
        // The failure line falls between initDeviceInfo and deviceHacks because it is written
        // while the device is being read.
        if (!onDevice)
            expected.push_back("debug: failed to get deviceInfo");
        expected.insert(expected.end(), {"deviceHacks", "initFullScreenMode",
                                         onDevice ? "debug: Run context:2" : "debug: Run context:1",
                                         "(added to the stage)", "stageInit", "resize", "postStageInit"});
        expected.insert(expected.end(), plainOrder.begin(), plainOrder.end());
        EXPECT_EQ(trace, expected);

        // The title shows: the root scene's view lies in the scaled container and is active.
        ASSERT_TRUE(doc->rootScene);
        EXPECT_EQ(doc->rootScene->view()->parent(), doc->baseContainer.get());
        EXPECT_TRUE(doc->rootScene->isEnabled());
        EXPECT_TRUE(doc->config->isRetina());
        // resetServices() sets "_up" and "_over" before the test, so these values show that
        // start-up changed them.
        EXPECT_EQ(hive::MobileMovieClipButton::defaultEnabledLabel, "up");
        EXPECT_EQ(hive::MobileMovieClipButton::overLabel, "over");
        EXPECT_TRUE(app::RemoteAnalyticsLogger2::isInitialised());
        EXPECT_EQ(dynamic_cast<app::GooglePlayConfig*>(doc->config.get()), nullptr);
    }
}

TEST_F(StartupTest, ASecondInitAndASecondStageAddDoNothing)
{
    auto doc = make<RecordedPlain>();
    addToStage(doc);
    auto root = doc->rootScene;
    auto config = doc->config;
    trace.clear();
    doc->init();
    rt.stage().removeChild(*doc);
    addToStage(doc);
    // The recorder notes "init" before calling the base, so the direct call leaves that one line.
    // Nothing follows it: the base stops at once, and joining the stage again doesn't run
    // stageInit.
    EXPECT_EQ(trace, (Trace{"init"}));
    EXPECT_EQ(doc->rootScene, root);
    EXPECT_EQ(doc->config, config);
}

TEST_F(StartupTest, ASecondDocumentIsRefusedWithTheOldText)
{
    auto first = makePlain<WithoutSystem>();
    // The limit covers the class family, not each class: with a plain document alive, neither
    // another plain one nor a store one may be made.
    for (int edition = 0; edition < 2; ++edition) {
        try {
            if (edition == 0)
                makePlain<WithoutSystem>();
            else
                makePlain<app::ZimzamGooglePlay>();
            ADD_FAILURE() << "a second document was made";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Mulitple applications cannot exist");
        }
    }
    // A refused document must not replace the living one or clear the instance on its way out.
    EXPECT_EQ(ZimzamGenericAndroid::instance(), first);
    // Once the first has gone, another can be made.
    forgetDocuments();
    // forgetDocuments() drops only the fixture's reference; this drops the test's own, so the
    // first document can really go.
    first.reset();
    EXPECT_NO_THROW(makePlain<WithoutSystem>());
}

// Start-up is complete before a test body runs, including its database work and deferred results,
// so what a test sees comes from its own events. No activation has been sent yet: tests that need
// an active app send one themselves.
class StartedApp : public StartupTest {
protected:
    StartedApp()
    {
        doc = make<RecordedPlain>();
        addToStage(doc);
        rt.step();
        settle();
    }

    // The statistics events of one type that reached the facade since the test began.
    int statsEvents(const std::string& type) const
    {
        // Matches the whole trace line, double spaces included. The result stays 0 until
        // watchStatistics() has been called, so a test that expects 0 must call it first.
        return countLines(statsLines, "params obj id =  " + type + "  0");
    }

    void watchStatistics()
    {
        // Takes the place of the fixture's sink, so start-up lines no longer reach trace from here
        // on. Call it once per test: the guard remembers a single earlier sink.
        _sink = platform::setTraceSink([this](const std::string& line) {
            if (line.rfind("params obj id = ", 0) == 0)
                statsLines.push_back(line);
        });
    }

    std::shared_ptr<RecordedPlain> doc;
    Trace statsLines;

private:
    // Holds the sink that was replaced and puts it back on destruction. As the last member it is
    // destroyed first, before statsLines, which the replacement writes to. If watchStatistics()
    // was never called it holds nothing and does nothing.
    struct SinkGuard {
        platform::TraceSink previous;
        SinkGuard& operator=(platform::TraceSink p)
        {
            previous = std::move(p);
            return *this;
        }
        ~SinkGuard()
        {
            if (previous)
                platform::setTraceSink(previous);
        }
    } _sink;
};

TEST_F(StartedApp, ActivationAndDeactivationSuspendAndResumeInPairs)
{
    auto& app = NativeApplication::instance();
    // Looping music, and an effects channel a scene has paused on purpose.
    ASSERT_TRUE(SoundManager::playSoundOnChannel("sfx_wheel_turn", SoundManager::CHANNEL_MUSIC, 1, 0, 0, -1));
    ASSERT_TRUE(SoundManager::playSoundOnChannel("sfx_arrow_select", SoundManager::CHANNEL_SFX));
    SoundManager::pauseChannel(SoundManager::CHANNEL_SFX);
    auto music = SoundManager::channel(SoundManager::CHANNEL_MUSIC);
    auto effects = SoundManager::channel(SoundManager::CHANNEL_SFX);
    ASSERT_TRUE(music && effects);
    // The number of sounds before any event. A resume that started the music afresh instead of
    // continuing it would raise it.
    const auto playing = SoundManager::globalSoundBuffer().size();

    // The first activation comes with nothing paused by a deactivation: it resumes nothing, so the
    // music plays once, as it was, and the paused channel stays paused.
    sendAppEvent(platform::Event::ACTIVATE);
    EXPECT_TRUE(doc->activated);
    EXPECT_EQ(app.systemIdleMode(), "keepAwake");
    EXPECT_EQ(SoundManager::globalSoundBuffer().size(), playing);
    EXPECT_FALSE(music->isPaused());
    EXPECT_TRUE(effects->isPaused());
    // Ends the deliberate pause, so both channels are running when the deactivation comes.
    SoundManager::resumeChannel(SoundManager::CHANNEL_SFX);

    sendAppEvent(platform::Event::DEACTIVATE);
    EXPECT_FALSE(doc->activated);
    EXPECT_EQ(app.systemIdleMode(), "normal");
    EXPECT_TRUE(SoundManager::isMuted());
    EXPECT_TRUE(music->isPaused());
    EXPECT_FALSE(doc->rootScene->isEnabled());

    sendAppEvent(platform::Event::ACTIVATE);
    EXPECT_FALSE(SoundManager::isMuted());
    EXPECT_FALSE(music->isPaused());
    EXPECT_TRUE(doc->rootScene->isEnabled());
    EXPECT_EQ(SoundManager::globalSoundBuffer().size(), playing);

    // A second activation without a deactivation between does nothing, even after someone else
    // paused a channel.
    SoundManager::pauseChannel(SoundManager::CHANNEL_MUSIC);
    // Set by hand to expose a repeated activation, which would turn it back to "keepAwake".
    app.setSystemIdleMode("normal");
    sendAppEvent(platform::Event::ACTIVATE);
    EXPECT_TRUE(music->isPaused());
    EXPECT_EQ(app.systemIdleMode(), "normal");
}

TEST_F(StartedApp, ADeactivationWhileMutedLeavesTheSoundMuted)
{
    sendAppEvent(platform::Event::ACTIVATE);
    SoundManager::mute();
    sendAppEvent(platform::Event::DEACTIVATE);
    // The flag records whether the deactivation itself did the muting. The sound was already
    // muted, so it stays false and the next activation leaves the player's choice alone.
    EXPECT_FALSE(doc->didMuteOnSuspend);
    sendAppEvent(platform::Event::ACTIVATE);
    EXPECT_TRUE(SoundManager::isMuted());
}

TEST_F(StartedApp, GameStartIsLoggedOnActivationOnlyOnceAGameHasStarted)
{
    watchStatistics();
    sendAppEvent(platform::Event::ACTIVATE);
    sendAppEvent(platform::Event::DEACTIVATE);
    sendAppEvent(platform::Event::ACTIVATE);
    EXPECT_EQ(statsEvents("game.start"), 0);
    // No parameters are built either, as no game has started.
    EXPECT_FALSE(doc->statsParams);

    // The hub starts a game.
    app::LoggingParams params;
    params.eventType = "game.start";
    app::LocalStatsLogging::log("game.start", params);
    ASSERT_TRUE(app::LocalStatsLogging::gameStarted());
    // Drops the line written by the direct log call, so the count below comes from activations
    // alone.
    statsLines.clear();

    sendAppEvent(platform::Event::DEACTIVATE);
    sendAppEvent(platform::Event::ACTIVATE);
    // Has no deactivation before it, so it must log nothing: two activations give one
    // "game.start".
    sendAppEvent(platform::Event::ACTIVATE);
    EXPECT_EQ(statsEvents("game.start"), 1);
    ASSERT_TRUE(doc->statsParams);
    EXPECT_STREQ(app::StatsNames::of(doc->statsParams->event), "game.start");
    // The event carries the time the document noted, not a second reading of the clock that could
    // differ.
    EXPECT_EQ(doc->statsParams->timeStamp, doc->date);
    EXPECT_FALSE(doc->date.empty());
}

TEST_F(StartedApp, TheBackKeyEndsTheAppAfterWritingTheQueuedStatistics)
{
    auto& app = NativeApplication::instance();
    sendAppEvent(platform::Event::ACTIVATE);
    // keyDown() returns true when no listener cancelled the key, so an ordinary key passes through
    // and doesn't end the app.
    EXPECT_TRUE(rt.keyDown(13));
    EXPECT_FALSE(app.exitRequested());

    app::LoggingParams params;
    params.eventType = "game.start";
    app::LocalStatsLogging::log("game.start", params);
    // Escape arrives with the same key code as the platform's back key.
    EXPECT_FALSE(rt.keyDown(ZimzamGenericAndroid::BACK_KEY)) << "the back key's default is cancelled";
    EXPECT_TRUE(app.exitRequested());
    EXPECT_EQ(app.systemIdleMode(), "normal");
    // Read straight after the key press, without settle(): the queued row must already be in the
    // file when the exit is requested, since a real process would have no later turn to write it.
    EXPECT_EQ(countRows(dir / "Zimzam.db", "SELECT COUNT(*) FROM sessionData"), 1);
    EXPECT_FALSE(app::LocalStatsLogging::gameStarted());

    // The listeners are gone: a later activation changes nothing.
    sendAppEvent(platform::Event::DEACTIVATE);
    // Still true from the activation at the top; a listener left behind would have set it to
    // false.
    EXPECT_TRUE(doc->activated);
}

TEST_F(StartedApp, TheSystemsExitEventEndsTheAppToo)
{
    auto& app = NativeApplication::instance();
    // No activation was sent in this test, so the mode is set by hand to make the return to
    // "normal" visible.
    app.setSystemIdleMode("keepAwake");
    EXPECT_TRUE(app.requestExit());
    EXPECT_TRUE(app.exitRequested());
    EXPECT_EQ(app.systemIdleMode(), "normal");
}

TEST_F(StartedApp, ThePlainModelPlaysVideoPathsAsTheyAre)
{
    EXPECT_EQ(doc->config->parseVideoSource("video/mp4/hub_0.mp4"), "video/mp4/hub_0.mp4");
}

TEST_F(StartupTest, ABuildThatIsNoReleaseBuildShowsTheErrorPanelAboveTheTitle)
{
    auto doc = makePlain<ZimzamGenericAndroid>();
    EXPECT_TRUE(doc->releaseBuild);
    // Must change before the document joins the stage, because start-up runs then and decides
    // whether to make the panel.
    doc->releaseBuild = false;
    addToStage(doc);
    ASSERT_TRUE(doc->debugHelper);
    EXPECT_EQ(doc->debugHelper->parent(), doc->baseContainer.get());
    // Later children are drawn over earlier ones, so the last index puts the panel on top and
    // index 0 puts the title at the bottom.
    EXPECT_EQ(doc->baseContainer->getChildIndex(*doc->debugHelper), doc->baseContainer->numChildren() - 1);
    EXPECT_EQ(doc->baseContainer->getChildIndex(*doc->rootScene->view()), 0);
}
