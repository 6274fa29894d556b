/*
 * Checks cue lookup on its own, then a follower that polls a hand-driven sound. AudioSubtitleData
 * answers which cue was reached last, by progress or by time; AudioSubtitleManager asks it when a
 * sound is set and again every 250 ms, and passes the text to the SubtitleManager the data was
 * built with. FakeSound takes the place of a real sound, so a test can put it at any position and
 * end it by dispatching an event.
 */
#include "hive/accessibility/subtitle/SubtitleManager.h"
#include "hive/sound/subtitles/AudioSubtitleData.h"
#include "hive/sound/subtitles/AudioSubtitleManager.h"
#include "platform/core/MainQueue.h"

#include "VirtualTimeTest.h"

#include <gtest/gtest.h>

using namespace hive;

namespace {

// A negative progress or ms means the cue has no place on that scale; a cue with only a time
// passes -1 for progress.
std::shared_ptr<AudioSubtitleCue> cue(const std::string& text, double progress, int ms = -1)
{
    auto c = std::make_shared<AudioSubtitleCue>(text);
    c->progress = progress;
    c->time_ms = ms;
    return c;
}

TEST(AudioSubtitleData, TheLatestCueReachedWinsByProgressOrByTime)
{
    AudioSubtitleData data(nullptr, {cue("first", 0), cue("second", 0.5), cue("timed", -1, 2000)});
    const std::pair<double, const char*> byProgress[] = {{0, "first"}, {0.49, "first"}, {0.5, "second"}, {1, "second"}};
    for (auto [p, text] : byProgress)
        EXPECT_EQ(data.getSubtitleForCueWithProgress(p), text) << p;
    // The timed cue's progress of -1 is below -0.1, yet it is not found: a negative place is
    // skipped, not compared.
    EXPECT_EQ(data.getSubtitleForCueWithProgress(-0.1), std::nullopt) << "nothing before the first cue";
    EXPECT_TRUE(data.cues()[0]->alreadyFired && data.cues()[1]->alreadyFired);
    EXPECT_FALSE(data.cues()[2]->alreadyFired);

    // Both progress cues hold -1 ms, which must not count as reached at 1999.
    EXPECT_EQ(data.getSubtitleForCueWithTime(1999), std::nullopt);
    EXPECT_EQ(data.getSubtitleForCueWithTime(2000), "timed");
    EXPECT_EQ(data.getSubtitleCueWithTime(5000), data.cues()[2]);
    EXPECT_FALSE(data.cues()[2]->alreadyFired) << "only the text lookup by progress marks";

    AudioSubtitleData timesOnly(nullptr, {cue("a", -1, 0), cue("b", -1, 1000)});
    EXPECT_EQ(timesOnly.getSubtitleForCueWithProgress(0.9), std::nullopt);
    EXPECT_EQ(timesOnly.getSubtitleForCueWithTime(1500), "b");
}

// A sound whose place the test sets.
struct FakeSound : ISubtitledSound {
    double progress() override { return _progress; }
    double position() const override { return _position; }
    // Only sends the event; progress and position stay as they were, so the follower has to react
    // to the event itself.
    void end(const char* type)
    {
        platform::Event e(type);
        dispatchEvent(e);
    }
    double _progress = 0;
    double _position = 0;
};

class AudioSubtitleManagerTest : public testing_support::VirtualTimeTest {
protected:
    void SetUp() override
    {
        VirtualTimeTest::SetUp();
        subtitles = std::make_shared<SubtitleManager>();
    }
    std::shared_ptr<SubtitleManager> subtitles;
};

TEST_F(AudioSubtitleManagerTest, PollsEvery250MsFallsBackToTimesAndLetsGoAtTheStop)
{
    auto data = std::make_shared<AudioSubtitleData>(
        subtitles, std::vector<std::shared_ptr<AudioSubtitleCue>>{cue("", 0), cue("later", -1, 400)});
    auto sound = std::make_shared<FakeSound>();
    AudioSubtitleManager follower;
    // Progress 0 reaches the cue with the empty text, which counts as no text, so the follower
    // goes on to the time lookup; at position 0 the cue at 400 ms is not due.
    follower.setSubtitledSound(sound, data);
    EXPECT_EQ(subtitles->currentSubtitle(), std::nullopt) << "an empty text by progress, nothing by time yet";

    // Already past 400 ms, but noticed only at the poll 250 ms after the start.
    sound->_position = 420.7;
    run(249);
    EXPECT_EQ(subtitles->currentSubtitle(), std::nullopt);
    run(1);
    EXPECT_EQ(subtitles->currentSubtitle(), "later");

    // Whoever else hears the stop finds the following over already.
    bool letGoFirst = false;
    auto other =
        sound->addEventListener("HiveSoundEvent.STOP", [&](platform::Event&) { letGoFirst = !follower.soundInst(); });
    sound->end("HiveSoundEvent.STOP");
    EXPECT_TRUE(letGoFirst);
    EXPECT_FALSE(follower.polling());
    EXPECT_EQ(subtitles->currentSubtitle(), "later") << "the text stays until cleared";
}

TEST_F(AudioSubtitleManagerTest, ASecondSoundTakesOverAndTheFirstOnesEndChangesNothing)
{
    auto sm = subtitles;
    auto dataA = std::make_shared<AudioSubtitleData>(sm, std::vector<std::shared_ptr<AudioSubtitleCue>>{cue("A", 0)});
    auto dataB = std::make_shared<AudioSubtitleData>(sm, std::vector<std::shared_ptr<AudioSubtitleCue>>{cue("B", 0)});
    auto a = std::make_shared<FakeSound>(), b = std::make_shared<FakeSound>();
    AudioSubtitleManager follower;
    follower.setSubtitledSound(a, dataA);
    run(100);
    // Comes before the first sound's poll at 250 ms, so the text can only change through this
    // call.
    follower.setSubtitledSound(b, dataB);
    EXPECT_EQ(subtitles->currentSubtitle(), "B");
    a->end("complete");
    EXPECT_EQ(follower.soundInst(), b);
    EXPECT_TRUE(follower.polling());
    b->end("complete");
    EXPECT_FALSE(follower.soundInst());
}

} // namespace
