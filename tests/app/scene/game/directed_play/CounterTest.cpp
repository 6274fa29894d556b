/*
 * Drives a MovieClipCounter over the real digit clip and checks the frame it lands on, its glow
 * and its sound. The fixture loads the assets, registers the counter's sound by hand and hands the
 * same clip to the counters under test. Time moves only through the test runtime, so the
 * one-second highlight can be measured exactly. A counter is destroyed before its clip is used
 * again, because destroying it ends the glow.
 */
#include "app/scene/game/directed_play/MovieClipCounter.h"
#include "app/utils/DisplayObjectHighlighter.h"
#include "hive/sound/SoundManager.h"
#include "platform/audio/Sound.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/testing/TestRuntime.h"
#include "platform/timeline/MovieClip.h"

#include <gtest/gtest.h>

using namespace app;

namespace {

class CounterTest : public ::testing::Test {
protected:
    CounterTest()
    {
        library.loadFolder(ZZ_ASSETS_DIR);
        hive::SoundManager::quickRegisterSound("sfx_directed_counter", library.createSound("sfx_directed_counter"));
        digits = library.createMovieClip("DirectedPlayCounterNumber");
        highlight = library.createDisplayObject("DirectedPlayCounterHighlight");
    }
    // The highlighter and the sound manager keep static state that outlives the fixture, so both
    // are emptied for the next test.
    ~CounterTest() override
    {
        DisplayObjectHighlighter::reset();
        hive::SoundManager::reset();
    }
    bool sounded() const { return hive::SoundManager::isChannelBusy(hive::SoundManager::CHANNEL_SFX); }

    platform::TestRuntime rt;
    platform::SymbolLibrary library;
    std::shared_ptr<platform::MovieClip> digits;
    std::shared_ptr<platform::DisplayObject> highlight;
};

} // namespace

TEST_F(CounterTest, FrameSettingsAndSteps)
{
    ASSERT_EQ(digits->totalFrames(), 23) << "counts 0 to 22";
    struct Case {
        const char* what;
        int startFrame;
        char op; // f: showFrame(arg), +: increment, -: decrement
        int arg;
        int frame;
        bool highlighted;
        bool sound;
    };
    const Case cases[] = {
        {"same frame", 4, 'f', 4, 4, false, false},    {"beyond the last", 4, 'f', 40, 23, true, true},
        {"a normal change", 4, 'f', 6, 6, true, true}, {"increment at the last", 23, '+', 0, 23, false, false},
        {"increment", 5, '+', 0, 6, true, false},      {"decrement at 1", 1, '-', 0, 1, false, false},
        {"decrement", 5, '-', 0, 4, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // No time passes between cases, so a sound from the case before would still keep the
        // channel busy.
        hive::SoundManager::stopChannel(hive::SoundManager::CHANNEL_SFX);
        MovieClipCounter counter(digits);
        // The frame is set on the clip behind the counter's back: increment from 5 must give 6, so
        // the step starts from the clip's current frame.
        digits->gotoAndStop(c.startFrame);
        if (c.op == 'f')
            counter.showFrame(c.arg);
        else if (c.op == '+')
            counter.increment();
        else
            counter.decrement();
        EXPECT_EQ(digits->currentFrame(), c.frame);
        EXPECT_EQ(counter.isHighlighted(), c.highlighted);
        EXPECT_EQ(DisplayObjectHighlighter::isHighlightingTarget(digits), c.highlighted)
            << "glow without a highlight clip";
        EXPECT_EQ(sounded(), c.sound);
        counter.destroy();
    }
}

TEST_F(CounterTest, TheHighlightLastsASecondAfterTheLastChange)
{
    MovieClipCounter counter(digits, highlight);
    EXPECT_FALSE(highlight->visible());
    counter.showFrame(2);
    rt.advance(400);
    counter.showFrame(3);
    rt.advance(400);
    counter.increment();
    const auto last = rt.now();
    EXPECT_TRUE(highlight->visible());
    // Changes fall at about 0, 400 and 800 ms. Still visible 950 ms after the third, the highlight
    // has outlived the ends that the first two would have set.
    while (rt.now() < last + 950)
        rt.step();
    EXPECT_TRUE(highlight->visible());
    rt.advance(60);
    EXPECT_FALSE(highlight->visible());
    counter.reset();
    EXPECT_EQ(digits->currentFrame(), 1);
}

TEST_F(CounterTest, DestroyEndsAPendingHighlight)
{
    {
        MovieClipCounter counter(digits);
        counter.showFrame(5);
        ASSERT_TRUE(DisplayObjectHighlighter::isHighlightingTarget(digits));
        counter.destroy();
        EXPECT_FALSE(DisplayObjectHighlighter::isHighlightingTarget(digits));
    }
    // With the fixture's reference dropped and the counter out of scope, a callback left pending
    // would run against objects that are gone.
    digits.reset();
    rt.advance(1500); // the cancelled un-highlight never runs
}
