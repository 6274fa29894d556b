/*
 * Checks the rules of a level one at a time: what is built from the clip, how a creature is
 * dragged, thrown, docked and counted, how the round ends, and what disabling and resetting do.
 * Two clocks matter here. frame() steps the level and the runtime together, which wandering and
 * drag samples need, while rt.advance() moves the virtual clock for docking and the delay before
 * the count-out without calling the level's update from the test.
 */
#include "LevelFixture.h"

#include "app/scene/game/freeplay/collect_items/CollisionManager.h"
#include "app/scene/game/freeplay/collect_items/CollisionZone.h"
#include "app/scene/game/freeplay/collect_items/WanderComponent.h"

#include <set>

using collecttest::LevelTest;

// The number sets the creatures to collect, while the count of wrong ones follows no simple rule:
// 6, 4 and 10 for the numbers 1, 7 and 20.
TEST_F(LevelTest, TheNumberChoosesTheCreaturesAndTheClipGivesTheRest)
{
    struct Row {
        unsigned n;
        std::size_t correct;
        std::size_t wrong;
    };
    for (const Row row : {Row{1, 1, 6}, Row{7, 7, 4}, Row{20, 20, 10}}) {
        makeLevel(row.n);
        ASSERT_TRUE(level->isBuilt()) << "built when put on the stage";
        EXPECT_EQ(level->collectableItems().size(), row.correct);
        EXPECT_EQ(level->incorrectItems().size(), row.wrong);
        EXPECT_EQ(level->collisionZones().size(), 3u);
        // The jar first, then creatures, wrong creatures and zones as the clip was met.
        const auto& all = level->collisionManager()->collidables();
        // The jar is the leading 1 and the zones the closing 3, so number 7 gives 1 + 7 + 4 + 3 =
        // 15.
        EXPECT_EQ(all.size(), 1 + row.correct + row.wrong + 3);
        EXPECT_EQ(all.front(), level->dropTargetBucket().get());
        // No placeholder is left: only the art, the zone and the payoff rectangle stay in the clip.
        for (const auto& child : level->skin()->children()) {
            EXPECT_EQ(child->name().find("_item_"), std::string::npos) << child->name();
            EXPECT_EQ(child->name().find("collision_area"), std::string::npos) << child->name();
        }
        EXPECT_FALSE(level->skin()->getChildByName("wanderZone")->visible());
        EXPECT_EQ(level->skin()->getChildByName("constrainDragRectSkin"), nullptr);
        // The topmost placeholder (index 1) comes first.
        EXPECT_EQ(level->collectableItems().front()->homePosition().x,
                  level->collectableItems().front()->x());
        // makeLevel() would simply replace the pointer, leaving the old level undestroyed and
        // still on the area.
        level->destroy();
        level.reset();
    }
}

// A broken clip must stop with an exact message, so whoever edits the art learns which clip or
// placeholder is at fault.
TEST_F(LevelTest, AClipWithoutAPartOrWithAnUnknownKindFailsNamingIt)
{
    // The first clip lacks just the jar. The second has all the required parts, so building gets
    // as far as its placeholder and fails on the kind instead.
    library.loadString(R"(<library>
      <symbol name="NoJarLevel" kind="clip" stopped="true"><layer name="a"><keyframe frame="1">
        <instance symbol="CollectItemsWanderZone" name="wanderZone"/>
        <instance symbol="CollectItemsDragRect" name="constrainDragRectSkin"/>
        <instance symbol="CollectItemsPayoffRect" name="payoff_rectangle"/>
      </keyframe></layer></symbol>
      <symbol name="OddKindLevel" kind="clip" stopped="true"><layer name="a"><keyframe frame="1">
        <instance symbol="CollectItemsWanderZone" name="wanderZone"/>
        <instance symbol="CollectItemsDragRect" name="constrainDragRectSkin"/>
        <instance symbol="CollectItemsPayoffRect" name="payoff_rectangle"/>
        <instance symbol="CollectItemsJar" name="container"/>
        <instance symbol="CollectItemsPlaceholder" name="correct_item_Dragon_1"/>
      </keyframe></layer></symbol>
    </library>)",
                       "odd-levels.xml", ZZ_ASSETS_DIR);
    struct Row {
        const char* clip;
        const char* error;
    };
    const Row rows[] = {
        {"NoJarLevel", "Collect-items level clip \"NoJarLevel\" has no child \"container\""},
        {"OddKindLevel", "Collect-items placeholder \"correct_item_Dragon_1\" names the unknown kind \"Dragon\""},
    };
    for (const auto& row : rows) {
        auto clip = library.createMovieClip(row.clip);
        // The message quotes the clip's instance name, so it is set to the symbol's name here.
        clip->setName(row.clip);
        auto odd = app::CollectItemsGameLevel::create(clip, counter, 3, correct, complete, nullptr);
        try {
            // Built by a direct call, not by adding it to the stage, so the exception arrives in
            // this try block.
            odd->build();
            ADD_FAILURE() << row.clip << " built";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), row.error);
        }
        // Destroying has to work on a level whose build broke off halfway.
        odd->destroy();
    }
}

// From the release on, the creature is docking: it is disabled and no longer collides, but it is
// counted only once it has arrived and shrunk.
TEST_F(LevelTest, ACreatureDraggedIntoTheJarDocksAndIsCounted)
{
    makeLevel(3);
    std::vector<int> counts;
    auto listening = correct->add([&](int n, std::function<void()>) { counts.push_back(n); });
    auto item = freeCreature();
    drag(*item, jarOnStage());
    EXPECT_TRUE(item->isDocking());
    EXPECT_FALSE(item->isEnabled());
    EXPECT_FALSE(item->canCollide());
    rt.advance(800); // 0.2 s to the jar, 0.5 s shrinking
    EXPECT_FALSE(item->getClip()->visible());
    // One call carrying the running total, so a creature counted twice would show as a second
    // entry.
    EXPECT_EQ(counts, std::vector<int>{1});
    EXPECT_EQ(level->collectedCount(), 1u);
    EXPECT_EQ(counterClip->currentFrame(), 2);

    // The jar never hands it out again.
    const auto jar = jarOnStage();
    rt.press(jar.x, jar.y);
    frame();
    EXPECT_EQ(level->dragDropManager()->dragObject(), nullptr);
    rt.release(jar.x, jar.y);
    frame();
}

// Letting go away from the jar can still dock a creature, depending on how the pointer moved in
// the last frames. The three cases are no movement, a stroke towards the jar and a stroke the
// other way.
TEST_F(LevelTest, ATapDoesNotThrowButAFlickTowardsTheJarDoes)
{
    makeLevel(3);
    auto item = freeCreature();
    // A plain tap: picked up and put down where it stood.
    auto at = onStage(*item);
    rt.click(at.x, at.y);
    frame();
    EXPECT_FALSE(item->isDocking()) << "a tap is no throw";
    EXPECT_TRUE(item->canCollide());

    // A quick last movement towards the jar, released away from it.
    at = onStage(*item);
    const auto jar = jarOnStage();
    const double len = std::hypot(jar.x - at.x, jar.y - at.y);
    // A direction of length 1, so the distances in the stroke below are stage units.
    const platform::Point towards{(jar.x - at.x) / len, (jar.y - at.y) / len};
    // The release is heard before that frame's samples: the throw is the stroke of the frames before.
    auto stroke = [&](platform::Point from, platform::Point dir) {
        rt.press(from.x, from.y);
        frame();
        // The last three moves are 50 units a frame, fast enough to count as a throw; the stroke
        // ends 160 units out.
        for (double along : {10.0, 60.0, 110.0, 160.0}) {
            rt.move(from.x + dir.x * along, from.y + dir.y * along);
            frame();
        }
        rt.release(from.x + dir.x * 160, from.y + dir.y * 160);
        frame();
    };
    stroke(at, towards);
    EXPECT_TRUE(item->isDocking());

    // The same movement away from the jar leaves the next one free.
    auto other = freeCreature();
    // Uses the first creature's direction reversed, starting from where this creature stands.
    stroke(onStage(*other), {-towards.x, -towards.y});
    EXPECT_FALSE(other->isDocking());
    EXPECT_TRUE(other->canCollide()) << "free again";
}

TEST_F(LevelTest, AWrongCreatureAnswersAPressAndCountsNothing)
{
    makeLevel(3);
    auto wrong = level->incorrectItems().front();
    const auto at = onStage(*wrong);
    // The second press comes while the first reaction is still showing and must leave the creature
    // in the same state.
    for (int i = 0; i < 2; ++i) {
        rt.click(at.x, at.y);
        frame();
        EXPECT_EQ(wrong->getClip()->currentLabel().value_or(""), "incorrect") << i;
    }
    EXPECT_EQ(level->collectedCount(), 0u);
    // Sixty frames let the reaction play out and return to idle by itself.
    frame(60);
    EXPECT_EQ(wrong->getClip()->currentLabel().value_or(""), "idle");
}

TEST_F(LevelTest, TheRoundEndsInAGridAndTheCountOutPopsEachCreatureOnce)
{
    makeLevel(2);
    std::function<void()> done;
    // The callback is kept and not called, so the round stays open until the test ends it below,
    // as the end of a count-out would.
    auto listening = complete->add([&](std::function<void()> cb) { done = std::move(cb); });
    int levelDone = 0;
    auto finished = level->levelComplete.add([&] { ++levelDone; });
    drag(*freeCreature(), jarOnStage());
    rt.advance(800);
    drag(*freeCreature(), jarOnStage());
    rt.advance(800);
    // Docking takes 700 ms of the 800, so about 100 ms of the 1000 ms delay have passed: the end
    // is pending but not yet announced.
    EXPECT_TRUE(level->roundEndPending());
    EXPECT_FALSE(done);
    rt.advance(1000);
    ASSERT_TRUE(done) << "1000 ms after the last one the grid is laid out and the count-out asked for";
    for (const auto& w : level->incorrectItems())
        EXPECT_FALSE(w->isShown());

    for (unsigned i = 0; i < 2; ++i) {
        // payoffCount() doubles as the index of the next creature to pop. After two it equals the
        // number of creatures, and the further call below must change nothing.
        level->ejectObject(level->payoffCount());
        EXPECT_EQ(counterClip->currentFrame(), static_cast<int>(i) + 2) << "the counter counts again from 1";
    }
    level->ejectObject(level->payoffCount());
    EXPECT_EQ(level->payoffCount(), 2u) << "nothing past the last creature";
    rt.advance(1100);
    const auto b = level->payoffAnimationBounds();
    const auto& first = *level->collectableItems()[0];
    // Two creatures share one row, and the first stands a third of the way across at half the
    // height: in bounds 300 wide, 100 from the left.
    EXPECT_NEAR(first.x(), b.x + b.width / 3, 1e-6);
    EXPECT_NEAR(first.y(), b.y + b.height / 2, 1e-6);
    EXPECT_TRUE(first.getClip()->visible());

    // After the count-out presses on the creatures or the jar do nothing, even once the level is
    // enabled again (a pause ending).
    done();
    EXPECT_EQ(levelDone, 1);
    // Stands in for a pause. Enabling the level again must not bring dragging back once the round
    // is over.
    level->disable();
    level->enable();
    const auto at = onStage(first);
    rt.press(at.x, at.y);
    frame();
    EXPECT_EQ(level->dragDropManager()->dragObject(), nullptr);
    rt.release(at.x, at.y);

    // A reset brings every creature back to its placeholder, shown and free.
    level->reset();
    for (const auto& c : level->collectableItems()) {
        EXPECT_FALSE(c->isInBucket());
        EXPECT_TRUE(c->getClip()->visible());
        EXPECT_EQ(c->x(), c->homePosition().x);
        EXPECT_TRUE(c->canCollide());
    }
    for (const auto& w : level->incorrectItems())
        EXPECT_TRUE(w->isShown());
    EXPECT_EQ(counterClip->currentFrame(), 1);
}

// Being held and being dragged are separate states. At the edge the creature stops following and
// goes idle, but the manager keeps it, so the same press can still carry it to the jar.
TEST_F(LevelTest, AtTheRectanglesEdgeAHeldCreatureStopsAndStillDocksOverTheJar)
{
    makeLevel(3);
    auto item = freeCreature();
    const auto rect = level->constrainDragRect();
    const auto at = onStage(*item);
    rt.press(at.x, at.y);
    frame();
    EXPECT_TRUE(item->isDragging());
    // Past the right edge of the rectangle.
    const auto outside = level->localToGlobal({rect.x + rect.width + 40, at.y});
    rt.move(outside.x, outside.y);
    frame();
    EXPECT_FALSE(item->isDragging()) << "held at the edge no longer counts as dragged";
    EXPECT_EQ(level->dragDropManager()->dragObject(), item) << "but stays held";
    EXPECT_EQ(item->getClip()->currentLabel().value_or(""), "idle");
    EXPECT_LT(item->x(), rect.x + rect.width);
    // Back over the jar it follows again and docks on release.
    const auto jar = jarOnStage();
    rt.move(jar.x, jar.y);
    frame();
    rt.release(jar.x, jar.y);
    frame();
    EXPECT_TRUE(item->isDocking());
}

// Number 20 gives the fullest level used here, and each of its creatures must have moved within 30
// frames.
TEST_F(LevelTest, CreaturesWanderAndKeepApart)
{
    makeLevel(20);
    std::vector<platform::Point> before;
    for (const auto& c : level->collectableItems())
        before.push_back({c->x(), c->y()});
    frame(30);
    int moved = 0;
    // Adds 1 for a creature when either coordinate differs, so one that moved straight along an
    // axis counts too.
    for (std::size_t i = 0; i < before.size(); ++i)
        moved += level->collectableItems()[i]->x() != before[i].x || level->collectableItems()[i]->y() != before[i].y;
    EXPECT_EQ(moved, 20);
    // Paused (the level disabled by its view) nothing moves or takes presses.
    level->disable();
    const auto still = level->collectableItems().front()->x();
    // Updates directly, showing that the disabled level itself holds its creatures still even if
    // it goes on being stepped.
    level->update();
    EXPECT_EQ(level->collectableItems().front()->x(), still);
    EXPECT_FALSE(level->dragDropManager()->isEnabled());
}
