/*
 * Plays rounds of the addition game by pointer and checks the slots, counter, belt, hints, records
 * and scene changes that follow. start(n, t, narrative) opens a round with t creatures already
 * placed and a target of T = n + t; getDifference() is the placed count less T, so it is negative
 * while creatures are missing. A drag has to settle before the next step relies on where its
 * creature ended up, and some tests leave that wait out on purpose to look at a creature in the
 * hand or in flight. The tests that ask for hints themselves silence the host first.
 */
#include "AdditionFixture.h"

#include "app/scene/game/directed_play/DirectedPlayGameScene.h"

#include "ReviewPicture.h"

#include "app/scene/game/directed_play/MovieClipCounter.h"
#include "hive/dragdrop/DragDropManager.h"
#include "hive/sound/SoundManager.h"

#include <filesystem>

using namespace app;
using addition_test::AdditionFixture;

namespace {

class AdditionGameTest : public AdditionFixture {};

} // namespace

TEST_F(AdditionGameTest, AWholeGameAddsTheNumberAndLogsTheTotal)
{
    // n = 3 and t = 2 give T = 5: two creatures from the belt make 4, a wrong answer, and a third
    // makes 5, the right one.
    start(3, 2, "Chicken");
    auto v = view();
    ASSERT_TRUE(v);
    auto m = manager();
    EXPECT_EQ(config->backButtonTrackingToken, "DirectedPlay");
    EXPECT_EQ(m->spawnerList().size(), 12u);
    EXPECT_EQ(m->slots().size(), 22u);
    EXPECT_EQ(placedInSlots(), 2);
    EXPECT_EQ(counterShows(), 2);
    auto play = player();

    play.bringFromConveyor(IN_ZONE);
    play.bringFromConveyor(IN_ZONE);
    EXPECT_EQ(m->getPlacedCount(), 4);
    EXPECT_EQ(counterShows(), 4);
    play.tapFinish(*v->finishButtonControl());
    EXPECT_EQ(m->waCount(), 1);
    EXPECT_FALSE(m->isWon());

    // Mid-play: a creature from the belt on its way to the group.
    auto slot = play.readySlot();
    ASSERT_TRUE(slot);
    // Split from the release so that the picture is taken while the creature is still held.
    play.pressAndCarry(play.originOnStage(*slot), play.onStage({600, 420}));
    EXPECT_TRUE(rt.screenshot(testing_support::reviewPicture("addition_chicken_mid_play.png").string()));
    play.releaseAt(play.onStage({600, 420}));
    play.settle();
    EXPECT_EQ(counterShows(), 5);
    EXPECT_EQ(placedInSlots(), 5);

    play.tapFinish(*v->finishButtonControl());
    EXPECT_TRUE(m->isWon());
    EXPECT_FALSE(m->isEnabled());
    for (const auto& s : m->spawnerList())
        EXPECT_FALSE(s->isShowing()) << "the belt empties at the right answer";
    // The swipe after the right answer moves on at once, without waiting for the closing line.
    play.swipe(-200);
    rt.step();
    EXPECT_EQ(current()->sceneID(), "next_scene");

    const auto additionRows = rows(&LocalStatsLogging::requestAdditionData);
    // Results are kept under the total, 5, and not under the number added, 3, whose row must stay
    // without attempts.
    const auto total = rowFor(additionRows, 5);
    EXPECT_EQ(total.numIncorrect, 1u) << "the answers carry the total";
    EXPECT_EQ(total.numCorrect, 1u);
    EXPECT_EQ(rowFor(additionRows, 3).numAttempts, 0u);
    EXPECT_EQ(analytics(),
              (std::vector<std::string>{"addition/launch/1-5", "addition/launch/1-5/1", "addition/completed_2/1-5"}));
    // One wrong finish at 4 and one right finish at 5.
    EXPECT_EQ(config->sumDirectedPlayTries, 2);
}

TEST_F(AdditionGameTest, TheSceneMakesTheRoundsRulesAndDropsThemWhenParked)
{
    start(3, 2, "Chicken");
    auto scene = std::dynamic_pointer_cast<DirectedPlayGameScene>(current());
    ASSERT_TRUE(scene);
    // A weak pointer watches the rules without keeping them alive, which the last check depends
    // on.
    std::weak_ptr<DirectedPlayRules> rules = scene->roundRules();
    {
        // Both m and play hold the manager, and the manager holds the rules. The scope lets go of
        // both before the expiry is checked; with either still alive the rules could not expire.
        auto m = manager();
        ASSERT_TRUE(scene->roundRules());
        EXPECT_EQ(m->gameRules(), scene->roundRules().get()) << "the manager plays on the scene's rules";
        EXPECT_EQ(m->rules().number(), 3);
        EXPECT_EQ(m->rules().startValue(), 2);
        EXPECT_EQ(m->rules().targetTotal(), 5);

        auto play = player();
        play.bringFromConveyor(IN_ZONE);
        // Two placed at the start and one brought in make 3, and 3 - 5 = -2.
        EXPECT_EQ(scene->roundRules()->difference(), -2) << "the child's moves reach them";
        play.bringFromConveyor(IN_ZONE);
        play.bringFromConveyor(IN_ZONE);
        play.tapFinish(*view()->finishButtonControl());
        ASSERT_TRUE(m->isWon());
        play.swipe(-200);
        rt.step();
    }
    ASSERT_EQ(current()->sceneID(), "next_scene");
    // The test still holds the scene, so this shows that the scene itself gave up its rules when
    // parked, not that it was destroyed.
    EXPECT_FALSE(scene->roundRules());
    EXPECT_TRUE(rules.expired()) << "the parked view's manager was the last to hold them";
}

TEST_F(AdditionGameTest, TheStartValueStandsInTheFirstSlots)
{
    struct Row {
        int n, t;
        bool counterFlashes;
    };
    // The last row starts with an empty group: no slot is filled, the counter shows 0 and its
    // highlight stays hidden.
    for (const Row& row : std::vector<Row>{{1, 4, true}, {7, 3, true}, {20, 0, false}}) {
        SCOPED_TRACE(row.n);
        // start() replaces root, so the previous round is destroyed first; on the first pass there
        // is none.
        if (root)
            root->destroy();
        // The sound manager is reached through static calls, so its state would otherwise carry
        // over from one round to the next.
        hive::SoundManager::reset();
        start(row.n, row.t, "Monster");
        auto m = manager();
        ASSERT_TRUE(m);
        // Checks the empty slots as well as the filled ones: with t = 3, slots 0 to 2 hold a
        // creature and slot 3 onwards hold none.
        for (int i = 0; i < static_cast<int>(m->slots().size()); ++i)
            EXPECT_EQ(m->slots()[static_cast<std::size_t>(i)]->draggable() != nullptr, i < row.t) << i;
        EXPECT_EQ(m->getPlacedCount(), row.t);
        EXPECT_EQ(counterShows(), row.t);
        EXPECT_EQ(view()->counterClipContainer()->getChildByName("highlight")->visible(), row.counterFlashes);
    }
}

TEST_F(AdditionGameTest, TheBeltRefusesOnlyFromTwoTooMany)
{
    start(1, 2, "Penguin");
    auto m = manager();
    auto play = player();
    std::vector<bool> refusals;
    auto heard = m->userInteractionSignal.add([&](bool refused) {
        if (refused)
            refusals.push_back(true);
    });
    // T = 3: the presses at 3 and 4 placed are served, the one at 5 is refused.
    struct Row {
        int placedBefore;
        bool served;
    };
    // The rows build on each other: each served press adds the creature that the next row expects,
    // 2 to 3 to 4 to 5. The refused press picks up nothing, so the count stays at 5.
    for (const Row& row : std::vector<Row>{{2, true}, {3, true}, {4, true}, {5, false}}) {
        SCOPED_TRACE(row.placedBefore);
        ASSERT_EQ(m->getPlacedCount(), row.placedBefore);
        refusals.clear();
        auto slot = play.readySlot();
        ASSERT_TRUE(slot);
        play.pressAndCarry(play.originOnStage(*slot), play.onStage(IN_ZONE));
        // Looked at before the release, because letting go ends the drag.
        EXPECT_EQ(m->dragDrop()->dragObject() != nullptr, row.served);
        EXPECT_EQ(refusals.size(), row.served ? 0u : 1u);
        play.releaseAt(play.onStage(IN_ZONE));
        play.settle();
    }
    // Five placed against a target of 3.
    EXPECT_EQ(m->getDifference(), 2);
    // Taking one out opens the belt again.
    play.dragFromSlot(*m->slots()[0], OUTSIDE);
    EXPECT_EQ(m->getPlacedCount(), 4);
    auto slot = play.readySlot();
    play.pressAndCarry(play.originOnStage(*slot), play.onStage(IN_ZONE));
    // With 4 placed the round is only one over, which the belt still serves.
    EXPECT_TRUE(m->dragDrop()->dragObject());
    play.releaseAt(play.onStage(IN_ZONE));
}

TEST_F(AdditionGameTest, ADropGoesToTheNearestEmptySlotTheEarlierOnATie)
{
    start(2, 1, "Glimmet");
    auto m = manager();
    auto play = player();
    const auto& slots = m->slots();
    // Two empty neighbours in a row, with no other slot nearer their midpoint.
    std::size_t first = 0, second = 0;
    // Starts at 1 because the start value, t = 1, fills slot 0. That also lets second == 0 mean
    // that no pair has been found yet.
    for (std::size_t i = 1; i < slots.size() && !second; ++i)
        for (std::size_t j = 1; j < slots.size(); ++j)
            if (i < j && slots[i]->location().y == slots[j]->location().y &&
                std::abs(slots[i]->location().x - slots[j]->location().x) == 130) {
                first = i;
                second = j;
                break;
            }
    ASSERT_TRUE(second);
    // The neighbours stand 130 apart, so the midpoint is 65 from each and only their order in the
    // list can decide.
    const platform::Point mid{(slots[first]->location().x + slots[second]->location().x) / 2,
                              slots[first]->location().y};
    play.bringFromConveyor(mid);
    EXPECT_TRUE(slots[first]->draggable());
    EXPECT_FALSE(slots[second]->draggable());
    // The creature's position is relative to its slot, so 0 means it sits exactly on the place.
    EXPECT_EQ(slots[first]->draggable()->x(), 0) << "seated at the slot's origin";
}

TEST_F(AdditionGameTest, TakingACreatureOutLowersTheCounterAtTheDrop)
{
    start(3, 3, "Ladybird");
    auto m = manager();
    auto play = player();
    auto slot = m->slots()[1];
    // Fetched before the drag, since the slot gives up its creature at the pick-up.
    auto creature = slot->draggable();
    play.pressAndCarry(play.originOnStage(*slot), play.onStage(OUTSIDE));
    EXPECT_EQ(counterShows(), 3) << "not at the pick-up";
    EXPECT_FALSE(slot->draggable()) << "its slot is free";
    play.releaseAt(play.onStage(OUTSIDE));
    EXPECT_EQ(counterShows(), 2);
    play.settle();
    // One more frame after the flight, before checking that the creature has left the display
    // list.
    rt.step();
    EXPECT_EQ(creature->parent(), nullptr) << "it left through its conveyor slot";
    EXPECT_EQ(m->getPlacedCount(), 2);

    // A creature dropped partly over the zone's edge counts as in it.
    auto zone = m->targetList().front()->asDropTarget();
    // Measured in the manager's own coordinates, which are the design coordinates that
    // bringFromConveyor() takes.
    auto edge = zone->getBounds(*m);
    // The drop point is just 10 units inside the zone's left edge, so part of the creature sticks
    // out. It brings the count from 2 back to 3.
    play.bringFromConveyor(platform::Point{edge.x + 10, edge.y + edge.height / 2});
    EXPECT_EQ(m->getPlacedCount(), 3);
    EXPECT_EQ(counterShows(), 3);
}

TEST_F(AdditionGameTest, AfterThreeWrongAnswersTheSilhouettesFollowThePlacing)
{
    start(2, 3, "Chicken");
    // Otherwise the host's own help could switch hints on or off between the calls made here.
    silenceHost();
    auto v = view();
    auto m = manager();
    auto play = player();
    // Three placed against T = 5 give a difference of -2, hence two silhouettes.
    m->highlightEmptyMarkers(m->getDifference());
    EXPECT_EQ(silhouettes(), 2);
    play.bringFromConveyor(IN_ZONE);
    EXPECT_EQ(silhouettes(), 1) << "the slot it took hides; the help is not recomputed before three";
    // Three are placed again and two are missing, yet one silhouette shows: before the third wrong
    // answer, taking a creature out does not bring another back.
    play.dragFromSlot(*m->slots()[3], OUTSIDE);
    EXPECT_EQ(silhouettes(), 1);

    // Each tap is a wrong answer, as 3 creatures stand where 5 are wanted.
    for (int i = 0; i < 3; ++i)
        play.tapFinish(*v->finishButtonControl());
    ASSERT_EQ(m->waCount(), 3);
    m->highlightEmptyMarkers(m->getDifference());
    EXPECT_EQ(silhouettes(), 2);
    play.bringFromConveyor(IN_ZONE);
    EXPECT_EQ(silhouettes(), 1);
    play.bringFromConveyor(IN_ZONE);
    EXPECT_EQ(silhouettes(), 0);

    // One too many: the extra creature glows, and the glow goes when it is taken out.
    play.bringFromConveyor(IN_ZONE);
    // Six are placed against T = 5, so the difference is 1 and one creature glows.
    m->highlightPlacedCreatures(m->getDifference());
    EXPECT_TRUE(m->extraCreaturesOn());
    EXPECT_FALSE(m->silhouettesOn());
    EXPECT_EQ(highlighted(), 1);
    play.dragFromSlot(*m->slots()[0], OUTSIDE);
    EXPECT_EQ(highlighted(), 0);
    EXPECT_EQ(m->getDifference(), 0);
}

TEST_F(AdditionGameTest, HintsOfZeroOrLessDoNothingAndCountingStopsAtThePlaced)
{
    start(4, 2, "Monster");
    silenceHost();
    auto m = manager();
    m->highlightPlacedCreatures(0);
    m->highlightPlacedCreatures(-3);
    EXPECT_EQ(highlighted(), 0);
    // The sign is dropped: -3 asks for three silhouettes, whatever the round itself lacks, which
    // here is 4.
    m->highlightEmptyMarkers(-3);
    EXPECT_EQ(silhouettes(), 3) << "the size of a shortfall";
    // The index counts from zero, so the two placed creatures are 0 and 1, and 2 lies just past
    // the end.
    view()->highlightSingle(2);
    EXPECT_EQ(highlighted(), 0) << "only two are placed";
    view()->highlightSingle(1);
    EXPECT_EQ(highlighted(), 1);
    // A tap on the counter clears both kinds of hint at once, the glow and the silhouettes.
    player().tapCounter(*view()->counterClipContainer());
    EXPECT_EQ(highlighted(), 0);
    EXPECT_EQ(silhouettes(), 0);
}

TEST_F(AdditionGameTest, APauseDuringTheClosingLineStillEndsTheGame)
{
    // Without the pause the closing line ends the game by itself; a pause over it must not cut it.
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "not paused");
        start(1, 2, "Chicken");
        auto play = player();
        play.bringFromConveyor(IN_ZONE);
        play.tapFinish(*view()->finishButtonControl());
        ASSERT_TRUE(manager()->isWon());
        // No swipe is made, so only the end of the closing line can move the game on. The helper
        // also destroys the round and clears root, which leaves the next pass free to start
        // afresh.
        EXPECT_EQ(sceneAfterClosingLine(paused), "next_scene");
    }
}

TEST_F(AdditionGameTest, ACreatureStillFlyingHomeAtTheRightAnswerLeavesTheBeltEmpty)
{
    // n = 1, t = 2: one creature into the group, another let go outside it, finish at once.
    start(1, 2, "Chicken");
    auto v = view();
    ASSERT_TRUE(v);
    auto m = manager();
    auto play = player();
    play.bringFromConveyor(IN_ZONE);
    // The group is already right, so the finish below wins whatever happens to the second
    // creature.
    ASSERT_EQ(m->getDifference(), 0);
    auto slot = play.readySlot();
    ASSERT_TRUE(slot);
    play.pressAndCarry(play.originOnStage(*slot), play.onStage(OUTSIDE));
    // There is no settle() after this release: the wait would let the 0.2 s flight end before the
    // finish is tapped, and the case under test would never arise.
    play.releaseAt(play.onStage(OUTSIDE));
    play.tapFinish(*v->finishButtonControl());
    ASSERT_TRUE(m->isWon());
    // Long past the flight home, but before the swipe or the closing line ends the game.
    for (int i = 0; i < 40; ++i) {
        // Forty steps of 50 ms cover 2 s, ten times the flight. Looking after each step also
        // catches a slot that shows a creature only briefly.
        rt.advance(50);
        for (const auto& s : m->spawnerList())
            ASSERT_FALSE(s->isShowing()) << "a slot shows a creature again " << (i + 1) * 50 << " ms after the answer";
    }
}
