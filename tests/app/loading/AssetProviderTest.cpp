/*
 * Writes a small picture and a silent sound to a temporary folder, describes them with a clip in a
 * library XML, and looks them up through AssetProvider by name. A known name of the wrong kind
 * gives an empty result from getMovieClip, while an unknown name throws from each of the four
 * lookups.
 */
#include "app/loading/AssetProvider.h"

#include "platform/audio/Sound.h"
#include "platform/graphics/BitmapData.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/timeline/MovieClip.h"

#include "TempDir.h"
#include "WavFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

TEST(AssetProviderTest, FreshInstancesByLinkageName)
{
    // Declared before the library and the provider, so the folder is removed after both are gone.
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir.path() / "art");
    std::filesystem::create_directories(dir.path() / "sounds");
    platform::BitmapData::create(4, 2, true, 0xFFFF0000)->encodePng((dir / "art/red.png").string());
    testing_support::writeSilentWav(dir / "sounds/beep.wav", 4410);

    platform::SymbolLibrary library;
    // The src paths are relative and are resolved against the folder passed as the last argument.
    library.loadString(R"(<library>
  <symbol name="NumberClip" kind="clip" stopped="true">
    <label name="one" frame="1"/> <label name="two" frame="2"/>
  </symbol>
  <bitmap name="red_pixels" src="art/red.png"/>
  <sound name="sfx_beep" src="sounds/beep.wav"/>
</library>)",
                       "test.xml", dir.path().string());
    app::AssetProvider assets(library);
    EXPECT_EQ(assets.applicationDomain, &library);

    auto a = assets.getMovieClip("NumberClip");
    auto b = assets.getMovieClip("NumberClip");
    ASSERT_TRUE(a);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->hasLabel("two"));
    EXPECT_FALSE(assets.getMovieClip("red_pixels")) << "not a timeline clip";

    auto pixels = assets.getBitmapData("red_pixels");
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width(), 4);
    EXPECT_EQ(pixels->height(), 2);

    auto sound = assets.getSound("sfx_beep");
    ASSERT_TRUE(sound);
    // 4410 samples last 100 milliseconds at 44100 per second; the tolerance of 1 leaves room for
    // rounding.
    EXPECT_NEAR(sound->length(), 100, 1);
    EXPECT_EQ(assets.getClass("sfx_beep").kind(), platform::SymbolKind::Sound);

    app::AssetProvider::activate(1, "unused");

    // The unary plus turns each lambda into a plain function pointer. Lambdas have distinct types,
    // and the braced list can only be looped over when its elements share one.
    for (auto lookup : {+[](const app::AssetProvider& p) { p.getClass("Nope"); },
                        +[](const app::AssetProvider& p) { p.getMovieClip("Nope"); },
                        +[](const app::AssetProvider& p) { p.getSound("Nope"); },
                        +[](const app::AssetProvider& p) { p.getBitmapData("Nope"); }}) {
        try {
            lookup(assets);
            // Reached only when the lookup returned; it records the failure and lets the remaining
            // lookups run.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Could not getClass with name: Nope check that the linkage id is correctly set in the relevant "
                      "scene's resources. Or perhaps you needed to force the asset to compile by including it in "
                      "AssetProvider.activate() in the main application class?");
        }
    }
}
