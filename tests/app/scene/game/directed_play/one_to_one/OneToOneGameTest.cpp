/*
 * Plays the one-to-one game with presses, drags and frames, and checks what shows on screen and
 * what is recorded: creatures served, counter, clip labels, music, scene changes, analytics and
 * the saved row. A test starts a round for n creatures, usually takes a player bound to the
 * current manager, and gives items or taps finish. Finish is right when all n creatures hold an
 * item. Tests with several rounds tear down the root between them, and some the config too, so
 * that no state carries over.
 */
#include "OneToOneFixture.h"

#include "ReviewPicture.h"

#include "app/loading/SpriteSheetClip.h"
#include "app/scene/game/directed_play/DirectedPlayAssetFactory.h"
#include "app/scene/game/directed_play/MovieClipCounter.h"
#include "app/scene/game/directed_play/one_to_one/OneToOneSpawner.h"
#include "hive/dragdrop/DragDropManager.h"
#include "hive/sound/SoundManager.h"

#include <filesystem>
#include <functional>

using namespace app;
using one_to_one_test::OneToOneFixture;

namespace {

class OneToOneGameTest : public OneToOneFixture {
protected:
    // Frame 1 stands for zero, so frame 3 means that two creatures are served.
    int counterShows() const { return manager()->counterClip()->currentFrame() - 1; }
    std::string label(int creature) const
    {
        // Read from the clip that is drawn, not from the creature's own label, so a clip that lags
        // behind its creature is noticed. A clip without a label gives "(none)".
        const auto& l = manager()->creature(creature)->getClip()->currentLabel();
        return l ? *l : "(none)";
    }
};

} // namespace

TEST_F(OneToOneGameTest, TheManagerPlaysOnTheScenesRulesForTheRound)
{
    start(4, "Chicken");
    auto scene = std::dynamic_pointer_cast<DirectedPlayGameScene>(current());
    ASSERT_TRUE(scene);
    // Compares addresses, since the manager has to share the scene's rules object and not hold an
    // equal one.
    EXPECT_EQ(manager()->gameRules(), scene->roundRules().get());
    EXPECT_EQ(manager()->rules().number(), 4);
}

// One wrong and one right finish press run through the whole test and explain its later numbers:
// two tries, one incorrect, one correct, and completed_2 in the analytics.
TEST_F(OneToOneGameTest, AWholeGameForThreeLeavesItsRowsAndEvents)
{
    start(3, "Chicken");
    auto v = view();
    ASSERT_TRUE(v);
    EXPECT_EQ(config->backButtonTrackingToken, "DirectedPlay");
    EXPECT_EQ(v->musicID(), "MUSIC_Chicken");
    EXPECT_TRUE(hive::SoundManager::isChannelBusy(hive::SoundManager::CHANNEL_MUSIC));
    ASSERT_EQ(manager()->targetList().size(), 3u);
    EXPECT_EQ(manager()->spawnerList().size(), 12u);
    auto play = player();

    play.give(0);
    play.give(1);
    EXPECT_EQ(counterShows(), 2);
    // Two of three creatures are served, so this press is a wrong answer and the game goes on.
    play.tapFinish(*v->finishButtonControl());
    EXPECT_EQ(manager()->waCount(), 1);
    EXPECT_FALSE(manager()->isWon());

    // The child takes a picture mid-play for the review.
    play.pickFromConveyorTo(play.originOnStage(*manager()->creature(2)));
    // The item is still held, so the creature shows "over" while the counter stays at 2 until the
    // release.
    EXPECT_EQ(label(2), "over");
    EXPECT_TRUE(rt.screenshot(testing_support::reviewPicture("one_to_one_chicken_mid_play.png").string()));
    play.releaseAt(play.originOnStage(*manager()->creature(2)));
    EXPECT_EQ(counterShows(), 3);

    // A tap on the counter is no answer: the tries still come to two at the end.
    play.tapCounter(*v->counterClipContainer());
    play.tapFinish(*v->finishButtonControl());
    EXPECT_TRUE(manager()->isWon());
    EXPECT_FALSE(manager()->isEnabled());
    for (const auto& s : manager()->spawnerList())
        EXPECT_FALSE(s->isShowing());

    // The swipe moves the won game on at once, without waiting for the closing line to end.
    play.swipe(-200, 0);
    EXPECT_EQ(current()->sceneID(), "next_scene");
    EXPECT_EQ(config->sumDirectedPlayTries, 2);

    const auto row = oneToOneRow(3);
    // The row splits the two presses into one wrong and one right, and its attempts are their sum.
    EXPECT_EQ(row.numIncorrect, 1u);
    EXPECT_EQ(row.numCorrect, 1u);
    EXPECT_EQ(row.numAttempts, 2u);
    EXPECT_EQ(analytics(), (std::vector<std::string>{"1:1/launch/1-5", "1:1/launch/1-5/1", "1:1/completed_2/1-5"}));
    EXPECT_EQ(config->trackingPatchGetGamePlays("1-5", "One-to-One Correspondence"), 1);
}

// The limit is inclusive, and what the held item shows must agree with what the release does: at
// 90 the creature says "over" and takes the item, at 91 it does neither.
TEST_F(OneToOneGameTest, ACreatureIsNearUpToNinetyUnits)
{
    struct Case {
        double offset;
        bool near;
    };
    for (const Case c : {Case{90, true}, Case{91, false}}) {
        SCOPED_TRACE(c.offset);
        start(2, "Ladybird");
        auto play = player();
        auto creature = manager()->creature(0);
        // The offset is added in the manager's own units and then turned back into a stage point.
        // At the stage's scale of 1.25, 90 units are 112.5 stage pixels, so adding it to the stage
        // point directly would test a shorter distance.
        const platform::Point at = manager()->globalToLocal(play.originOnStage(*creature));
        const auto point = play.onStage({at.x + c.offset, at.y});
        play.pickFromConveyorTo(point);
        EXPECT_EQ(label(0), c.near ? "over" : "idle");
        play.releaseAt(point);
        EXPECT_EQ(creature->occupant() != nullptr, c.near);
        EXPECT_EQ(counterShows(), c.near ? 1 : 0);
        // The root goes before the config it was built with, and resetting it makes the frame
        // listener skip until the next start().
        root->destroy();
        root.reset();
        config->destroy();
        config.reset();
    }
}

TEST_F(OneToOneGameTest, TheSkinGivesNCreaturesInDisplayOrderAndTwelveSlots)
{
    start(4, "Monster");
    auto m = manager();
    ASSERT_EQ(m->targetList().size(), 4u);
    // The item_ children of the skin mark places. Creatures and slots take over from them, so a
    // marker left behind would show beside its creature.
    for (const auto& child : m->gameSkin()->children())
        EXPECT_EQ(child->name().find("item_"), std::string::npos) << child->name() << " left in the skin";
    // Places 1 to 4 lie in that order in the skin, so the creatures follow them; types alternate.
    double lastX = -1;
    for (int i = 0; i < 4; ++i) {
        auto c = m->creature(i);
        EXPECT_EQ(c->currentLabel(), "idle");
        EXPECT_GT(c->x(), lastX);
        lastX = c->x();
        // A higher index is drawn later, so the creatures stand in front of the skin.
        EXPECT_EQ(m->getChildIndex(*c) > m->getChildIndex(*m->gameSkin()), true);
    }
    std::vector<double> xs;
    for (const auto& s : m->spawnerList()) {
        // All slots carry the same item type, although the creatures' types alternate.
        EXPECT_EQ(s->type(), "Monster1");
        xs.push_back(s->x());
    }
    // The order of the slot list need not be the order along the conveyor, so the positions are
    // sorted before the gaps of 120 units are measured.
    std::sort(xs.begin(), xs.end());
    for (std::size_t i = 1; i < xs.size(); ++i)
        EXPECT_DOUBLE_EQ(xs[i] - xs[i - 1], 120);
    // The last child is drawn above its siblings, so a dragged item passes in front of the
    // creatures.
    EXPECT_EQ(m->getChildIndex(*m->dragDrop()), m->numChildren() - 1) << "the drag layer is on top";
}

TEST_F(OneToOneGameTest, FinishingWithAllOrAllButOneServed)
{
    struct Case {
        int served;
        bool correct;
    };
    // With n = 3, serving three is right and serving two is one short.
    for (const Case c : {Case{3, true}, Case{2, false}}) {
        SCOPED_TRACE(c.served);
        start(3, "Glimmet");
        auto m = manager();
        int wrong = 0;
        int right = 0;
        auto c1 = m->incorrectAnswerSignal.add([&](bool tooFew) {
            // A served creature refuses a second item, so the count cannot pass n and a wrong
            // answer here is one with too few.
            EXPECT_TRUE(tooFew);
            ++wrong;
        });
        auto c2 = m->correctAnswerSignal.add([&](const std::function<void()>& end) {
            // The signal hands its listeners a function. It is checked for not being empty and is
            // not called, so the game stays in its scene.
            EXPECT_TRUE(end);
            ++right;
        });
        auto play = player();
        for (int i = 0; i < c.served; ++i)
            play.give(i);
        play.tapFinish(*view()->finishButtonControl());
        EXPECT_EQ(m->statsRecord().event, StatsEvent::Answer);
        EXPECT_STREQ(StatsNames::of(m->statsRecord().outcome), c.correct ? "answer correct" : "answer incorrect");
        EXPECT_STREQ(StatsNames::of(m->statsRecord().activity), "One-to-One Correspondence");
        EXPECT_EQ(m->statsRecord().number, 3);
        EXPECT_EQ(m->waCount(), c.correct ? 0 : 1);
        EXPECT_EQ(right, c.correct ? 1 : 0);
        EXPECT_EQ(wrong, c.correct ? 0 : 1);
        // A right answer closes the play, a wrong one leaves it open for another try.
        EXPECT_EQ(m->isEnabled(), !c.correct);
        // Nothing on screen is reset by a wrong answer.
        EXPECT_EQ(m->servedCount(), c.served);
        root->destroy();
        root.reset();
    }

    // A wrong answer, then the right one: two tries, sent and added to the round's sum.
    start(3, "Glimmet");
    // Set after start() and before the first press, as if earlier games had taken four tries. This
    // game adds its two, 4 + 2 = 6, while the analytics event carries just the two.
    config->sumDirectedPlayTries = 4;
    auto play = player();
    play.give(0);
    play.give(1);
    play.tapFinish(*view()->finishButtonControl());
    play.give(2);
    play.tapFinish(*view()->finishButtonControl());
    play.swipe(200, 0);
    EXPECT_EQ(config->sumDirectedPlayTries, 6);
    EXPECT_EQ(analytics().back(), "1:1/completed_2/1-5");
}

TEST_F(OneToOneGameTest, TakingAnItemBackAndRefusedDrops)
{
    start(2, "Penguin");
    auto m = manager();
    auto play = player();
    std::vector<bool> interactions;
    // The signal's flag is false for an item that was taken and true for one that was refused.
    auto c = m->userInteractionSignal.add([&](bool refused) { interactions.push_back(refused); });

    play.give(0);
    EXPECT_TRUE(rt.screenshot(testing_support::reviewPicture("one_to_one_penguin_mid_play.png").string()));
    auto item = m->creature(0)->occupant();
    ASSERT_TRUE(item);
    // Remembered while the item sits on the creature, to check later that it returns to this very
    // slot.
    auto home = std::dynamic_pointer_cast<DirectedPlayDraggable>(item)->spawner();
    EXPECT_EQ(counterShows(), 1);

    // A second item dropped on the served creature is refused and flies home.
    play.pickFromConveyorTo(play.originOnStage(*m->creature(0)));
    play.releaseAt(play.originOnStage(*m->creature(0)));
    // The refusal leaves the first item in place, and the log gains a true after the false of the
    // accepted one.
    EXPECT_EQ(m->creature(0)->occupant(), item);
    EXPECT_EQ(interactions, (std::vector<bool>{false, true}));

    // Taking the item back from the creature lowers the counter at once; dropped over nothing it
    // goes back to the slot it first came from, which shows its item again.
    const auto creatureAt = play.originOnStage(*m->creature(0));
    // Pressed directly on the stage because this item is picked up from a creature and not from
    // the conveyor.
    rt.press(creatureAt.x, creatureAt.y);
    rt.step();
    EXPECT_EQ(m->dragDrop()->dragObject(), item);
    // The creature is empty as soon as the item is lifted, before it is dropped anywhere.
    EXPECT_EQ(m->creature(0)->occupant(), nullptr);
    EXPECT_EQ(counterShows(), 0);
    const auto nowhere = play.onStage({1040, 480});
    rt.move(nowhere.x, nowhere.y);
    rt.step();
    play.releaseAt(nowhere);
    EXPECT_EQ(counterShows(), 0);
    // The flight home takes time, so the slot is looked at after 400 ms and not right after the
    // release.
    rt.advance(400);
    EXPECT_TRUE(home->isShowing());
    EXPECT_EQ(item->parent(), nullptr);
    EXPECT_EQ(
        std::count(m->dragDrop()->registeredDraggables().begin(), m->dragDrop()->registeredDraggables().end(), item), 0)
        << "a piece that flew home leaves the manager";
    EXPECT_EQ(m->servedCount(), 0);
}

TEST_F(OneToOneGameTest, PausingStopsTheMusicAndTheDrags)
{
    start(5, "Ladybird");
    auto m = manager();
    auto play = player();
    play.give(0);
    config->pauseOn();
    EXPECT_FALSE(hive::SoundManager::isChannelBusy(hive::SoundManager::CHANNEL_MUSIC));
    EXPECT_FALSE(m->isEnabled());
    // Taken after the pause, so any movement in the next three frames would show as a difference.
    const double before = m->spawnerList().front()->x();
    rt.step(3);
    EXPECT_DOUBLE_EQ(m->spawnerList().front()->x(), before) << "the conveyor stands still";
    auto slot = play.readySlot();
    auto at = play.originOnStage(*slot);
    rt.press(at.x, at.y);
    rt.step();
    // The press landed on a ready slot, yet no drag began because play is disabled.
    EXPECT_EQ(m->dragDrop()->dragObject(), nullptr);
    // Ends the ignored press before the un-pause, so the next drag starts from a released pointer.
    rt.release(at.x, at.y);

    config->pauseOff();
    rt.step();
    EXPECT_TRUE(hive::SoundManager::isChannelBusy(hive::SoundManager::CHANNEL_MUSIC));
    EXPECT_TRUE(m->isEnabled());
    EXPECT_EQ(m->servedCount(), 1) << "play goes on where it was";
    play.give(1);
    EXPECT_EQ(m->servedCount(), 2);
}

TEST_F(OneToOneGameTest, AWonGameStaysClosedThroughAPause)
{
    start(1, "Chicken");
    auto play = player();
    play.give(0);
    play.tapFinish(*view()->finishButtonControl());
    ASSERT_TRUE(manager()->isWon());
    // An un-pause normally enables play again, as the test above shows. A won game must be the
    // exception, or the child could go on dragging during the closing line.
    config->pauseOn();
    config->pauseOff();
    EXPECT_FALSE(manager()->isEnabled());
    // The closing line still runs to its end, which ends the game.
    rt.advance(30000);
    // Nobody swipes here, so the scene change comes from the end of the line.
    EXPECT_EQ(current()->sceneID(), "next_scene");
}

TEST_F(OneToOneGameTest, StartingAGameLeavesAnOutgoingClipDrawing)
{
    // A creature of a view on its way out (a wipe still shows it) while the next game purges the cache.
    auto outgoing = DirectedPlayAssetFactory().getSpriteSheetClip("Chicken");
    outgoing->gotoAndPlay("idle", true);
    outgoing->setX(200);
    outgoing->setY(200);
    auto layer = std::make_shared<platform::Sprite>();
    layer->addChild(outgoing);
    rt.stage().addChild(layer);
    start(2, "Chicken");
    // Frames are cached by class name, and both the outgoing clip and the new game use the Chicken
    // sheet, so the new entry and the old clip's frames must not depend on each other.
    EXPECT_TRUE(SpriteSheetClip::frameCacheByClassName().count("ChickenDirectedPlayRetinaSpriteSheet"))
        << "the new game made its own entry";
    // Brought to the front so that the new game cannot cover the point that is read below.
    rt.stage().setChildIndex(*layer, rt.stage().numChildren() - 1);
    // The layer hangs on the stage and not under the root, so the fixture's frame listener does
    // not update this clip.
    for (int i = 0; i < 5; ++i)
        outgoing->update();
    // The shift leaves the top byte, the alpha, and any value but zero means that something was
    // drawn.
    EXPECT_NE(rt.pixel(200, 200) >> 24, 0u) << "the outgoing creature still shows";
}

namespace {

// Two places 100 units apart, so an item half-way is near both.
constexpr const char* CLOSE_PLACES = R"xml(<library>
  <sound name="MUSIC_Close" src="sounds/MUSIC_hub.ogg"/>
  <symbol name="ClosePlace" kind="shape"><ellipse rx="40" ry="10" fill="#000000" fill-alpha="0.2"/></symbol>
  <symbol name="CloseOneToOneGameSkin" kind="clip" stopped="true">
    <layer name="all"><keyframe frame="1">
      <rect name="ground" x="-400" w="2080" h="800" fill="#9BD65A"/>
      <instance symbol="ClosePlace" name="item_target_Chicken_1" x="500" y="300"/>
      <instance symbol="ClosePlace" name="item_target_Chicken_2" x="600" y="300"/>
      <instance symbol="ClosePlace" name="item_spawner_Chicken_1" x="300" y="640"/>
      <instance symbol="ClosePlace" name="item_spawner_Chicken_2" x="420" y="640"/>
      <instance symbol="ClosePlace" name="item_spawner_Chicken_3" x="540" y="640"/>
    </keyframe></layer>
  </symbol>
</library>)xml";

} // namespace

// Nearness alone picks the creature, and of several near ones the last in skin order decides,
// whether it is free or not. A free neighbour therefore does not catch an item that the deciding
// creature refuses.
TEST_F(OneToOneGameTest, TheLastNearCreatureDecides)
{
    // Loaded before start(), because the narrative "Close" needs its skin when the scene is
    // prepared.
    library.loadString(CLOSE_PLACES, "close-places.xml", ZZ_ASSETS_DIR);
    start(2, "Close");
    auto m = manager();
    auto play = player();
    std::vector<bool> interactions;
    auto c = m->userInteractionSignal.add([&](bool refused) { interactions.push_back(refused); });
    // The places are at x 500 and 600, so this point is 50 units from both and well inside the
    // limit of 90.
    const auto between = play.onStage({550, 300});

    // Near both free creatures: both show "over", the later one in the skin takes the item.
    play.pickFromConveyorTo(between);
    EXPECT_EQ(label(0), "over");
    EXPECT_EQ(label(1), "over");
    play.releaseAt(between);
    EXPECT_EQ(m->creature(0)->occupant(), nullptr);
    EXPECT_NE(m->creature(1)->occupant(), nullptr);
    EXPECT_EQ(label(0), "idle") << "the release takes every over state off";

    // The later one is served now: a drop between them is refused, though the other is free.
    play.pickFromConveyorTo(between);
    // The free creature shows "over" although the drop that follows is refused.
    EXPECT_EQ(label(0), "over");
    play.releaseAt(between);
    EXPECT_EQ(m->creature(0)->occupant(), nullptr);
    EXPECT_EQ(interactions, (std::vector<bool>{false, true}));
    // The refused drop leaves the count at the one item taken before.
    EXPECT_EQ(counterShows(), 1);
}

// A creature's hop with its new item can be cut short by a pause or by the host pointing at it;
// once it moves again it must rest holding the item, not hop on for ever.
TEST_F(OneToOneGameTest, AServedCreatureCutShortInItsHopRestsWithItsItem)
{
    struct Cut {
        const char* what;
        std::function<void()> interrupt;
    };
    const Cut cuts[] = {
        {"a pause",
         [this] {
             // No frame passes between the two calls, so the hop is stopped and resumed within one
             // moment.
             config->pauseOn();
             config->pauseOff();
         }},
        {"a highlight",
         [this] {
             // The highlight takes the creature out of its hop, and cancelling must bring it back
             // to holding its item.
             manager()->highlightSingle(0);
             manager()->cancelAllHighlights();
         }},
    };
    for (const auto& cut : cuts) {
        SCOPED_TRACE(cut.what);
        start(3, "Ladybird");
        auto play = player();
        play.give(0);
        // Fatal on purpose: if the hop were not running, the interruption would cut nothing and
        // the checks below would prove nothing.
        ASSERT_EQ(label(0), "givenItem");
        cut.interrupt();
        // Sixty frames are enough for a resumed hop to finish, so a label that is still
        // "givenItem" means it never came to rest.
        rt.step(60);
        EXPECT_EQ(label(0), "idleItem");
        // The creature's own label and the clip's label are both checked, so that neither can move
        // on without the other.
        EXPECT_EQ(manager()->creature(0)->currentLabel(), "idleItem");
        root->destroy();
        root.reset();
        config->destroy();
        config.reset();
    }
}

TEST_F(OneToOneGameTest, AnItemStillFlyingHomeAtTheRightAnswerLeavesTheConveyorEmpty)
{
    start(1, "Penguin");
    auto m = manager();
    auto play = player();
    // The round has a single creature, so it is complete from here on and the second item is
    // surplus.
    play.give(0);
    // Dropped over nothing: it flies home for 0.2 s, and the child taps finish at once.
    play.pickFromConveyorTo(play.onStage({640, 700}));
    play.releaseAt(play.onStage({640, 700}));
    // Tapped with no frame in between, so the answer is accepted while the item is in the air.
    play.tapFinish(*view()->finishButtonControl());
    ASSERT_TRUE(m->isWon());
    rt.step(30);
    // An item that lands normally makes its slot show it again. After the win the conveyor has
    // been emptied, so this late landing must not refill a slot.
    for (const auto& slot : m->spawnerList())
        EXPECT_FALSE(slot->isShowing());
}
