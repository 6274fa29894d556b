/*
 * Follows single playbacks from start to end on the null device: passes, position, events,
 * stopping, the voice limit and the recorder's log. The mixer works while the device advances, and
 * its loop and completion events reach listeners only when the main queue is drained. run does
 * both, while some tests call advance and drainMainQueue apart to look at the state between them.
 * Listeners are attached after play without missing anything, because no time passes until the
 * device is moved.
 */
#include "AudioFixture.h"

#include "platform/audio/AudioRecorder.h"

using namespace platform;
using namespace audio_test;

namespace {

struct LoopCase {
    int loops;
    double startMs;
    int passes;
};

TEST_F(NullAudioTest, LoopCountGivesMaxOfOneAndLoopsPassesEachFromTheStartOffset)
{
    // A count of 0 or -1 still gives one pass. With loops 3 from 40 ms, each pass lasts 60 ms, so
    // the end comes after 180 ms at position 40 + 3 * 60 = 220.
    const LoopCase cases[] = {{0, 0, 1}, {1, 0, 1}, {3, 0, 3}, {-1, 0, 1}, {3, 40, 3}};
    auto sound = flatSound("beep", 100);
    for (const auto& c : cases) {
        SCOPED_TRACE("loops " + std::to_string(c.loops) + " from " + std::to_string(c.startMs));
        // Each case expects exactly one End entry, so the entries of the case before must go.
        recorder().clear();
        const double t0 = device->nowMs();
        auto ch = sound->play(c.startMs, c.loops);
        ASSERT_TRUE(ch);
        ChannelEvents ev(*ch);
        // 500 ms in small steps outlasts the longest case, 300 ms, so a second completion would
        // show up too.
        for (int i = 0; i < 50; ++i)
            run(10);
        const double passMs = 100 - c.startMs;
        EXPECT_EQ(ev.complete, 1);
        // The end of the last pass is reported as completion and not as a loop.
        EXPECT_EQ(ev.loops, c.passes - 1);
        EXPECT_EQ(ch->pass(), c.passes);
        EXPECT_DOUBLE_EQ(ch->position(), c.startMs + c.passes * passMs);
        auto ends = recorder().entries(AudioRecorder::Kind::End);
        ASSERT_EQ(ends.size(), 1u) << recorder().describe();
        EXPECT_NEAR(ends[0].timeMs - t0, c.passes * passMs, 1e-9);
    }
}

TEST_F(NullAudioTest, MaxLoopsPlaysOnWithoutOverflowAndEndsWithTheFullLength)
{
    auto ch = flatSound("music", 100)->play(0, Sound::LOOPS_MAX);
    ASSERT_TRUE(ch);
    ChannelEvents ev(*ch);
    for (int i = 0; i < 100; ++i)
        run(10);
    // The boundary at exactly 1000 ms already counts, so ten passes of 100 ms give ten loop
    // events.
    EXPECT_EQ(ev.loops, 10);
    EXPECT_EQ(ev.complete, 0);
    EXPECT_TRUE(ch->playing());
    EXPECT_DOUBLE_EQ(ch->position(), 1000);

    // Ending the playback from the device side moves the position to the end of all the passes,
    // not to the 1000 ms reached so far.
    device->endPlayback(*ch);
    drainMainQueue();
    EXPECT_EQ(ev.complete, 1);
    // 2147483647 passes of 100 ms: far past what 32 bits of anything could hold.
    EXPECT_DOUBLE_EQ(ch->position(), 2147483647.0 * 100.0);
}

TEST_F(NullAudioTest, AnOffsetPastTheEndCompletesAtOnceEvenWithEndlessLoops)
{
    // From 500 ms a pass of this 100 ms sound has no length. Counting through the loops would
    // repeat an empty pass over two billion times, so the playback must complete without looping.
    auto ch = flatSound("beep", 100)->play(500, Sound::LOOPS_MAX);
    ASSERT_TRUE(ch);
    ChannelEvents ev(*ch);
    run(1);
    EXPECT_EQ(ev.complete, 1);
    EXPECT_EQ(ev.loops, 0);
}

TEST_F(NullAudioTest, AnOffsetTooLargeForAFrameCountAlsoCompletesAtOnce)
{
    // Offsets past what 64 bits of frames hold must not wrap to a negative read position.
    for (double startMs : {1e17, 1e300}) {
        // Converting a double beyond the integer's range is undefined in C++, so a start such as
        // 1e300 ms has to be limited before it becomes a frame number.
        SCOPED_TRACE(startMs);
        auto ch = flatSound("beep", 100)->play(startMs, 1);
        ASSERT_TRUE(ch);
        ChannelEvents ev(*ch);
        run(10);
        EXPECT_EQ(ev.complete, 1);
        EXPECT_FALSE(ch->playing());
    }
}

TEST_F(NullAudioTest, CompletionComesFromTheMainQueueAfterTheNaturalEndOnly)
{
    auto sound = flatSound("beep", 100);
    auto ch = sound->play();
    ChannelEvents ev(*ch);
    // advance mixes past the end at 100 ms but leaves the queue alone, so the completion is
    // waiting there.
    device->advance(150);
    EXPECT_EQ(ev.complete, 0) << "never inside the mix";
    EXPECT_GT(pendingMainTasks(), 0);
    drainMainQueue();
    EXPECT_EQ(ev.complete, 1);
    EXPECT_FALSE(ch->playing());
    run(500);
    EXPECT_EQ(ev.complete, 1) << "once";
}

TEST_F(NullAudioTest, StopIsNeverFollowedByCompletion)
{
    auto sound = flatSound("beep", 100);
    // Stopped while playing.
    auto a = sound->play(0, 3);
    ChannelEvents evA(*a);
    run(150);
    a->stop();
    run(500);
    EXPECT_EQ(evA.complete, 0);
    // 150 ms in passes of 100 ms crosses one boundary before the stop.
    EXPECT_EQ(evA.loops, 1);

    // Stopped after the audio side ended it but before the end reached the main thread.
    auto b = sound->play();
    ChannelEvents evB(*b);
    // The mix has already ended this voice, and its completion is still queued. The stop has to
    // keep that queued event from reaching the listener.
    device->advance(200);
    b->stop();
    drainMainQueue();
    EXPECT_EQ(evB.complete, 0);
    EXPECT_EQ(AudioSystem::mixer()->activeVoices(), 0);
}

TEST_F(NullAudioTest, PositionGrowsAcrossPassesAndFreezesAtStopAndEnd)
{
    auto sound = flatSound("beep", 100);
    auto ch = sound->play(40, 3); // passes of 60 ms
    // Each pair is the elapsed time and the expected position. At 150 ms it is 40 + 150 = 190,
    // with no jump back to 40 at a new pass; from 180 ms on it stays at 220.
    const std::pair<double, double> table[] = {{50, 90}, {100, 140}, {150, 190}, {200, 220}, {300, 220}};
    double t = 0;
    for (auto [at, expected] : table) {
        // run takes a duration, so only the difference from the previous row is played.
        run(at - t);
        t = at;
        EXPECT_DOUBLE_EQ(ch->position(), expected) << "at " << at << " ms";
    }

    auto stopped = sound->play(40, 3);
    run(70);
    stopped->stop();
    run(300);
    EXPECT_DOUBLE_EQ(stopped->position(), 110);
}

TEST_F(NullAudioTest, StartsAreRefusedPastTheVoiceLimitAndWithoutADevice)
{
    auto longSound = flatSound("loop", 1000);
    auto shortSound = flatSound("blip", 10);
    std::vector<std::shared_ptr<SoundChannel>> channels;
    auto first = shortSound->play();
    ASSERT_TRUE(first);
    // Counting starts at 1 because the short sound already holds one place.
    for (int i = 1; i < AudioMixer::MAX_VOICES; ++i) {
        channels.push_back(longSound->play());
        ASSERT_TRUE(channels.back()) << i;
    }
    EXPECT_EQ(longSound->play(), nullptr);

    // A voice that ends frees its place before its completion listener runs.
    std::shared_ptr<SoundChannel> fromListener;
    auto conn =
        first->addEventListener(SoundChannel::SOUND_COMPLETE, [&](Event&) { fromListener = shortSound->play(); });
    run(20);
    EXPECT_TRUE(fromListener);
    // The listener's new sound has taken the freed place, and nothing has been mixed since, so the
    // mixer is full again.
    EXPECT_EQ(longSound->play(), nullptr);
    channels.front()->stop();
    EXPECT_TRUE(longSound->play()) << "a stopped voice frees its place at once";

    AudioSystem::shutdown();
    EXPECT_EQ(shortSound->play(), nullptr);
    EXPECT_FALSE(channels.back()->playing());
}

TEST_F(NullAudioTest, RecorderLogsStartsTransformsStopsAndEndsWithMixerTimes)
{
    Clock::advance(1000);
    // This starts a second device at 1000 ms. The test uses dev from here on, because the
    // fixture's pointer was set by the first start.
    auto& dev = AudioSystem::startNull(); // the clock starts at the process clock's time
    auto beep = flatSound("beep", 100);
    auto tick = flatSound("tick", 30);
    dev.advance(10);
    auto a = beep->play(20, 2, {0.5, -0.25});
    auto b = tick->play();
    dev.advance(20);
    a->setSoundTransform({0.2, 0});
    dev.advance(20);
    a->stop();
    // The log in order: both starts at 1010, the transform at 1030, the 30 ms tick's end at 1040
    // and the stop at 1050. The stopped beep adds no End, although time runs on.
    dev.advance(100);
    drainMainQueue();

    using K = AudioRecorder::Kind;
    const auto& log = dev.recorder().entries();
    ASSERT_EQ(log.size(), 5u) << dev.recorder().describe();
    EXPECT_EQ(log[0].kind, K::Start);
    EXPECT_EQ(log[0].sound, "beep");
    EXPECT_EQ(log[0].playback, a->id());
    EXPECT_DOUBLE_EQ(log[0].timeMs, 1010);
    EXPECT_DOUBLE_EQ(log[0].offsetMs, 20);
    EXPECT_EQ(log[0].loops, 2);
    EXPECT_EQ(log[0].transform, (SoundTransform{0.5, -0.25}));
    EXPECT_EQ(log[1].kind, K::Start);
    EXPECT_EQ(log[1].sound, "tick");
    EXPECT_EQ(log[2].kind, K::Transform);
    EXPECT_DOUBLE_EQ(log[2].timeMs, 1030);
    EXPECT_EQ(log[2].transform, (SoundTransform{0.2, 0}));
    EXPECT_EQ(log[3].kind, K::End);
    EXPECT_EQ(log[3].playback, b->id());
    EXPECT_DOUBLE_EQ(log[3].timeMs, 1040) << "exact to the sample, not to the buffer";
    EXPECT_EQ(log[4].kind, K::Stop);
    EXPECT_DOUBLE_EQ(log[4].timeMs, 1050);
}

TEST_F(NullAudioTest, AChannelLetGoOfStillPlaysToItsEnd)
{
    // The sound and its channel are both temporaries that die here, so the playback must not
    // depend on the caller holding either.
    flatSound("fire-and-forget", 50)->play();
    run(100);
    EXPECT_EQ(recorder().entries(AudioRecorder::Kind::End).size(), 1u);
    EXPECT_NEAR(recorder().levels(0, 50).rmsLeft, 0.5, 1e-6);
}

TEST_F(NullAudioTest, PumpFollowsTheProcessClock)
{
    auto ch = flatSound("beep", 100)->play();
    ChannelEvents ev(*ch);
    // Moving the clock mixes nothing by itself; pump catches the device up. 99 ms leaves the last
    // millisecond unplayed, and one more completes it.
    Clock::advance(99);
    device->pump();
    drainMainQueue();
    EXPECT_EQ(ev.complete, 0);
    Clock::advance(1);
    device->pump();
    drainMainQueue();
    EXPECT_EQ(ev.complete, 1);
}

} // namespace
