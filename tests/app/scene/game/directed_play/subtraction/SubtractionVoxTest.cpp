/*
 * Checks which voice collection the subtraction game asks for at each game event, and how the
 * beginning and end of a collection switch hints on and off. Some tests put a recording controller
 * beside the running scene and feed it signals by hand; the others let the scene's own controller
 * play on the virtual clock. In both cases start() has to come first, because the controllers, the
 * manager and the view are taken from the scene it builds.
 */
#include "SubtractionFixture.h"

#include "app/loading/AssetProvider.h"
#include "app/vox/VoxCollection.h"
#include "app/vox/VoxFilter.h"
#include "app/vox/VoxManager.h"
#include "hive/sound/SoundManager.h"

#include <set>

using namespace app;
using subtraction_test::SubtractionFixture;

namespace {

// The subtraction controller with its plays and the hub panel's switching written down instead of done.
class ScriptedVox : public SubtractionVoxController {
public:
    using SubtractionVoxController::filter;
    using SubtractionVoxController::SubtractionVoxController;
    void activated() { onSceneActivated(); }

    // Requests and panel switches share this one list, so their order relative to each other is
    // checked too.
    std::vector<std::string> log;
    // What the player would do as a requested collection starts.
    std::function<void(const std::string&)> starting;

protected:
    // Nothing is played and the callback is never run, so what should follow a collection does not
    // happen here.
    void requestVox(const std::string& id, bool interrupt, VoxManager::Callback callback) override
    {
        // An interrupting request with a callback reads "correct cut cb"; one that waits its turn
        // without a callback reads "timeout wait".
        log.push_back(id + (interrupt ? " cut" : " wait") + (callback ? " cb" : ""));
        if (starting)
            starting(id);
    }
    void setHubNumberPanelEnabled(const Config&, bool on) override { log.push_back(on ? "panel on" : "panel off"); }
};

class SubtractionVoxTest : public SubtractionFixture {
protected:
    // Builds a second controller on the running scene's view, vocals and config. The current scene
    // must be a SubtractionGameScene, as the cast result is used unchecked.
    std::shared_ptr<ScriptedVox> scripted()
    {
        silenceHost();
        auto assets = std::make_shared<AssetProvider>(library);
        auto c = std::make_shared<ScriptedVox>(
            assets, view(), std::dynamic_pointer_cast<SubtractionGameScene>(current())->vocals(), config);
        controllers.push_back(c);
        return c;
    }
    // Runs before the base fixture's destructor, so the extra controllers are destroyed while the
    // fixture's members still exist.
    ~SubtractionVoxTest() override
    {
        for (auto& c : controllers)
            c->destroy();
    }
    // Announces a collection by its id alone, without any sound having to play.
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

TEST_F(SubtractionVoxTest, EachEventPlaysItsCollection)
{
    start(1, 3, "Chicken");
    auto vox = scripted();
    auto m = manager();
    auto play = player();
    struct Row {
        const char* event;
        std::function<void()> act;
        std::vector<std::string> expected;
    };
    // The rows run in order on one scene and build on each other: one creature is to go, so the
    // bare drop signal comes while the box is still empty, and the single takeAway() then makes
    // the number right. Clearing the pause likewise needs the row that set it.
    const std::vector<Row> rows = {
        {"activated", [&] { vox->activated(); }, {"instructions cut", "panel on"}},
        {"drop, too few", [&] { m->userInteractionSignal.dispatch(false); }, {}},
        {"drop leaving the right number", [&] { takeAway(play); }, {"interaction cut"}},
        {"refused press", [&] { m->userInteractionSignal.dispatch(true); }, {"interaction cut"}},
        {"wrong answer", [&] { m->incorrectAnswerSignal.dispatch(false); }, {"incorrect cut"}},
        {"counter pressed", [&] { m->counterClickSignal.dispatch(); }, {"repeatinstrux cut"}},
        {"pause set", [&] { config->pauseOn(); }, {}},
        {"pause cleared", [&] { config->pauseOff(); }, {"repeatinstrux cut"}},
        {"16 s", [&] { rt.advance(16100); }, {"timeout wait"}},
        {"right answer", [&] { m->correctAnswerSignal.dispatch([] {}); }, {"panel off", "correct cut cb"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.event);
        vox->log.clear();
        row.act();
        EXPECT_EQ(vox->log, row.expected);
    }
}

TEST_F(SubtractionVoxTest, ALaterRoundOfTheNarrativeOpensWithTheRepeatWhichBlinksTheOrigin)
{
    start(2, 2, "Penguin", true);
    auto vox = view()->voxController()->voxManager();
    rt.step();
    ASSERT_TRUE(vox->soundingLine(hive::SoundManager::CHANNEL_VOX));
    EXPECT_EQ(vox->playingCollections(hive::SoundManager::CHANNEL_VOX).front()->id, "repeatinstrux");
    EXPECT_TRUE(manager()->isBlinking());
    rt.advance(210);
    EXPECT_EQ(label(manager()->originClip()), "on");

    // Cut off by a press, the repeat leaves nothing lit.
    auto play = player();
    // The creature is let go outside the box, so nothing is taken away; the press is what ends the
    // repeat.
    play.dragFromSlot(*firstInGroup(), OUTSIDE);
    EXPECT_FALSE(manager()->isBlinking());
    EXPECT_EQ(label(manager()->originClip()), "off");
    EXPECT_EQ(label(manager()->zoneClip()), "off");
}

TEST_F(SubtractionVoxTest, CollectionsDriveTheHints)
{
    // Three creatures are to go and two to stay, five in all; the counts below follow from this.
    start(3, 2, "Monster");
    auto vox = scripted();
    vox->activated();
    auto m = manager();
    auto play = player();

    begin(*vox, "target_number");
    EXPECT_TRUE(m->isNumberShown());

    begin(*vox, "TO1");
    rt.advance(210);
    EXPECT_EQ(label(m->zoneClip()), "on");
    end(*vox, "TO1");
    EXPECT_FALSE(m->isBlinking());
    EXPECT_EQ(label(m->zoneClip()), "off");
    for (const char* id : {"highlight_targets_1", "highlight_targets_2"}) {
        begin(*vox, id);
        EXPECT_TRUE(m->isBlinking()) << id;
        end(*vox, id);
        EXPECT_FALSE(m->isBlinking()) << id;
    }
    // These light the group's place, where the collections above light the box.
    for (const char* id : {"TO4", "TO5", "TO6", "repeatinstrux"}) {
        begin(*vox, id);
        rt.advance(210);
        EXPECT_EQ(label(m->originClip()), "on") << id;
        end(*vox, id);
        EXPECT_EQ(label(m->originClip()), "off") << id;
    }

    begin(*vox, "highlight_extra_creatures");
    EXPECT_EQ(highlighted(), 3) << "three still to take";
    // The ending collection is not the one that began, yet the highlight still goes.
    end(*vox, "highlight_accumulate");
    EXPECT_EQ(highlighted(), 0);
    // Four taken where three were wanted is one too many, hence one silhouette, and 5 - 4 = 1
    // creature stays in the group.
    for (int i = 0; i < 4; ++i)
        takeAway(play);
    begin(*vox, "highlight_too_many");
    EXPECT_EQ(silhouettes(), 1);
    begin(*vox, "1");
    EXPECT_EQ(highlighted(), 1);
    begin(*vox, "2");
    EXPECT_EQ(highlighted(), 1) << "only one is left in the group";

    // The pause's end replays the instructions, then clears every hint, those its start shows too.
    vox->starting = [&](const std::string& id) {
        // Runs inside the request itself, so these hints appear before the request returns.
        // Finding none afterwards shows that the clearing comes after the request and not before
        // it.
        if (id == DirectedPlayVoxController::REPEAT_INSTRUCTIONS) {
            begin(*vox, "1");
            begin(*vox, "highlight_too_many");
        }
    };
    config->pauseOn();
    config->pauseOff();
    vox->starting = nullptr;
    EXPECT_EQ(vox->log.back(), "repeatinstrux cut");
    EXPECT_EQ(highlighted(), 0);
    EXPECT_EQ(silhouettes(), 0);

    begin(*vox, "highlight_finish");
    EXPECT_TRUE(view()->finishButtonControl()->isHighlit);
    m->incorrectAnswerSignal.dispatch(false);
    EXPECT_FALSE(view()->finishButtonControl()->isHighlit);
}

TEST_F(SubtractionVoxTest, TheInstructionsShowTheStartValueUnlessItIsOne)
{
    for (int t : {1, 3}) {
        SCOPED_TRACE(t);
        // From the second pass on a scene is still standing, and it has to go before the next one
        // is started.
        if (root)
            root->destroy();
        hive::SoundManager::reset();
        std::set<std::string> begun;
        start(2, t, "Ladybird");
        auto vox = view()->voxController()->voxManager();
        auto heard = vox->collectionBegin.add([&](VoxManager::CollectionPtr c) { begun.insert(c->id); });
        bool shown = false;
        // Covers 300 x 50 ms = 15 s. The number may be hidden again before the end, so each step
        // is sampled and one sighting is enough.
        for (int i = 0; i < 300; ++i) {
            rt.advance(50);
            shown = shown || manager()->isNumberShown();
        }
        EXPECT_EQ(begun.count("target_number"), t == 1 ? 0u : 1u);
        EXPECT_EQ(shown, t != 1);
        EXPECT_TRUE(begun.count("current_number"));
    }
}

TEST_F(SubtractionVoxTest, HintsCutOffGoWithTheirLine)
{
    start(2, 2, "Glimmet");
    auto m = manager();
    auto finish = view()->finishButtonControl();
    // Gives the instructions at most 400 x 50 ms = 20 s and stops at the first blink, so the tap
    // below lands while that hint is still running.
    for (int i = 0; i < 400 && !m->isBlinking(); ++i)
        rt.advance(50);
    ASSERT_TRUE(m->isBlinking()) << "the instructions point at the box";
    // The repeat cuts in: the box goes dark, the group's place blinks instead.
    auto play = player();
    play.tapCounter(*view()->counterClipContainer());
    // isBlinking() does not tell which place blinks, so the box's own label is sampled over 400 ms
    // to catch a blink left running on it.
    for (int i = 0; i < 4; ++i) {
        rt.advance(100);
        EXPECT_EQ(label(m->zoneClip()), "off");
    }
    EXPECT_TRUE(m->isBlinking());
    for (int i = 0; i < 400 && !finish->isHighlit; ++i)
        rt.advance(50);
    ASSERT_TRUE(finish->isHighlit) << "the repeat ends on the finish hint";
    play.tapCounter(*view()->counterClipContainer());
    EXPECT_FALSE(finish->isHighlit);
}
