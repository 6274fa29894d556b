/*
 * Builds scene voice-over controllers from small XML texts and checks what they register, play,
 * log and release. The VoxTest fixture supplies the sounds, the scene view and a virtual clock, so
 * sixteen-second delays need no real waiting and can be checked to the millisecond. Each
 * controller scenario names its library sounds first, because the controller looks them up while
 * it reads the XML. After that the view's activate and deactivate switch the controller, and the
 * tests watch the player through its signals, the log and the sound channel. The last test runs
 * the timer by itself, without the fixture.
 */
#include "VoxFixture.h"

#include "app/utils/DebugHelper.h"
#include "app/vox/VOXTimeoutManager.h"
#include "platform/core/Debug.h"
#include "platform/testing/TestRuntime.h"

using namespace vox_test;
using app::SceneVoxController;
using app::VoxCollection;
using hive::SoundManager;
using Events = std::vector<std::string>;

namespace {

class SceneVoxControllerTest : public VoxTest {
protected:
    void TearDown() override
    {
        // The flag is static and outlives the test that set it, so it is cleared here even when an
        // assertion ended that test early; otherwise later tests would run with tracing on.
        app::DebugHelper::traceLogs = false;
        VoxTest::TearDown();
    }
};

TEST_F(SceneVoxControllerTest, BuildsNodesWithTheirAttributesIdsAndLoops)
{
    sounds({"a", "b", "c", "d", "e"});
    auto c = controller(R"(<voxConfig>
      <sound id="one" selectionMode="linear" sequenceMode="group" filter="number:1" highlight="x.y" pauseOn="p">
        <sound id="a" loops="max"/><sound id="b" loops="3.7"/><sound id="c" loops="abc"/><sound id="d"/>
        <sound id="e" loops="-4" selectionMode="" filter=""/>
      </sound>
      <sound><sound><sound id="a"/></sound><sound id="b"/></sound>
      <sound id="dup"><sound id="a"/></sound>
      <sound id="outer"><sound id="dup"><sound id="b"/></sound></sound>
      <sound id="c"/>
    </voxConfig>)");
    const auto& registry = c->voxManager()->voxCollections();
    ASSERT_TRUE(registry.count("one"));
    auto one = registry.at("one");
    EXPECT_EQ(one->selectionMode, "linear");
    EXPECT_EQ(one->sequenceMode, "group");
    EXPECT_EQ(one->filter, std::optional<std::string>("number:1"));
    EXPECT_EQ(one->highlight, std::optional<std::string>("x.y"));
    EXPECT_EQ(one->pauseOn, std::optional<std::string>("p"));
    ASSERT_EQ(one->numChildren(), 5);
    const auto& items = one->getItems();
    // The word max gives the largest 32-bit value, 3.7 loses its fraction, and text that is no
    // number reads as 0, the same as a missing attribute.
    EXPECT_EQ(items[0]->loops, 2147483647);
    EXPECT_EQ(items[1]->loops, 3);
    EXPECT_EQ(items[2]->loops, 0);
    EXPECT_EQ(items[3]->loops, 0);
    EXPECT_EQ(items[4]->loops, 0) << "clamped";
    EXPECT_EQ(items[4]->selectionMode, "random") << "an empty attribute counts as absent";
    EXPECT_FALSE(items[4]->filter);

    // Automatic ids count id-less elements in document order, a parent before its children.
    ASSERT_TRUE(registry.count("autoID__0"));
    ASSERT_TRUE(registry.count("autoID__1"));
    // The outer nameless element takes 0 and holds the nested collection and b; the nested one
    // takes 1 and holds just a.
    EXPECT_EQ(registry.at("autoID__0")->numChildren(), 2);
    EXPECT_EQ(registry.at("autoID__1")->numChildren(), 1);

    // Of two collections with one id the one whose element ends later is registered.
    EXPECT_EQ(registry.at("dup")->getItems().at(0)->id, "b");
    // A top-level line registers its sound but is no collection.
    EXPECT_FALSE(registry.count("c"));
    // With no collection of that id the completion callback still runs, within the call itself, so
    // a caller waiting for it goes on although the channel stays silent.
    bool called = false;
    c->voxManager()->playVox("c", false, [&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_FALSE(SoundManager::isChannelBusy(SoundManager::CHANNEL_VOX));
}

TEST_F(SceneVoxControllerTest, LinesWithoutASoundAreKeptAndWarnedAbout)
{
    // Tracing and the capture are both set up before the controller exists, because the warnings
    // are written while it reads the XML.
    app::DebugHelper::traceLogs = true;
    platform::TraceCapture capture;
    sounds({"a"});
    auto c = controller(R"(<voxConfig><sound id="s"><sound id="a"/><sound id="gone"/><sound/></sound></voxConfig>)");
    EXPECT_TRUE(
        capture.contains("WARNING : SceneVoxLogic : collectionFromXML : unable to register sound with id :gone"));
    EXPECT_TRUE(
        capture.contains("WARNING : SceneVoxLogic : collectionFromXML : unable to register sound with id :autoID__0"));
    // Three children remain although one sound was found, so item counts follow the XML and not
    // the library.
    EXPECT_EQ(c->voxManager()->voxCollections().at("s")->numChildren(), 3);
    EXPECT_EQ(c->registeredSoundIDs(), (Events{"a"}));
}

TEST_F(SceneVoxControllerTest, DestroyGivesBackEverySoundRegistrationItTook)
{
    sounds({"a", "b"});
    SoundManager::quickRegisterSound("a", assets->getSound("a")); // the scene's own use of "a"
    auto c =
        controller(R"(<voxConfig><sound id="s"><sound id="a"/><sound id="b"/><sound id="a"/></sound></voxConfig>)");
    // Each line registers on its own, so a is taken twice here and three times with the scene's.
    // Destroy gives back two, leaving one until releaseSound below.
    EXPECT_EQ(c->registeredSoundIDs(), (Events{"a", "b", "a"}));
    EXPECT_TRUE(SoundManager::soundIsRegistered("b"));
    // The fixture destroys the same controller again at teardown, so a second destroy has to be
    // tolerated.
    c->destroy();
    EXPECT_TRUE(SoundManager::soundIsRegistered("a")) << "the scene's own registration stays";
    EXPECT_FALSE(SoundManager::soundIsRegistered("b"));
    SoundManager::releaseSound("a");
    EXPECT_FALSE(SoundManager::soundIsRegistered("a"));
}

TEST_F(SceneVoxControllerTest, TheInactivityTimerPlaysTimeoutEverySixteenSecondsWhileActive)
{
    sounds({"t1", "t2", "i1"}, 1000);
    sounds({"long"}, 20000);
    auto c = controller(R"(<voxConfig>
      <sound id="timeout" selectionMode="linear"><sound id="t1"/><sound id="t2"/></sound>
      <sound id="instructions"><sound id="long"/></sound>
    </voxConfig>)");
    SignalTrace trace(*c->voxManager());
    EXPECT_FALSE(c->isEnabled());
    run(20000);
    EXPECT_TRUE(trace.events.empty()) << "stopped until the scene is active";

    view->activate();
    EXPECT_TRUE(c->isEnabled());
    run(15999);
    EXPECT_TRUE(trace.lines().empty());
    run(1);
    EXPECT_EQ(trace.lines(), (Events{"t1"}));
    run(16000);
    EXPECT_EQ(trace.lines(), (Events{"t1", "t2"}));
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0].eventType, "timeout");
    EXPECT_EQ(logged[1].record.vo, "t2");

    // A tick while a line sounds is skipped entirely.
    logged.clear();
    c->voxManager()->playInstructionVox(true);
    // The long line lasts 20 s, so the tick at 16 s finds it still sounding and plays nothing.
    run(16000);
    EXPECT_EQ(trace.lines(), (Events{"t1", "t2", "long"}));
    EXPECT_EQ(logged.size(), 1u) << "only the instruction's own event";

    // Restarting or pausing forgets the part of the delay already run.
    c->voxManager()->playVox("nothing");
    SoundManager::stopChannel(SoundManager::CHANNEL_VOX);
    run(10000);
    c->timeoutManager()->restartTimer();
    // Without the restart the tick would fall 6 s from here, since 10 s of the delay had already
    // run.
    run(15999);
    EXPECT_EQ(trace.lines().size(), 3u);
    run(1);
    EXPECT_EQ(trace.lines().size(), 4u) << "a full 16 s after the restart";
    run(8000);
    c->timeoutManager()->pause();
    run(30000);
    c->timeoutManager()->unpause();
    run(15999);
    EXPECT_EQ(trace.lines().size(), 4u);
    run(1);
    EXPECT_EQ(trace.lines().size(), 5u) << "a full 16 s after the unpause";

    view->deactivate();
    EXPECT_FALSE(c->isEnabled());
    run(40000);
    // The trace still holds its connections, so the zero is the deactivation's doing.
    EXPECT_EQ(c->voxManager()->collectionBegin.numListeners(), 0);
}

TEST_F(SceneVoxControllerTest, DeactivationDropsBeginAndCompleteListenersAndFadesEverything)
{
    sounds({"l"}, 2000);
    auto c = controller(R"(<voxConfig><sound id="instructions"><sound id="l"/></sound></voxConfig>)");
    view->activate();
    int begins = 0, interrupted = 0;
    platform::Connection b = c->voxManager()->soundBegin.add([&](VoxCollection::Ptr) { ++begins; });
    platform::Connection i = c->voxManager()->soundInterrupted.add([&](VoxCollection::Ptr) { ++interrupted; });
    c->voxManager()->playInstructionVox();
    EXPECT_EQ(begins, 1);
    const double at = now();
    view->deactivate();
    EXPECT_EQ(c->voxManager()->soundBegin.numListeners(), 0);
    EXPECT_EQ(c->voxManager()->soundInterrupted.numListeners(), 1) << "interruptions are still heard";
    run(400);
    auto stops = entries(sound_test::Kind::Stop, "l");
    ASSERT_EQ(stops.size(), 1u);
    // Left alone the line would sound for 2000 ms; a stop about 300 ms after deactivation is the
    // end of the fade.
    EXPECT_NEAR(stops[0].timeMs - at, 300, 31);

    // Activated again, the collection is still on the stack; the next play treats it as ended.
    view->activate();
    c->voxManager()->playInstructionVox();
    EXPECT_EQ(interrupted, 1);
    EXPECT_EQ(begins, 1) << "the listener was dropped";
}

TEST(VOXTimeoutManager, TicksAFullDelayAfterEveryStart)
{
    platform::TestRuntime rt;
    auto t = std::make_shared<app::VOXTimeoutManager>(16000);
    std::vector<std::int64_t> ticks;
    platform::Connection c = t->addEventListener(app::VOXTimeoutManager::EV_TIMER, [&](platform::Event& e) {
        EXPECT_TRUE(e.bubbles());
        ticks.push_back(rt.now());
    });
    rt.advance(20000);
    EXPECT_TRUE(ticks.empty()) << "made stopped";
    const auto start = rt.now();
    t->start();
    rt.advance(5000);
    t->start(); // no effect while running
    // That is 16100 ms after the first start. Had the second start begun the delay anew, the tick
    // would come at 21000 ms and the list would still be empty.
    rt.advance(11100);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_NEAR(static_cast<double>(ticks[0] - start), 16000, 40);
    t->end();
    rt.advance(40000);
    EXPECT_EQ(ticks.size(), 1u);
    t->destroy();
}

} // namespace
