/*
 * Plays the whole game scene from outside: a test enters with a number, drags or flicks creatures
 * with the pointer, and runs the virtual clock until the view reaches the expected state. The
 * number given to enterGame() is also how many creatures must be collected, so entering with 1
 * makes the first drop end the round. Results are read from the view, its voice controller, the
 * sound channels, the trace and the statistics database. Waits go through runUntil(), which gives
 * up after a limit, so a stuck round fails instead of hanging.
 */
#include "CollectItemsGameFixture.h"
#include "../../../VoxPauseRun.h"

#include "app/scene/game/freeplay/collect_items/WanderComponent.h"
#include "app/vox/VOXTimeoutManager.h"
#include "hive/sound/SoundManager.h"

using collecttest::CollectItemsGameTest;

// Three rounds visit level indexes 0, 1 and 2 and then wrap to 0. The rounds differ on purpose:
// the first places its second creature with a flick, the second starts with a press on a wrong
// creature, and the rest are plain drags.
TEST_F(CollectItemsGameTest, AChildPlaysThreeLevelsThroughToTheirCountOuts)
{
    enterGame(2);
    ASSERT_TRUE(game());
    ASSERT_TRUE(view());
    // Chosen with its button, as a child would, which also counts the choice.
    rt.advance(2100);
    // The tap builds the view again, so view() has to be fetched anew afterwards.
    tap(*menu->freePlayGameSceneView()->gameButtons().front());
    ASSERT_TRUE(view());
    EXPECT_EQ(view()->currentLevelIndex(), 0u) << "the first level drawn: chickens";
    EXPECT_EQ(hive::SoundManager::isChannelBusy(hive::SoundManager::CHANNEL_MUSIC), true);

    const unsigned order[] = {0, 1, 2};
    for (unsigned round = 0; round < 3; ++round) {
        ASSERT_EQ(view()->currentLevelIndex(), order[round]);
        // Holding the old level keeps it alive after the view has moved on, so the end of the
        // round can be seen as a changed pointer and the old level can still be asked whether it
        // is enabled.
        auto lvl = level();
        ASSERT_EQ(lvl->collectableItems().size(), 2u);
        if (round == 1) {
            // A wrong creature pressed: its sound and shake, nothing counted.
            auto wrong = lvl->incorrectItems().front();
            const auto at = onStage(*wrong);
            rt.click(at.x, at.y);
            rt.step();
            EXPECT_EQ(wrong->getClip()->currentLabel().value_or(""), "incorrect");
            EXPECT_EQ(lvl->collectedCount(), 0u);
        }
        dragIntoJar(*freeCreature());
        ASSERT_TRUE(runUntil([&] { return lvl->collectedCount() == 1; }, 2000));
        EXPECT_EQ(view()->voxController()->userPlacedCount(), 1);
        if (round == 0)
            flickTowardsJar(*freeCreature());
        else
            dragIntoJar(*freeCreature());
        ASSERT_TRUE(runUntil([&] { return lvl->collectedCount() == 2; }, 2000)) << "round " << round;
        // The count-out: each count collection pops the next creature, then the next level starts.
        ASSERT_TRUE(runUntil([&] { return lvl->payoffCount() == 2; })) << "round " << round;
        // Frame 1 stands for none, so two creatures counted out put the counter on frame 3.
        EXPECT_EQ(view()->itemCounter()->currentFrame(), 3) << "the counter counted them out again";
        ASSERT_TRUE(runUntil([&] { return view()->getCurrentGameLevel() != lvl; })) << "round " << round;
        EXPECT_FALSE(lvl->isEnabled());
    }
    EXPECT_EQ(view()->currentLevelIndex(), 0u) << "round and round: chickens again";

    // The filter matches part of the text, so the form with a trailing number comes back as well.
    // Starts are expected just for the two times the view was built, not for the levels that
    // follow inside it, while completions come once per level.
    EXPECT_EQ(analytics("start_bucket"),
              (std::vector<std::string>{"numbers_gaming/start_bucket/chicken_2",
                                        "numbers_gaming/start_bucket/chicken_2/0",
                                        // The view rebuilt by the button, counted once its choice was in.
                                        "numbers_gaming/start_bucket/chicken_2",
                                        "numbers_gaming/start_bucket/chicken_2/1"}));
    EXPECT_EQ(analytics("complete_bucket"),
              (std::vector<std::string>{"numbers_gaming/complete_bucket/chicken_2",
                                        "numbers_gaming/complete_bucket/penguin_2",
                                        "numbers_gaming/complete_bucket/ladybug_2"}));
    // The counts are written through queued statements, so these must run before the row is read.
    testing_support::settleDatabase();
    const auto row = countingRow(2);
    EXPECT_EQ(row.numTimesSelected, 1u);
    EXPECT_EQ(row.numTimesSuccessfullyCompleted, 3u);
}

// Both halves wait 16.5 s, just past the 16 s prompt, so the held creature is what makes the
// difference between them.
TEST_F(CollectItemsGameTest, ThePromptWaitsWhileACreatureIsHeldAndTheHostIsQuiet)
{
    enterGame(3);
    ASSERT_TRUE(view());
    auto vox = view()->voxController();
    ASSERT_TRUE(runUntil([] { return !hive::SoundManager::isChannelBusy(hive::SoundManager::CHANNEL_VOX); }));
    // Held: the 16 s prompt is skipped.
    auto item = freeCreature();
    const auto at = onStage(*item);
    rt.press(at.x, at.y);
    rt.step();
    // Counts the statistics lines that carry the word timeout; the spaces around it keep longer
    // words from matching.
    auto prompts = [&] {
        int n = 0;
        for (const auto& line : trace.lines())
            n += line.rfind("params obj id = ", 0) == 0 && line.find(" timeout ") != std::string::npos;
        return n;
    };
    // Drops what was traced on entry, so the count covers the held time alone.
    trace.clear();
    rt.advance(16500);
    EXPECT_EQ(prompts(), 0) << "no prompt while held";
    rt.release(at.x, at.y);
    rt.step();
    rt.advance(16500);
    EXPECT_GT(prompts(), 0) << "a prompt once let go";
}

// With one creature to collect, a single drop starts the end of the round.
TEST_F(CollectItemsGameTest, LeavingDuringTheCountOutStopsIt)
{
    enterGame(1);
    ASSERT_TRUE(view());
    dragIntoJar(*freeCreature());
    auto lvl = level();
    ASSERT_TRUE(runUntil([&] { return lvl->collectedCount() == 1; }, 2000));
    // The count-out is asked for 1000 ms after the last creature is in, so 1100 ms lands inside
    // it.
    rt.advance(1100);
    EXPECT_TRUE(view()->voxController()->countingOut());
    // Away from the games: the menu and its game are parked mid count-out.
    root->navigateTo("away");
    // Long enough for a count-out left running to speak again or start a new level.
    rt.advance(10000);
    EXPECT_FALSE(hive::SoundManager::isChannelBusy(hive::SoundManager::CHANNEL_VOX));
    EXPECT_EQ(menu->sceneManager()->currentScene(), nullptr);
}

// Two passes share one fixture: the first pauses during the count-out, the second interrupts it.
// Each pass ends by navigating away, so that the next enterGame() comes in from outside.
TEST_F(CollectItemsGameTest, TheCountOutEndsTheRoundThroughAPauseAndWhenCutOff)
{
    for (int cutOff = 0; cutOff < 2; ++cutOff) {
        enterGame(1);
        ASSERT_TRUE(view());
        auto lvl = level();
        dragIntoJar(*freeCreature());
        // The limit covers the docking and the 1000 ms wait that come before the count-out.
        ASSERT_TRUE(runUntil([&] { return view()->voxController()->countingOut(); }, 3000));
        auto vox = view()->voxController();
        if (cutOff) {
            // Another line cuts in: the count-out never ends by itself, the round still does.
            vox->voxManager()->playVox("correct", true);
        } else {
            // The panel down and up again: the count-out goes on, no instructions over it.
            trace.clear();
            config->pauseOn();
            config->pauseOff();
            EXPECT_FALSE(trace.contains(" vo.play ")) << "no instructions over the count-out";
            EXPECT_TRUE(vox->countingOut());
        }
        ASSERT_TRUE(runUntil([&] { return view()->getCurrentGameLevel() != lvl; })) << "cut off " << cutOff;
        root->navigateTo("away");
        rt.step();
    }
}

// The entry instructions must have finished first, otherwise their own lines could be taken for
// the repeat that follows the pause.
TEST_F(CollectItemsGameTest, APauseHoldsThePromptsAndItsEndRepeatsTheInstructionsAndRestartsThem)
{
    enterGame(3);
    ASSERT_TRUE(view());
    ASSERT_TRUE(runUntil([] { return !hive::SoundManager::isChannelBusy(hive::SoundManager::CHANNEL_VOX); }));
    scenetest::expectPromptsHeldThenRestarted(
        scenetest::pauseAndResume(rt, *config, *view()->voxController()->voxManager()), app::VoxManager::INSTRUCTION);
}
