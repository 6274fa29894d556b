/*
 * Drives PlayerModel with scripted random values and checks how it hands out the directed play
 * numbers 1 to 20, along with its narratives, mutes, colour and small flags.
 * initCurrentDirectedPlayNumber(true) takes the current number as completed and draws from the
 * first set that is not empty. With false, a drawn but unfinished number goes back to its set and
 * the next one comes from the queue in attemptedNumbersSet(). Each result depends on the calls
 * before it, so the tests check number, sets and queue along a sequence of calls.
 */
#include "app/model/PlayerModel.h"

#include "hive/sound/SoundManager.h"
#include "platform/testing/TestRuntime.h"

#include "ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace app;
using Sets = PlayerModel::NumberSets;
using List = PlayerModel::NumberSet;

namespace {

class PlayerModelTest : public ::testing::Test {
protected:
    // The sound channels are static state shared by the whole process, so they are reset on both
    // sides of a test.
    PlayerModelTest() { hive::SoundManager::reset(); }
    ~PlayerModelTest() override { hive::SoundManager::reset(); }

    // Members are built in this order and destroyed in reverse, so the runtime and the random
    // source outlive the model.
    platform::TestRuntime runtime;
    ScriptedRandom rng;
    PlayerModel model;
};

const Sets FULL = PlayerModel::defaultSets();

} // namespace

TEST_F(PlayerModelTest, AFirstDrawTakesARandomNumberOfTheFirstSet)
{
    struct Case {
        double r;
        unsigned number;
    };
    // With five numbers, 0.5 gives 2.5, so index 2 and number 3; 0.999 gives 4.995, so index 4 and
    // number 5. 1.0 would give index 5, one past the end, and has to be held to the last number.
    for (auto c : {Case{0.0, 1}, Case{0.5, 3}, Case{0.999, 5}, Case{1.0, 5}}) {
        SCOPED_TRACE(c.r);
        // A draw takes its number out of the set, so each case needs a model with full sets.
        PlayerModel m;
        rng.script({c.r});
        m.initCurrentDirectedPlayNumber(false);
        EXPECT_EQ(m.currentDirectedPlayNumber(), c.number);
        List rest = FULL[0];
        rest.erase(std::find(rest.begin(), rest.end(), static_cast<int>(c.number)));
        EXPECT_EQ(m.currentDirectedPlaySet(), (Sets{rest, FULL[1], FULL[2], FULL[3]}));
        ASSERT_NE(m.currentSet(), nullptr);
        EXPECT_EQ(*m.currentSet(), rest);
    }
}

TEST_F(PlayerModelTest, FreshDrawsGoThroughTheSetsInOrderAndRestartWhenAllAreEmpty)
{
    // The two empty sets are passed over. One number per set makes the draw certain without a
    // script.
    model.setCurrentDirectedPlaySet({{}, {}, {14}, {20}});
    model.initCurrentDirectedPlayNumber(true);
    EXPECT_EQ(model.currentDirectedPlayNumber(), 14u);
    model.initCurrentDirectedPlayNumber(true);
    EXPECT_EQ(model.currentDirectedPlayNumber(), 20u);
    // Taking the last number leaves all sets empty; they are filled again only by the next draw,
    // where 0.25 of five numbers is index 1, the number 2.
    EXPECT_EQ(model.currentDirectedPlaySet(), (Sets{{}, {}, {}, {}}));

    rng.script({0.25});
    model.initCurrentDirectedPlayNumber(true);
    EXPECT_EQ(model.currentDirectedPlayNumber(), 2u);
    EXPECT_EQ(model.currentDirectedPlaySet(), (Sets{{1, 3, 4, 5}, FULL[1], FULL[2], FULL[3]}));
}

TEST_F(PlayerModelTest, AReEntryPutsTheUnfinishedNumberBackAndPlaysAnother)
{
    rng.script({0.5}); // draws 3
    model.initCurrentDirectedPlayNumber(true);
    ASSERT_EQ(model.currentDirectedPlayNumber(), 3u);

    // The queue is filled from [1, 2, 4, 5]: 0.3 takes 2, then 0 takes 1, 4, 5 in turn.
    rng.script({0.3, 0, 0, 0});
    model.initCurrentDirectedPlayNumber(false);
    EXPECT_EQ(model.currentDirectedPlayNumber(), 2u);
    // Playing 2 leaves [1, 4, 5] in the queue and the unfinished 3 joins at the back. The set
    // changes in the same way, so the two lists agree.
    EXPECT_EQ(model.attemptedNumbersSet(), (List{1, 4, 5, 3}));
    EXPECT_EQ(model.currentDirectedPlaySet()[0], (List{1, 4, 5, 3}));
    EXPECT_EQ(model.setCounter(), 1u);

    // The next re-entry plays the queue on; the unfinished 2 goes to the back of both.
    model.initCurrentDirectedPlayNumber(false);
    EXPECT_EQ(model.currentDirectedPlayNumber(), 1u);
    EXPECT_EQ(model.attemptedNumbersSet(), (List{4, 5, 3, 2}));
    EXPECT_EQ(model.currentDirectedPlaySet()[0], (List{4, 5, 3, 2}));
}

TEST_F(PlayerModelTest, TheLastNumberOfASetComesBackOnReEntry)
{
    model.setCurrentDirectedPlaySet({{5}, FULL[1], FULL[2], FULL[3]});
    // This draw empties the first set. A re-entry then has only the unfinished 5 to offer and must
    // play it again, not move on to the second set.
    model.initCurrentDirectedPlayNumber(false);
    ASSERT_EQ(model.currentDirectedPlayNumber(), 5u);
    for (int i = 0; i < 3; ++i) {
        model.initCurrentDirectedPlayNumber(false);
        EXPECT_EQ(model.currentDirectedPlayNumber(), 5u);
        EXPECT_TRUE(model.currentDirectedPlaySet()[0].empty());
        EXPECT_TRUE(model.attemptedNumbersSet().empty());
    }
}

TEST_F(PlayerModelTest, TheFifthReEntryInARowReordersTheQueue)
{
    // Traced from here: the re-entries play 2, 3, 4 and 5, and each puts the number before it at
    // the back. The queue goes from [3, 4, 5, 1] to [1, 2, 3, 4], with 5 as the current number.
    model.initCurrentDirectedPlayNumber(false); // 1; the set keeps [2, 3, 4, 5]
    for (int i = 1; i <= 4; ++i) {
        model.initCurrentDirectedPlayNumber(false);
        EXPECT_EQ(model.setCounter(), static_cast<unsigned>(i));
    }
    // Each re-entry so far took the queue's front with r = 0: the queue now holds the four numbers
    // other than the current one in play order.
    const unsigned current = model.currentDirectedPlayNumber();
    List before = model.attemptedNumbersSet();
    ASSERT_EQ(before.size(), 4u);
    // r just below 1 takes the last element each time, so the reorder reverses the queue.
    rng.script({0.99, 0.99, 0.99, 0.99});
    model.initCurrentDirectedPlayNumber(false);
    EXPECT_EQ(model.setCounter(), 0u);
    EXPECT_EQ(model.currentDirectedPlayNumber(), static_cast<unsigned>(before.back()));
    // The reversed queue is [4, 3, 2, 1]. Its front 4 is played, hence the + 1, and the unfinished
    // 5 goes to the back, which leaves [3, 2, 1, 5].
    List expected(before.rbegin() + 1, before.rend());
    expected.push_back(static_cast<int>(current));
    EXPECT_EQ(model.attemptedNumbersSet(), expected);
}

// A completed number must never come back, nor move into a later set, through a queue filled for an
// earlier round.
TEST_F(PlayerModelTest, AFreshDrawStartsTheReEntryQueueAgain)
{
    model.setCurrentDirectedPlaySet({{4, 5}, FULL[1], FULL[2], FULL[3]});
    model.initCurrentDirectedPlayNumber(false); // 4
    model.initCurrentDirectedPlayNumber(false); // re-entry: queue [5, 4], plays 5
    ASSERT_EQ(model.currentDirectedPlayNumber(), 5u);
    ASSERT_EQ(model.attemptedNumbersSet(), (List{4}));

    // The old queue still holds 4. If it outlived this draw, 4 could be played from it again after
    // its completion.
    model.initCurrentDirectedPlayNumber(true); // 5 completed: 4 is drawn afresh
    EXPECT_EQ(model.currentDirectedPlayNumber(), 4u);
    EXPECT_TRUE(model.attemptedNumbersSet().empty());
    model.initCurrentDirectedPlayNumber(true); // 4 completed: the first set is done
    EXPECT_EQ(model.currentDirectedPlayNumber(), 6u);

    // Eight re-entries are enough to include a reorder of the queue, which must not bring in
    // numbers of the first set either.
    for (int i = 0; i < 8; ++i) {
        model.initCurrentDirectedPlayNumber(false);
        unsigned n = model.currentDirectedPlayNumber();
        EXPECT_GE(n, 6u);
        EXPECT_LE(n, 10u);
    }
    const auto& sets = model.currentDirectedPlaySet();
    EXPECT_TRUE(sets[0].empty());
    List second = sets[1];
    // The number in play is absent from its set. Added back, it must make the second set whole
    // again, with nothing lost or doubled.
    second.push_back(static_cast<int>(model.currentDirectedPlayNumber()));
    std::sort(second.begin(), second.end());
    EXPECT_EQ(second, FULL[1]);
}

TEST_F(PlayerModelTest, ANumberSetFromOutsideStartsWithAFreshDraw)
{
    // 12 was not taken out of a set by a draw, so putting it back would double it. The call with
    // false therefore draws afresh, and 12 shows up nowhere in the first set.
    model.setCurrentDirectedPlayNumber(12);
    model.initCurrentDirectedPlayNumber(false);
    EXPECT_EQ(model.currentDirectedPlayNumber(), 1u);
    EXPECT_EQ(model.currentDirectedPlaySet()[0], (List{2, 3, 4, 5}));
}

TEST_F(PlayerModelTest, ANarrativeSetTwiceInARunCountsAsCompleted)
{
    EXPECT_FALSE(model.allDirectedPlaySessionCompleted());
    model.setCurrentDirectedPlayNarrative("Monster");
    EXPECT_FALSE(model.allDirectedPlaySessionCompleted());
    model.setCurrentDirectedPlayNarrative("Chicken");
    model.setCurrentDirectedPlayNarrative("Monster");
    EXPECT_TRUE(model.allDirectedPlaySessionCompleted());
    // Chicken was also set before, so its second time counts too. The answer follows the latest
    // narrative: Penguin, set for the first time, turns it back to false.
    model.setCurrentDirectedPlayNarrative("Chicken");
    EXPECT_TRUE(model.allDirectedPlaySessionCompleted());
    model.setCurrentDirectedPlayNarrative("Penguin");
    EXPECT_FALSE(model.allDirectedPlaySessionCompleted());

    // The narratives seen belong to one model, so a new model starts without them.
    PlayerModel nextRun;
    nextRun.setCurrentDirectedPlayNarrative("Monster");
    EXPECT_FALSE(nextRun.allDirectedPlaySessionCompleted());
}

TEST_F(PlayerModelTest, MutesTouchTheirChannelOnlyOnAChange)
{
    using hive::SoundManager;
    model.setMusicMute(false);
    EXPECT_EQ(SoundManager::channel(SoundManager::CHANNEL_MUSIC), nullptr) << "an unchanged flag touches nothing";

    model.setSFXMute(true); // creates the channel to mute it
    ASSERT_NE(SoundManager::channel(SoundManager::CHANNEL_SFX), nullptr);
    EXPECT_TRUE(SoundManager::isMuted(SoundManager::CHANNEL_SFX));
    // Unmutes the channel behind the model's back. The model's flag is still true, so a repeated
    // mute that reached the channel would show up here.
    SoundManager::unmute(SoundManager::CHANNEL_SFX);
    model.setSFXMute(true);
    EXPECT_FALSE(SoundManager::isMuted(SoundManager::CHANNEL_SFX)) << "a second true must not mute again";
    model.setSFXMute(false);
    model.setSFXMute(true);
    EXPECT_TRUE(SoundManager::isMuted(SoundManager::CHANNEL_SFX));

    model.setMusicMute(true);
    EXPECT_TRUE(SoundManager::isMuted(SoundManager::CHANNEL_MUSIC));
    model.setMusicMute(false);
    EXPECT_FALSE(SoundManager::isMuted(SoundManager::CHANNEL_MUSIC));
    EXPECT_EQ(SoundManager::channel(SoundManager::CHANNEL_VOX), nullptr);
}

TEST_F(PlayerModelTest, BlackIsAChosenColour)
{
    EXPECT_FALSE(model.colourSelected());
    // Black is the number 0, so whether a colour was chosen cannot be told from the colour's value
    // alone.
    model.setCurrentColour(0x000000);
    EXPECT_TRUE(model.colourSelected());
    EXPECT_EQ(model.currentColour(), 0u);
}

TEST_F(PlayerModelTest, StartValuesAndSmallAccessors)
{
    // The largest 32-bit unsigned value, which no play number from 1 to 20 can equal.
    EXPECT_EQ(model.lastCompletedDirectedPlayNumber(), 4294967295u);
    EXPECT_FALSE(model.colourSelected());
    EXPECT_FALSE(model.pictureSelected());
    model.setCurrentColour(0xFF0000);
    EXPECT_TRUE(model.colourSelected());
    EXPECT_FALSE(model.getJigsawHintVisibleByPieces(9));
    // The flag is kept per piece count: setting it for 9 pieces must leave the one for 6 alone.
    model.setJigsawHintVisibleByPieces(9, true);
    EXPECT_TRUE(model.getJigsawHintVisibleByPieces(9));
    EXPECT_FALSE(model.getJigsawHintVisibleByPieces(6));
    model.setCurrentFreePlayNumber(7);
    model.resetCurrentNumber();
    EXPECT_EQ(model.currentFreePlayNumber(), 0u);
}
