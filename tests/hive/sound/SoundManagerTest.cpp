/*
 * Drives the static SoundManager interface from registration to playback: an id leads to a
 * factory, the factory to an instance on a channel, and the instance to a platform playback. Tests
 * compare the manager's own counts with the starts, stops and volumes seen on the device, since
 * the two can disagree when an instance leaves by an unusual path. The manager's state is static,
 * so the fixture's reset is what keeps tests apart. Calls on the manager act at once; run() is
 * needed for playback to move on, fades to finish and completions to arrive.
 */
#include "SoundFixture.h"

#include "hive/sound/SoundInstance.h"
#include "platform/audio/SoundMixer.h"
#include "platform/core/Debug.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

#include <stdexcept>

using namespace hive;
using namespace sound_test;
using SM = SoundManager;

namespace {

const std::string MUSIC = SM::CHANNEL_MUSIC;
const std::string SFX = SM::CHANNEL_SFX;
const std::string VOX = SM::CHANNEL_VOX;
const std::string DEFAULT = SM::CHANNEL_DEFAULT;

// ---- registration and use counts ---------------------------------------------------------------

TEST_F(SoundTest, AReleaseLeavesTheIdSoundingForItsOtherHoldersAndTheLastOneStopsAndForgetsIt)
{
    // The scene going out holds the id; the one coming in registers it too and plays it at once.
    reg("sfx_pop", 1000);
    // The id now has two uses. The new tone is dropped, and the empty result tells the caller that
    // no factory was made.
    EXPECT_FALSE(SM::quickRegisterSound("sfx_pop", tone("other", 10))) << "a second register only adds a use";
    auto onSfx = SM::playSoundOnChannel("sfx_pop", SFX);
    auto onVox = SM::playSoundOnChannel("sfx_pop", VOX);
    run(10);
    ASSERT_EQ(starts("sfx_pop"), 2);

    // Two uses become one, so nothing may stop yet.
    SM::releaseSound("sfx_pop");
    run(1);
    EXPECT_TRUE(SM::soundIsRegistered("sfx_pop"));
    EXPECT_EQ(stops("sfx_pop"), 0) << "the outgoing holder's release cut the incoming one's sound";
    EXPECT_EQ(SM::countSoundsPlayingWithRef("sfx_pop"), 2);

    SM::releaseSound("sfx_pop");
    run(1);
    EXPECT_EQ(stops("sfx_pop"), 2) << "the last release stops it on every channel";
    EXPECT_EQ(SM::countSoundsPlayingWithRef("sfx_pop"), 0);
    EXPECT_FALSE(SM::soundIsRegistered("sfx_pop"));
    // With the registration gone the id can no longer be played, and the result is an empty
    // handle.
    EXPECT_FALSE(SM::playSound("sfx_pop"));

    SM::releaseSound("never_registered"); // only stops
}

TEST_F(SoundTest, OverwritingReplacesTheFactoryAddsAUseAndLeavesEarlierInstancesPlaying)
{
    auto first = SM::quickRegisterSound("MUSIC_hub", tone("first", 1000));
    auto playing = SM::playSoundOnChannel("MUSIC_hub", MUSIC);
    // The last argument asks for the overwrite. Without it, a second registration returns nothing
    // and keeps the old factory.
    auto second = SM::quickRegisterSound("MUSIC_hub", tone("second", 1000), 1, nullptr, true);
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    run(10);
    // The tones are named apart from the id, so the recorder can tell which factory a playback
    // came from.
    EXPECT_EQ(stops("first"), 0);
    SM::playSoundOnChannel("MUSIC_hub", MUSIC);
    run(1);
    EXPECT_EQ(starts("second"), 1);

    SM::releaseSound("MUSIC_hub");
    EXPECT_TRUE(SM::soundIsRegistered("MUSIC_hub")) << "two registrations, one release";
    SM::releaseSound("MUSIC_hub");
    EXPECT_FALSE(SM::soundIsRegistered("MUSIC_hub"));
}

TEST_F(SoundTest, SoundClassesAreMadeThroughTheResolver)
{
    std::vector<std::string> asked;
    // Stands in for the lookup of sound classes by name and notes each name it is asked for.
    SM::setSoundResolver([&](const std::string& name) -> std::shared_ptr<platform::Sound> {
        asked.push_back(name);
        return name == "SfxPop" ? tone("SfxPop", 100) : nullptr;
    });
    auto factory = SM::quickRegisterSound("sfx_pop", SM::SoundClass{"SfxPop"});
    ASSERT_TRUE(factory && factory->sound());
    // The resolver has been asked once by now, at registration, before any play.
    EXPECT_EQ(asked, std::vector<std::string>{"SfxPop"});

    // Anything else registers without a sound: every play then fails on the platform side.
    platform::TraceCapture trace;
    // The resolver gives no sound for this name. The registration still counts, and the failure
    // appears only when the id is played.
    SM::quickRegisterSound("sfx_missing", SM::SoundClass{"Nope"});
    SM::quickRegisterSound("sfx_nothing", nullptr);
    // A handle that is not null therefore does not prove that something is sounding; isChannelBusy
    // below tells that.
    auto s = SM::playSoundOnChannel("sfx_missing", SFX);
    EXPECT_TRUE(s) << "a handle that is on no channel";
    EXPECT_TRUE(trace.contains("Warning: Sound failed to play ( sfx_missing )"));
    EXPECT_FALSE(SM::isChannelBusy(SFX));
}

// ---- plays, channel lookup and locks -------------------------------------------------------------

struct LockCase {
    const char* name;
    // The id as the caller gives it, which need not have a channel of its own.
    std::string playOn;
    // Ids locked before the play is tried.
    std::vector<std::string> locked;
    // Whether the play is expected to return a handle.
    bool plays;
    std::string heardOn; // the channel the instance ends up on
};

TEST_F(SoundTest, ChannelLookupAndLocksDecideWhereAPlayGoes)
{
    const LockCase cases[] = {
        {"a named channel is made on first use", SFX, {}, true, SFX},
        {"an id without a channel falls back to the default channel", "ui", {}, true, DEFAULT},
        {"locking the id as given refuses the play", "ui", {"ui"}, false, ""},
        {"locking the default channel does not refuse plays through other ids", "ui", {DEFAULT}, true, DEFAULT},
        {"a locked named channel refuses", VOX, {VOX}, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the channels and locks of the row before. Otherwise the lock on "ui" from the
        // third row would refuse the play in the fourth.
        SM::reset();
        reg("sfx_tap", 500);
        for (auto& id : c.locked)
            SM::lockChannel(id);
        platform::TraceCapture trace;
        // The lock is checked on the id as given, before the fallback to the default channel. So a
        // lock on "ui" refuses although its sound would land on the default channel, and a lock on
        // the default channel does not stop "ui".
        auto s = SM::playSoundOnChannel("sfx_tap", c.playOn);
        EXPECT_EQ(static_cast<bool>(s), c.plays);
        if (c.plays) {
            EXPECT_EQ(SM::getChannelActiveSoundCount(c.heardOn), 1);
            EXPECT_EQ(SM::countSoundsPlayingWithRef("sfx_tap", c.heardOn), 1);
        } else {
            // The line names the channel that was asked for, not the one it would have fallen back
            // to.
            EXPECT_TRUE(trace.contains("-- attempt to play sound with ref sfx_tap failed because channel " + c.playOn +
                                       " is locked"));
        }
        SM::stopSound("sfx_tap");
    }
}

TEST_F(SoundTest, RefusedPlaysWriteTheirLinesAndYieldNoHandle)
{
    platform::TraceCapture trace;
    EXPECT_FALSE(SM::playSoundOnChannel("sfx_unknown", SFX));
    EXPECT_TRUE(
        trace.contains("*** SOUND MANGER WARNING *** failed attempt to play sound with reference: sfx_unknown"));
    // The typed empty pointer picks the overload that takes a sound object. There is no id to
    // report, so the line says null.
    EXPECT_FALSE(SM::playSoundOnChannel(std::shared_ptr<platform::Sound>(), SFX));
    EXPECT_TRUE(trace.contains("*** SOUND MANGER WARNING *** failed attempt to play sound with reference: null"));

    SM::lockChannel(SFX);
    SM::lockChannel(SFX);
    EXPECT_TRUE(SM::channelIsLocked(SFX));
    EXPECT_TRUE(SM::isChannelLocked(SFX));
    // A locked channel is unavailable even with nothing playing on it.
    EXPECT_FALSE(SM::isChannelAvailable(SFX));
    // One unlock is enough to undo both locks.
    SM::unlockChannel(SFX);
    EXPECT_FALSE(SM::isChannelLocked(SFX)) << "locking twice keeps one entry";
    EXPECT_TRUE(SM::isChannelAvailable(SFX));
}

TEST_F(SoundTest, ASoundObjectPlaysUnderAOneOffId)
{
    // A constant source makes the id predictable: "oneOffSound" followed by 0.25.
    platform::setRandomSource([] { return 0.25; });
    auto s = SM::playSoundOnChannel(tone("blip", 50), SFX, 0.5);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->id(), "oneOffSound0.25");
    // The 0.5 passed in is the instance's volume. The multiplier is a separate factor and stays at
    // 1 here.
    EXPECT_DOUBLE_EQ(s->volumeMult(), 1);
    EXPECT_TRUE(SM::isChannelBusy(SFX));
}

TEST_F(SoundTest, AStageRelativeNoiseIsPannedByTheEmittersPlaceOnTheStage)
{
    reg("sfx_bump", 200);
    auto stage = std::make_shared<platform::Stage>(1280, 800);
    auto emitter = std::make_shared<platform::Sprite>();
    stage->addChild(emitter);
    // Pan is the distance from the middle of the stage over half its width of 1280, held within -1
    // and 1. At x 960 that is (960 - 640) / 640 = 0.5; at 5000 it would be 6.8 and is cut to 1.
    const std::pair<double, double> table[] = {{640, 0}, {960, 0.5}, {0, -1}, {5000, 1}};
    for (auto [x, pan] : table) {
        emitter->setX(x);
        SM::stageRelativeNoiseOnChannel("sfx_bump", SFX, *emitter, *stage);
        // The newest play is at the end of the manager's list. The element is fetched again on
        // every pass because each play adds one.
        auto& last = SM::globalSoundBuffer().back();
        EXPECT_DOUBLE_EQ(last->pan(), pan) << "x " << x;
    }
}

// ---- completion ---------------------------------------------------------------------------------

TEST_F(SoundTest, OnCompleteComesAtTheNaturalEndAfterTheInstanceHasLeftItsChannel)
{
    reg("vox_one", 100);
    reg("vox_two", 100);
    std::shared_ptr<ISoundInstance> second;
    bool availableInside = false;
    // Starts at -1 so that a callback that never ran cannot pass for a count of 0.
    int busyCountInside = -1;
    // The callback looks at the channel and plays on it from inside. Both work only if the
    // finished instance has been taken off the channel before the callback runs.
    auto first = SM::playSoundOnChannel("vox_one", VOX, 0.5, 0, 0, 0, [&] {
        availableInside = SM::isChannelAvailable(VOX);
        busyCountInside = SM::getChannelActiveSoundCount(VOX);
        second = SM::playSoundOnChannel("vox_two", VOX);
    });
    // One millisecond before the end of the first sound, so the callback must not have come.
    run(99);
    EXPECT_FALSE(second);
    run(5);
    EXPECT_TRUE(availableInside);
    EXPECT_EQ(busyCountInside, 0);
    ASSERT_TRUE(second) << "a play from the callback goes ahead";
    EXPECT_TRUE(SM::isChannelBusy(VOX));
}

// A completion callback only at a natural end: never for a sound that was stopped by id, by
// instance, by its channel, by its own stop or by a fade.
TEST_F(SoundTest, NoCompletionForAStoppedOrFadedSound)
{
    reg("sfx_a", 100);
    int completions = 0;
    auto play = [&] { return SM::playSoundOnChannel("sfx_a", SFX, 1, 0, 0, 0, [&] { ++completions; }); };
    play();
    SM::stopSound("sfx_a");
    auto byInstance = play();
    SM::stopSound(byInstance);
    play();
    SM::stopChannel(SFX);
    play()->stop();
    play();
    // Fade times are in seconds. This one lasts 60 ms, shorter than the 100 ms sound, so the fade
    // is what ends it.
    SM::stopSound("sfx_a", 0.06);
    auto longFade = play();
    SM::stopChannel(SFX, 0.3); // the sound ends naturally during the fade
    run(400);
    EXPECT_EQ(completions, 0);
    // Six plays, five stops: by id, by instance, by channel, by its own stop and by the 60 ms
    // fade. The sixth reaches its end at 100 ms, inside the 300 ms fade, so it logs no stop and
    // still gives no completion.
    EXPECT_EQ(stops("sfx_a"), 5) << recorder().describe();

    // The counterpart: the same play left alone does complete, so the zero above is not due to a
    // callback that never works.
    play();
    run(110);
    EXPECT_EQ(completions, 1);
}

// An instance stopped through its own stop leaves its channel at once (the colouring tools stop
// their loops this way).
TEST_F(SoundTest, AnInstanceStoppedThroughItsOwnStopLeavesItsChannel)
{
    reg("sfx_crayon_loop", 300);
    reg("sfx_other", 300);
    auto loop = SM::playSoundOnChannel("sfx_crayon_loop", SFX, 1, 0, 0, -1);
    auto other = SM::playSoundOnChannel("sfx_other", SFX);
    run(10);
    loop->stop();
    // Checked before any run(), so the manager must take the instance off its lists during stop()
    // itself, even though the call did not go through the manager.
    EXPECT_EQ(SM::countSoundsPlayingWithRef("sfx_crayon_loop"), 0);
    EXPECT_EQ(SM::getChannelActiveSoundCount(SFX), 1);
    SM::stopSound(other);
    EXPECT_FALSE(SM::isChannelBusy(SFX));
    // Available again only after both instances have left, one by its own stop and one through the
    // manager.
    EXPECT_TRUE(SM::isChannelAvailable(SFX));
    run(10);
    EXPECT_EQ(voices(), 0);
}

// ---- stop results --------------------------------------------------------------------------------

TEST_F(SoundTest, StopResultsAndCallbacks)
{
    reg("sfx_a", 1000);
    int calls = 0;
    auto count = [&] { ++calls; };

    // The result tells whether anything was stopped. The callback tells only that the request is
    // finished, so it comes in either case.
    EXPECT_FALSE(SM::stopSound("sfx_a", 0, count)) << "no match";
    EXPECT_EQ(calls, 1) << "the callback comes even without a match";
    EXPECT_FALSE(SM::stopChannel("never_made", 0, count));
    EXPECT_EQ(calls, 1) << "no callback for a channel never made";
    EXPECT_FALSE(SM::stopChannel("never_made", 0.3, count));
    // Longer than the 300 ms fade, so a callback delayed until the end of the fade would be seen.
    run(400);
    EXPECT_EQ(calls, 1);

    SM::playSoundOnChannel("sfx_a", SFX);
    EXPECT_TRUE(SM::stopSound("sfx_a", 0, count));
    EXPECT_EQ(calls, 2);
    SM::playSoundOnChannel("sfx_a", SFX);
    EXPECT_TRUE(SM::stopChannel(SFX, 0, count));
    EXPECT_EQ(calls, 3);
    // A channel that exists but is empty differs from one never made: the result is false for
    // both, but here the callback comes.
    EXPECT_FALSE(SM::stopChannel(SFX, 0, count)) << "nothing left on it";
    EXPECT_EQ(calls, 4);
}

// ---- queue ---------------------------------------------------------------------------------------

// Queues an id on the voice channel, logging "start id" and "end id".
std::shared_ptr<ISoundInstance> queueLogged(const std::string& id, std::vector<std::string>& log)
{
    // id is copied into the callbacks because they can run long after this function has returned.
    // log is held by reference and must outlive the queue.
    return SM::queueSoundOnChannel(
        id, VOX, 1, 0, 0, 0, [&log, id] { log.push_back("start " + id); }, [&log, id] { log.push_back("end " + id); });
}

TEST_F(SoundTest, QueuedSoundsPlayOneAfterAnotherInOrder)
{
    reg("vox_a", 100);
    reg("vox_b", 100);
    reg("vox_c", 100);
    std::vector<std::string> log;
    auto queue = [&](const std::string& id) { return queueLogged(id, log); };
    queue("vox_a");
    auto b = queue("vox_b");
    queue("vox_c");
    // The first sound starts as soon as it is queued on the idle channel; the other two wait
    // behind it.
    EXPECT_EQ(SM::getChannelActiveSoundCount(VOX), 1) << "waiting instances are not counted";
    EXPECT_TRUE(SM::channel(VOX)->isPlayingQueue());
    // Covers all of vox_a and the first 50 ms of vox_b.
    run(150);
    SM::stopSound(b); // the playing queued one: the next starts at once
    EXPECT_TRUE(SM::isChannelBusy(VOX));
    run(150);
    // vox_b has a start but no end, since it was stopped. vox_c starts at 150 ms and ends at 250,
    // within the 300 ms run.
    EXPECT_EQ((std::vector<std::string>{"start vox_a", "end vox_a", "start vox_b", "start vox_c", "end vox_c"}), log);
    EXPECT_FALSE(SM::isChannelBusy(VOX));
    EXPECT_FALSE(SM::channel(VOX)->isPlayingQueue());
}

// A waiting instance stopped by its holder leaves the queue: it never starts and never completes,
// and the queue goes on with the one after it.
TEST_F(SoundTest, AQueuedSoundStoppedWhileWaitingNeverPlays)
{
    for (const char* id : {"vox_a", "vox_b", "vox_c", "vox_d"})
        reg(id, 100);
    std::vector<std::string> log;
    auto queue = [&](const std::string& id) { return queueLogged(id, log); };
    queue("vox_a");
    auto b = queue("vox_b");
    queue("vox_c");
    auto d = queue("vox_d");
    // Taken from the middle of the queue while vox_a plays, so vox_c must move up behind vox_a.
    b->stop();
    run(50);
    d->stop(); // the last one waiting
    run(400);
    // vox_a runs from 0 to 100 ms and vox_c from 100 to 200, with no gap or log entry left by the
    // two stopped ones.
    EXPECT_EQ((std::vector<std::string>{"start vox_a", "end vox_a", "start vox_c", "end vox_c"}), log);
    EXPECT_EQ(starts("vox_b"), 0);
    EXPECT_EQ(starts("vox_d"), 0);
    EXPECT_FALSE(SM::isChannelBusy(VOX));
    EXPECT_FALSE(SM::channel(VOX)->isPlayingQueue());

    // The queue is free for the next sound.
    queue("vox_a");
    // A queue still marked as playing would leave this sound waiting for ever, and the last log
    // line would remain the end of vox_c.
    run(150);
    EXPECT_EQ(log.back(), "end vox_a");
}

TEST_F(SoundTest, AQueuedSoundThatCannotStartIsPassedOver)
{
    // Registered without a sound, so the id is known and can be queued, but its start fails.
    SM::quickRegisterSound("vox_broken", nullptr);
    reg("vox_ok", 100);
    bool okStarted = false;
    SM::queueSoundOnChannel("vox_broken", VOX);
    SM::queueSoundOnChannel("vox_ok", VOX, 1, 0, 0, 0, [&] { okStarted = true; });
    // No run() comes before this check: the failed start hands over to the next sound within the
    // queueing calls.
    EXPECT_TRUE(okStarted);
}

// ---- pause and resume ----------------------------------------------------------------------------

TEST_F(SoundTest, PausingAChannelPausesItsInstancesAndResumingGoesOnWithoutADoublePlayback)
{
    reg("MUSIC_title", 2000);
    reg("vox_timeout", 2000);
    // The music has played 100 ms when it is paused; the offset checked after the resume is this
    // figure.
    auto music = SM::playSoundOnChannel("MUSIC_title", MUSIC, 0.1, 0, 0, 0, {});
    run(100);

    // The app goes to the background: every channel pauses; a voice line still starts on its paused
    // channel and plays unpaused.
    SM::pauseAllChannels();
    EXPECT_TRUE(SM::channelIsPaused(MUSIC));
    EXPECT_TRUE(music->isPaused());
    // Nothing has been played on this channel before, so it is paused by name here.
    SM::pauseChannel(VOX);
    auto line = SM::playSoundOnChannel("vox_timeout", VOX);
    ASSERT_TRUE(line);
    EXPECT_FALSE(line->isPaused());
    run(100);
    // The one voice is the new line; the paused music holds none.
    EXPECT_EQ(voices(), 1);

    // Meets both kinds of instance: the music, which is paused and must go on, and the line, which
    // already plays and must be left alone.
    SM::resumeAllChannels();
    run(10);
    EXPECT_FALSE(SM::channelIsPaused(MUSIC));
    EXPECT_FALSE(music->isPaused());
    EXPECT_EQ(starts("vox_timeout"), 1) << "the playing line was not started again";
    // The first start and the one made by the resume, which begins at 100 ms where the music was
    // paused.
    EXPECT_EQ(starts("MUSIC_title"), 2);
    EXPECT_DOUBLE_EQ(entries(Kind::Start, "MUSIC_title")[1].offsetMs, 100);
    EXPECT_EQ(voices(), 2);

    // An id without a channel pauses the default channel.
    SM::pauseChannel("nowhere");
    // Pausing falls back to the default channel for an unknown id, whereas resumeChannel throws
    // for one.
    EXPECT_TRUE(SM::channelIsPaused(DEFAULT));
}

// ---- volume --------------------------------------------------------------------------------------

TEST_F(SoundTest, ChannelMutesAndVolumesReachPlayingInstancesAtOnce)
{
    reg("sfx_a", 2000);
    auto s = SM::playSoundOnChannel("sfx_a", SFX, 0.5);
    EXPECT_DOUBLE_EQ(heard(s), 0.5);
    // The channel's volume multiplies the instance's own: 0.5 * 0.5 = 0.25.
    SM::setChannelVolume(SFX, 0.5);
    EXPECT_DOUBLE_EQ(heard(s), 0.25);
    EXPECT_DOUBLE_EQ(SM::getChannelVolume(SFX), 0.5);
    SM::mute(SFX);
    EXPECT_DOUBLE_EQ(heard(s), 0);
    EXPECT_TRUE(SM::isMuted(SFX));
    EXPECT_FALSE(SM::isMuted()) << "only the global flag";
    // Started while the channel is muted, so it must take over the mute. After the unmute it is
    // heard at its own volume of 1 times the channel's 0.5.
    auto later = SM::playSoundOnChannel("sfx_a", SFX);
    EXPECT_DOUBLE_EQ(heard(later), 0);
    SM::unmute(SFX);
    // The mute left the channel's volume untouched, so 0.25 comes back without being set again.
    EXPECT_DOUBLE_EQ(heard(s), 0.25);
    EXPECT_DOUBLE_EQ(heard(later), 0.5);
    SM::setChannelVolume("never_made", 0.1); // nothing
    // Setting a volume does not make the channel. A count of -1 means there is no such channel,
    // while 0 means an empty one.
    EXPECT_EQ(SM::getChannelActiveSoundCount("never_made"), -1);
}

TEST_F(SoundTest, MutingTheMusicChannelBeforeAnyMusicMakesItAndMusicStartsSilent)
{
    reg("MUSIC_hub", 1000);
    // The mute needs a channel to be kept on, so it makes the music channel before anything has
    // played there.
    SM::mute(MUSIC);
    EXPECT_TRUE(SM::isMuted(MUSIC));
    auto music = SM::playSoundOnChannel("MUSIC_hub", MUSIC, 0.1, 0, 0, -1);
    run(1);
    ASSERT_EQ(starts("MUSIC_hub"), 1);
    // Taken from the start entry: a mute applied only after the start would let the first samples
    // through.
    EXPECT_DOUBLE_EQ(entries(Kind::Start, "MUSIC_hub")[0].transform.volume, 0) << "silent from its first sample";
    SM::unmute(MUSIC);
    EXPECT_DOUBLE_EQ(heard(music), 0.1);
}

TEST_F(SoundTest, TheGlobalMuteGoesThroughTheMixerAndKeepsTheMasterVolumeForLater)
{
    reg("sfx_a", 1000);
    SM::playSoundOnChannel("sfx_a", SFX);
    run(20);
    // The tone is a constant 0.5, so its RMS equals its level. The window begins 5 ms after the
    // start to stay clear of the change, as do the later ones after 20 and 40 ms.
    EXPECT_NEAR(recorder().levels(5, 20).rmsLeft, 0.5, 1e-3);

    SM::mute();
    EXPECT_TRUE(SM::isMuted());
    EXPECT_EQ(platform::SoundMixer::soundTransform(), (platform::SoundTransform{0, 0}));
    // Set while muted: the new volume is stored, but volume() and the mixer go on giving 0 until
    // the unmute.
    SM::setVolume(0.5);
    EXPECT_DOUBLE_EQ(SM::volume(), 0);
    EXPECT_EQ(platform::SoundMixer::soundTransform(), (platform::SoundTransform{0, 0}));
    run(20);
    EXPECT_NEAR(recorder().levels(25, 40).rmsLeft, 0, 1e-6) << "nothing heard";

    SM::unmute();
    EXPECT_DOUBLE_EQ(SM::volume(), 0.5);
    EXPECT_EQ(platform::SoundMixer::soundTransform(), (platform::SoundTransform{0.5, 0}));
    run(20);
    // Tone level 0.5 times the master volume 0.5 set during the mute.
    EXPECT_NEAR(recorder().levels(45, 60).rmsLeft, 0.25, 1e-3);
}

// ---- counting --------------------------------------------------------------------------------------

TEST_F(SoundTest, CountingByIdOverOneChannelOrEveryChannel)
{
    reg("sfx_wheel_turn", 1000);
    SM::playSoundOnChannel("sfx_wheel_turn", SFX);
    SM::playSoundOnChannel("sfx_wheel_turn", VOX);
    auto paused = SM::playSoundOnChannel("sfx_wheel_turn", SFX);
    paused->pause();
    EXPECT_EQ(SM::countSoundsPlayingWithRef("sfx_wheel_turn"), 3) << "paused instances count";
    EXPECT_EQ(SM::countSoundsPlayingWithRef("sfx_wheel_turn", SFX), 2);
    // An id without a channel widens the count to every channel, hence 3, not 0.
    EXPECT_EQ(SM::countSoundsPlayingWithRef("sfx_wheel_turn", std::string("never_made")), 3);
    EXPECT_EQ(SM::countSoundsPlayingWithRef("other"), 0);
}

// ---- channels made, destroyed, flushed -----------------------------------------------------------

TEST_F(SoundTest, FlushForgetsRegistrationsAndChannelsButKeepsLocksAndTheGlobalMute)
{
    reg("sfx_a", 1000);
    SM::playSoundOnChannel("sfx_a", SFX);
    SM::mute(MUSIC);
    // Kept on the channel, like the mute above, so both are lost with it. The lock and the global
    // mute below belong to the manager itself and stay.
    SM::setChannelVolume(SFX, 0.3);
    SM::lockChannel(VOX);
    SM::mute();
    SM::flush();
    run(1);
    EXPECT_EQ(stops("sfx_a"), 1);
    EXPECT_FALSE(SM::soundIsRegistered("sfx_a"));
    EXPECT_EQ(SM::getChannelActiveSoundCount(SFX), -1);
    EXPECT_TRUE(SM::isMuted());
    EXPECT_TRUE(SM::isChannelLocked(VOX));

    // The flush forgot the registration whatever its use count was, so the id must be registered
    // again before it can be played.
    reg("sfx_a", 1000);
    SM::playSoundOnChannel("sfx_a", SFX);
    SM::playSoundOnChannel("sfx_a", MUSIC);
    EXPECT_DOUBLE_EQ(SM::getChannelVolume(SFX), 1) << "a new channel";
    // The music channel is made anew by the play above, without its earlier mute, while the global
    // mute is still on.
    EXPECT_FALSE(SM::isMuted(MUSIC));
}

TEST_F(SoundTest, DestroyChannelStopsAndForgetsItAndCreateChannelReplacesWithoutStopping)
{
    reg("sfx_a", 100);
    SM::createChannel("extra");
    auto s = SM::playSoundOnChannel("sfx_a", "extra");
    EXPECT_EQ(SM::getChannelActiveSoundCount("extra"), 1);
    // The new channel takes over the id with an empty list. The old channel's instance is not
    // stopped, so the per-channel count and the global count differ until it ends.
    SM::createChannel("extra");
    EXPECT_EQ(SM::getChannelActiveSoundCount("extra"), 0);
    EXPECT_EQ(SM::countSoundsPlayingWithRef("sfx_a"), 1) << "the old channel's instance plays on";
    // Passes the 100 ms end of the sound. It must still leave the global list although its channel
    // can no longer be reached by id.
    run(110);
    EXPECT_EQ(SM::countSoundsPlayingWithRef("sfx_a"), 0) << "and leaves the global list when it ends";

    SM::playSoundOnChannel("sfx_a", "extra");
    SM::destroyChannel("extra");
    run(1);
    EXPECT_EQ(SM::getChannelActiveSoundCount("extra"), -1);
    // The first instance ended by itself and logged no stop, so this one stop comes from
    // destroyChannel.
    EXPECT_EQ(stops("sfx_a"), 1);
}

// ---- errors ----------------------------------------------------------------------------------------

TEST_F(SoundTest, ErrorTextsForUnknownSoundsAndChannels)
{
    // Runs the call and returns the text of its exception. A call that does not throw gives "no
    // error", so it fails the comparison with a readable message.
    auto message = [](auto&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    // Queueing an unknown id throws, whereas playSoundOnChannel only writes a warning and returns
    // no handle.
    EXPECT_EQ(message([] { SM::queueSoundOnChannel("sfx_nope", SFX); }), "Sound not found :: sfx_nope");
    EXPECT_EQ(message([] { SM::resumeChannel("chan_x"); }), "Channel chan_x not defined");
    EXPECT_EQ(message([] { SM::channelIsPaused("chan_x"); }), "Channel chan_x not defined");
    // The texts are compared whole and differ between calls, so rewording either one must be
    // matched here.
    EXPECT_EQ(message([] { SM::getChannelVolume("chan_x"); }), "Channelchan_x not found");
    EXPECT_EQ(message([] { SM::isMuted(std::string("chan_x")); }), "Channelchan_x not found");
    // Asking whether a channel is busy is allowed for any id; one without a channel is simply not
    // busy.
    EXPECT_FALSE(SM::isChannelBusy("chan_x"));
}

} // namespace
