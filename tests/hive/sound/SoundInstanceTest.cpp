/*
 * Checks single sound handles without going through SoundManager. Each test builds an instance
 * around a tone, attaches InstanceEvents, moves the virtual clock and compares three views: the
 * handle's own state, the events it sent and the playbacks the recorder logged. The last test
 * covers BaseSoundInstance alone, which needs neither a device nor a clock.
 */
#include "SoundFixture.h"

#include "hive/sound/BaseSoundInstance.h"
#include "hive/sound/SoundInstance.h"
#include "platform/core/Debug.h"

#include <cmath>

using namespace hive;
using namespace sound_test;

namespace {

// Both volume factors are 1 and the pan is 0, so only loop and offset vary. A loop of 0 plays once
// and -1 plays without end.
std::shared_ptr<SoundInstance> makeInstance(const std::string& id, std::shared_ptr<platform::Sound> sound, int loop = 0,
                                            double offset = 0)
{
    return std::make_shared<SoundInstance>(id, std::move(sound), 1, 1, loop, 0, offset);
}

TEST_F(SoundTest, EndlessInstanceStartsOverFromItsOffsetAtEveryEndAndNeverCompletes)
{
    auto s = makeInstance("loop", tone("loop", 100), -1, 20);
    InstanceEvents ev(*s);
    ASSERT_TRUE(s->play());
    run(330); // passes of 80 ms: restarts at 80, 160, 240 and 320
    // One PLAY for play() itself and one for each of the four restarts.
    EXPECT_EQ(ev.play, 5);
    EXPECT_EQ(ev.complete, 0);
    // Four passes of 80 ms take 320 of the 330 ms. The remaining 10 ms on top of the offset of 20
    // give position 30, which is 0.3 of the full 100 ms.
    EXPECT_NEAR(s->position(), 30, 1) << "within the sound, from the offset";
    EXPECT_NEAR(s->progress(), 0.3, 0.01);
    EXPECT_EQ(starts("loop"), 1) << "the passes join without a gap:\n" << recorder().describe();
    EXPECT_DOUBLE_EQ(entries(Kind::Start, "loop")[0].offsetMs, 20);
}

TEST_F(SoundTest, PauseRemembersTheWholeMillisecondAndResumeGoesOnFromIt)
{
    auto s = makeInstance("line", tone("line", 1000));
    InstanceEvents ev(*s);
    s->play();
    run(250);
    // The position is now 250.6 ms. The resume below starts at 250, so the fraction is cut off,
    // not rounded up to 251.
    device->advance(0.6);
    s->pause();
    EXPECT_TRUE(s->isPaused());
    EXPECT_TRUE(s->soundChannel()) << "the handle is kept while paused";
    // Time spent paused must not count towards the end of the sound.
    run(100);
    s->pause(); // already paused: nothing happens
    EXPECT_EQ(ev.pause, 1);

    s->resume();
    run(1);
    auto starts = entries(Kind::Start, "line");
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_DOUBLE_EQ(starts[1].offsetMs, 250);
    EXPECT_FALSE(s->isPaused());

    // With the 1 ms above this makes 749 ms since the resume, one short of the 750 that were left.
    run(748);
    EXPECT_EQ(ev.complete, 0);
    run(5);
    EXPECT_EQ(ev.complete, 1) << "750 ms after the resume";
    EXPECT_EQ((std::vector<std::string>{"play", "pause", "resume", "complete"}), ev.order);
}

// A channel that was paused when the instance started resumes it with the others; it must not start
// a second, unreachable playback of a sound that plays already.
TEST_F(SoundTest, ResumeOfAnInstanceThatIsNotPausedDoesNothing)
{
    auto s = makeInstance("music", tone("music", 1000), -1);
    InstanceEvents ev(*s);
    s->play();
    run(100);
    s->resume();
    s->resume();
    run(10);
    // A resume that started a new playback would show as a second start and a second voice.
    EXPECT_EQ(starts("music"), 1);
    EXPECT_EQ(voices(), 1);
    EXPECT_EQ(ev.resume, 0);

    s->pause();
    s->resume();
    s->resume();
    run(10);
    // Pausing gives up the platform playback, so one real resume logs one more start. The second
    // resume finds nothing paused and adds neither a start nor an event.
    EXPECT_EQ(starts("music"), 2);
    EXPECT_EQ(voices(), 1);
    EXPECT_EQ(ev.resume, 1);
}

TEST_F(SoundTest, ASecondPlayReplacesTheFirstPlaybackInsteadOfOrphaningIt)
{
    auto s = makeInstance("sfx", tone("sfx", 500));
    s->play();
    run(50);
    s->play();
    run(10);
    EXPECT_EQ(starts("sfx"), 2);
    EXPECT_EQ(stops("sfx"), 1);
    EXPECT_EQ(voices(), 1);
    // Stops only the playback the handle knows, so a first playback left running would still count
    // as a voice here.
    s->stop();
    run(10);
    EXPECT_EQ(voices(), 0);
}

TEST_F(SoundTest, VolumeWritesReachThePlaybackAtOnceAndALoopWriteWaitsForTheNextPlay)
{
    auto s = std::make_shared<SoundInstance>("sfx", tone("sfx", 100), 0.5, 0.8);
    s->setChannelVolume(0.5);
    s->play();
    // The factors multiply: 0.5 * 0.8 * channel volume 0.5 = 0.2. With the volume at 1 the same
    // product gives 0.4.
    EXPECT_DOUBLE_EQ(heard(s), 0.2);
    run(10);
    ASSERT_EQ(starts("sfx"), 1);
    // Read from the start entry, which shows the volume was in place when playback began, not set
    // afterwards.
    EXPECT_DOUBLE_EQ(entries(Kind::Start, "sfx")[0].transform.volume, 0.2);
    s->setVolume(1);
    EXPECT_DOUBLE_EQ(heard(s), 0.4);
    s->setPan(-0.5);
    run(1);
    auto changes = entries(Kind::Transform, "sfx");
    ASSERT_FALSE(changes.empty());
    EXPECT_DOUBLE_EQ(changes.back().transform.volume, 0.4);
    EXPECT_DOUBLE_EQ(changes.back().transform.pan, -0.5);

    InstanceEvents ev(*s);
    s->setLoop(3);
    // The 11 ms already played and these 100 pass the end of the 100 ms sound once. Had the new
    // loop count applied, no completion would have come yet.
    run(100);
    EXPECT_EQ(ev.complete, 1) << "the current play still plays once";
    EXPECT_EQ(starts("sfx"), 1);
}

TEST_F(SoundTest, ProgressAndPositionAfterTheNaturalEndAndAfterStop)
{
    auto ended = makeInstance("a", tone("a", 100));
    InstanceEvents endedEv(*ended);
    ended->play();
    run(50);
    EXPECT_NEAR(ended->progress(), 0.5, 0.01);
    EXPECT_DOUBLE_EQ(ended->length(), 100);
    run(60);
    EXPECT_EQ(endedEv.complete, 1);
    // The playback is gone, so position and length fall back to 0, yet progress stays at 1 to tell
    // a finished sound from a stopped one, which reads 0.
    EXPECT_DOUBLE_EQ(ended->progress(), 1);
    EXPECT_DOUBLE_EQ(ended->position(), 0);
    EXPECT_DOUBLE_EQ(ended->length(), 0);
    EXPECT_FALSE(ended->soundChannel());

    auto stopped = makeInstance("b", tone("b", 100));
    InstanceEvents stoppedEv(*stopped);
    stopped->play();
    run(50);
    stopped->stop();
    EXPECT_DOUBLE_EQ(stopped->progress(), 0);
    EXPECT_DOUBLE_EQ(stopped->position(), 0);
    // Far longer than the 50 ms that were left, so a late completion would show up.
    run(200);
    EXPECT_EQ(stoppedEv.stop, 1);
    EXPECT_EQ(stoppedEv.complete, 0) << "a stopped sound never completes";
    EXPECT_EQ(stops("b"), 1);
}

TEST_F(SoundTest, FailedStartsReturnFalseAndNeverComplete)
{
    platform::TraceCapture trace;
    // A handle without a sound fails in play() with a warning line, and no PLAY event is sent.
    auto missing = std::make_shared<SoundInstance>("sfx_missing", nullptr);
    InstanceEvents missingEv(*missing);
    EXPECT_FALSE(missing->play());
    EXPECT_TRUE(trace.contains("Warning: Sound failed to play ( sfx_missing )")) << trace.lines().size();
    EXPECT_EQ(missingEv.play, 0);

    // The platform refuses without an error: no line.
    auto sound = tone("refused", 100);
    // The tone is made beforehand, so the missing audio system is the only reason for the refusal.
    platform::AudioSystem::shutdown();
    trace.clear();
    auto refused = makeInstance("refused", sound);
    InstanceEvents refusedEv(*refused);
    EXPECT_FALSE(refused->play());
    EXPECT_TRUE(trace.lines().empty());
    EXPECT_FALSE(refused->soundChannel());
    // run() pumps through device, so it must point at a running device again.
    device = &platform::AudioSystem::startNull();
    run(200);
    EXPECT_EQ(missingEv.complete + refusedEv.complete, 0);
}

TEST_F(SoundTest, ASoundOfLengthZeroNeverDividesByZero)
{
    auto empty =
        platform::Sound::fromData(platform::SoundData::fromSamples("empty", {}, 2, platform::SoundData::MIX_RATE));
    auto s = makeInstance("empty", empty);
    InstanceEvents ev(*s);
    ASSERT_TRUE(s->play());
    EXPECT_DOUBLE_EQ(s->position(), 0);
    // Position 0 over length 0 must give 0 here, not NaN. Progress turns to 1 once the empty sound
    // has completed.
    EXPECT_DOUBLE_EQ(s->progress(), 0);
    run(5);
    EXPECT_EQ(ev.complete, 1);
    EXPECT_DOUBLE_EQ(s->progress(), 1);
}

// Uses plain TEST, not the fixture, since the base class plays nothing.
TEST(BaseSoundInstance, OnlySetsItsFlagsAndSendsItsEvents)
{
    auto s = std::make_shared<BaseSoundInstance>("base", 0.5, 0.5, 0, 0.25);
    InstanceEvents ev(*s);
    // 0.5 * 0.5 = 0.25, available before any play.
    EXPECT_DOUBLE_EQ(s->soundTransform().volume, 0.25) << "computed on creation";
    EXPECT_DOUBLE_EQ(s->soundTransform().pan, 0.25);
    EXPECT_TRUE(s->play());
    s->pause();
    EXPECT_TRUE(s->isPaused());
    s->pause();
    s->resume();
    EXPECT_FALSE(s->isPaused());
    s->resume();
    s->stop();
    // The second pause and the second resume change nothing, so each event appears once.
    EXPECT_EQ((std::vector<std::string>{"play", "pause", "resume", "stop"}), ev.order);
    EXPECT_DOUBLE_EQ(s->position(), 0);
    EXPECT_DOUBLE_EQ(s->length(), 0);
    EXPECT_DOUBLE_EQ(s->progress(), 0);
}

} // namespace
