/*
 * Drives the freeplay video scene for number 7 and checks its framing, buttons, analytics,
 * pausing, data checks and spoken prompts. enter() fixes the random draw, builds the tree, sets
 * the current number, starts the scene and answers the availability request, so on return the
 * first video is already playing. Tests then tap buttons, send stream statuses or advance the
 * runtime, and read the results from the view, the stream's played paths and the trace. Two tests
 * skip enter(): one calls the data check directly, the other starts with no current number.
 */
#include "../VideoSceneFixture.h"
#include "../../VoxPauseRun.h"

#include "app/scene/video/SimpleStageVideo.h"
#include "app/scene/video/freeplay/FreeplayVideoSceneView.h"
#include "app/scene/video/freeplay/VideoVoxController.h"
#include "app/ui/KobbleMobileMovieClipButton.h"
#include "app/vox/VoxManager.h"
#include "platform/timeline/MovieClip.h"

using namespace app;

namespace {

class FreeplayVideoSceneTest : public videotest::VideoSceneFixture {
protected:
    // The video scene of number 7, its first video drawn with this random value.
    void enter(double random = 0.0, const std::string& seven = "")
    {
        // Set before the scene starts, because the first video is drawn from it: 0.0 picks id 0
        // and 0.99 the last id that has a path.
        platform::setRandomSource([random] { return random; });
        build("video_scene", R"(<scene sceneID="video_scene" class="app.scene.video.freeplay.FreeplayVideoScene" skinID="VideoSceneSkin">)" +
                                 videotest::videoData(seven) + "<navigation signal=\"back\" to=\"../next\"/></scene>");
        // Has to come before start(): a scene started without a number gets no view, as a later
        // test shows.
        config->playerModel()->setCurrentFreePlayNumber(7);
        config->pauseOff();
        start();
        scripted.backend->report(false);
    }
    std::shared_ptr<FreeplayVideoSceneView> view() const
    {
        return std::dynamic_pointer_cast<FreeplayVideoSceneView>(scene("video_scene")->currentView());
    }
    videotest::ScriptedStream& stream() { return *scripted.backend->lastStream(); }
    std::shared_ptr<platform::Video> video() { return scripted.backend->videos.back(); }
    void tapButton(unsigned id)
    {
        auto& b = view()->videoButtons()[id];
        // ASSERT_TRUE returns from this helper alone; the calling test goes on after a failure.
        ASSERT_TRUE(b);
        tap(*b->clip());
        rt.advance(2100); // past the button's quiet time
    }
    bool playButtonVisible() { return view()->playButton()->clip()->visible(); }
};

TEST_F(FreeplayVideoSceneTest, EachVideoIsFramedByItsAspectAndThePlayButtonMovesWithIt)
{
    enter(0.0);
    auto v = view();
    ASSERT_TRUE(v);
    EXPECT_EQ(stream().played, std::vector<std::string>{"v/seven_0_16x9.mp4"});
    struct Expect {
        unsigned mode;
        bool wide;
        platform::Rectangle rect;
        double playX;
    };
    // The rectangles share the height 495, and the widths follow the aspects: 880 / 495 is 16:9
    // and 660 / 495 is 4:3. The play button's x is the middle of each, 115 + 880 / 2 = 555 and 310
    // + 660 / 2 = 640.
    const Expect wide{FreeplayVideoSceneView::MODE_16x9, true, {115, 120, 880, 495}, 555};
    const Expect narrow{FreeplayVideoSceneView::MODE_4x3, false, {310, 120, 660, 495}, 640};
    auto check = [&](const Expect& e) {
        EXPECT_EQ(v->layoutMode(), e.mode);
        EXPECT_EQ(v->template16x9()->visible(), e.wide);
        EXPECT_EQ(v->template4x3()->visible(), !e.wide);
        EXPECT_EQ(v->videoPlayer()->displayRect(), e.rect);
        EXPECT_DOUBLE_EQ(video()->x(), e.rect.x);
        EXPECT_DOUBLE_EQ(video()->width(), e.rect.width);
        EXPECT_DOUBLE_EQ(v->playButton()->clip()->x(), e.playX);
    };
    check(wide);
    // Both rectangles are known whichever layout is in use; here the wide one is.
    EXPECT_EQ(v->rect16x9(), wide.rect);
    EXPECT_EQ(v->rect4x3(), narrow.rect);
    // The video lies behind the skin, in the view itself.
    EXPECT_EQ(v->getChildIndex(*video()), 0);
    tapButton(1);
    check(narrow);
    // Going back to the first video proves that the layout is switched both ways and not just
    // once.
    tapButton(0);
    check(wide);
    EXPECT_TRUE(rt.screenshot("/tmp/video-scene-test.png"));
}

TEST_F(FreeplayVideoSceneTest, AButtonPlaysItsVideoSendingItsEventsAndTheSameButtonRestartsIt)
{
    enter(0.0);
    auto v = view();
    // The third video has no path: its button went from the skin.
    EXPECT_FALSE(v->videoButtons()[2]);
    EXPECT_EQ(v->skin()->getChildByName("video_button_2"), nullptr);
    ASSERT_TRUE(v->videoButtons()[0]);
    EXPECT_TRUE(v->videoButtons()[0]->isHighlit) << "the playing video's button glows";
    EXPECT_FALSE(playButtonVisible());
    // Clears what the automatic first play sent, so the list below comes from the tap alone.
    trace.clear();
    tapButton(1);
    // The click is logged before the play it causes, and both end in the current number, 7.
    EXPECT_EQ(analytics(), (std::vector<std::string>{"numbers_video/buttonclick/7", "numbers_video/play_center/7"}));
    EXPECT_EQ(stream().played.back(), "v/seven_1_4x3.mp4");
    EXPECT_TRUE(v->videoButtons()[1]->isHighlit);
    EXPECT_FALSE(v->videoButtons()[0]->isHighlit);
    // Taken after the first tap, so the check below is about the second tap only. Exactly one more
    // play of the same path means a restart, not a pause or a resume.
    const auto plays = stream().played.size();
    tapButton(1);
    EXPECT_EQ(stream().played.size(), plays + 1);
    EXPECT_EQ(stream().played.back(), "v/seven_1_4x3.mp4");
}

TEST_F(FreeplayVideoSceneTest, TheEndShowsThePlayButtonAndSendsCompleteOnceAndPlayPlaysItAgain)
{
    enter(0.0);
    auto v = view();
    int completes = 0;
    auto c = v->onCompleteSignal.add([&] { ++completes; });
    trace.clear();
    stream().complete();
    // The repeated report must add neither a second signal nor a second analytics event.
    stream().complete();
    rt.step();
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(analytics(), std::vector<std::string>{"numbers_video/complete_left/7"});
    EXPECT_TRUE(playButtonVisible());
    EXPECT_FALSE(v->videoButtons()[0]->isHighlit);
    tap(*v->playButton()->clip());
    rt.step();
    EXPECT_EQ(stream().played.size(), 2u);
    // The play button takes up the video that just ended, and no new one is drawn.
    EXPECT_EQ(stream().played.back(), "v/seven_0_16x9.mp4");
    EXPECT_FALSE(playButtonVisible());
    // A missing file ends the same way, logged as an error and not as a completion.
    trace.clear();
    stream().status(platform::VideoStream::STREAM_NOT_FOUND);
    // The view's complete signal fires for a failed file too, so the count goes from 1 to 2; the
    // analytics stay empty, which is what tells the two endings apart.
    EXPECT_EQ(completes, 2);
    EXPECT_TRUE(analytics().empty());
    EXPECT_TRUE(playButtonVisible());
}

TEST_F(FreeplayVideoSceneTest, TheHubsPanelHidesAndPausesTheVideoAndItResumesWhereItWas)
{
    enter(0.0);
    auto v = view();
    std::vector<bool> hidden;
    auto c = v->videoPlayer()->onChangeHiddenSignal.add([&](bool h) { hidden.push_back(h); });
    // The scripted stream sets its position to 0 in play(), so a 3.5 that is still there at the
    // end rules out a restart.
    stream().position = 3.5;
    config->onPanelSummonBegin();
    // The video hides as soon as the panel begins to open, before pauseOn() is called.
    EXPECT_EQ(hidden, std::vector<bool>{true});
    config->pauseOn();
    EXPECT_TRUE(v->videoPlayer()->paused());
    EXPECT_TRUE(stream().paused);
    // The buttons are off during the pause, so a tap cannot start another video under the panel.
    EXPECT_FALSE(v->videoButtons()[0]->isEnabled());
    config->pauseOff();
    EXPECT_FALSE(v->videoPlayer()->paused());
    EXPECT_FALSE(stream().paused);
    EXPECT_EQ(stream().played.size(), 1u) << "resumed, not started again";
    EXPECT_DOUBLE_EQ(stream().time(), 3.5);
    EXPECT_TRUE(v->videoButtons()[0]->isEnabled());
}

TEST_F(FreeplayVideoSceneTest, TheFirstVideoIsDrawnOnlyAmongThoseWithAPath)
{
    // 0.99 over three ids would be the empty one; over the two with a path it is the second.
    enter(0.99);
    // With two candidates 0.99 * 2 = 1.98 gives index 1; with three, 0.99 * 3 = 2.97 would give
    // index 2, which has no path.
    EXPECT_EQ(view()->currentVideoID(), 1u);
    EXPECT_EQ(stream().played, std::vector<std::string>{"v/seven_1_4x3.mp4"});
}

TEST_F(FreeplayVideoSceneTest, VideoDataIsCheckedWhenTheSceneIsSetUp)
{
    struct Case {
        std::string seven;
        std::string fault;
    };
    // Each entry replaces the videos of number 7 while the other nineteen stay valid, so the error
    // has to name 7. The faults are no path at all, an id out of range, an id that is no number,
    // and ids that do not start at 0.
    const Case cases[] = {
        {"<video id=\"0\" src=\"\"/>", "every video path is empty"},
        {"<video id=\"3\" src=\"a.mp4\"/>", "video id \"3\""},
        {"<video id=\"x\" src=\"a.mp4\"/>", "video id \"x\""},
        {"<video id=\"1\" src=\"a.mp4\"/>", "must run from 0"},
    };
    for (const auto& c : cases) {
        pugi::xml_document doc;
        doc.load_string(videotest::videoData(c.seven).c_str());
        try {
            FreeplayVideoScene::validateVideoData(doc.first_child(), "scene video_scene");
            // Reached when nothing was thrown, which would mean that the faulty data was accepted.
            ADD_FAILURE() << c.fault;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("number=\"7\""), std::string::npos) << e.what();
        }
    }
    pugi::xml_document missing;
    // Number 1 is valid and the rest are absent, so the error must name the first gap, 2.
    missing.load_string("<videoData><videos number=\"1\"><video id=\"0\" src=\"a\"/></videos></videoData>");
    try {
        FreeplayVideoScene::validateVideoData(missing.first_child(), "scene video_scene");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("number=\"2\""), std::string::npos) << e.what();
    }
}

TEST_F(FreeplayVideoSceneTest, WithoutACurrentNumberTheSceneHasNoViewAndPlaysNothing)
{
    // Built by hand because enter() would set the current number.
    build("video_scene", R"(<scene sceneID="video_scene" class="app.scene.video.freeplay.FreeplayVideoScene" skinID="VideoSceneSkin">)" +
                             videotest::videoData() + "</scene>");
    start();
    scripted.backend->report(false);
    EXPECT_EQ(current(), "video_scene");
    EXPECT_EQ(scene("video_scene")->currentView(), nullptr);
    // No stream was ever asked for, so no player was set up, although the scene itself is current.
    EXPECT_TRUE(scripted.backend->streams.empty());
    EXPECT_EQ(config->backButtonTrackingToken, std::optional<std::string>("video_scene"));
}

TEST_F(FreeplayVideoSceneTest, AfterAnEndTheHostPromptsEvery16sInTheFixedOrder)
{
    enter(0.0);
    auto v = view();
    auto vox = v->voxController();
    std::vector<std::string> begun;
    bool buttonsLitDuringFirst = false;
    auto c = vox->voxManager()->collectionBegin.add([&](VoxCollection::Ptr col) {
        const std::string& id = col->id;
        // rfind with position 0 matches at the start alone, so it tests for a prefix. Other
        // collections that begin are left out of the list.
        if (id.rfind("video_timeout_", 0) == 0 || id.rfind("highlight_activity", 0) == 0 ||
            id == "highlight_buttons_7" || id == "highlight_dropdown")
            begun.push_back(id);
    });
    // Nothing while the video plays.
    rt.advance(40000);
    EXPECT_TRUE(begun.empty());
    stream().complete();
    rt.advance(15000);
    // 15000 ms after the end is short of 16 s; the next 1500 bring it to 16500, just past the
    // first prompt.
    EXPECT_TRUE(begun.empty());
    rt.advance(1500);
    ASSERT_EQ(begun.size(), 1u);
    buttonsLitDuringFirst = v->videoButtons()[0]->isHighlit;
    EXPECT_TRUE(buttonsLitDuringFirst);
    rt.advance(14000);
    EXPECT_FALSE(v->videoButtons()[0]->isHighlit) << "off again when its line ended";
    // The time since the end is now 16500 + 14000 + 176000 = 206500 ms. At one prompt every 16000
    // that makes twelve, the last at 192000, matching the twelve entries below.
    rt.advance(16000 * 11);
    const std::vector<std::string> order = {"video_timeout_5",      "video_timeout_1",      "video_timeout_3",
                                            "video_timeout_7",      "video_timeout_4",      "highlight_activity_1",
                                            "highlight_activity_2", "highlight_activity_4", "highlight_activity_5",
                                            "highlight_buttons_7",  "highlight_dropdown",   "highlight_activity_1"};
    // Five video prompts come first. The other six then take turns, and the twelfth entry shows
    // that they begin again with highlight_activity_1.
    EXPECT_EQ(begun, order);
    // Counts the video prompts alone, so it stays at 5 while the others go round.
    EXPECT_EQ(vox->vidTimeoutsCounter(), 5);
    // Another video played to its end: video prompts again.
    tapButton(1);
    stream().complete();
    // A new end sets the count back to 0, so the order starts again from video_timeout_5 instead
    // of going on with the activity prompts.
    EXPECT_EQ(vox->vidTimeoutsCounter(), 0);
    begun.clear();
    rt.advance(16500);
    EXPECT_EQ(begun, std::vector<std::string>{"video_timeout_5"});
}

// The file has no "complete" for the un-pause to play: it only cuts the voice channel.
TEST_F(FreeplayVideoSceneTest, APauseHoldsThePromptsAndOverAnIdleSceneItsEndRestartsThem)
{
    enter(0.0);
    auto& player = *view()->voxController()->voxManager();
    // The first round is run while the video still plays, the second, at the end of the test, over
    // an idle scene.
    scenetest::expectPromptsHeldThenRestarted(scenetest::pauseAndResume(rt, *config, player), nullptr, false);
    stream().complete();
    // 20000 ms is past the 16 s wait, so the prompts are under way when the pause comes.
    rt.advance(20000);
    config->pauseOn();
    // Started during the pause, so that it is the un-pause that has to silence it.
    hive::SoundManager::playSoundOnChannel("vox_zimzam_8_1_1", hive::SoundManager::CHANNEL_VOX, 1, 0, 0, -1);
    config->pauseOff();
    rt.advance(400);
    EXPECT_FALSE(hive::SoundManager::isChannelBusy(hive::SoundManager::CHANNEL_VOX));
    scenetest::expectPromptsHeldThenRestarted(scenetest::pauseAndResume(rt, *config, player), nullptr);
}

} // namespace
