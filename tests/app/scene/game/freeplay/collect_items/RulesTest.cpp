/*
 * Checks the rules of the creature collecting game apart from its scene: which creatures a number
 * keeps, where they stand in the payoff, how docking and the count-out are tallied, when a drop is
 * a flick and how a creature wanders. The round is a plain counter object driven by calls in game
 * order, while flick and wander act on display objects whose positions the tests set or read. The
 * wander tests replace the platform's random source to make directions predictable and put it back
 * at the end.
 */
#include "app/scene/game/freeplay/collect_items/CollectItemsRound.h"
#include "app/scene/game/freeplay/collect_items/FlickGestureComponent.h"
#include "app/scene/game/freeplay/collect_items/WanderComponent.h"
#include "hive/dragdrop/Draggable.h"
#include "platform/core/Random.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/graphics/Graphics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace app;

TEST(CollectItemsRoundTest, TheNumberKeepsItsCreaturesAndSomeWrongOnes)
{
    struct Row {
        unsigned n;
        unsigned correct;
        unsigned wrong;
    };
    // The expected wrong counts fit n + 5 for the rows up to 5 and half of n rounded up for those
    // from 6: 5 gives 10, 6 gives 3, 7 gives 4.
    const Row rows[] = {{1, 1, 6}, {5, 5, 10}, {6, 6, 3}, {7, 7, 4}, {9, 9, 5}, {20, 20, 10}};
    for (const auto& row : rows) {
        unsigned correct = 0, wrong = 0;
        for (unsigned k = 1; k <= 20; ++k)
            correct += CollectItemsRound::keepsCorrect(k, row.n);
        for (unsigned k = 1; k <= 10; ++k) {
            // Wrong creatures must be kept as an unbroken run from 1, so the index is checked as
            // well as the total; for the correct ones only the total is checked.
            const bool kept = CollectItemsRound::keepsWrong(k, row.n);
            wrong += kept;
            EXPECT_EQ(kept, k <= row.wrong) << "n " << row.n << " k " << k << ": kept from 1 up";
        }
        EXPECT_EQ(correct, row.correct) << row.n;
        EXPECT_EQ(wrong, row.wrong) << row.n;
    }
}

TEST(CollectItemsRoundTest, ThePayoffGridFillsRowsOfFiveFromTheLeft)
{
    // With five columns the step is 600 / 6 = 100, so x runs from 200 to 600. For n = 20 there are
    // four rows 300 / 5 = 60 apart, and index 7 is the third place of the second row: x = 100 + 3
    // * 100 = 400, y = 50 + 2 * 60 = 170.
    const platform::Rectangle b(100, 50, 600, 300);
    struct Row {
        unsigned n;
        unsigned i;
        double x, y;
    };
    const Row rows[] = {
        {1, 0, 400, 200},                      // the centre
        {5, 0, 200, 200}, {5, 4, 600, 200},    // one row at half height, w / 6 apart
        {6, 0, 200, 150}, {6, 4, 600, 150}, {6, 5, 200, 250}, // h / 3 and 2h / 3; the sixth under the first
        {20, 0, 200, 110}, {20, 19, 600, 290}, {20, 7, 400, 170}, // four rows h / 5 apart
    };
    for (const auto& row : rows) {
        const auto p = CollectItemsRound::payoffPlace(row.i, row.n, b);
        EXPECT_DOUBLE_EQ(p.x, row.x) << row.n << "/" << row.i;
        EXPECT_DOUBLE_EQ(p.y, row.y) << row.n << "/" << row.i;
    }
}

TEST(CollectItemsRoundTest, TheDropDownButtonGoesOffOnlyWhenTheLastStartsDockingAfterAllOthers)
{
    // One creature at a time: only the last one's start turns the button off.
    CollectItemsRound one(3);
    one.setCreatureCount(3);
    std::vector<bool> offs;
    for (int i = 0; i < 3; ++i) {
        // The start comes before its own collected() call. On the third pass two of three
        // creatures are already in, which is the one state where a start returns true.
        offs.push_back(one.dockingStarted());
        const auto c = one.collected();
        EXPECT_EQ(c.allIn, i == 2);
    }
    EXPECT_EQ(offs, (std::vector<bool>{false, false, true}));

    // The last two start docking together: neither start finds all others finished.
    CollectItemsRound two(3);
    // Here the third start comes with only one creature collected, so it returns false, and no
    // later start can make up for it. The end of the round is still found, because allIn depends
    // on the finished dockings.
    two.setCreatureCount(3);
    EXPECT_FALSE(two.dockingStarted());
    two.collected();
    EXPECT_FALSE(two.dockingStarted()) << "second-last starts";
    EXPECT_FALSE(two.dockingStarted()) << "last starts while the second-last still flies";
    EXPECT_FALSE(two.collected().allIn);
    EXPECT_TRUE(two.collected().allIn);
}

TEST(CollectItemsRoundTest, TheCountOutPopsEachCreatureOnceAndStopsAtTheLast)
{
    CollectItemsRound round(2);
    round.setCreatureCount(2);
    auto first = round.nextEjection();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->index, 0u);
    EXPECT_TRUE(first->first);
    // Each call advances the count, so the result is kept in a variable and not asked for again.
    auto second = round.nextEjection();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->index, 1u);
    EXPECT_FALSE(second->first);
    EXPECT_FALSE(round.nextEjection()) << "past the last creature nothing pops";
    // The refused third call must not raise the count above the number of creatures.
    EXPECT_EQ(round.payoffCount(), 2u);
    round.reset();
    EXPECT_EQ(round.payoffCount(), 0u);
    EXPECT_EQ(round.collectedCount(), 0u);
}

TEST(FlickTest, OnlyALongLastMovementTowardsTheJarThrows)
{
    struct Row {
        const char* what;
        platform::Point last, current;
        bool flicked;
        bool docks; // with the jar to the right of the creature
    };
    // Columns are the last two drag samples, whether the drop is a flick, and whether that flick
    // docks. The length must exceed 25, so 25 fails and 25.01 passes. Docking needs a movement
    // with a part towards the jar, which lies 300 to the right: (0, 40) has none, while (0.5, 40)
    // has just enough.
    const Row rows[] = {
        {"equal samples", {100, 100}, {100, 100}, false, false},
        {"exactly 25", {100, 100}, {125, 100}, false, false},
        {"just over 25, towards the jar", {100, 100}, {125.01, 100}, true, true},
        {"away from the jar", {125, 100}, {90, 100}, true, false},
        {"at right angles to the jar", {100, 100}, {100, 140}, true, false},
        {"slightly towards the jar", {100, 100}, {100.5, 140}, true, true},
    };
    for (const auto& row : rows) {
        auto piece = hive::Draggable::create(std::make_shared<platform::Sprite>());
        FlickGestureComponent flick(piece, 25);
        std::vector<platform::Point> seen;
        auto listening = flick.swipeSignal.add([&](double x, double y) { seen.push_back({x, y}); });
        piece->setX(row.last.x);
        piece->setY(row.last.y);
        // Two updates are needed, one for each sample; the drop then judges the movement between
        // them.
        flick.updateDrag();
        piece->setX(row.current.x);
        piece->setY(row.current.y);
        flick.updateDrag();
        piece->onDrop();
        ASSERT_EQ(seen.size(), row.flicked ? 1u : 0u) << row.what;
        if (!row.flicked)
            continue;
        // The signal carries a direction of length 1 and not the distance moved, so (0, 40)
        // arrives as (0, 1).
        EXPECT_NEAR(std::hypot(seen[0].x, seen[0].y), 1, 1e-12) << row.what;
        EXPECT_EQ(CollectItemsRound::flickDocks(seen[0], row.current, {row.current.x + 300, row.current.y}), row.docks)
            << row.what;
    }
}

TEST(FlickTest, APickUpStartsWithNoMovementBehindIt)
{
    auto piece = hive::Draggable::create(std::make_shared<platform::Sprite>());
    FlickGestureComponent flick(piece, 25);
    int flicks = 0;
    auto listening = flick.swipeSignal.add([&](double, double) { ++flicks; });
    flick.updateDrag(); // samples from an earlier drag: (0, 0) then here
    piece->setX(400);
    // The reset must bring both samples to the present place. If only one of them moved to 400,
    // the drop would measure 400 units, far above the threshold of 25, and throw a creature that
    // was merely picked up.
    flick.resetSamples();
    piece->onDrop();
    EXPECT_EQ(flicks, 0);
}

namespace {

// A wander zone 200 by 200 around its registration point (300, 300), in the target's parent.
struct Meadow {
    // The members declared below are already built when this body runs. Zone and target share a
    // parent, so their coordinates compare directly: the zone covers 200 to 400 on both axes.
    Meadow()
    {
        zone->graphics().beginFill(0x00FF00);
        zone->graphics().drawRect(-100, -100, 200, 200);
        zone->setX(300);
        zone->setY(300);
        parent->addChild(zone);
        parent->addChild(target);
    }
    std::shared_ptr<platform::Sprite> parent = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> zone = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> target = std::make_shared<platform::Sprite>();
};

} // namespace

TEST(WanderTest, OutsideTheZoneItRunsHomeForFiveStepsThenAmbles)
{
    Meadow m;
    m.target->setX(600);
    m.target->setY(300);
    platform::setRandomSource([] { return 0.5; }); // every draw points to -x
    WanderComponent wander(m.target, m.zone);
    EXPECT_TRUE(wander.runningForHome);
    EXPECT_EQ(wander.wanderSpeed, 1.5);
    EXPECT_NEAR(wander.wanderDir.x, -1, 1e-12);
    // Five steps at speed 1.5 cover 7.5, which leaves the target at 592.5, still far outside the
    // edge at 400.
    for (int i = 0; i < 5; ++i)
        wander.step();
    EXPECT_NEAR(m.target->x(), 600 - 7.5, 1e-9);
    EXPECT_FALSE(wander.runningForHome) << "a run is always followed by an amble, even outside";
    EXPECT_EQ(wander.wanderSpeed, 0.7);
    EXPECT_EQ(wander.changeDirAfterSteps, 40);
    // Far outside no candidate is inside: the eleventh draw serves.
    int draws = 0;
    // A draw is a fraction of a full turn, so 0.25 is 90 degrees and gives (0, 1). The lambda
    // refers to the local counter, so it must be removed before the test returns.
    platform::setRandomSource([&] {
        ++draws;
        return 0.25;
    });
    const auto dir = wander.getNewWanderDir();
    // Ten draws are tried and rejected for ending outside the zone, and the next is taken
    // unchecked; this limit keeps the search from running for ever.
    EXPECT_EQ(draws, 11);
    EXPECT_NEAR(dir.x, std::cos(std::numbers::pi / 2), 1e-12);
    EXPECT_NEAR(dir.y, 1, 1e-12);
    platform::setRandomSource({});
}

TEST(WanderTest, InsideItAmblesFortyStepsAndAHomeRunFromTheCentreStandsStill)
{
    Meadow m;
    m.target->setX(300);
    m.target->setY(300);
    platform::setRandomSource([] { return 0.0; }); // towards +x
    WanderComponent wander(m.target, m.zone);
    EXPECT_FALSE(wander.runningForHome);
    // Stops one step short of the 40, to show that the change of direction comes neither early nor
    // late.
    for (int i = 0; i < 39; ++i)
        wander.step();
    EXPECT_EQ(wander.stepCtr, 39);
    wander.step();
    EXPECT_EQ(wander.stepCtr, 0) << "a new direction after exactly 40 steps";
    // 40 steps at 0.7 make 28, and 328 is still inside the edge at 400, so no run home interferes.
    EXPECT_NEAR(m.target->x(), 328, 1e-9);

    // Deactivated it does not move, but a change of direction still acts.
    wander.deactivate();
    wander.wanderDir = {0, 0};
    wander.step();
    EXPECT_NEAR(m.target->x(), 328, 1e-9);
    m.target->setX(300);
    wander.wanderDir = {200, 0}; // a step that would leave the zone
    wander.wanderSpeed = 1;
    // From 300 a step of 200 would reach 500, beyond the edge at 400, which triggers the run home.
    // The target already stands on the aim, so the vector home has no length and must become (0,
    // 0) instead of a division by zero.
    wander.changeDir();
    EXPECT_TRUE(wander.runningForHome);
    EXPECT_EQ(wander.wanderDir.x, 0) << "on the registration point the aim is (0, 0)";
    EXPECT_EQ(wander.wanderDir.y, 0);
    platform::setRandomSource({});
}
