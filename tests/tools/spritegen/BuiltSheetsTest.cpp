// Checks the sheets the build drew into the assets folder: the eleven files the app embeds, each
// frame list readable the way the app reads it, with the labels the games play.
#include "spritegen/SheetLayout.h"
#include "spritegen/SpriteSheetGenerator.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

using namespace spritegen;

namespace {

std::filesystem::path sheetsDir()
{
    // A set and non-empty environment variable wins over the folder compiled in through the macro
    // of the same name. The null test has to come before the dereference, and an empty value
    // counts as unset.
    const char* env = std::getenv("ZZ_ASSETS_DIR");
    return std::filesystem::path(env && *env ? env : ZZ_ASSETS_DIR) / "spritesheets";
}

// Labels the directed-play games play on a creature and its item, and those of the
// collect-items game.
const std::vector<std::string> DIRECTED_PLAY_LABELS{
    "idle", "over", "givenItem", "idleItem", "highlightIdle", "highlightIdleItem", "draggable", "drag", "success"};
const std::vector<std::string> COLLECT_ITEMS_LABELS{"idle", "drag", "incorrect"};

// Ties a sheet's file name, without extension, to the labels it must hold. The label list is a
// pointer, so sheets of the same game share one vector, which has to outlive the table.
struct Expected {
    const char* base;
    const std::vector<std::string>* labels;
};

const Expected SHEETS[] = {
    {"chicken_collect_items_retina", &COLLECT_ITEMS_LABELS},  {"ladybird_collect_items_retina", &COLLECT_ITEMS_LABELS},
    {"penguin1_collect_items_retina", &COLLECT_ITEMS_LABELS}, {"chicken_directed_play_retina", &DIRECTED_PLAY_LABELS},
    {"ladybird_directed_play_retina", &DIRECTED_PLAY_LABELS}, {"monster1_directed_play_retina", &DIRECTED_PLAY_LABELS},
    {"monster2_directed_play_retina", &DIRECTED_PLAY_LABELS}, {"penguin1_directed_play_retina", &DIRECTED_PLAY_LABELS},
    {"penguin2_directed_play_retina", &DIRECTED_PLAY_LABELS}, {"glimmet1_directed_play_retina", &DIRECTED_PLAY_LABELS},
    {"glimmet2_directed_play_retina", &DIRECTED_PLAY_LABELS},
};

// Counts the pixels whose alpha is above half and asks for more than a tenth of the frame. The
// alpha is the top byte of cairo's native-endian 32-bit pixel, hence the shift by 24 on the whole
// word. Nothing here checks bounds, so the caller must first make sure that the rectangle lies
// inside the image.
bool frameHasContent(cairo_surface_t* image, int x, int y, int w, int h)
{
    const unsigned char* data = cairo_image_surface_get_data(image);
    int stride = cairo_image_surface_get_stride(image);
    int opaque = 0;
    for (int row = y; row < y + h; ++row)
        for (int col = x; col < x + w; ++col)
            if ((*reinterpret_cast<const std::uint32_t*>(data + row * stride + col * 4) >> 24) > 127)
                ++opaque;
    // Strictly more than a tenth, in integer arithmetic: a 160 x 160 frame needs at least 2561
    // opaque pixels.
    return opaque > w * h / 10;
}

} // namespace

TEST(BuiltSheets, AllElevenSheetsAreThereAndReadable)
{
    for (const Expected& sheet : SHEETS) {
        SCOPED_TRACE(sheet.base);
        auto png = sheetsDir() / (std::string(sheet.base) + ".png");
        auto list = sheetsDir() / (std::string(sheet.base) + ".json");
        ASSERT_TRUE(std::filesystem::exists(png)) << png;
        ASSERT_TRUE(std::filesystem::exists(list)) << list;

        SurfacePtr image(cairo_image_surface_create_from_png(png.c_str()));
        // cairo reports a failed load through the status of the surface it returns, not through a
        // null pointer, so the status must be checked before the size or pixels are used.
        ASSERT_EQ(cairo_surface_status(image.get()), CAIRO_STATUS_SUCCESS);
        int width = cairo_image_surface_get_width(image.get());
        int height = cairo_image_surface_get_height(image.get());

        std::ifstream in(list, std::ios::binary);
        nlohmann::json root = nlohmann::json::parse(in); // throws, and fails the test, on bad JSON
        // Indexing the object with a missing key gives null, so a list without "frames" fails here
        // too.
        ASSERT_TRUE(root["frames"].is_array());
        ASSERT_FALSE(root["frames"].empty());

        std::vector<std::string> filenames;
        for (const auto& frame : root["frames"]) {
            ASSERT_TRUE(frame["filename"].is_string());
            filenames.push_back(frame["filename"]);
            const auto& r = frame["frame"];
            for (const char* key : {"x", "y", "w", "h"})
                ASSERT_TRUE(r[key].is_number_integer()) << filenames.back() << " " << key;
            int x = r["x"], y = r["y"], w = r["w"], h = r["h"];
            ASSERT_GT(w, 0);
            ASSERT_GT(h, 0);
            // This must stop the test, not just record a failure: the blank check below reads
            // pixels straight from memory at these coordinates.
            ASSERT_TRUE(x >= 0 && y >= 0 && x + w <= width && y + h <= height) << filenames.back();
            EXPECT_TRUE(frameHasContent(image.get(), x, y, w, h)) << filenames.back() << " is blank";
        }

        // Every label the games play is there, and each label's frames are listed together.
        std::vector<FrameRun> runs = deriveFrameRuns(filenames);
        std::set<std::string> labels;
        for (const FrameRun& run : runs) {
            // A repeated name does not open a second run, so a label split in two shows up in the
            // prefix check below: a_1, b_1, a_2 gives run b the frames 2 to 3, and frame 3 has the
            // prefix "a".
            EXPECT_TRUE(labels.insert(run.name).second) << run.name << " appears twice";
            // Runs number their frames from 1 and include the end frame, hence the f - 1. A
            // filename without an underscore is compared whole.
            for (int f = run.startFrame; f <= run.endFrame; ++f)
                EXPECT_EQ(filenames[f - 1].substr(0, filenames[f - 1].find('_')), run.name);
        }
        for (const std::string& label : *sheet.labels)
            EXPECT_TRUE(labels.count(label)) << "missing label " << label;
    }
}
