/*
 * Checks the assets that the directed play games look up by name, so that a missing or misnamed
 * one fails here rather than during play. For each narrative a JSON manifest lists the symbols,
 * sounds, sprite sheets and voice-over its three games use, and these are looked up in the loaded
 * library. The other tests build the skins and sort their children into roles by name, as the
 * types in the manifest and the numbers in the names must agree. They also check counts, spacing
 * and frame labels.
 */
#include "app/scene/game/directed_play/DirectedPlayAssetFactory.h"
#include "app/definitions/DirectedPlayDefinitions.h"
#include "app/loading/EmbeddedAsset.h"
#include "app/loading/SpriteSheetClip.h"
#include "app/vox/VoxConfigFile.h"
#include "platform/library/SymbolKind.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/testing/TestRuntime.h"
#include "platform/timeline/MovieClip.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>

using namespace app;

namespace {

// A helper that returns a value cannot use an ASSERT macro, so a missing file is only recorded
// here. The parse that follows then throws on the empty input, which ends the test with the
// narrative's name already reported.
nlohmann::json manifest(const std::string& narrative)
{
    std::ifstream in(std::filesystem::path(ZZ_SOURCE_DIR) / "assets/manifests" / (narrative + ".json"));
    EXPECT_TRUE(in) << narrative;
    return nlohmann::json::parse(in);
}

class DirectedPlayManifestTest : public ::testing::Test {
protected:
    // The folder is given twice because symbols come from the library, while sprite sheets are
    // found through EmbeddedAsset.
    DirectedPlayManifestTest()
    {
        library.loadFolder(ZZ_ASSETS_DIR);
        EmbeddedAsset::setAssetsDir(ZZ_ASSETS_DIR);
    }
    bool isSound(const std::string& name) const
    {
        // Existence is tested first, so the kind is asked only of a name the library has.
        return library.exists(name) && library.kind(name) == platform::SymbolKind::Sound;
    }
    bool isClip(const std::string& name) const
    {
        return library.exists(name) && library.kind(name) == platform::SymbolKind::Clip;
    }

    platform::TestRuntime rt;
    platform::SymbolLibrary library;
};

} // namespace

TEST_F(DirectedPlayManifestTest, EveryNarrativesGamesFindWhatTheyUse)
{
    for (const char* narrative : DirectedPlayDefinitions::DIRECTED_PLAY_NARRATIVES) {
        SCOPED_TRACE(narrative);
        const auto m = manifest(narrative);
        // Guards against a manifest copied from another narrative and left with the old name. A
        // key that is absent makes at() throw, which fails the test as well.
        EXPECT_EQ(m.at("narrative"), narrative);
        EXPECT_TRUE(isSound(m.at("music").get<std::string>()));
        for (const char* game : {"one_to_one", "addition", "subtraction"}) {
            SCOPED_TRACE(game);
            const auto& g = m.at("games").at(game);
            for (const auto& symbol : g.at("symbols"))
                EXPECT_TRUE(isClip(symbol.get<std::string>())) << symbol;
            for (const auto& sound : g.at("sounds"))
                EXPECT_TRUE(isSound(sound.get<std::string>())) << sound;
            for (const auto& type : g.at("spriteSheets"))
                EXPECT_NE(DirectedPlayAssetFactory().getSpriteSheetClip(type.get<std::string>()), nullptr) << type;
            // The voice-over is the one optional entry. Loading it against the library's sounds
            // must not throw.
            if (g.contains("voiceOver")) {
                const auto file = std::filesystem::path(ZZ_ASSETS_DIR) / g.at("voiceOver").get<std::string>();
                EXPECT_NO_THROW(VoxConfigFile::load(file.string(), VoxConfigFile::librarySounds(library)));
            }
        }
    }
}

TEST_F(DirectedPlayManifestTest, TheOneToOneSkinsHoldTwentyPlacesAndTwelveSlots)
{
    for (const char* narrative : DirectedPlayDefinitions::DIRECTED_PLAY_NARRATIVES) {
        SCOPED_TRACE(narrative);
        const auto m = manifest(narrative);
        const auto& g = m.at("games").at("one_to_one");
        std::set<std::string> types;
        for (const auto& t : g.at("spriteSheets"))
            types.insert(t.get<std::string>());
        auto skin = library.createMovieClip(std::string(narrative) + "OneToOneGameSkin");
        std::set<int> places;
        std::vector<double> slots;
        for (const auto& child : skin->children()) {
            const auto& name = child->name();
            // The type lies between the last two underscores and the number after the last. In
            // item_spawner_Chicken_1 these are at 12 and 20, so the type is the 7 characters from
            // 13, Chicken. A name without underscores gives npos for both, which the last branch
            // below does not use.
            const auto last = name.rfind('_');
            const auto before = name.rfind('_', last - 1);
            // A result of 0 means the name starts with the prefix; finding it further in does not
            // count.
            if (name.find("item_spawner") == 0) {
                slots.push_back(child->x());
                EXPECT_TRUE(types.count(name.substr(before + 1, last - before - 1))) << name;
            } else if (name.find("item_target") == 0) {
                places.insert(std::stoi(name.substr(last + 1)));
                EXPECT_TRUE(types.count(name.substr(before + 1, last - before - 1))) << name;
            } else {
                // A child outside both prefixes must not contain either word, which catches a slot
                // or place whose prefix is misspelt.
                EXPECT_EQ(name.find("spawner"), std::string::npos) << name;
                EXPECT_EQ(name.find("target"), std::string::npos) << name;
            }
        }
        // Twenty different whole numbers with 1 as the smallest and 20 as the largest can only be
        // 1 to 20 without a gap.
        EXPECT_EQ(places.size(), 20u);
        EXPECT_EQ(*places.begin(), 1);
        EXPECT_EQ(*places.rbegin(), 20);
        ASSERT_EQ(slots.size(), 12u);
        // The children need not be listed from left to right, so the positions are sorted before
        // the gaps are measured. Twelve slots 120 apart span 1440, the distance a slot jumps when
        // it wraps, so the spacing stays even across the jump.
        std::sort(slots.begin(), slots.end());
        for (std::size_t i = 1; i < slots.size(); ++i)
            EXPECT_DOUBLE_EQ(slots[i] - slots[i - 1], 120);
    }
    auto scene = library.createMovieClip("OneToOneGameSceneSkin");
    // The cast gives null both for a missing child and for one of the wrong class, so the
    // assertion below covers both before the pointer is used.
    auto counter = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        scene->getChildByPath("counterUI/counter_container"));
    ASSERT_TRUE(counter);
    auto digits = std::dynamic_pointer_cast<platform::MovieClip>(counter->getChildByName("number_clip"));
    ASSERT_TRUE(digits);
    // One frame per count, from 0 on frame 1 to 22 on frame 23.
    EXPECT_EQ(digits->totalFrames(), 23);
    EXPECT_TRUE(counter->getChildByName("highlight"));
    auto finish = std::dynamic_pointer_cast<platform::MovieClip>(scene->getChildByPath("counterUI/finish_button"));
    ASSERT_TRUE(finish);
    for (const char* label : {"up", "over", "disabled", "highlight"})
        EXPECT_TRUE(finish->hasLabel(label)) << label;
    for (int k = 0; k <= 20; ++k)
        EXPECT_TRUE(isClip("DirectedPlayNumber" + std::to_string(k))) << k;
    for (const char* narrative : DirectedPlayDefinitions::DIRECTED_PLAY_NARRATIVES)
        for (const std::string suffix : {"", "Subtraction"}) {
            auto marker = library.createMovieClip("DropTargetMarkerSkin" + std::string(narrative) + suffix);
            ASSERT_TRUE(marker);
            // A marker switches between these two labels when it is shown and hidden.
            EXPECT_TRUE(marker->hasLabel("show"));
            EXPECT_TRUE(marker->hasLabel("hide"));
        }
}

namespace {

// The "_"-separated parts of a skin child's name: its type and number.
std::pair<std::string, int> typeAndNumber(const std::string& name)
{
    // Searching from the end lets the part before the type hold any number of underscores. The
    // name must end in a number, or stoi throws, so callers first check that the child has a role.
    const auto last = name.rfind('_');
    const auto before = name.rfind('_', last - 1);
    return {name.substr(before + 1, last - before - 1), std::stoi(name.substr(last + 1))};
}

} // namespace

TEST_F(DirectedPlayManifestTest, TheGroupSkinsHoldWhatTheirGamesLookFor)
{
    for (const char* narrative : DirectedPlayDefinitions::DIRECTED_PLAY_NARRATIVES) {
        SCOPED_TRACE(narrative);
        const auto m = manifest(narrative);
        // Taken from the addition game's entry, and used for the creatures of both the addition
        // and the subtraction skin.
        std::set<std::string> types;
        for (const auto& t : m.at("games").at("addition").at("spriteSheets"))
            types.insert(t.get<std::string>());

        // Addition: a belt of twelve, one zone and 22 slots numbered 1 to 22, all inside the zone.
        auto addition = library.createMovieClip(std::string(narrative) + "AdditionGameSkin");
        std::set<int> slots;
        std::vector<double> belt;
        int zones = 0;
        std::shared_ptr<platform::DisplayObject> zone;
        for (const auto& child : addition->children()) {
            const auto& name = child->name();
            const bool spawner = name.find("spawner") != std::string::npos;
            const bool target = name.find("target") != std::string::npos;
            const bool character = name.find("character") != std::string::npos;
            // Roles are found by a word anywhere in the name and the branches below take the first
            // match, so a name with two of the words would be counted under one role only.
            EXPECT_LE(spawner + target + character, 1) << name << " matches two roles";
            if (spawner) {
                belt.push_back(child->x());
                EXPECT_TRUE(types.count(typeAndNumber(name).first)) << name;
            } else if (target) {
                ++zones;
                zone = child;
            } else if (character) {
                slots.insert(typeAndNumber(name).second);
                EXPECT_TRUE(types.count(typeAndNumber(name).first)) << name;
            }
        }
        EXPECT_EQ(zones, 1);
        ASSERT_TRUE(zone);
        // A second pass, since the zone may come after some of the characters in the child list.
        // Only a character's own position is tested, not its whole picture.
        for (const auto& child : addition->children()) {
            if (child->name().find("character") != std::string::npos) {
                EXPECT_TRUE(zone->getBounds(*addition).contains(child->x(), child->y())) << child->name();
            }
        }
        // As with the places above, the size, the smallest and the largest together prove that no
        // number from 1 to 22 is missing.
        EXPECT_EQ(slots.size(), 22u);
        EXPECT_EQ(*slots.begin(), 1);
        EXPECT_EQ(*slots.rbegin(), 22);
        ASSERT_EQ(belt.size(), 12u);
        std::sort(belt.begin(), belt.end());
        for (std::size_t i = 1; i < belt.size(); ++i)
            EXPECT_DOUBLE_EQ(belt[i] - belt[i - 1], 120);

        // Subtraction: creatures numbered 1 to 20, one zone and one origin that blink, and 20 zone slots.
        auto subtraction = library.createMovieClip(std::string(narrative) + "SubtractionGameSkin");
        std::set<int> group;
        int markers = 0;
        std::vector<std::string> blinking;
        for (const auto& child : subtraction->children()) {
            const auto& name = child->name();
            // Each word found adds one, so a plain background child gives 0 and a well-named piece
            // gives 1.
            int roles = 0;
            for (const char* role : {"draggable", "target", "marker", "origin"})
                roles += name.find(role) != std::string::npos;
            EXPECT_LE(roles, 1) << name << " matches two roles";
            if (name.find("draggable") != std::string::npos) {
                group.insert(typeAndNumber(name).second);
                EXPECT_TRUE(types.count(typeAndNumber(name).first)) << name;
            } else if (name.find("marker") != std::string::npos) {
                ++markers;
            } else if (name.find("target") != std::string::npos || name.find("origin") != std::string::npos) {
                // Blinking needs a timeline with both labels, so a plain shape in this role fails
                // here.
                auto clip = std::dynamic_pointer_cast<platform::MovieClip>(child);
                ASSERT_TRUE(clip) << name;
                EXPECT_TRUE(clip->hasLabel("on") && clip->hasLabel("off")) << name;
                blinking.push_back(name);
            }
        }
        EXPECT_EQ(group.size(), 20u);
        EXPECT_EQ(*group.begin(), 1);
        EXPECT_EQ(*group.rbegin(), 20);
        EXPECT_EQ(markers, 20);
        EXPECT_EQ(blinking.size(), 2u);
    }
    // Both group scenes must offer a container for the game and the counter and finish button
    // under the same paths.
    for (const char* scene : {"AdditionGameSceneSkin", "SubtractionGameSceneSkin"}) {
        auto skin = library.createMovieClip(scene);
        EXPECT_TRUE(skin->getChildByName("game_container")) << scene;
        EXPECT_TRUE(skin->getChildByPath("counterUI/counter_container")) << scene;
        EXPECT_TRUE(skin->getChildByPath("counterUI/finish_button")) << scene;
    }
}
