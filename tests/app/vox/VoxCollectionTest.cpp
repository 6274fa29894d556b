/*
 * Checks the order in which a collection hands out its items, for linear and random selection,
 * single and group sequences, and filters. The helpers node and play build a collection and read
 * it the way a player would, so an expected value is the list of ids from each play. Collections
 * remember which items they have used, so successive calls on one object depend on each other and
 * their order matters. Random draws are either scripted or seeded, which keeps the results
 * repeatable.
 */
#include "../model/ScriptedRandom.h"
#include "app/vox/VoxCollection.h"
#include "app/vox/VoxFilter.h"

#include <gtest/gtest.h>

#include <set>

using app::VoxCollection;
using app::VoxFilter;

namespace {

std::shared_ptr<VoxCollection> node(const std::string& id, const char* sequence, const char* selection,
                                    std::vector<std::pair<std::string, std::string>> items)
{
    auto n = std::make_shared<VoxCollection>(id);
    n->sequenceMode = sequence;
    n->selectionMode = selection;
    for (auto& [itemId, filter] : items) {
        auto item = std::make_shared<VoxCollection>(itemId);
        // An unset filter lets the item pass, while an empty filter text would fail against a
        // state, so an empty string sets nothing.
        if (!filter.empty())
            item->filter = filter;
        n->addItem(item);
    }
    return n;
}

// What one play of the node hands out, as the player reads it: items until playedAll (a group)
// or one item (single).
std::vector<std::string> play(VoxCollection& n, const VoxFilter* filter = nullptr)
{
    std::vector<std::string> out;
    while (true) {
        auto item = n.getItem(filter);
        if (item)
            out.push_back(item->id);
        const bool all = n.playedAll();
        // Three things end a play: the group has run through, a single node has given its one
        // item, or no item passed the filter.
        if (all || n.singleMode() || !item)
            return out;
    }
}

using Plays = std::vector<std::vector<std::string>>;

Plays plays(VoxCollection& n, int count, const VoxFilter* filter = nullptr)
{
    Plays out;
    for (int i = 0; i < count; ++i)
        out.push_back(play(n, filter));
    return out;
}

TEST(VoxCollection, LinearSelectionInEachSequenceMode)
{
    auto single = node("s", "single", "linear", {{"A", ""}, {"B", ""}, {"C", ""}});
    EXPECT_EQ(plays(*single, 5), (Plays{{"A"}, {"B"}, {"C"}, {"A"}, {"B"}}));

    auto group = node("g", "group", "linear", {{"A", ""}, {"B", ""}, {"C", ""}});
    EXPECT_EQ(plays(*group, 2), (Plays{{"A", "B", "C"}, {"A", "B", "C"}}));

    // A reset (what an interruption does) starts a single node over.
    play(*single);
    single->resetItems();
    EXPECT_EQ(play(*single), std::vector<std::string>{"A"});
}

TEST(VoxCollection, RandomSelectionRepeatsNothingUntilAllWereUsed)
{
    ScriptedRandom random;
    // Three candidates: 0.9 picks the last; then two left: 0.0 the first; then the one left.
    random.script({0.9, 0.0, 0.5, 0.5, 0.99, 0.0});
    auto single = node("s", "single", "random", {{"A", ""}, {"B", ""}, {"C", ""}});
    // The fourth play opens a new round with all three candidates: 0.5 of 3 is 1.5, index 1, so B
    // comes twice running. Repeats are excluded within a round, not across its border.
    EXPECT_EQ(plays(*single, 4), (Plays{{"C"}, {"A"}, {"B"}, {"B"}}));

    // Over many seeded rounds every block of three plays is a permutation.
    platform::setRandomSource(nullptr);
    platform::seedRandom(7);
    auto n = node("r", "single", "anything else is random", {{"A", ""}, {"B", ""}, {"C", ""}});
    for (int round = 0; round < 50; ++round) {
        std::set<std::string> seen;
        for (int i = 0; i < 3; ++i)
            seen.insert(play(*n).at(0));
        EXPECT_EQ(seen.size(), 3u) << "round " << round;
    }
    auto group = node("g", "group", "random", {{"A", ""}, {"B", ""}, {"C", ""}, {"D", ""}});
    auto once = play(*group);
    EXPECT_EQ(std::set<std::string>(once.begin(), once.end()).size(), 4u);
}

TEST(VoxCollection, FiltersDecideTheCandidates)
{
    VoxFilter seven({{"currentNumber", {7.0, std::nullopt}}});
    auto n =
        node("n", "single", "linear",
             {{"six", "currentNumber:6"}, {"seven", "currentNumber:7"}, {"any", ""}, {"big", "currentNumber:gt:5"}});
    // With 7 as the state six fails, and after big the round starts again at seven, not at six.
    EXPECT_EQ(plays(*n, 4, &seven), (Plays{{"seven"}, {"any"}, {"big"}, {"seven"}}));
    // Without a state every item passes.
    EXPECT_EQ(play(*n), std::vector<std::string>{"six"});

    // All filtered out: nothing, whether or not items were used before.
    VoxFilter none({{"currentNumber", {1.0, std::nullopt}}});
    auto m = node("m", "single", "linear", {{"six", "currentNumber:6"}, {"seven", "currentNumber:7"}});
    EXPECT_FALSE(m->getItem(&none));
    EXPECT_TRUE(m->playedAll());
    ASSERT_TRUE(m->getItem(&seven));
    EXPECT_FALSE(m->getItem(&none)) << "after a reset of the used items still none passes";

    // A line passes or fails by itself.
    auto line = std::make_shared<VoxCollection>("line");
    line->filter = "currentNumber:7";
    // A node without children hands out itself when its filter passes.
    EXPECT_EQ(line->getItem(&seven), line);
    EXPECT_FALSE(line->getItem(&none));
    EXPECT_TRUE(line->playedAll());
}

TEST(VoxCollection, ANodeNeverHoldsItself)
{
    auto n = std::make_shared<VoxCollection>("n");
    // Holding a shared pointer to itself would keep the node alive for ever, so addItem has to
    // drop it.
    n->addItem(n);
    EXPECT_FALSE(n->hasChildren());
}

TEST(VoxCollection, LoopsReadAsAWholeNumberWithinRange)
{
    // Values out of range are clamped, not rejected: -2 becomes 0 and 1e12 the largest 32-bit
    // number. Hexadecimal text is read too, 0x10 as 16.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"max", 2147483647},        {"3", 3},     {"3.7", 3}, {"abc", 0}, {"-2", 0}, {"0", 0}, {"1e12", 2147483647},
        {"2147483647", 2147483647}, {"0x10", 16},
    };
    for (const auto& [text, loops] : cases)
        EXPECT_EQ(VoxCollection::parseLoops(text), loops) << text;
}

} // namespace
