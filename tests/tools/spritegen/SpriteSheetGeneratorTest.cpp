/*
 * Runs the generator from a parsed description to files on disk and reads both results back. One
 * test compares the image and the frame list with a layout worked out separately from the same
 * description, and the other makes sure that a bad creature name leaves no output behind. Each
 * test writes below its own temporary folder.
 */
#include "spritegen/SpriteSheetGenerator.h"

#include "TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

using namespace spritegen;

namespace {

SheetDescription smallSheet(const std::string& creature)
{
    // The creature's name is pasted into the JSON unescaped, so it must not contain quotes or
    // backslashes.
    return parseSheetDescription(R"({"creature": ")" + creature + R"(", "frameWidth": 64, "frameHeight": 64,
        "labels": [{"name": "idle", "motion": "bob", "drawings": 3, "hold": 2},
                   {"name": "draggable", "motion": "item"}]})",
                                 "tiny_sheet", "tiny_sheet.sheet.json");
}

} // namespace

TEST(SpriteSheetGenerator, WritesTheImageAndItsFrameList)
{
    testing_support::TempDir dir;
    // The test does not create the "sheets" folder itself, so the generator has to.
    GeneratedSheet out = generateSpriteSheet(smallSheet("ladybird"), dir / "sheets");

    EXPECT_EQ(out.image, dir / "sheets" / "tiny_sheet.png");
    EXPECT_EQ(out.frameList, dir / "sheets" / "tiny_sheet.json");
    SurfacePtr image(cairo_image_surface_create_from_png(out.image.c_str()));
    ASSERT_EQ(cairo_surface_status(image.get()), CAIRO_STATUS_SUCCESS);
    SheetLayout layout = layoutSheet(smallSheet("ladybird"));
    EXPECT_EQ(cairo_image_surface_get_width(image.get()), layout.width);
    EXPECT_EQ(cairo_image_surface_get_height(image.get()), layout.height);

    std::ifstream in(out.frameList);
    auto root = nlohmann::json::parse(in);
    ASSERT_EQ(root["frames"].size(), 8u); // idle: 3 drawings x 2 + closing; draggable: 1
    EXPECT_EQ(root["frames"][7]["filename"], "draggable_1");
    EXPECT_EQ(root["meta"]["image"], "tiny_sheet.png");
    // No half-written image may be left beside the finished one.
    EXPECT_FALSE(std::filesystem::exists(dir / "sheets" / "tiny_sheet.png.tmp"));
}

TEST(SpriteSheetGenerator, UnknownCreatureFailsBeforeWritingAnything)
{
    testing_support::TempDir dir;
    try {
        generateSpriteSheet(smallSheet("dragon"), dir / "sheets");
        FAIL() << "accepted an unknown creature";
    } catch (const std::runtime_error& e) {
        // The message has to start with the sheet's base name, so that a build of many sheets
        // shows which one failed.
        EXPECT_EQ(std::string(e.what()).rfind("tiny_sheet: unknown creature \"dragon\"", 0), 0u) << e.what();
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "sheets" / "tiny_sheet.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "sheets" / "tiny_sheet.json"));
}
