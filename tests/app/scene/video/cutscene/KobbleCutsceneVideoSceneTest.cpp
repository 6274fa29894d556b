/*
 * Runs a small scene tree from an intro video to the scene after it and checks the ways out: the
 * video's end, a click and a missing file. enter() builds the tree, counts the "complete"
 * navigation signals and starts the root, which leaves the video waiting for the back-end's
 * report. Each scene test then sends a report, a stream status or a click, and moves the runtime
 * on where the change of scene has to finish. The last test runs without entering the scene and
 * checks a device rule from a table.
 */
#include "../VideoSceneFixture.h"

#include "app/scene/video/SimpleStageVideo.h"
#include "app/scene/video/cutscene/KobbleCutsceneVideoView.h"
#include "platform/timeline/MovieClip.h"

using namespace app;

namespace {

class KobbleCutsceneVideoSceneTest : public videotest::VideoSceneFixture {
protected:
    void enter()
    {
        build("intro_scene", R"(<scene sceneID="intro_scene" class="app.scene.video.cutscene.KobbleCutsceneVideoScene"
               skinID="VideoCutsceneSkin_GreenBorder"><navigation signal="complete" to="../next"/>
               <videos><video id="0" src="video/mp4/intro.mp4"/></videos></scene>)");
        completes = 0;
        // Connected after build(), when the scene exists, and before start(), so a signal sent
        // during the start would be counted too.
        connection = scene("intro_scene")->navigationSignal->add([this](const std::string& key) {
            if (key == "complete")
                ++completes;
        });
        start();
    }
    std::shared_ptr<KobbleCutsceneVideoView> view() const
    {
        // Gives null when there is no current view or it is of another type, so callers that may
        // meet that check it first.
        return std::dynamic_pointer_cast<KobbleCutsceneVideoView>(scene("intro_scene")->currentView());
    }
    int completes = 0;
    platform::Connection connection;
};

TEST_F(KobbleCutsceneVideoSceneTest, InTheFallbackTheSkinShowsWithTheVideoAndTheEndLeavesOnce)
{
    enter();
    auto v = view();
    ASSERT_TRUE(v);
    EXPECT_FALSE(v->skin()->visible()) << "hidden until the video plays";
    scripted.backend->report(false);
    EXPECT_TRUE(v->skin()->visible());
    auto stream = scripted.backend->lastStream();
    EXPECT_EQ(stream->played, std::vector<std::string>{"video/mp4/intro.mp4"});
    EXPECT_EQ(config->backButtonTrackingToken, std::optional<std::string>("intro_scene"));
    // The video sits in the frame's container at (0, 0), 1422 by 800.
    auto video = scripted.backend->videos.back();
    EXPECT_EQ(video->parent()->name(), "videoContainer");
    EXPECT_DOUBLE_EQ(video->x(), 0);
    EXPECT_DOUBLE_EQ(video->width(), 1422);
    EXPECT_DOUBLE_EQ(video->height(), 800);
    stream->complete();
    // The click comes after the end has already asked to leave, and must not send a second
    // "complete".
    rt.click(640, 400);
    rt.step();
    EXPECT_EQ(completes, 1);
    rt.advance(1000);
    EXPECT_EQ(current(), "next");
    // By now the next scene is current, so this click shows that the old scene no longer listens.
    rt.click(640, 400);
    rt.advance(1000);
    EXPECT_EQ(completes, 1);
}

TEST_F(KobbleCutsceneVideoSceneTest, AReleaseBeforeTheVideoShowsLeavesAtOnceAndCancelsTheWaitingPlay)
{
    enter();
    // No report has come yet, so the play is still pending when the two clicks arrive; together
    // they count as one exit.
    ASSERT_TRUE(view()->videoPlayer()->playWhenReady());
    rt.click(300, 300);
    rt.click(300, 300);
    rt.step();
    EXPECT_EQ(completes, 1);
    rt.advance(1000);
    EXPECT_EQ(current(), "next");
    // The answer comes after the scene was left. The play must have been cancelled by then, or the
    // intro would start behind the next scene.
    scripted.backend->report(false);
    EXPECT_TRUE(scripted.backend->lastStream()->played.empty());
}

TEST_F(KobbleCutsceneVideoSceneTest, AMissingFileLeadsOnAsAnEnd)
{
    enter();
    scripted.backend->report(false);
    scripted.backend->lastStream()->status(platform::VideoStream::STREAM_NOT_FOUND);
    EXPECT_EQ(completes, 1);
}

TEST_F(KobbleCutsceneVideoSceneTest, TheBlankScreenRuleIsForSomeMakersAndOldSystemsOnly)
{
    struct Case {
        std::optional<std::string> maker;
        std::optional<std::string> sdk;
        bool device;
        bool runs;
    };
    // For a maker not singled out, the rule runs at 17 and 19 but not at 16 or 20. Samsung,
    // Motorola and HTC run outside that range, and Motorola even without a level. The name is
    // matched by case, so "samsung" at 25 fails, and a level that is no number, "abc", gives
    // false.
    const Case cases[] = {
        {std::nullopt, std::nullopt, false, false}, {"Acme", "16", true, false},   {"Acme", "17", true, true},
        {"Acme", "19", true, true},                 {"Acme", "20", true, false},   {"Samsung", "25", true, true},
        {"samsung", "25", true, false},             {"Motorola", std::nullopt, true, true},
        {"HTC", "30", true, true},                  {"Acme", "abc", true, false},
    };
    for (const auto& c : cases) {
        std::optional<DeviceInfo> info;
        // Without a device the optional stays empty, which is a different input from a DeviceInfo
        // whose fields are empty.
        if (c.device) {
            info = DeviceInfo{};
            info->MANUFACTURER = c.maker;
            info->SDK_INT = c.sdk;
        }
        EXPECT_EQ(KobbleCutsceneVideoView::needsBlankScreenFix(info), c.runs)
            << c.maker.value_or("-") << " " << c.sdk.value_or("-");
    }
}

} // namespace
