/*
 * Checks the number and text tables of the definitions classes: modes and content types are
 * converted in both directions, and the directed play narratives are compared with the music names
 * built from them.
 */
#include "app/definitions/ContentDefinitions.h"
#include "app/definitions/DirectedPlayDefinitions.h"
#include "app/definitions/ModeDefinitions.h"
#include "app/definitions/SFXDefinitions.h"

#include <gtest/gtest.h>

#include <string>

using namespace app;

TEST(Definitions, ModesAndContentTypesConvertBothWays)
{
    struct Case {
        unsigned value;
        const char* mode;
        const char* content;
    };
    const Case cases[] = {
        {0, "null", "null"}, {1, "free_play", "numbers"}, {2, "directed_play", "shapes"}, {3, "", ""}, {7, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ModeDefinitions::toString(c.value), c.mode);
        EXPECT_EQ(ContentDefinitions::toString(c.value), c.content);
        // Values past the tables, such as 3 and 7, give an empty text. That text is not converted
        // back, since it would come out as NULL_VALUE and not as 3 or 7.
        if (*c.mode) {
            EXPECT_EQ(ModeDefinitions::fromString(c.mode), c.value);
            EXPECT_EQ(ContentDefinitions::fromString(c.content), c.value);
        }
    }
    // Texts of the other table, other spellings and empty texts name nothing.
    for (const char* text : {"shapes", "numbers", "Free_Play", "", "1"})
        EXPECT_EQ(ModeDefinitions::fromString(text), ModeDefinitions::NULL_VALUE) << text;
    for (const char* text : {"free_play", "directed_play", "Numbers", ""})
        EXPECT_EQ(ContentDefinitions::fromString(text), ContentDefinitions::NULL_VALUE) << text;
}

TEST(Definitions, DirectedPlayMusicIsNamedAfterTheNarrative)
{
    const char* music[] = {SFXDefinitions::MUSIC_CHICKEN, SFXDefinitions::MUSIC_MONSTER, SFXDefinitions::MUSIC_GLIMMET,
                           SFXDefinitions::MUSIC_LADYBIRD, SFXDefinitions::MUSIC_PENGUIN};
    // Stops the test on any other size, so that the loop of five cannot read past the list.
    ASSERT_EQ(DirectedPlayDefinitions::DIRECTED_PLAY_NARRATIVES.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(std::string("MUSIC_") + DirectedPlayDefinitions::DIRECTED_PLAY_NARRATIVES[i], music[i]);
    // The loop would still pass if both lists were reordered together; this pins one index.
    EXPECT_STREQ(DirectedPlayDefinitions::DIRECTED_PLAY_NARRATIVES[1], "Monster");
}
