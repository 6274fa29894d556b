/*
 * Checks the structure of the shipped voice-over file that the collecting game relies on, without
 * playing a sound. The fixture loads the XML afresh for each test, and the tests then look up
 * top-level collections by id and compare their order, modes and filters. A missing node or
 * attribute reads as empty in pugixml, so a wrong file shows up as a failed comparison and not as
 * a crash.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <set>
#include <string>
#include <vector>

namespace {

// Looks only at direct children of the root and returns a null node when the id is missing, which
// tests as false.
pugi::xml_node topCollection(const pugi::xml_document& doc, const char* id)
{
    return doc.child("voxConfig").find_child_by_attribute("sound", "id", id);
}

// Walks nested sounds to the full depth. The multiset keeps duplicates, which a set would hide,
// and sounds without an id add an empty string that the number check never asks for.
void collectIds(const pugi::xml_node& node, std::multiset<std::string>& ids)
{
    for (const auto& child : node.children("sound")) {
        ids.insert(child.attribute("id").value());
        collectIds(child, ids);
    }
}

class CollectItemsVoxFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works on an empty
        // document.
        ASSERT_TRUE(doc.load_file(ZZ_SOURCE_DIR "/assets/vox/collect_items_game.xml")) << "the game's voice-over file";
    }
    pugi::xml_document doc;
};

} // namespace

// Without its count collections, in order and each with lines of its own, no creature would pop out
// and the round would never end.
TEST_F(CollectItemsVoxFile, TheCountOutHoldsOneCollectionPerNumberInOrder)
{
    auto complete = topCollection(doc, "complete");
    ASSERT_TRUE(complete);
    EXPECT_STREQ(complete.attribute("sequenceMode").value(), "group");
    EXPECT_STREQ(complete.attribute("selectionMode").value(), "linear");
    std::vector<std::string> counts;
    for (const auto& child : complete.children("sound")) {
        const std::string id = child.attribute("id").value();
        // An empty id needs its own check, because a search for non-digits in an empty string
        // finds nothing and would let it pass as a number.
        if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos)
            continue;
        counts.push_back(id);
        EXPECT_TRUE(child.child("sound")) << "count " << id << " has lines of its own";
        // The filter lets a count through when the round's number is at least that count: for 3,
        // the collections 1, 2 and 3 play.
        EXPECT_EQ(std::string(child.attribute("filter").value()), "currentNumber:gte:" + id);
    }
    std::vector<std::string> expected;
    for (int k = 1; k <= 20; ++k)
        expected.push_back(std::to_string(k));
    EXPECT_EQ(counts, expected);

    // Nowhere else: every other collection is free of those ids.
    std::multiset<std::string> ids;
    collectIds(doc.child("voxConfig"), ids);
    for (const auto& k : expected)
        EXPECT_EQ(ids.count(k), 1u) << k;
}

TEST_F(CollectItemsVoxFile, PromptsBeforeTheFirstCreatureAndTheOtherCollections)
{
    auto timeout = topCollection(doc, "timeout");
    ASSERT_TRUE(timeout);
    for (const char* prompt : {"TO1", "TO2"}) {
        // The search covers all descendants, since the prompts may sit deeper than the first level
        // of the collection.
        auto node = timeout.find_node([&](const pugi::xml_node& n) { return std::string(n.attribute("id").value()) == prompt; });
        ASSERT_TRUE(node) << prompt;
        EXPECT_STREQ(node.attribute("filter").value(), "userPlacedCount:0") << prompt;
        EXPECT_STREQ(node.attribute("sequenceMode").value(), "group") << prompt;
    }
    EXPECT_TRUE(topCollection(doc, "correct").child("sound"));

    // The instructions: opening, number, creature (one for 1, many otherwise), a fixed line, a closing.
    auto instructions = topCollection(doc, "instructions");
    ASSERT_TRUE(instructions);
    // Copied into a vector to allow access by index; the size check below must come first, or
    // parts[4] could lie outside it.
    std::vector<pugi::xml_node> parts(instructions.children("sound").begin(), instructions.children("sound").end());
    ASSERT_EQ(parts.size(), 6u);
    // The two filters are opposites, so exactly one of the creature parts fits a given number.
    EXPECT_STREQ(parts[2].attribute("filter").value(), "currentNumber:1");
    EXPECT_STREQ(parts[3].attribute("filter").value(), "not(currentNumber:1)");
    EXPECT_STREQ(parts[2].find_child_by_attribute("sound", "filter", "currentObjects:0").attribute("id").value(),
                 "vox_zimzam_12_1_72C");
    EXPECT_STREQ(parts[3].find_child_by_attribute("sound", "filter", "currentObjects:2").attribute("id").value(),
                 "vox_zimzam_12_1_70B");
    EXPECT_STREQ(parts[4].attribute("id").value(), "vox_zimzam_10_2_5");
}
