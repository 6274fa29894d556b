/*
 * Checks Config together with the player model and the record file that keeps its progress, using
 * a fixture that also collects trace lines. Most tests call start() and then look at three kinds
 * of result: the state read back, the signals sent, and what was written to the file. Switches
 * signal on a real change, whereas saves and launch counts reach the file when they are called.
 * After destroy() the object must still take calls without its model or record.
 */
#include "RecordFixture.h"

#include "app/loading/EmbeddedAsset.h"
#include "app/utils/DebugHelper.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <filesystem>

using nlohmann::json;

using ConfigTest = RecordFixture;

TEST_F(ConfigTest, StartValues)
{
    start();
    EXPECT_TRUE(config->paused());
    EXPECT_FALSE(config->muteActive());
    EXPECT_FALSE(config->isRetina());
    EXPECT_EQ(config->gameRootUIManager(), nullptr);
    EXPECT_FALSE(config->backButtonTrackingToken.has_value());
    EXPECT_EQ(config->sumDirectedPlayTries, 0);
    const auto& r = config->rasterizableRect();
    // Put into vectors so that one comparison covers all four numbers and a failure prints them
    // together.
    EXPECT_EQ((std::vector<double>{r.x, r.y, r.width, r.height}), (std::vector<double>{0, 0, 1440, 800}));
    EXPECT_EQ(config->cutsceneVideoRect.width, 1422);
    EXPECT_EQ(config->cutsceneVideoRect.height, 800);
    EXPECT_EQ(model().currentMode(), 1u);
    EXPECT_EQ(model().contentType(), 1u);
    EXPECT_EQ(model().numJigsawPieces(), 6u);
    EXPECT_EQ(config->parseVideoSource("video/mp4/intro.mp4"), "video/mp4/intro.mp4");
    EXPECT_NE(config->getPrivacyPolicyFallbackContent().find("<html"), std::string::npos);
}

TEST_F(ConfigTest, TheBuiltInPrivacyPageComesFromTheBuiltAssets)
{
    start();
    // The folder is static, so it is remembered here and put back after the cases, which leave it
    // empty.
    const auto previous = app::EmbeddedAsset::assetsDir();
    const std::string source =
        platform::readFile(std::filesystem::path(ZZ_SOURCE_DIR) / "assets/html/privacypolicy_default.html").bytes;
    ASSERT_NE(source.find("What the app keeps"), std::string::npos);

    // With the page in reach, the text must equal the source file byte for byte and nothing is
    // traced. Without it the caller still gets an HTML page headed for the same purpose, and the
    // failure shows only in the trace.
    struct Case {
        const char* what;
        std::filesystem::path assets;
        bool found;
    };
    const Case cases[] = {
        {"the build's assets", ZZ_ASSETS_DIR, true},
        {"an assets folder without the page", dir.path(), false},
        {"no assets folder set", {}, false},
    };
    for (const auto& c : cases) {
        app::EmbeddedAsset::setAssetsDir(c.assets);
        // Cleared for each case, so a trace line found below belongs to this call.
        traces.clear();
        const std::string page = config->getPrivacyPolicyFallbackContent();
        const bool traced = traces.contains("Config: the built-in privacy page cannot be read: ");
        if (c.found) {
            EXPECT_EQ(page, source) << c.what;
            EXPECT_FALSE(traced) << c.what;
        } else {
            EXPECT_NE(page.find("<html"), std::string::npos) << c.what;
            EXPECT_NE(page.find("Privacy Policy"), std::string::npos) << c.what;
            EXPECT_TRUE(traced) << c.what;
        }
    }
    app::EmbeddedAsset::setAssetsDir(previous);
}

TEST_F(ConfigTest, ThePauseSignalIsSentOnlyOnAChange)
{
    start();
    int sent = 0;
    auto c = config->pausedStateChanged.add([&] { ++sent; });
    struct Step {
        void (Config::*op)();
        bool paused;
        int sent;
    };
    // The steps share one Config, and sent is the running total: the calls that repeat the present
    // state leave it at 1 and then at 2.
    const Step steps[] = {
        {&Config::pauseOff, false, 1}, // the flag starts set
        {&Config::pauseOff, false, 1}, {&Config::pauseOn, true, 2},
        {&Config::pauseOn, true, 2},   {&Config::pauseOff, false, 3},
    };
    for (const auto& s : steps) {
        (config.get()->*s.op)();
        EXPECT_EQ(config->paused(), s.paused);
        EXPECT_EQ(sent, s.sent);
    }
}

TEST_F(ConfigTest, TheSwitchesSignalOnlyOnAChange)
{
    start();
    int mutes = 0, vfx = 0, help = 0;
    auto a = config->muteStateChangedSignal.add([&] { ++mutes; });
    auto b = config->vfxStateChangedSignal.add([&] { ++vfx; });
    auto c = config->helpActiveStateChangedSignal.add([&] { ++help; });
    // Sound is on at the start, so this first unmute changes nothing. The two signals come from
    // the first mute() and the later unmute(); the same pattern gives 2 for vfx and, with help off
    // at the start, 1 for help.
    config->unmute();
    config->mute();
    config->mute();
    EXPECT_TRUE(config->muteActive());
    EXPECT_TRUE(hive::SoundManager::isMuted());
    config->unmute();
    EXPECT_FALSE(hive::SoundManager::isMuted());
    config->vfxOn();
    config->vfxOn();
    config->vfxOff();
    config->helpOff();
    config->helpOn();
    EXPECT_EQ(mutes, 2);
    EXPECT_EQ(vfx, 2);
    EXPECT_EQ(help, 1);
}

// Unlike the switches, this call has no state to compare with, so two calls in a row give two
// signals.
TEST_F(ConfigTest, ThePanelSummonSignalIsSentEveryTime)
{
    start();
    int sent = 0;
    auto c = config->onPanelSummonSignal.add([&] { ++sent; });
    config->onPanelSummonBegin();
    config->onPanelSummonBegin();
    EXPECT_EQ(sent, 2);
}

TEST_F(ConfigTest, LaunchCountsAreCountedAndWrittenEachTime)
{
    start();
    for (int i = 1; i <= 3; ++i) {
        config->trackingPatchIncrementGamePlay("6-10", "Addition");
        // The file is read back without a saveProgress() call, so the increment itself must have
        // written it.
        EXPECT_EQ(recordFile()["trackingPatch"]["6-10"]["Addition"], i);
    }
    EXPECT_EQ(config->trackingPatchGetGamePlays("6-10", "Addition"), 3);
    // A pair that was never counted reads as 0, whether the second key is unknown or the first.
    EXPECT_EQ(config->trackingPatchGetGamePlays("6-10", "Subtraction"), 0);
    EXPECT_EQ(config->trackingPatchGetGamePlays("1-5", "Addition"), 0);
}

// The number drawn for a round leaves the saved sets only once the round is completed. If n were
// 3, saves during the round would still hold [1,2,3,4,5], and the first save after completion
// [1,2,4,5].
TEST_F(ConfigTest, TheDirectedPlaySetsAreSavedAsTheyStoodBeforeTheRoundInPlayWasDrawn)
{
    start();
    const json before = json::parse("[[1,2,3,4,5],[6,7,8,9,10],[11,12,13,14,15],[16,17,18,19,20]]");
    model().initCurrentDirectedPlayNumber(false);
    const int n = static_cast<int>(model().currentDirectedPlayNumber());
    // A save in the middle of the round (an option switched, a game's launch counted): a child who
    // quits now finds the round's number again.
    config->saveProgress();
    EXPECT_EQ(recordFile()["currentSet"], before);
    config->trackingPatchIncrementGamePlay("1-5", "Addition");
    EXPECT_EQ(recordFile()["currentSet"], before);
    // The round won: from now on its number is gone from the saved sets.
    model().directedPlayRoundCompleted();
    config->saveProgress();
    // A copy of the sets after the first round, which the save made during the second round must
    // match.
    json sets = recordFile()["currentSet"];
    EXPECT_EQ(sets[0].size(), 4u);
    EXPECT_EQ(std::count(sets[0].begin(), sets[0].end(), n), 0);
    EXPECT_EQ(sets[1], json({6, 7, 8, 9, 10}));
    // The next round drawn: saves keep the sets as they stood before it.
    model().initCurrentDirectedPlayNumber(true);
    config->saveProgress();
    EXPECT_EQ(recordFile()["currentSet"], sets);
}

TEST_F(ConfigTest, ACompletedRoundSendsItsTries)
{
    start();
    model().setCurrentDirectedPlayNumber(12);
    // A leftover from before the round. Starting the round must set it to 0: the trace then
    // reports 1 + 2 + 1 = 4 tries, not 13, followed by the number 12.
    config->sumDirectedPlayTries = 9;
    config->onDirectedPlayRoundStarted();
    for (int tries : {1, 2, 1})
        config->sumDirectedPlayTries += tries;
    config->onDirectedPlayRoundCompleted();
    EXPECT_TRUE(traces.contains("fullround/completed_4/12"));
}

// The search has to pass over a scene with another id and an element that is not a scene, and take
// the outer match before the one nested in it and the one after it. When nothing matches, or after
// destroy(), the node is empty, which callers can test for.
TEST_F(ConfigTest, TheRootSceneNodeIsTheFirstSceneWithTheRootId)
{
    auto doc = std::make_shared<pugi::xml_document>();
    ASSERT_TRUE(doc->load_string(R"(<config>
        <scene sceneID="other"/>
        <transition id="t"/>
        <scene sceneID="root" class="first"><scene sceneID="root" class="nested"/></scene>
        <scene sceneID="root" class="second"/>
    </config>)"));
    app::Config c(doc, nullptr);
    EXPECT_STREQ(c.rootSceneNode().attribute("class").value(), "first");
    EXPECT_EQ(c.configXML(), doc);
    c.destroy();
    EXPECT_TRUE(c.rootSceneNode().empty());

    app::Config empty(std::make_shared<pugi::xml_document>(), nullptr);
    EXPECT_TRUE(empty.rootSceneNode().empty());
}

TEST_F(ConfigTest, DestroyDropsListenersAndTheModel)
{
    start();
    int sent = 0;
    auto c = config->pausedStateChanged.add([&] { ++sent; });
    config->destroy();
    // The flag starts set, so before destroy() this call would have sent the signal; the count of
    // 0 shows that the listener is gone.
    config->pauseOff();
    EXPECT_EQ(sent, 0);
    EXPECT_EQ(config->playerModel(), nullptr);
    EXPECT_EQ(config->sharedObject(), nullptr);
    // With no shared object left, saving must do nothing, and the count below falls back to 0.
    EXPECT_NO_THROW(config->saveProgress());
    EXPECT_EQ(config->trackingPatchGetGamePlays("1-5", "Addition"), 0);
}

TEST_F(ConfigTest, StageResizeSetsTheSnapshotArea)
{
    start();
    platform::Stage stage(1024, 768);
    config->onStageResize(stage);
    EXPECT_EQ(config->rasterizableRect().width, 1024);
    EXPECT_EQ(config->rasterizableRect().height, 768);
}

TEST_F(ConfigTest, TheDebugLogFollowsTheStartAndTheSaves)
{
    // Switched on before start(), because the lines checked first are logged during it.
    app::DebugHelper::traceLogs = true;
    start();
    // Gives the index of a line in the log, or the number of lines when it is not there.
    auto at = [&](const std::string& line) {
        const auto& lines = traces.lines();
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    const auto init = at("Config: init");
    const auto model = at("Config: initPlayerModel");
    const auto rebuild = at("no shared obj, rebuilding.. ");
    const auto saving = at("Saving shared object... ");
    const auto loading = at("loading sharedObject.data.currentSet.. ,"
                            "[[1,2,3,4,5],[6,7,8,9,10],[11,12,13,14,15],[16,17,18,19,20]]");
    const auto end = static_cast<std::ptrdiff_t>(traces.lines().size());
    // Rules out that the last line is absent. As the other four must each come before it, the
    // chain below then proves that all five were logged, and in this order.
    EXPECT_LT(loading, end);
    EXPECT_TRUE(init < model && model < rebuild && rebuild < saving && saving < loading);

    traces.clear();
    config->pauseOff();
    config->pauseOn();
    {
        // Lives for this one save, which has to end as an error line in the log and not as an
        // exception.
        WriteCounter failing(platform::AtomicWriteStep::Rename);
        config->saveProgress();
    }
    EXPECT_TRUE(traces.contains("pause off"));
    EXPECT_TRUE(traces.contains("pause on"));
    EXPECT_TRUE(traces.contains("ERROR :: wasn't able to save shared object"));

    // A second start finds the sets and does not rebuild.
    traces.clear();
    start();
    EXPECT_FALSE(traces.contains("no shared obj, rebuilding.. "));
    // The flag is static and would otherwise keep logging on for later tests.
    app::DebugHelper::traceLogs = false;
}
