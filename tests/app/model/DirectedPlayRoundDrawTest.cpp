/*
 * Scripts the random source and checks the rounds that DirectedPlayRoundDraw::draw() makes from a
 * PlayerModel. The values of a script are used in the order number, narrative, addend, with a
 * redraw's value right after the one it replaces. Sets that are not empty hold a single number
 * here, so the number is settled whatever its random value is.
 */
#include "ScriptedRandom.h"

#include "app/model/DirectedPlayRoundDraw.h"
#include "app/model/PlayerModel.h"

#include <gtest/gtest.h>

using app::DirectedPlayRound;
using app::DirectedPlayRoundDraw;
using app::PlayerModel;

TEST(DirectedPlayRoundDrawTest, TheAddendNeverEqualsTheNumberAndTheTotalStaysAtMostTwenty)
{
    ScriptedRandom random;
    for (int n = 1; n <= 20; ++n)
        for (double r : {0.0, 0.26, 0.51, 0.76, 0.999}) {
            SCOPED_TRACE(std::to_string(n) + " at " + std::to_string(r));
            PlayerModel model;
            model.setCurrentDirectedPlaySet({{n}, {}, {}, {}});
            // The number's draw, the narrative's, then the addend's, and a redraw of t == n that
            // gives 1 (and 4 for n = 1).
            random.script({0.0, 0.0, r, 0.0, 0.999});
            const DirectedPlayRound round = DirectedPlayRoundDraw::draw(model, true);
            EXPECT_EQ(round.number, n);
            EXPECT_NE(round.startValue, n);
            EXPECT_LE(round.targetTotal, 20);
            EXPECT_EQ(round.targetTotal, round.number + round.startValue);
            EXPECT_EQ(round, DirectedPlayRoundDraw::current(model));
            if (n >= 18 && n <= 19) {
                EXPECT_EQ(round.startValue, 1);
            }
            if (n == 20) {
                EXPECT_EQ(round.startValue, 0);
            }
            // Uses up what this draw left over: the redraw values are needed for some pairs of n
            // and r only.
            while (random.left() > 0)
                platform::random();
        }
}

TEST(DirectedPlayRoundDrawTest, TheNarrativeIsRedrawnWhileItIsTheLastOne)
{
    ScriptedRandom random;
    PlayerModel model;
    model.setCurrentDirectedPlaySet({{5}, {6}, {}, {}});
    random.script({0.0, 0.0, 0.5});
    const auto first = DirectedPlayRoundDraw::draw(model, true);
    EXPECT_EQ(first.narrative, "Chicken");
    // The same narrative drawn first, then another.
    random.script({0.0, 0.0, 0.99, 0.5});
    const auto second = DirectedPlayRoundDraw::draw(model, true);
    EXPECT_EQ(second.number, 6);
    // The second 0.0 gives Chicken again and is dropped, 0.99 gives Penguin, and 0.5 is left for
    // the addend.
    EXPECT_EQ(second.narrative, "Penguin");
}
