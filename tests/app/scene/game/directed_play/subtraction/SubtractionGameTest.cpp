/*
 * Plays whole subtraction games through the pointer: creatures are dragged between the group and
 * the take-away zone, the finish button is pressed, and the counter, highlights, statistics and
 * scene changes are checked. The two numbers given to start are how many to take away and how many
 * should be left, so start(2, 3) puts 5 creatures in the group. Tests of highlights silence the
 * host first and then call the manager's highlight methods themselves.
 */
#include "SubtractionFixture.h"

#include "app/scene/game/directed_play/DirectedPlayGameScene.h"

#include "ReviewPicture.h"

#include "app/scene/game/directed_play/MovieClipCounter.h"
#include "hive/dragdrop/DragDropManager.h"
#include "hive/sound/SoundManager.h"

#include <filesystem>

using namespace app;
using subtraction_test::SubtractionFixture;

namespace {

class SubtractionGameTest : public SubtractionFixture {};

} // namespace

TEST_F(SubtractionGameTest, ThreeWrongAnswersAndARightOneEndTheRound)
{
    start(2, 3, "Penguin");
    auto v = view();
    auto m = manager();
    ASSERT_TRUE(m);
    EXPECT_EQ(config->backButtonTrackingToken, "DirectedPlay");
    EXPECT_EQ(m->groupSlots().size(), 20u);
    EXPECT_EQ(m->zoneSlots().size(), 20u);
    EXPECT_EQ(counterShows(), 5);
    EXPECT_TRUE(v->counterClipContainer()->getChildByName("highlight")->visible());
    // Added to this game's own finish presses in the last analytics entry.
    config->sumDirectedPlayTries = 2; // the round's two earlier games
    auto play = player();

    takeAway(play);
    EXPECT_EQ(counterShows(), 4);
    // One of two creatures is taken, so each of these presses is a wrong answer.
    for (int i = 0; i < 3; ++i)
        play.tapFinish(*v->finishButtonControl());
    EXPECT_EQ(m->waCount(), 3);

    // Mid-play: a creature carried over the box.
    auto slot = firstInGroup();
    // The drag is split into carry and release so that the picture is taken with the creature
    // still in the hand.
    play.pressAndCarry(play.originOnStage(*slot), play.onStage(IN_ZONE));
    EXPECT_TRUE(rt.screenshot(testing_support::reviewPicture("subtraction_penguin_mid_play.png").string()));
    play.releaseAt(play.onStage(IN_ZONE));
    play.settle();
    EXPECT_EQ(m->getRemoved(), 2);
    EXPECT_EQ(counterShows(), 3);

    play.tapFinish(*v->finishButtonControl());
    EXPECT_TRUE(m->isWon());
    EXPECT_FALSE(m->isEnabled());
    // After the win the game is disabled, and the swipe is what moves on to the next scene.
    play.swipe(200);
    rt.step();
    EXPECT_EQ(current()->sceneID(), "next_scene");

    const auto r = rowFor(rows(&LocalStatsLogging::requestSubtractionData), 2);
    EXPECT_EQ(r.numIncorrect, 3u) << "the answers carry n";
    EXPECT_EQ(r.numCorrect, 1u);
    // Three wrong presses and the right one make "completed_4"; with the two tries set above, the
    // full round comes to 2 + 4 = 6.
    EXPECT_EQ(analytics(), (std::vector<std::string>{"subtraction/launch/1-5", "subtraction/launch/1-5/1",
                                                     "subtraction/completed_4/1-5", "fullround/completed_6/2"}));
}

TEST_F(SubtractionGameTest, TheManagerPlaysOnTheScenesRulesForTheRound)
{
    start(2, 3, "Penguin");
    auto scene = std::dynamic_pointer_cast<DirectedPlayGameScene>(current());
    ASSERT_TRUE(scene);
    auto m = manager();
    // The same object is expected, not an equal one: scene and manager must count on one set of
    // rules.
    EXPECT_EQ(m->gameRules(), scene->roundRules().get());
    EXPECT_EQ(m->rules().number(), 2);
    EXPECT_EQ(m->rules().creatures(), 5);
}

TEST_F(SubtractionGameTest, OnceTheRightNumberWasTakenTwoTooManyIsTheLimit)
{
    start(2, 3, "Chicken");
    auto m = manager();
    auto play = player();
    std::vector<bool> refusals;
    auto heard = m->userInteractionSignal.add([&](bool refused) {
        if (refused)
            refusals.push_back(true);
    });
    struct Row {
        int removedBefore;
        bool fromZone;
        bool picked;
    };
    // n = 2: presses on the group at 0, 1, 2 (which opens the limit) and 3 (n + 1) are served; at
    // 4 (n + 2) only the zone's creatures can be taken.
    const std::vector<Row> table = {{0, false, true}, {1, false, true},  {2, false, true},
                                    {3, false, true}, {4, false, false}, {4, true, true}};
    // A row begins where the one before ended. The refused press leaves the number at 4, so the
    // last row also starts at 4; its creature leaves the zone and the number ends at 3.
    for (const Row& row : table) {
        SCOPED_TRACE(testing::Message() << row.removedBefore << (row.fromZone ? " zone" : " group"));
        ASSERT_EQ(m->getRemoved(), row.removedBefore);
        refusals.clear();
        auto slot = row.fromZone ? firstInZone() : firstInGroup();
        ASSERT_TRUE(slot);
        const auto to = row.fromZone ? OUTSIDE : IN_ZONE;
        play.pressAndCarry(play.originOnStage(*slot), play.onStage(to));
        // Checked while the pointer is still down, since a release ends the drag whether or not it
        // was allowed.
        EXPECT_EQ(m->dragDrop()->dragObject() != nullptr, row.picked);
        EXPECT_EQ(refusals.empty(), row.picked);
        play.releaseAt(play.onStage(to));
        play.settle();
    }
    EXPECT_EQ(m->getRemoved(), 3);
}

// With 3 to take and 1 to be left there are 4 creatures. The limit would be reached at 3 + 2 = 5
// taken, more than there are, so all four can go.
TEST_F(SubtractionGameTest, WithOneLeftToStandNothingIsEverRefused)
{
    start(3, 1, "Ladybird");
    auto m = manager();
    auto play = player();
    for (int i = 0; i < 4; ++i)
        takeAway(play);
    EXPECT_EQ(m->getRemoved(), 4);
    EXPECT_EQ(counterShows(), 0);
}

TEST_F(SubtractionGameTest, TheCounterFollowsEachKindOfRelease)
{
    start(3, 2, "Monster");
    auto m = manager();
    auto play = player();
    auto highlight = view()->counterClipContainer()->getChildByName("highlight");
    // The highlight is on when a game starts; it has to fade before the test can tell that a
    // release turned it on.
    rt.advance(1100);
    ASSERT_FALSE(highlight->visible());

    // From the group to nowhere: back to the group, nothing shown.
    play.dragFromSlot(*m->groupSlots()[0], OUTSIDE);
    EXPECT_EQ(counterShows(), 5);
    EXPECT_FALSE(highlight->visible());
    EXPECT_EQ(m->getRemoved(), 0);

    // Into the zone: one fewer left.
    takeAway(play);
    EXPECT_EQ(counterShows(), 4);
    EXPECT_TRUE(highlight->visible());

    // From the zone to nowhere: it goes to the nearest empty group slot, one more left.
    const auto freed =
        std::find_if(m->groupSlots().begin(), m->groupSlots().end(), [](const auto& s) { return !s->draggable(); });
    ASSERT_NE(freed, m->groupSlots().end());
    play.dragFromSlot(*firstInZone(), (*freed)->location());
    EXPECT_EQ(counterShows(), 5);
    EXPECT_TRUE((*freed)->draggable());

    // A slot empty from the start can take a creature back.
    takeAway(play);
    // The game has 3 + 2 = 5 creatures, so this slot has held none, unlike the one just emptied by
    // a drag.
    auto startEmpty = m->groupSlots()[7];
    ASSERT_FALSE(startEmpty->draggable());
    play.dragFromSlot(*firstInZone(), startEmpty->location());
    EXPECT_TRUE(startEmpty->draggable());
}

TEST_F(SubtractionGameTest, HiddenCreaturesCannotBePressed)
{
    start(2, 1, "Glimmet");
    auto m = manager();
    auto play = player();
    auto empty = m->groupSlots()[5];
    ASSERT_FALSE(empty->draggable());
    play.pressAndCarry(play.onStage(empty->location()), play.onStage(IN_ZONE));
    // Looked at before the release, because afterwards there would be no dragged object in any
    // case.
    EXPECT_EQ(m->dragDrop()->dragObject(), nullptr);
    play.releaseAt(play.onStage(IN_ZONE));
}

TEST_F(SubtractionGameTest, TwentyTakesEveryCreatureAway)
{
    start(20, 0, "Chicken");
    auto m = manager();
    auto play = player();
    EXPECT_EQ(counterShows(), 20);
    for (int i = 0; i < 20; ++i) {
        takeAway(play);
        // On failure the message gives the place of the next creature in the group, or -1 when
        // none is left.
        ASSERT_EQ(m->getRemoved(), i + 1) << (firstInGroup() ? firstInGroup()->location().x : -1) << ","
                                          << (firstInGroup() ? firstInGroup()->location().y : -1);
    }
    EXPECT_EQ(m->getRemoved(), 20);
    EXPECT_EQ(counterShows(), 0);
    play.tapFinish(*view()->finishButtonControl());
    EXPECT_TRUE(m->isWon());
}

// A blink changes about every 200 ms. The first wait of 210 ms puts the checks just past a change,
// so the origin reads on, off and on at 210, 410 and 610 ms.
TEST_F(SubtractionGameTest, OneBlinkAtATimeAndStoppingPutsBothOff)
{
    start(3, 3, "Penguin");
    silenceHost();
    auto m = manager();
    ASSERT_TRUE(m->zoneClip());
    ASSERT_TRUE(m->originClip());
    EXPECT_EQ(label(m->zoneClip()), "off");
    m->highlightBottomDropTargets();
    rt.advance(210);
    EXPECT_EQ(label(m->originClip()), "on");
    rt.advance(200);
    EXPECT_EQ(label(m->originClip()), "off");
    rt.advance(200);
    ASSERT_EQ(label(m->originClip()), "on");

    // Starting the zone's blink while the origin is lit must put the origin out at once, not at
    // its next change.
    m->highlightDropTargets();
    EXPECT_EQ(label(m->originClip()), "off") << "the origin does not stay lit";
    rt.advance(210);
    EXPECT_EQ(label(m->zoneClip()), "on");
    EXPECT_EQ(label(m->originClip()), "off");

    // In spite of its name, this call also stops the blink of the zone, the one running now.
    m->unhighlightOriginDropTarget();
    EXPECT_FALSE(m->isBlinking());
    EXPECT_EQ(label(m->zoneClip()), "off");
    // A second is several blink steps long, so a timer left running would have had time to light
    // the zone again.
    rt.advance(1000);
    EXPECT_EQ(label(m->zoneClip()), "off");
}

TEST_F(SubtractionGameTest, TheHelpFollowsMovesOnlyFromTheThirdWrongAnswer)
{
    start(3, 2, "Monster");
    silenceHost();
    auto v = view();
    auto m = manager();
    auto play = player();
    takeAway(play);
    play.tapFinish(*v->finishButtonControl());
    ASSERT_EQ(m->waCount(), 1);
    // Too few taken: the host points at two creatures still to take.
    m->highlightExtraCreatures(m->getDifference());
    EXPECT_TRUE(m->extraCreaturesOn());
    EXPECT_EQ(highlighted(), 2);
    // Another creature, not a highlighted one, goes: the help is not recomputed.
    auto last = m->groupSlots()[3];
    ASSERT_TRUE(last->draggable());
    // Two are now taken and one is still to go, yet two stay lit: with a single wrong answer a
    // move does not recount the help.
    play.dragFromSlot(*last, IN_ZONE);
    EXPECT_EQ(highlighted(), 2);
    // A highlighted one picked up loses its glow.
    takeAway(play);
    EXPECT_EQ(highlighted(), 1);
    EXPECT_EQ(m->getDifference(), 0);

    // Back to one taken, and two more wrong answers.
    play.dragFromSlot(*firstInZone(), OUTSIDE);
    play.dragFromSlot(*firstInZone(), OUTSIDE);
    play.tapFinish(*v->finishButtonControl());
    play.tapFinish(*v->finishButtonControl());
    ASSERT_EQ(m->waCount(), 3);
    m->highlightExtraCreatures(m->getDifference());
    EXPECT_EQ(highlighted(), 2);
    takeAway(play);
    EXPECT_EQ(highlighted(), 1) << "recomputed after the move";
    takeAway(play);
    EXPECT_EQ(highlighted(), 0) << "cleared at the right number";

    // Too many: empty places to refill show, and follow the moves.
    takeAway(play);
    // Four are taken where three were asked, so one empty place shows. Putting one creature back
    // makes the number right and the silhouette goes.
    m->highlightEmptyMarkers(m->getDifference());
    EXPECT_TRUE(m->silhouettesOn());
    EXPECT_EQ(silhouettes(), 1);
    const auto empty =
        std::find_if(m->groupSlots().begin(), m->groupSlots().end(), [](const auto& s) { return !s->draggable(); });
    play.dragFromSlot(*firstInZone(), (*empty)->location());
    EXPECT_EQ(silhouettes(), 0);
    // A tap on the counter at the right number must not bring the silhouettes back.
    play.tapCounter(*v->counterClipContainer());
    EXPECT_EQ(silhouettes(), 0);
}

TEST_F(SubtractionGameTest, APauseDuringTheClosingLineStillEndsTheGame)
{
    // Without the pause the closing line ends the game by itself; a pause over it must not cut it.
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "not paused");
        // Each pass starts a game of its own, so the view, manager and player are fetched again
        // inside the loop.
        start(1, 2, "Chicken");
        auto play = player();
        takeAway(play);
        play.tapFinish(*view()->finishButtonControl());
        ASSERT_TRUE(manager()->isWon());
        EXPECT_EQ(sceneAfterClosingLine(paused), "next_scene");
    }
}
