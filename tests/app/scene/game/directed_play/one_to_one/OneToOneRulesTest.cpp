#include "app/scene/game/directed_play/one_to_one/OneToOneRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using app::DirectedPlayOutcome;
using app::OneToOneRules;
using O = DirectedPlayOutcome;

namespace {

// A move of the child: 'g' an item given to a free creature, 'o' an item let go over a served
// creature, 't' an item taken back from a creature, 'c' an item picked up from the conveyor,
// 'f' a finish press.
struct Row {
    int n;
    std::string moves;
    std::vector<O> outcomes;
    int served;
    int counterFrame;
    int wrongAnswers;
    bool won;
};

std::vector<O> play(OneToOneRules& rules, const std::string& moves)
{
    std::vector<O> out;
    for (char m : moves) {
        switch (m) {
        case 'g':
            out.push_back(rules.drop(false));
            break;
        case 'o':
            out.push_back(rules.drop(true));
            break;
        case 't':
            rules.pickUp(true);
            break;
        case 'c':
            rules.pickUp(false);
            break;
        case 'f':
            out.push_back(rules.finish());
            break;
        }
    }
    return out;
}

} // namespace

TEST(OneToOneRulesTest, MovesAndFinishPressesMakeTheirOutcomes)
{
    const Row rows[] = {
        {3, "f", {O::TooFew}, 0, 1, 1, false},
        {3, "cgcgf", {O::Taken, O::Taken, O::TooFew}, 2, 3, 1, false},
        {3, "gggf", {O::Taken, O::Taken, O::Taken, O::Correct}, 3, 4, 0, true},
        {1, "gof", {O::Taken, O::Refused, O::Correct}, 1, 2, 0, true},
        {2, "ggtf", {O::Taken, O::Taken, O::TooFew}, 1, 2, 1, false},
        {2, "fffggf", {O::TooFew, O::TooFew, O::TooFew, O::Taken, O::Taken, O::Correct}, 2, 3, 3, true},
        // A won game takes no more finish presses.
        {1, "gff", {O::Taken, O::Correct, O::Refused}, 1, 2, 0, true},
        // Taking back from nothing leaves the count at 0.
        {2, "t", {}, 0, 1, 0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.n) + " " + row.moves);
        OneToOneRules rules(row.n);
        EXPECT_EQ(play(rules, row.moves), row.outcomes);
        EXPECT_EQ(rules.served(), row.served);
        EXPECT_EQ(rules.difference(), row.served - row.n);
        EXPECT_EQ(rules.counterFrame(), row.counterFrame);
        EXPECT_EQ(rules.wrongAnswers(), row.wrongAnswers);
        EXPECT_EQ(rules.helpActive(), row.wrongAnswers >= 3);
        EXPECT_EQ(rules.isWon(), row.won);
        EXPECT_EQ(rules.statsNumber(), row.n);
    }
}
