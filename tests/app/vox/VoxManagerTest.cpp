/*
 * Plays the collections of an XML vox configuration through a VoxManager and compares the signals
 * it gives off with an expected list, word for word. The signals and the completion callbacks made
 * by note() go into one shared trace, so a single comparison checks both what happened and in
 * which order. Time moves on only where a test calls run() or runs a scheduler turn; what is
 * expected right after a play therefore happened inside that call. Sound starts, stops and fades
 * are read from the audio recorder, and statistics from the fixture's logged list.
 */
#include "VoxFixture.h"

#include "app/vox/VoxHighlightManager.h"
#include "hive/sound/HiveSoundChannel.h"
#include "platform/core/Debug.h"

using namespace vox_test;
using app::VoxManager;
using hive::SoundManager;
using Events = std::vector<std::string>;

namespace {

// Nearly every collection is linear, so the pick is known in advance and the traces can be written
// out in full. Two entries exist for edge cases: "filtered" has no candidate unless the state's
// number is 1 or 2, and "missing" names a sound that SetUp does not register.
const char* NESTED = R"(<voxConfig>
  <sound id="instructions" selectionMode="linear">
    <sound id="pair" sequenceMode="group" selectionMode="linear"><sound id="l1"/><sound id="l2"/></sound>
    <sound id="other"/>
  </sound>
  <sound id="interaction" sequenceMode="group" selectionMode="linear"><sound id="i1"/><sound id="i2"/><sound id="i3"/></sound>
  <sound id="timeout" selectionMode="linear"><sound id="t1"/><sound id="t2"/></sound>
  <sound id="correct" sequenceMode="group" selectionMode="linear"><sound id="c1"/><sound id="c2"/></sound>
  <sound id="filtered"><sound id="f1" filter="number:1"/><sound id="f2" filter="number:2"/></sound>
  <sound id="missing" selectionMode="linear"><sound id="no_such_sound"/></sound>
</voxConfig>)";

class VoxManagerTest : public VoxTest {
protected:
    void SetUp() override
    {
        VoxTest::SetUp();
        sounds({"l1", "l2", "other", "i1", "i2", "i3", "t1", "t2", "c1", "c2", "f1", "f2"}, 500);
        c = controller(NESTED);
        m = c->voxManager();
        trace = std::make_unique<SignalTrace>(*m);
    }
    void TearDown() override
    {
        // The trace was built on *m, so it goes before the base fixture takes its own parts down.
        trace.reset();
        VoxTest::TearDown();
    }
    // The callback looks up trace when it runs, not when it is made. One that fires late thus
    // lands in the list as it is then, also after an events.clear(), and shows up as an unexpected
    // entry there.
    VoxManager::Callback note(const std::string& what)
    {
        return [this, what] { trace->events.push_back(what); };
    }
    // The first start of a sound on the null device.
    platform::AudioRecorder::Entry started(const std::string& id)
    {
        // A missing start is reported as a failure, but an empty entry is returned so that the
        // calling test can go on without reading the front of an empty list.
        auto e = entries(sound_test::Kind::Start, id);
        EXPECT_FALSE(e.empty()) << id << " never started";
        return e.empty() ? platform::AudioRecorder::Entry{} : e.front();
    }

    std::shared_ptr<app::SceneVoxController> c;
    std::shared_ptr<VoxManager> m;
    std::unique_ptr<SignalTrace> trace;
};

TEST_F(VoxManagerTest, ASingleCollectionWhosePickIsATwoLineGroupSignalsInOrderThenCallsBackOnce)
{
    m->playInstructionVox(false, note("callback"));
    run(1200);
    EXPECT_EQ(trace->events, (Events{"begin instructions", "begin pair", "sound l1", "done l1", "sound l2", "done l2",
                                     "end pair", "end instructions", "callback"}));
    const auto first = started("l1");
    EXPECT_DOUBLE_EQ(first.transform.volume, 0.5);
    EXPECT_NEAR(started("l2").timeMs - first.timeMs, 500, 2) << "the second line follows the first at once";
    EXPECT_TRUE(m->playingCollections(SoundManager::CHANNEL_VOX).empty());
    EXPECT_FALSE(m->soundingLine(SoundManager::CHANNEL_VOX));

    // Each line logged its own "vo.play", as a copy carrying its own id.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0].eventType, "vo.play");
    EXPECT_EQ(logged[0].record.vo, "l1");
    EXPECT_EQ(logged[1].record.vo, "l2");
    EXPECT_EQ(logged[1].eventType, "vo.play");
    EXPECT_FALSE(logged[0].record.timeStamp.empty());

    // The single collection moves on to its next candidate.
    trace->events.clear();
    // "instructions" is no group: a play sounds one candidate and leaves the next for later. The
    // first play took "pair", so this one takes "other", whose 500 ms fit into the 600.
    m->playInstructionVox();
    run(600);
    EXPECT_EQ(trace->lines(), (Events{"other"}));
}

TEST_F(VoxManagerTest, AnInterruptingPlayFadesTheLineOutOverAThirdOfASecondAndDropsItsCollection)
{
    m->playInteractionVox(false, note("interaction callback"));
    // i1 ends at 500 ms, so the cut comes about 60 ms into i2, with i3 still to come.
    run(560); // early in the second line
    const double cutAt = now();
    m->playInstructionVox(true, note("instructions callback"));
    // The cut is signalled before the new collection begins, and both happen within the play call.
    // There is no "done i2" and no "end interaction", because a cut line does not count as
    // finished.
    EXPECT_EQ(trace->events, (Events{"begin interaction", "sound i1", "done i1", "sound i2", "cut i2",
                                     "begin instructions", "begin pair", "sound l1"}));
    run(400);
    auto stops = entries(sound_test::Kind::Stop, "i2");
    ASSERT_EQ(stops.size(), 1u) << recorder().describe();
    EXPECT_NEAR(stops[0].timeMs - cutAt, 300, 31) << "a 0.3 s fade";
    auto fading = entries(sound_test::Kind::Transform, "i2");
    ASSERT_FALSE(fading.empty());
    EXPECT_LT(fading.back().transform.volume, 0.1);
    EXPECT_TRUE(entries(sound_test::Kind::End, "i2").empty()) << "a faded line never ends by itself";

    // With the 400 ms above this makes 1400 ms since the interruption. That is enough for l1 and
    // l2 to finish and call back, and also for the dropped group to betray itself if it were still
    // going on.
    run(1000);
    EXPECT_EQ(std::count(trace->events.begin(), trace->events.end(), "end interaction"), 0);
    EXPECT_EQ(std::count(trace->events.begin(), trace->events.end(), "interaction callback"), 0);
    EXPECT_EQ(std::count(trace->events.begin(), trace->events.end(), "instructions callback"), 1);

    // The cut-off group starts over from its first line.
    trace->events.clear();
    // Had the group kept its place, i2 or i3 would sound here.
    m->playInteractionVox();
    EXPECT_EQ(trace->lines(), (Events{"i1"}));
}

TEST_F(VoxManagerTest, APlayThatDoesNotInterruptIsDroppedWhileALineSounds)
{
    m->playInstructionVox();
    run(100);
    // A copy, since the trace goes on growing while the test runs.
    const auto before = trace->events;
    bool called = false;
    m->playTimeoutVox(false, [&] { called = true; });
    EXPECT_EQ(trace->events, before) << "no signal";
    // The playing group needs only 900 ms more. The rest shows that the refused play was not
    // queued: its callback does not come later either.
    run(1500);
    EXPECT_FALSE(called);
    for (const auto& e : logged)
        EXPECT_NE(e.eventType, "timeout");

    // Once the channel is free the same play goes through, and logs one "timeout" per line.
    m->playTimeoutVox(false, [&] { called = true; });
    run(600);
    EXPECT_TRUE(called);
    ASSERT_FALSE(logged.empty());
    EXPECT_EQ(logged.back().eventType, "timeout");
    // It is t1 and not t2, so the refused play did not use up a turn of the linear selection.
    EXPECT_EQ(logged.back().record.vo, "t1");
}

TEST_F(VoxManagerTest, UnknownIdsAndFullyFilteredCollectionsCallBackAtOnce)
{
    bool unknown = false;
    // An id without a collection gives no signals at all, but the callback still comes, inside the
    // call. Callers that wait for it to go on are not left hanging.
    m->playVox("nothing_here", false, [&] { unknown = true; });
    EXPECT_TRUE(unknown);
    EXPECT_TRUE(trace->events.empty());

    // 3 matches neither filter, so no candidate is left. Unlike an unknown id, the collection
    // exists and still signals its begin and end around nothing.
    m->playVox("filtered", false, note("callback"), state({{"number", value(3.0)}}));
    EXPECT_EQ(trace->events, (Events{"begin filtered", "end filtered", "callback"}));

    trace->events.clear();
    m->playVox("filtered", false, note("callback"), state({{"number", value(2.0)}}));
    run(600);
    EXPECT_EQ(trace->events, (Events{"begin filtered", "sound f2", "done f2", "end filtered", "callback"}));
}

TEST_F(VoxManagerTest, StatisticsGoOutOncePerLineForTheLoggedEventTypesOnly)
{
    app::LoggingParams answer;
    answer.eventType = "answer.selected";
    answer.activity = "Addition";
    answer.number = 4;
    answer.description = "answer correct";
    m->playCorrectVox(false, nullptr, nullptr, answer);
    run(1100);
    // Three plays follow one another here, and seven lines sound: c1 and c2, then i1 to i3, then
    // c1 and c2 again. Only the first two may be logged. Each run() outlasts its group, as a play
    // that does not interrupt would otherwise be dropped and the count would prove nothing.
    m->playInteractionVox();
    run(1600);
    app::LoggingParams other;
    other.eventType = "round.end";
    m->playCorrectVox(false, nullptr, nullptr, other);
    run(1100);
    ASSERT_EQ(logged.size(), 2u) << "interaction lines and other event types are not logged";
    EXPECT_EQ(logged[0].eventType, "answer.selected");
    EXPECT_EQ(logged[0].record.vo, "c1");
    EXPECT_EQ(logged[0].record.activity, app::StatsActivity::Addition) << "the caller's record travels";
    EXPECT_EQ(logged[0].record.number, 4);
    EXPECT_EQ(logged[0].params.description, "answer correct") << "the whole of it";
    EXPECT_EQ(logged[1].record.vo, "c2");
    // The id of the line is written into a copy for each line. Writing it into the caller's record
    // would leave c1 or c2 behind in it.
    EXPECT_TRUE(answer.vo.empty()) << "the caller's record is left as it was";
}

TEST_F(VoxManagerTest, ACallersRecordReachesTheStatisticsInTheCallersOwnTexts)
{
    // The app's own statistics, not the fixture's logger: the trace names what the caller wrote,
    // also an activity the statistics do not know.
    auto plain = std::make_shared<app::SceneVoxController>(assets, view, xml(NESTED));
    controllers.push_back(plain);
    app::LoggingParams answer;
    answer.eventType = "answer.selected";
    answer.activity = "Bingo";
    answer.number = 5;
    // Must be in place before the play, or the lines of c1 would be missed.
    platform::TraceCapture traced;
    plain->voxManager()->playCorrectVox(false, nullptr, nullptr, answer);
    run(1100);
    Events stats;
    // rfind with position 0 matches at the very start of the line only, so this is a prefix test
    // that leaves out other trace output.
    for (const auto& line : traced.lines())
        if (line.rfind("params obj id = ", 0) == 0)
            stats.push_back(line);
    EXPECT_EQ(stats, (Events{"params obj id = Bingo answer.selected Bingo 5",
                             "params obj id = Bingo answer.selected Bingo 5"}))
        << "one per line of the group";
}

TEST_F(VoxManagerTest, ALineThatCannotStartFinishesOnTheNextTurn)
{
    m->playVox("missing", false, note("callback"));
    // Begin and sound are signalled within the call although nothing can be heard. The finish
    // waits for the next turn, so the caller gets control back before its callback runs.
    EXPECT_EQ(trace->events, (Events{"begin missing", "sound no_such_sound"}));
    EXPECT_FALSE(m->lastPlayedSound());
    // Until then it holds the channel like any line.
    bool refused = true;
    // The flag is cleared only by the callback, so finding it still true below means that this
    // play was dropped.
    m->playTimeoutVox(false, [&] { refused = false; });
    run(1);
    EXPECT_EQ(trace->events,
              (Events{"begin missing", "sound no_such_sound", "done no_such_sound", "end missing", "callback"}));
    EXPECT_TRUE(refused);

    // The engine refuses a line on a locked channel (only an interrupting play gets that far); it
    // finishes the same way.
    SoundManager::lockChannel(SoundManager::CHANNEL_VOX);
    trace->events.clear();
    m->playInstructionVox(true, note("callback"));
    // "pair" has two lines, and each one that is refused takes a turn of its own to finish. That
    // is why this runs for 2 and the single missing line above for 1.
    run(2);
    // The lock is static state of SoundManager, not of this player, so it would hold up later
    // plays on the channel if it stayed.
    SoundManager::unlockChannel(SoundManager::CHANNEL_VOX);
    ASSERT_FALSE(trace->events.empty());
    EXPECT_EQ(trace->events.back(), "callback");

    // Without an audio device the engine gives a handle that is on no channel; the same again.
    platform::AudioSystem::shutdown();
    trace->events.clear();
    m->playTimeoutVox(false, note("callback"));
    // Here a handle does exist, unlike for the unregistered sound above where lastPlayedSound()
    // was empty. A handle alone therefore does not tell that a line is sounding.
    EXPECT_TRUE(m->lastPlayedSound());
    platform::Scheduler::runTurn();
    EXPECT_EQ(trace->events, (Events{"begin timeout", "sound t1", "done t1", "end timeout", "callback"}));
    // Starts a null device again and points the fixture at it, so that whatever runs after this
    // body finds a running device.
    device = &platform::AudioSystem::startNull();
}

TEST_F(VoxManagerTest, ALineStoppedFromOutsideCountsAsEndedAtTheNextPlay)
{
    m->playInstructionVox(false, note("lost"));
    run(100);
    // This goes past the VoxManager, which gets no word of it: neither "done l1" nor the callback
    // "lost" follows.
    SoundManager::stopChannel(SoundManager::CHANNEL_VOX);
    run(1000);
    EXPECT_EQ(trace->events, (Events{"begin instructions", "begin pair", "sound l1"})) << "a stopped line never ends";

    trace->events.clear();
    // It does not interrupt and still goes through, since nothing of this player sounds any more.
    // The leftover line is cut first, and "pair" is picked again instead of "other" because the
    // dropped selection was set back.
    m->playInstructionVox(false, note("callback"));
    EXPECT_EQ(trace->events, (Events{"cut l1", "begin instructions", "begin pair", "sound l1"}))
        << "the dropped collections start over";
    run(1100);
    EXPECT_EQ(trace->events.back(), "callback");
    EXPECT_TRUE(m->playingCollections(SoundManager::CHANNEL_VOX).empty());

    // Another player's interrupting play stops this one's line in the same way.
    sounds({"o1"});
    auto other = controller(R"(<voxConfig><sound id="instructions"><sound id="o1"/></sound></voxConfig>)");
    m->playInteractionVox();
    run(100);
    other->voxManager()->playInstructionVox(true);
    run(600);
    trace->events.clear();
    m->playInteractionVox();
    EXPECT_EQ(trace->events, (Events{"cut i1", "begin interaction", "sound i1"}));
}

TEST_F(VoxManagerTest, AGroupGoesOnWhenSomethingElseSoundsOnItsChannel)
{
    sounds({"jingle"}, 3000);
    SoundManager::quickRegisterSound("jingle", assets->getSound("jingle"));
    m->playInteractionVox(false, note("callback"));
    run(100);
    // The jingle starts at 100 ms and lasts until 3100, while the three lines are due to be over
    // at 1500. At 1600 the group must be finished with the jingle still on, so waiting for a
    // silent channel would fail here.
    SoundManager::playSoundOnChannel("jingle", SoundManager::CHANNEL_VOX);
    run(1500);
    EXPECT_EQ(trace->lines(), (Events{"i1", "i2", "i3"}));
    EXPECT_EQ(trace->events.back(), "callback");
}

TEST_F(VoxManagerTest, APlayStartedFromACompletionListenerIsNotLost)
{
    platform::Connection replay = m->collectionComplete.add([this](app::VoxCollection::Ptr n) {
        // Only "pair" sets off the replay. Without this test the end of "timeout" would start it
        // again, without end.
        if (n->id == "pair")
            m->playVox("timeout", false, note("timeout callback"));
    });
    m->playInstructionVox(false, note("instructions callback"));
    run(1100);
    EXPECT_EQ(std::count(trace->events.begin(), trace->events.end(), "instructions callback"), 1);
    run(600);
    EXPECT_EQ(std::count(trace->events.begin(), trace->events.end(), "timeout callback"), 1);
    EXPECT_TRUE(m->playingCollections(SoundManager::CHANNEL_VOX).empty());
}

TEST_F(VoxManagerTest, ACollectionThatContainsItselfDoesNotRecurse)
{
    sounds({"a", "b"});
    // The inner collection has the id of the one around it. The expected trace enters it once as a
    // child, plays a, leaves it and goes on with b in the outer group.
    auto self = controller(R"(<voxConfig>
      <sound id="loop" sequenceMode="group" selectionMode="linear">
        <sound id="loop" selectionMode="linear"><sound id="a"/></sound>
        <sound id="b"/>
      </sound></voxConfig>)");
    SignalTrace t(*self->voxManager());
    self->voxManager()->playVox("loop");
    run(1100);
    EXPECT_EQ(t.events,
              (Events{"begin loop", "begin loop", "sound a", "done a", "end loop", "sound b", "done b", "end loop"}));

    // A cycle made by hand ends where it closes.
    auto outer = std::make_shared<app::VoxCollection>("outer");
    auto inner = std::make_shared<app::VoxCollection>("inner");
    outer->addItem(inner);
    inner->addItem(outer);
    self->voxManager()->registerCollection("outer", outer);
    bool called = false;
    // There is no sound anywhere in the cycle, and time does not move before the check: the play
    // has to come back from the loop and call back within this call.
    self->voxManager()->playVox("outer", false, [&] { called = true; });
    EXPECT_TRUE(called);
    inner->removeAll(); // let the pair go
}

TEST_F(VoxManagerTest, AfterDestroyEveryPlayIsANoOp)
{
    m->destroy();
    bool called = false;
    m->playInstructionVox(false, [&] { called = true; });
    m->playVox("interaction", true, [&] { called = true; });
    // On a live manager an unknown id calls back at once; after destroy() not even that callback
    // may come.
    m->playVox("nothing_here", false, [&] { called = true; });
    run(600);
    EXPECT_FALSE(called);
    EXPECT_TRUE(recorder().entries(sound_test::Kind::Start).empty());
}

TEST_F(VoxManagerTest, DefaultCollectionsCanBeRenamed)
{
    m->setIDForDefaultCollection(VoxManager::INSTRUCTION, "timeout");
    m->playInstructionVox();
    EXPECT_EQ(trace->lines(), (Events{"t1"}));
    try {
        // Caught by hand because the text of the exception is checked too; EXPECT_THROW looks at
        // the type only. Without an exception ADD_FAILURE makes the test fail.
        m->setIDForDefaultCollection("instruction", "x");
        ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Trying to set id on an invalid defaultCollection");
    }
}

} // namespace
