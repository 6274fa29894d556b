/*
 * Checks the HiddenNumberRound rules directly, with no scene or view around them. A copy goes from
 * waiting to pressed to found, and a count of found copies decides when the round is complete.
 * Table rows drive one round through presses and releases, then separate tests cover hints, reset,
 * a round of zero copies and the random choice of slots. The slot test feeds scripted draws, so
 * the kept slots can be worked out by hand.
 */
#include "../../../../model/ScriptedRandom.h"

#include "app/scene/game/freeplay/hidden_number/HiddenNumberRound.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using app::HiddenNumberRound;
using State = HiddenNumberRound::CopyState;
using Press = HiddenNumberRound::PressOutcome;
using Release = HiddenNumberRound::ReleaseOutcome;

TEST(HiddenNumberRoundTest, EachCopyIsPressedThenFoundAndTheLastFindCompletes)
{
    HiddenNumberRound round(3);
    struct Step {
        const char* what;
        bool press;
        std::size_t copy;
        int outcome; // Press or Release as an int
        std::size_t found;
    };
    // The rows share one round and run in order, so each expected count builds on the rows above
    // it and a new row in the middle shifts the ones below.
    const std::vector<Step> steps = {
        {"press copy 0", true, 0, int(Press::pressed), 0},
        {"a second finger on copy 0", true, 0, int(Press::ignored), 0},
        {"a release finds it", false, 0, int(Release::found), 1},
        {"a second release counts nothing", false, 0, int(Release::ignored), 1},
        {"a press on a found copy", true, 0, int(Press::ignored), 1},
        {"a release on a copy never pressed", false, 1, int(Release::ignored), 1},
        {"press copy 1", true, 1, int(Press::pressed), 1},
        {"press copy 2 before copy 1 is released", true, 2, int(Press::pressed), 1},
        {"release copy 1", false, 1, int(Release::found), 2},
        {"release copy 2: the last", false, 2, int(Release::lastFound), 3},
        {"a copy that is not there", true, 7, int(Press::ignored), 3},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        const int got = s.press ? int(round.press(s.copy)) : int(round.release(s.copy));
        EXPECT_EQ(got, s.outcome);
        EXPECT_EQ(round.foundCount(), s.found);
    }
    EXPECT_TRUE(round.complete());
}

TEST(HiddenNumberRoundTest, AHintReachesOnlyWaitingCopiesAndResetStartsAgain)
{
    HiddenNumberRound round(3);
    round.press(0);
    round.press(1);
    round.release(1);
    EXPECT_FALSE(round.canHint(0)) << "pressed";
    EXPECT_FALSE(round.canHint(1)) << "found";
    EXPECT_TRUE(round.canHint(2));
    // The second reset meets a round that is already waiting; it must change nothing, and the find
    // further down must still count as one.
    round.reset();
    round.reset();
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(round.state(i), State::waiting);
        EXPECT_TRUE(round.canHint(i));
    }
    EXPECT_EQ(round.foundCount(), 0u);
    round.press(2);
    EXPECT_EQ(round.release(2), Release::found);
    EXPECT_EQ(round.foundCount(), 1u) << "a second reset does not double-count";
}

TEST(HiddenNumberRoundTest, APictureWithoutCopiesIsABuildError)
{
    EXPECT_THROW(HiddenNumberRound(0), std::invalid_argument);
}

TEST(HiddenNumberRoundTest, SlotsAreDroppedAtRandomUntilTheWantedCountIsLeft)
{
    struct Case {
        std::size_t slots, wanted;
        std::vector<double> draws;
        std::vector<std::size_t> kept;
    };
    // The last row draws 0.5 of 2 slots, which is index 1, so slot 1 goes and slot 0 stays. With
    // as many slots as wanted, or fewer, all are kept without a draw.
    const std::vector<Case> cases = {
        // 9 slots, 5 wanted: drop index 0 of 9 (slot 0), 8 of 8 -> 0.99 (slot 8), 3 of 7 (slot 4), 0 of 6 (slot 1).
        {9, 5, {0.0, 0.99, 0.45, 0.0}, {2, 3, 5, 6, 7}},
        {5, 5, {}, {0, 1, 2, 3, 4}},
        {3, 5, {}, {0, 1, 2}},
        {2, 1, {0.5}, {0}},
    };
    for (const auto& c : cases) {
        // keptSlots takes no random source as an argument, so the scripted one has to exist before
        // the call. A new one per case keeps draws from leaking into the next.
        ScriptedRandom random;
        for (double d : c.draws)
            random.script({d});
        EXPECT_EQ(HiddenNumberRound::keptSlots(c.slots, c.wanted), c.kept) << c.slots << " slots, " << c.wanted;
        // A draw left over means fewer slots were dropped by chance than expected: 9 slots with 5
        // wanted must use up all four.
        EXPECT_EQ(random.left(), 0u);
    }
}
