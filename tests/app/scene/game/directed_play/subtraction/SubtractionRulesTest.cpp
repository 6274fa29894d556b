#include "app/scene/game/directed_play/subtraction/SubtractionRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using app::GroupHelp;
using app::SubtractionRules;
using O = app::DirectedPlayOutcome;

namespace {

// 'g' a press on a creature in the group (taken: it is carried), 'b' a press on one in the box
// (taken: carried), 'd' one let go over the box with a free place, 'x' over a full box, 'o' one let
// go outside the box, 'f' a finish press, 's' and 'e' the silhouette and extra-creatures help.
std::vector<O> play(SubtractionRules& rules, const std::string& moves)
{
    std::vector<O> out;
    for (char m : moves) {
        switch (m) {
        case 'g':
        case 'b': {
            const bool fromBox = m == 'b';
            const O o = rules.mayPickUp(fromBox);
            out.push_back(o);
            if (o == O::Taken)
                rules.pickedUp(fromBox);
            break;
        }
        case 'd':
            out.push_back(rules.drop(true));
            break;
        case 'x':
            out.push_back(rules.drop(false));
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
        default:
            break;
        }
    }
    return out;
}

struct Row {
    int n, creatures;
    std::string moves;
    std::vector<O> outcomes;
    int removed;
    bool withinLimits;
    int wrongAnswers;
    GroupHelp help;
};

} // namespace

TEST(SubtractionRulesTest, PressesDropsFinishPressesAndHelpMakeTheirOutcomes)
{
    const O T = O::Taken;
    const O R = O::Refused;
    const Row rows[] = {
        {2, 5, "f", {O::TooFew}, 0, false, 1, {}},
        {2, 5, "gdgdf", {T, T, T, T, O::Correct}, 2, false, 0, {}},
        // Once it held n: n + 1 still, n + 2 too (the press that sees n + 1 is taken), then refused.
        {1, 6, "gdgdgdg", {T, T, T, T, T, T, R}, 3, true, 0, {}},
        {1, 6, "gdgd", {T, T, T, T}, 2, true, 0, {}},
        // A press on a creature in the box is never refused.
        {1, 6, "gdgdgdbo", {T, T, T, T, T, T, T}, 2, true, 0, {}},
        // t = 1: the box can never hold two too many, so nothing is refused.
        {3, 4, "gdgdgdgd", {T, T, T, T, T, T, T, T}, 4, true, 0, {}},
        // A full box sends the creature back to the group.
        {1, 2, "gx", {T, R}, 0, false, 0, {}},
        // Help from the third wrong answer: silhouettes for too many, extras for too few.
        {1, 5, "fffgdgds", {O::TooFew, O::TooFew, O::TooFew, T, T, T, T}, 2, true, 3, {1, 0}},
        {3, 5, "fffe", {O::TooFew, O::TooFew, O::TooFew}, 0, false, 3, {0, 3}},
        {3, 5, "ffse", {O::TooFew, O::TooFew}, 0, false, 2, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.n) + " of " + std::to_string(row.creatures) + " " + row.moves);
        SubtractionRules rules(row.n, row.creatures);
        EXPECT_EQ(play(rules, row.moves), row.outcomes);
        EXPECT_EQ(rules.removed(), row.removed);
        EXPECT_EQ(rules.remaining(), row.creatures - row.removed);
        EXPECT_EQ(rules.counterFrame(), row.creatures - row.removed + 1);
        EXPECT_EQ(rules.withinLimits(), row.withinLimits);
        EXPECT_EQ(rules.wrongAnswers(), row.wrongAnswers);
        EXPECT_EQ(rules.help(), row.help);
        EXPECT_EQ(rules.statsNumber(), row.n);
    }
}
