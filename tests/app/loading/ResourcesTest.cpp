/*
 * Loads the listed sprite sheets from the real assets folder, checks that their labels fit their
 * frames, and plays each for a few updates. The assets folder and the frame cache are static
 * state, so the tests set the folder before use and purge the cache around the load.
 */
#include "app/loading/Resources.h"

#include "app/loading/SpriteSheetClip.h"
#include "platform/graphics/BitmapData.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using app::Resources;
using app::SpriteSheetClip;

TEST(ResourcesTest, TheElevenSheetsLoadAndPlay)
{
    app::EmbeddedAsset::setAssetsDir(ZZ_ASSETS_DIR);
    // Starts from an empty cache, so the count of 11 at the end stands for these sheets alone.
    SpriteSheetClip::purgeFrameCache();
    std::set<std::string> names;
    for (const auto& sheet : Resources::spriteSheets()) {
        SCOPED_TRACE(sheet.image.name);
        EXPECT_TRUE(names.insert(sheet.image.name).second);
        EXPECT_EQ(sheet.frameList.name, sheet.image.name + "Data");
        SpriteSheetClip clip(sheet.image, sheet.frameList);
        EXPECT_GT(clip.numFrames(), 1);
        ASSERT_FALSE(clip.frameLabels().empty());
        // Labels cover the frames in runs, end to end.
        int next = 1;
        for (const auto& label : clip.frameLabels()) {
            EXPECT_EQ(label.startFrame, next) << label.toString();
            EXPECT_GE(label.endFrame, label.startFrame);
            next = label.endFrame + 1;
        }
        // With labels 1 to 3 and 4 to 4 on a four-frame sheet, next goes 1, 4, 5 and ends at 4 +
        // 1. A gap, an overlap or an uncovered tail breaks one of these checks.
        EXPECT_EQ(next, clip.numFrames() + 1);
        clip.gotoAndPlay(clip.frameLabels().front().name, true);
        for (int i = 0; i < 5; ++i)
            clip.update();
        ASSERT_TRUE(clip.currentFrameBitmapData());
        EXPECT_GT(clip.currentFrameBitmapData()->width(), 0);
    }
    EXPECT_EQ(names.size(), 11u);
    EXPECT_EQ(SpriteSheetClip::frameCacheByClassName().size(), 11u);
    SpriteSheetClip::purgeFrameCache();
}

TEST(ResourcesTest, RelativeAssetsNeedTheAssetsFolder)
{
    app::EmbeddedAsset::setAssetsDir({});
    EXPECT_THROW(Resources::ChickenDirectedPlayRetinaSpriteSheet.file(), std::runtime_error);
    // The folder is set again at once, since it outlives this test.
    app::EmbeddedAsset::setAssetsDir(ZZ_ASSETS_DIR);
    EXPECT_EQ(Resources::ChickenDirectedPlayRetinaSpriteSheet.file(),
              std::filesystem::path(ZZ_ASSETS_DIR) / "spritesheets/chicken_directed_play_retina.png");
}
