/*
 * Checks the voice side of the one-to-one game: which collection each game event asks for, when
 * the quiet timer speaks, what the filter reports and how collections starting and ending move the
 * hints. Most tests put a scripted controller in place of the view's own, so requests end up as
 * text in a log instead of being played. The tests about starting under the panel and about the
 * right answer's line keep the view's controller and follow what it plays. A game has to be
 * started before the scripted controller is made, because it is built on the current view.
 */
#include "OneToOneFixture.h"

#include "app/loading/AssetProvider.h"
#include "app/scene/game/directed_play/one_to_one/OneToOneVoxController.h"
#include "app/vox/VoxCollection.h"
#include "app/vox/VoxFilter.h"
#include "app/vox/VoxManager.h"
#include "hive/sound/SoundManager.h"

using namespace app;
using one_to_one_test::OneToOneFixture;

namespace {

// The one-to-one controller with its plays and the hub panel's switching written down instead of done.
class ScriptedVox : public OneToOneVoxController {
public:
    using OneToOneVoxController::filter;
    using OneToOneVoxController::OneToOneVoxController;
    // The scripted controller is made after the game has started, so a test sets off its opening
    // by hand.
    void activated() { onSceneActivated(); }

    // Requests and panel switches share one list, so a comparison also checks their order. A
    // "correct" request that interrupts and has a callback reads "correct cut cb"; a "timeout"
    // request that does neither reads "timeout wait".
    std::vector<std::string> log;
    VoxManager::Callback lastCallback;

protected:
    void requestVox(const std::string& id, bool interrupt, VoxManager::Callback callback) override
    {
        // The callback is tested here, before the next line moves it away.
        log.push_back(id + (interrupt ? " cut" : " wait") + (callback ? " cb" : ""));
        // The callback is kept and not run, so what should follow a line does not happen by itself
        // in a scripted test.
        lastCallback = std::move(callback);
    }
    void setHubNumberPanelEnabled(const Config&, bool on) override { log.push_back(on ? "panel on" : "panel off"); }
};

class OneToOneVoxTest : public OneToOneFixture {
protected:
    // The view's own controller steps aside for a scripted one.
    std::shared_ptr<ScriptedVox> scripted()
    {
        // The old controller goes first: with two of them alive, both would answer the game's
        // signals and a hint could not be put down to one.
        view()->voxController()->destroy();
        auto assets = std::make_shared<AssetProvider>(library);
        auto c = std::make_shared<ScriptedVox>(
            assets, view(), current() ? std::dynamic_pointer_cast<OneToOneGameScene>(current())->vocals() : nullptr,
            config);
        // Remembered for the destructor, which also runs when a failed ASSERT leaves the test
        // early.
        controllers.push_back(c);
        return c;
    }
    // This body runs before the base fixture is torn down, so the controllers are destroyed while
    // the game they were built on is still there.
    ~OneToOneVoxTest() override
    {
        for (auto& c : controllers)
            c->destroy();
    }
    std::string label(int creature) const
    {
        // A clip may stand on no label; "(none)" lets that show up as plain text in a failed
        // comparison.
        const auto& l = manager()->creature(creature)->getClip()->currentLabel();
        return l ? *l : "(none)";
    }
    std::vector<std::shared_ptr<ScriptedVox>> controllers;
};

} // namespace

// The rows run in order on one controller, so a row starts from the state the one before left:
// "pause cleared" needs "pause set" above it. The log is emptied before each row and holds that
// row's requests alone. An empty list means the event must ask for nothing.
TEST_F(OneToOneVoxTest, EachEventPlaysItsCollection)
{
    start(3, "Chicken");
    auto vox = scripted();
    auto m = manager();
    struct Row {
        const char* event;
        std::function<void()> act;
        std::vector<std::string> expected;
    };
    const std::vector<Row> rows = {
        {"activated", [&] { vox->activated(); }, {"panel on", "instructions cut"}},
        {"item given", [&] { m->userInteractionSignal.dispatch(false); }, {"interaction cut"}},
        {"drop refused", [&] { m->userInteractionSignal.dispatch(true); }, {"interaction cut"}},
        {"wrong answer", [&] { m->incorrectAnswerSignal.dispatch(true); }, {"incorrect cut"}},
        {"counter pressed", [&] { m->counterClickSignal.dispatch(); }, {"repeatinstrux cut"}},
        {"pause set", [&] { config->pauseOn(); }, {}},
        {"pause cleared", [&] { config->pauseOff(); }, {"repeatinstrux cut"}},
        {"16 s quiet", [&] { rt.advance(16100); }, {"timeout wait"}},
        {"right answer", [&] { m->correctAnswerSignal.dispatch([] {}); }, {"panel off", "correct cut cb"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.event);
        vox->log.clear();
        row.act();
        EXPECT_EQ(vox->log, row.expected);
    }
}

// At the first check 20 s have passed since the opening but 10 s since the interaction, so a timer
// still counting from the opening would have spoken at 16 s.
TEST_F(OneToOneVoxTest, TheTimerWaitsOutAPauseAndRestartsOnEachInteraction)
{
    start(3, "Chicken");
    auto vox = scripted();
    vox->activated();
    rt.advance(10000);
    manager()->userInteractionSignal.dispatch(false);
    vox->log.clear();
    rt.advance(10000);
    EXPECT_TRUE(vox->log.empty()) << "16 s from the interaction, not from the start";
    config->pauseOn();
    rt.advance(20000);
    EXPECT_TRUE(vox->log.empty()) << "no prompt under the panel";
    config->pauseOff();
    // Clearing the pause asks for "repeatinstrux" by itself; that entry is dropped so that the
    // timer's prompt is the one left to compare.
    vox->log.clear();
    rt.advance(16100);
    EXPECT_EQ(vox->log, (std::vector<std::string>{"timeout wait"}));
}

TEST_F(OneToOneVoxTest, TheFilterFollowsTheGame)
{
    start(4, "Monster");
    auto vox = scripted();
    auto player = this->player();
    // A refused drop raises the flag, and the accepted item below must lower it again.
    manager()->userInteractionSignal.dispatch(true);
    auto f = vox->filter();
    EXPECT_EQ(f->getTest("attemptToPlaceOnOccupiedTarget"), VoxFilter::Value(true));
    player.give(0);
    f = vox->filter();
    EXPECT_EQ(f->getTest("attemptToPlaceOnOccupiedTarget"), VoxFilter::Value(false));
    // The filter gives the distance without its sign: one of four creatures is served, so the
    // rules count 1 - 4 = -3 while the filter answers 3.
    EXPECT_EQ(f->getTest("difference"), VoxFilter::Value(3.0));
    EXPECT_EQ(f->getTest("number"), VoxFilter::Value(4.0));
    EXPECT_EQ(f->getTest("narrative"), VoxFilter::Value(std::string("Monster")));
    EXPECT_EQ(f->getTest("waCount"), VoxFilter::Value(0.0));
    EXPECT_EQ(f->getTest("paused"), VoxFilter::Value(false));
}

TEST_F(OneToOneVoxTest, ASecondRoundOfTheNarrativeOpensWithTheRepeat)
{
    start(3, "Penguin");
    config->playerModel()->setCurrentDirectedPlayNarrative("Penguin");
    // The repeat depends on the player model reporting this narrative's sessions as completed; if
    // it did not, the opening could be the plain "instructions" and the check below would mean
    // nothing.
    ASSERT_TRUE(config->playerModel()->allDirectedPlaySessionCompleted());
    auto vox = scripted();
    vox->activated();
    EXPECT_EQ(vox->log, (std::vector<std::string>{"panel on", "repeatinstrux cut"}));
}

TEST_F(OneToOneVoxTest, CollectionsDriveTheHints)
{
    start(3, "Glimmet");
    auto vox = scripted();
    auto m = manager();
    player().give(0);
    rt.advance(1000);
    // The signals are sent straight from the vox manager, so the hints are tested without a line
    // having to play.
    auto begin = [&](const char* id) {
        vox->voxManager()->collectionBegin.dispatch(std::make_shared<VoxCollection>(id));
    };
    auto end = [&](const char* id) {
        vox->voxManager()->collectionComplete.dispatch(std::make_shared<VoxCollection>(id));
    };

    begin("numbers");
    EXPECT_TRUE(m->isNumberShown());
    // No completion is sent for "numbers": the numbers must go away with time alone, within 1.1 s.
    rt.advance(1100);
    EXPECT_FALSE(m->isNumberShown());

    begin("highlight_empty");
    EXPECT_EQ(label(0), "idleItem") << "a served creature is not pointed at";
    EXPECT_EQ(label(1), "highlightIdle");
    EXPECT_EQ(label(2), "highlightIdle");
    end("highlight_empty");
    EXPECT_EQ(label(1), "idle");

    // A number collection points at a creature counted from one: "1" is creature 0 and "3" is
    // creature 2. Creature 0 holds an item, so it has to light up through the label that keeps the
    // item in view.
    begin("1");
    EXPECT_EQ(label(0), "highlightIdleItem");
    begin("3");
    EXPECT_EQ(label(2), "highlightIdle");
    // There are three creatures, so "21" has none to point at and must pass without harm. The end
    // of "highlight_accumulate" then puts out what the earlier numbers lit.
    begin("21");
    end("highlight_accumulate");
    EXPECT_EQ(label(0), "idleItem");
    EXPECT_EQ(label(2), "idle");

    begin("highlight_finish");
    EXPECT_TRUE(view()->finishButtonControl()->isHighlit);
    end("highlight_finish");
    EXPECT_FALSE(view()->finishButtonControl()->isHighlit);
}

// The game starts with the pause panel up, so the opening has to wait for the panel to go and then
// comes as the repeat.
TEST_F(OneToOneVoxTest, StartedUnderThePanelTheHostWaitsForIt)
{
    start(3, "Ladybird", true);
    auto vox = view()->voxController()->voxManager();
    EXPECT_FALSE(vox->soundingLine(hive::SoundManager::CHANNEL_VOX)) << "instructions need the panel up";
    config->pauseOff();
    rt.step();
    ASSERT_TRUE(vox->soundingLine(hive::SoundManager::CHANNEL_VOX));
    EXPECT_EQ(vox->playingCollections(hive::SoundManager::CHANNEL_VOX).front()->id, "repeatinstrux");
}

TEST_F(OneToOneVoxTest, TheRightAnswersLineEndsTheGame)
{
    start(1, "Chicken");
    auto play = player();
    play.give(0);
    play.tapFinish(*view()->finishButtonControl());
    // The press on finish must not change the scene at once; the change comes while the closing
    // line's time runs below.
    ASSERT_EQ(current()->sceneID(), "one_to_one_game_scene");
    rt.advance(8000);
    EXPECT_EQ(current()->sceneID(), "next_scene");
    EXPECT_EQ(analytics().back(), "1:1/completed_1/1-5");
}

TEST_F(OneToOneVoxTest, AHintCutOffByAnotherLineLeavesNothingPointedAt)
{
    // A counter tap or the repeat after a pause cuts the hint's line short: its collection never
    // completes, so the hint must go with the interruption or the finish button pulses on.
    start(3, "Glimmet");
    auto vox = scripted();
    auto begin = [&](const char* id) {
        vox->voxManager()->collectionBegin.dispatch(std::make_shared<VoxCollection>(id));
    };
    // Only the interruption is sent, never a completion, so a hint that waits for its collection
    // to complete would stay on.
    auto cut = [&](const char* id) {
        vox->voxManager()->soundInterrupted.dispatch(std::make_shared<VoxCollection>(id));
    };

    begin("highlight_finish");
    ASSERT_TRUE(view()->finishButtonControl()->isHighlit);
    cut("highlight_finish");
    EXPECT_FALSE(view()->finishButtonControl()->isHighlit);

    begin("highlight_empty");
    ASSERT_EQ(label(1), "highlightIdle");
    cut("highlight_empty");
    EXPECT_EQ(label(1), "idle");

    // "2" is creature 1. Its cut carries the number's own id, not "highlight_accumulate", and must
    // still put the creature back to idle.
    begin("2");
    cut("2");
    EXPECT_EQ(label(1), "idle");
}
