/*
 * Checks the stage video player against the scripted back-end: when a waiting play starts, where
 * the picture lies in each mode, and what follows a pause, a stop, a new source, an end or an
 * error. make() puts the container on the stage and creates the player, whose signals append short
 * words to events in the order they come. The test then calls report(), which settles the mode,
 * and drives the stream by hand. Tests that compare one stretch of a run clear events just before
 * it.
 */
#include "app/scene/video/SimpleStageVideo.h"

#include "ScriptedVideo.h"
#include "platform/display/Sprite.h"
#include "platform/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using app::SimpleStageVideo;
using platform::Rectangle;

namespace {

class SimpleStageVideoTest : public ::testing::Test {
protected:
    SimpleStageVideoTest()
    {
        container = std::make_shared<platform::Sprite>();
        // A child that is there before the player, so a test can see whether the video went in
        // front of it or behind it.
        marker = std::make_shared<platform::Sprite>();
        container->addChild(marker);
    }
    ~SimpleStageVideoTest() override
    {
        // This body runs before the members are torn down, so the player is destroyed while the
        // stage and the back-end still exist. The pointer is null in a test that never called
        // make().
        if (player)
            player->destroy();
    }

    // A player whose container is on the stage, with every signal recorded in order.
    void make(std::optional<Rectangle> rect = std::nullopt)
    {
        // The container joins the stage before create(), so the availability request is already
        // waiting when make() returns and a test may call report() at once.
        rt.stage().addChild(container);
        player = SimpleStageVideo::create(container, rect);
        // Fixes the scale so that expected viewports can be worked out by hand, as in 640 * 1.5 =
        // 960.
        player->scaleFactorOverride = 1.5;
        connections.push_back(player->onPlayStatusSignal.add([this] { events.push_back("status"); }));
        connections.push_back(player->onCompleteSignal.add([this] { events.push_back("complete"); }));
        connections.push_back(player->onPlayStartedSignal.add([this] { events.push_back("started"); }));
        connections.push_back(player->onAcceleratedModeDetectedSignal.add([this] { events.push_back("accelerated"); }));
        connections.push_back(player->onChangeHiddenSignal.add(
            [this](bool hidden) { events.push_back(hidden ? "hidden" : "shown"); }));
        connections.push_back(player->onErrorSignal.add([this](const std::string& c) { events.push_back("error " + c); }));
    }
    // Follows the newest stream, so after a second make() it belongs to the new player. A stream
    // must exist, since the pointer is dereferenced unchecked.
    videotest::ScriptedStream& stream() { return *scripted.backend->lastStream(); }
    // n polls of the position.
    void poll(int n)
    {
        // Calls the poll directly, so no runtime clock has to advance.
        for (int i = 0; i < n; ++i)
            player->updateProgress();
    }

    platform::TestRuntime rt;
    videotest::ScopedBackend scripted;
    std::shared_ptr<platform::Sprite> container;
    std::shared_ptr<platform::Sprite> marker;
    std::shared_ptr<SimpleStageVideo> player;
    std::vector<std::string> events;
    std::vector<platform::Connection> connections;
};

TEST_F(SimpleStageVideoTest, PlayBeforeTheModeIsKnownStartsAtTheModeChoiceAndStopBeforeItCancels)
{
    make();
    player->setSource("a.mp4");
    player->play();
    // Before the report, play() is just remembered: playWhenReady is true, playing is false and
    // the stream has been given no path.
    EXPECT_TRUE(player->playWhenReady());
    EXPECT_FALSE(player->playing());
    EXPECT_TRUE(stream().played.empty());
    scripted.backend->report(false);
    EXPECT_EQ(player->videoMode(), SimpleStageVideo::MODE_FALLBACK);
    EXPECT_TRUE(player->playing());
    EXPECT_EQ(stream().played, std::vector<std::string>{"a.mp4"});
    EXPECT_EQ(events, (std::vector<std::string>{"started", "status"}));

    // Another player: stop before the report cancels the waiting play.
    player->destroy();
    events.clear();
    make();
    player->setSource("b.mp4");
    player->play();
    player->stop();
    // The first player's request was taken out by the earlier report(), so this one answers the
    // second player.
    scripted.backend->report(false);
    EXPECT_FALSE(player->playing());
    EXPECT_TRUE(stream().played.empty());
}

TEST_F(SimpleStageVideoTest, TheFallbackVideoGoesBehindTheContainersChildrenInTheDisplayRectangle)
{
    make(Rectangle{10, 20, 640, 360});
    scripted.backend->report(false);
    ASSERT_EQ(scripted.backend->videos.size(), 1u);
    auto video = scripted.backend->videos[0];
    // Index 0 pushes the marker to 1, so whatever the container already holds is drawn over the
    // video.
    EXPECT_EQ(container->getChildIndex(*video), 0);
    EXPECT_EQ(container->getChildIndex(*marker), 1);
    EXPECT_DOUBLE_EQ(video->x(), 10);
    EXPECT_DOUBLE_EQ(video->width(), 640);
    // A rectangle set after a stop, as for a video of the other aspect, applies at once.
    player->setSource("a.mp4");
    player->play();
    player->stop();
    // No play() follows, so the checks below prove that the setter itself moves the video.
    player->setDisplayRect({100, 50, 480, 360});
    EXPECT_DOUBLE_EQ(video->x(), 100);
    EXPECT_DOUBLE_EQ(video->y(), 50);
    EXPECT_DOUBLE_EQ(video->width(), 480);
    EXPECT_DOUBLE_EQ(video->height(), 360);
}

TEST_F(SimpleStageVideoTest, TheViewportFormulaScalesEachFieldAndAddsTheOffset)
{
    struct Case {
        Rectangle rect, offset;
        double scale;
        Rectangle expected;
    };
    // Each field is multiplied by the scale and then the offset is added unscaled: 100 * 1.5 + 65
    // = 215, where a scaled offset would give 247.5. The last case, 1422 * 1.35 = 1919.7, shows
    // that the result is not rounded.
    const Case cases[] = {
        {{100, 50, 640, 480}, {65, 0, 0, 0}, 1.5, {215, 75, 960, 720}},
        {{200, 100, 800, 600}, {0, 0, 0, 0}, 1.2, {240, 120, 960, 720}},
        {{200, 100, 800, 600}, {32, 0, 0, 0}, 1.2, {272, 120, 960, 720}},
        {{200, 100, 800, 600}, {65, 0, 0, 0}, 1.2, {305, 120, 960, 720}},
        {{0, 0, 1422, 800}, {0, 0, 0, 0}, 1.35, {0, 0, 1919.7, 1080}},
    };
    for (const auto& c : cases) {
        const Rectangle v = SimpleStageVideo::viewportFor(c.rect, c.offset, c.scale);
        // Compared with a tolerance because scales such as 1.2 and 1.35 have no exact binary form.
        EXPECT_NEAR(v.x, c.expected.x, 1e-9);
        EXPECT_NEAR(v.y, c.expected.y, 1e-9);
        EXPECT_NEAR(v.width, c.expected.width, 1e-9);
        EXPECT_NEAR(v.height, c.expected.height, 1e-9);
    }
}

TEST_F(SimpleStageVideoTest, TheAcceleratedPlaneStaysHiddenUntilTheSecondRenderReportAfterEachStart)
{
    make(Rectangle{100, 50, 640, 480});
    // Set before the report, because the report places the plane and the viewport checked next
    // already includes the 65.
    player->offsetRect.x = 65;
    scripted.backend->report(true);
    auto& plane = *scripted.backend->plane;
    EXPECT_EQ(player->videoMode(), SimpleStageVideo::MODE_ACCELERATED);
    EXPECT_EQ(plane.viewport(), (Rectangle{215, 75, 960, 720}));
    player->setSource("a.mp4");
    events.clear();
    player->play();
    // The hidden plane is parked as a 1 by 1 rectangle at x = 1280 * 1.5 = 1920 and keeps its
    // stream.
    EXPECT_EQ(plane.viewport(), (Rectangle{1280 * 1.5, 0, 1, 1}));
    // A stage resize while held hidden does not show it early.
    player->resize();
    EXPECT_EQ(plane.viewport(), (Rectangle{1280 * 1.5, 0, 1, 1}));
    plane.render();
    EXPECT_EQ(plane.viewport(), (Rectangle{1280 * 1.5, 0, 1, 1}));
    plane.render();
    EXPECT_EQ(plane.viewport(), (Rectangle{215, 75, 960, 720}));
    // A single "hidden" shows that the resize sent no signal of its own, and "shown" comes last,
    // after the start was announced.
    EXPECT_EQ(events, (std::vector<std::string>{"hidden", "started", "status", "shown"}));
    // setSource during playback stops with blackout: the plane hides.
    events.clear();
    player->setSource("b.mp4");
    EXPECT_EQ(plane.viewport(), (Rectangle{1280 * 1.5, 0, 1, 1}));
    // There is no "complete" here: replacing the source is a stop, not an end.
    EXPECT_EQ(events, (std::vector<std::string>{"hidden", "status"}));
    EXPECT_EQ(stream().closes, 2) << "once for each new source";
}

TEST_F(SimpleStageVideoTest, ItEndsAtTheStreamsEndOnceStatusFirstAndNeverOnAStall)
{
    make();
    scripted.backend->report(false);
    player->setSource("a.mp4");
    player->play();
    stream().metaData(10);
    // The position stands still for many polls: a stall, not an end.
    stream().position = 4;
    poll(12);
    EXPECT_TRUE(player->playing());
    // Position 4 of a duration of 10 gives 0.4; without metaData() there would be no duration to
    // divide by.
    EXPECT_NEAR(*player->progress(), 0.4, 1e-9);
    // Twelve polls leave three entries, so the trail does not grow with each poll of a stalled
    // video.
    EXPECT_EQ(player->trailProgress().size(), 3u);
    events.clear();
    stream().complete();
    EXPECT_EQ(events, (std::vector<std::string>{"status", "complete"}));
    EXPECT_FALSE(player->playing());
    EXPECT_TRUE(player->trailProgress().empty());
    EXPECT_FALSE(player->polling());
    // A second end report from the same stream is nothing.
    stream().complete();
    // The first end already cleared playing, so the repeated report adds neither "status" nor
    // "complete".
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(SimpleStageVideoTest, APausedVideoKeepsItsPositionAndNeverEnds)
{
    make();
    scripted.backend->report(false);
    player->setSource("a.mp4");
    player->play();
    stream().metaData(10);
    stream().position = 5;
    poll(2);
    player->pause();
    EXPECT_TRUE(player->paused());
    EXPECT_TRUE(stream().paused);
    EXPECT_FALSE(player->polling());
    stream().complete();
    // A paused video still counts as playing; paused is a separate flag, and an end report that
    // arrives meanwhile changes neither.
    EXPECT_TRUE(player->playing());
    EXPECT_EQ(std::count(events.begin(), events.end(), "complete"), 0);
    // Resumed, at the same place, with the trail it had.
    const auto trail = player->trailProgress();
    // auto made trail a copy, so the later comparison is with the state before this call.
    player->play();
    EXPECT_FALSE(player->paused());
    EXPECT_FALSE(stream().paused);
    EXPECT_TRUE(player->polling());
    EXPECT_EQ(player->trailProgress(), trail);
    // Still one path, so play() on a paused player goes through resume() and does not start the
    // file again.
    EXPECT_EQ(stream().played.size(), 1u);
    EXPECT_DOUBLE_EQ(stream().time(), 5);
}

TEST_F(SimpleStageVideoTest, StopAndANewSourceClearPausedAndANewSourceResetsTheDuration)
{
    make();
    scripted.backend->report(false);
    player->setSource("a.mp4");
    player->play();
    stream().metaData(12);
    stream().position = 6;
    poll(1);
    player->pause();
    player->setSource("b.mp4");
    EXPECT_FALSE(player->paused());
    // -1 stands for a duration not yet known. The 12 of the old source must not survive, or
    // progress would be worked out against the wrong length.
    EXPECT_DOUBLE_EQ(player->totalTime(), -1);
    EXPECT_FALSE(player->progress().has_value());
    player->play();
    EXPECT_EQ(stream().played.back(), "b.mp4");
    player->pause();
    player->stop();
    EXPECT_FALSE(player->paused());
}

TEST_F(SimpleStageVideoTest, AMissingOrBrokenFileStopsThePlayerAndIsReportedAsAnError)
{
    for (const char* code : {platform::VideoStream::STREAM_NOT_FOUND, platform::VideoStream::PLAY_FAILED}) {
        // Each code gets a fresh player; on the first pass there is none yet.
        if (player)
            player->destroy();
        events.clear();
        make();
        scripted.backend->report(false);
        player->setSource("missing.mp4");
        player->play();
        // Drops what the start itself sent, so the list below holds the failure's signals alone.
        // It has "status" and the error but no "complete".
        events.clear();
        stream().status(code);
        EXPECT_EQ(events, (std::vector<std::string>{"status", std::string("error ") + code})) << code;
        EXPECT_FALSE(player->playing());
    }
}

TEST_F(SimpleStageVideoTest, PlayWithoutASourceThrowsAndDestroyReleasesWhatWasSetUp)
{
    make();
    EXPECT_THROW(
        {
            try {
                player->play();
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "src is not set");
                // The text is checked here and the exception thrown on, so that EXPECT_THROW can
                // check its type as well.
                throw;
            }
        },
        std::runtime_error);
    scripted.backend->report(false);
    // This shared pointer keeps the video alive past destroy(), so its missing parent can still be
    // read.
    auto video = scripted.backend->videos.at(0);
    player->destroy();
    EXPECT_EQ(video->parent(), nullptr);
    // The test's own connections are still held in the vector, so it is destroy() that emptied the
    // signal.
    EXPECT_EQ(player->onCompleteSignal.numListeners(), 0);
    // A player that never reached the stage has nothing to release.
    auto offStage = SimpleStageVideo::create(std::make_shared<platform::Sprite>());
    offStage->destroy();
    EXPECT_EQ(offStage->stream(), nullptr);
}

} // namespace
