#include "app/scene/game/directed_play/addition/AdditionRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using app::AdditionRules;
using app::GroupHelp;
using O = app::DirectedPlayOutcome;

namespace {

// 'c' a creature asked for from the conveyor, 'd' one let go over the group with a free slot,
// 'x' one let go over a full group, 'p' one picked up from the group, 'f' a finish press,
// 's' the silhouette help switched on, 'e' the extra-creatures help switched on.
std::vector<O> play(AdditionRules& rules, const std::string& moves)
{
    std::vector<O> out;
    for (char m : moves) {
        switch (m) {
        case 'c':
            out.push_back(rules.mayTakeFromConveyor());
            break;
        case 'd':
            out.push_back(rules.drop(true));
            break;
        case 'x':
            out.push_back(rules.drop(false));
            break;
        case 'p':
            rules.takeFromGroup();
            break;
        case 'f':
            out.push_back(rules.finish());
            break;
        case 's':
            rules.helpModes().silhouettes();
            break;
        case 'e':
            rules.helpModes().extraCreatures();
            break;
        }
    }
    return out;
}

struct Row {
    int n, t;
    std::string moves;
    std::vector<O> outcomes;
    int placed;
    int wrongAnswers;
    GroupHelp help;
};

} // namespace

TEST(AdditionRulesTest, MovesFinishPressesAndHelpMakeTheirOutcomes)
{
    const Row rows[] = {
        // n = 3, t = 2: T = 5.
        {3, 2, "f", {O::TooFew}, 2, 1, {}},
        {3, 2, "cdcdcdf", {O::Taken, O::Taken, O::Taken, O::Taken, O::Taken, O::Taken, O::Correct}, 5, 0, {}},
        {3, 2, "dddddf", {O::Taken, O::Taken, O::Taken, O::Taken, O::Taken, O::TooMany}, 7, 1, {}},
        // Two or more too many: the conveyor refuses; one too many still gives.
        {1, 1, "dddc", {O::Taken, O::Taken, O::Taken, O::Refused}, 4, 0, {}},
        {1, 1, "ddc", {O::Taken, O::Taken, O::Taken}, 3, 0, {}},
        // A full group sends the creature home.
        {1, 1, "x", {O::Refused}, 1, 0, {}},
        {2, 1, "dpf", {O::Taken, O::TooFew}, 1, 1, {}},
        // Help only from the third wrong answer, in the mode switched on last.
        {3, 1, "sff", {O::TooFew, O::TooFew}, 1, 2, {}},
        {3, 1, "sfff", {O::TooFew, O::TooFew, O::TooFew}, 1, 3, {3, 0}},
        {3, 1, "esfff", {O::TooFew, O::TooFew, O::TooFew}, 1, 3, {3, 0}},
        {3, 1, "efff", {O::TooFew, O::TooFew, O::TooFew}, 1, 3, {}},
        {1, 1, "fffdde", {O::TooFew, O::TooFew, O::TooFew, O::Taken, O::Taken}, 3, 3, {0, 1}},
        {1, 1, "fffdds", {O::TooFew, O::TooFew, O::TooFew, O::Taken, O::Taken}, 3, 3, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.n) + "+" + std::to_string(row.t) + " " + row.moves);
        AdditionRules rules(row.n, row.t, row.n + row.t);
        EXPECT_EQ(play(rules, row.moves), row.outcomes);
        EXPECT_EQ(rules.placed(), row.placed);
        EXPECT_EQ(rules.difference(), row.placed - row.n - row.t);
        EXPECT_EQ(rules.counterFrame(), row.placed + 1);
        EXPECT_EQ(rules.wrongAnswers(), row.wrongAnswers);
        EXPECT_EQ(rules.help(), row.help);
        EXPECT_EQ(rules.statsNumber(), row.n + row.t) << "the statistics keep the total";
    }
}

TEST(AdditionRulesTest, TheSkinDecidesHowManyStandAtTheStart)
{
    AdditionRules rules(2, 3, 5);
    EXPECT_EQ(rules.placed(), 3);
    rules.startWith(1);
    EXPECT_EQ(rules.difference(), -4);
    EXPECT_EQ(rules.startValue(), 3);
    EXPECT_EQ(rules.targetTotal(), 5);
}
