/*
 * Checks how the addition voice controller turns manager signals, pause changes and the begin and
 * end of voice collections into spoken lines and on-screen hints. A subclass writes its line
 * requests to a log as text, so tests compare strings while the scene, manager and view underneath
 * are the real ones. A test starts a round, builds the scripted controller on the current scene's
 * view and vocals, then dispatches signals or collection ids by hand. The last two tests script
 * nothing and follow the scene's own voice until it hints or ends the game.
 */
#include "AdditionFixture.h"

#include "app/loading/AssetProvider.h"
#include "app/vox/VoxCollection.h"
#include "app/vox/VoxFilter.h"
#include "app/vox/VoxManager.h"
#include "hive/sound/SoundManager.h"

using namespace app;
using addition_test::AdditionFixture;

namespace {

// The addition controller with its plays and the hub panel's switching written down instead of done.
class ScriptedVox : public AdditionVoxController {
public:
    using AdditionVoxController::AdditionVoxController;
    using AdditionVoxController::filter;
    void activated() { onSceneActivated(); }

    std::vector<std::string> log;

protected:
    void requestVox(const std::string& id, bool interrupt, VoxManager::Callback callback) override
    {
        // An entry is the id, then cut or wait for the interrupt flag, then cb if a callback came
        // along, so "correct cut cb" is an interrupting request with a callback. The callback is
        // dropped here, so nothing that hangs on the end of the line happens.
        log.push_back(id + (interrupt ? " cut" : " wait") + (callback ? " cb" : ""));
    }
    void requestUnfilteredVox(const std::string& id, bool interrupt) override
    {
        // The suffix keeps this path apart from requestVox, so "toomany cut unfiltered" also
        // proves which of the two was called.
        log.push_back(id + (interrupt ? " cut" : " wait") + " unfiltered");
    }
    void setHubNumberPanelEnabled(const Config&, bool on) override { log.push_back(on ? "panel on" : "panel off"); }
};

class AdditionVoxTest : public AdditionFixture {
protected:
    std::shared_ptr<ScriptedVox> scripted()
    {
        silenceHost();
        auto assets = std::make_shared<AssetProvider>(library);
        // The result of the cast is dereferenced at once, so start() must have made an addition
        // scene current before this runs.
        auto c = std::make_shared<ScriptedVox>(
            assets, view(), std::dynamic_pointer_cast<AdditionGameScene>(current())->vocals(), config);
        // Kept so that the destructor can destroy the controller even when a fatal assertion
        // leaves the test body early.
        controllers.push_back(c);
        return c;
    }
    ~AdditionVoxTest() override
    {
        // A derived destructor runs before its base, so the controllers go while the fixture's
        // members still exist.
        for (auto& c : controllers)
            c->destroy();
    }
    void begin(ScriptedVox& vox, const char* id)
    {
        vox.voxManager()->collectionBegin.dispatch(std::make_shared<VoxCollection>(id));
    }
    void end(ScriptedVox& vox, const char* id)
    {
        vox.voxManager()->collectionComplete.dispatch(std::make_shared<VoxCollection>(id));
    }
    std::vector<std::shared_ptr<ScriptedVox>> controllers;
};

} // namespace

TEST_F(AdditionVoxTest, DropsAndRefusalsStaySilentUntilTheChildOpensThem)
{
    start(3, 2, "Chicken");
    auto vox = scripted();
    auto m = manager();
    struct Row {
        const char* event;
        std::function<void()> act;
        std::vector<std::string> expected;
    };
    // The rows share one controller and must stay in this order, since each starts from the state
    // the one before it left. The counter press opens the drops to speech, the instructions close
    // them again, and the wrong answer reopens them.
    const std::vector<Row> rows = {
        {"activated", [&] { vox->activated(); }, {"instructions cut", "panel on"}},
        {"drop at the start", [&] { m->userInteractionSignal.dispatch(false); }, {}},
        {"refusal at the start", [&] { m->userInteractionSignal.dispatch(true); }, {}},
        {"counter pressed", [&] { m->counterClickSignal.dispatch(); }, {"repeatinstrux cut"}},
        {"drop", [&] { m->userInteractionSignal.dispatch(false); }, {"interaction cut"}},
        {"refusal", [&] { m->userInteractionSignal.dispatch(true); }, {"toomany cut unfiltered"}},
        {"instructions again", [&] { begin(*vox, "instrux_ln1"); }, {}},
        {"drop during them", [&] { m->userInteractionSignal.dispatch(false); }, {}},
        {"wrong answer", [&] { m->incorrectAnswerSignal.dispatch(false); }, {"incorrect cut"}},
        {"drop after it", [&] { m->userInteractionSignal.dispatch(false); }, {"interaction cut"}},
        {"pause set", [&] { config->pauseOn(); }, {}},
        {"instructions, then un-pause",
         [&] {
             // The instructions begin while paused, yet the un-pause asks for the repeat, and the
             // next row shows that drops speak afterwards.
             begin(*vox, "instrux_ln1");
             config->pauseOff();
         },
         {"repeatinstrux cut"}},
        {"drop after the un-pause", [&] { m->userInteractionSignal.dispatch(false); }, {"interaction cut"}},
        {"16 s", [&] { rt.advance(16100); }, {"timeout wait"}},
        {"right answer", [&] { m->correctAnswerSignal.dispatch([] {}); }, {"panel off", "correct cut cb"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.event);
        // Emptied before the act, so a row is compared with its own requests alone.
        vox->log.clear();
        row.act();
        EXPECT_EQ(vox->log, row.expected);
        // The instructions have just begun here, and the drop in the next row stays silent while
        // this flag is false.
        if (std::string(row.event) == "instructions again") {
            EXPECT_FALSE(vox->introInterruptable());
        }
    }
}

TEST_F(AdditionVoxTest, ALaterRoundOfTheNarrativeOpensWithTheRepeat)
{
    start(3, 2, "Glimmet", true);
    auto vox = scripted();
    vox->activated();
    EXPECT_EQ(vox->log, (std::vector<std::string>{"repeatinstrux cut", "panel on"}));
}

TEST_F(AdditionVoxTest, TheFilterCarriesTheSignedDifference)
{
    // The target is 4 + 3 = 7 and three creatures stand at the start, so the difference is 3 - 7 =
    // -4. One more creature makes it 4 - 7 = -3.
    start(4, 3, "Penguin");
    auto vox = scripted();
    auto f = vox->filter();
    EXPECT_EQ(f->getTest("difference"), VoxFilter::Value(-4.0));
    EXPECT_EQ(f->getTest("totalNumber"), VoxFilter::Value(3.0));
    EXPECT_EQ(f->getTest("targetNumber"), VoxFilter::Value(7.0));
    EXPECT_EQ(f->getTest("startNumber"), VoxFilter::Value(3.0));
    EXPECT_EQ(f->getTest("currentNumber"), VoxFilter::Value(4.0));
    EXPECT_EQ(f->getTest("gameStateChanged"), VoxFilter::Value(false));
    EXPECT_EQ(f->getTest("narrative"), VoxFilter::Value(std::string("Penguin")));
    player().bringFromConveyor(IN_ZONE);
    // Fetched again after the drop, because the first filter was built from the earlier state.
    f = vox->filter();
    EXPECT_EQ(f->getTest("gameStateChanged"), VoxFilter::Value(true));
    EXPECT_EQ(f->getTest("difference"), VoxFilter::Value(-3.0));
}

TEST_F(AdditionVoxTest, CollectionsDriveTheHints)
{
    start(2, 3, "Ladybird");
    auto vox = scripted();
    auto m = manager();
    auto play = player();

    begin(*vox, "target_number");
    EXPECT_TRUE(m->isNumberShown());
    // No end is dispatched for this collection, so the number has to go away by time alone.
    rt.advance(1100);
    EXPECT_FALSE(m->isNumberShown());

    begin(*vox, "highlight_too_few");
    EXPECT_TRUE(m->silhouettesOn());
    // Three of the five creatures stand, which leaves two silhouettes.
    EXPECT_EQ(silhouettes(), 2);
    end(*vox, "highlight_too_few");
    EXPECT_EQ(silhouettes(), 2) << "the silhouettes stay";

    begin(*vox, "highlight_too_many");
    EXPECT_TRUE(m->extraCreaturesOn());
    // Switching one help mode on takes the other off.
    EXPECT_FALSE(m->silhouettesOn());
    EXPECT_EQ(highlighted(), 0) << "nothing is extra while creatures are missing";
    // Four more make 3 + 4 = 7 placed, two above the target of 5.
    for (int i = 0; i < 4; ++i)
        play.bringFromConveyor(IN_ZONE);
    begin(*vox, "highlight_too_many");
    EXPECT_EQ(highlighted(), 2);
    // The end carries another id than the begin did, and still clears the highlight.
    end(*vox, "highlight_accumulate_2");
    EXPECT_EQ(highlighted(), 0);

    begin(*vox, "7");
    EXPECT_EQ(highlighted(), 1);
    begin(*vox, "8");
    EXPECT_EQ(highlighted(), 1) << "only seven are placed";
    end(*vox, "highlight_accumulate_3");
    EXPECT_EQ(highlighted(), 0);

    begin(*vox, "highlight_finish");
    EXPECT_TRUE(view()->finishButtonControl()->isHighlit);
    end(*vox, "highlight_finish");
    EXPECT_FALSE(view()->finishButtonControl()->isHighlit);
}

TEST_F(AdditionVoxTest, TheRightAnswersLineEndsTheGameAndTheNextGameOpensThePanel)
{
    start(1, 2, "Monster");
    auto play = player();
    play.bringFromConveyor(IN_ZONE);
    play.tapFinish(*view()->finishButtonControl());
    ASSERT_EQ(current()->sceneID(), "addition_game_scene");
    // The scene is still the game right after the press, so the change waits for the closing line,
    // which has to fit into these 8 seconds.
    rt.advance(8000);
    EXPECT_EQ(current()->sceneID(), "next_scene");
    EXPECT_EQ(analytics().back(), "addition/completed_1/1-5");
}

TEST_F(AdditionVoxTest, AFinishHintCutOffGoesWithItsLine)
{
    start(2, 2, "Chicken");
    auto finish = view()->finishButtonControl();
    // Looks every 50 ms for at most 400 * 50 = 20,000 ms. Stopping at the first highlight lets the
    // counter tap land while the hint line is still running.
    for (int i = 0; i < 400 && !finish->isHighlit; ++i)
        rt.advance(50);
    ASSERT_TRUE(finish->isHighlit) << "the instructions end on the finish hint";
    player().tapCounter(*view()->counterClipContainer());
    EXPECT_FALSE(finish->isHighlit);
}
