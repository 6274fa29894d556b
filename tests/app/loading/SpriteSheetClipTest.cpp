/*
 * Generates a sprite sheet and its JSON frame list in a temporary folder, then plays clips from it
 * and reads the frame on show from the colour of one pixel. The default sheet has label a on
 * frames 1 to 3, b on 4 and c on 5 to 8, and the expected sequences rest on that layout. Parsed
 * sheets sit in a static cache keyed by asset name, which clips share. Changing the files
 * therefore has no effect until the cache is purged.
 */
#include "app/loading/SpriteSheetClip.h"

#include "app/loading/EmbeddedAsset.h"
#include "platform/core/Random.h"
#include "platform/graphics/BitmapData.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using app::CachedSpriteSheetClip;
using app::SpriteSheetClip;
using app::SpriteSheetFrameLabel;

namespace {

// A sheet of 10 by 10 cells in a row; cell k is painted with red = k, so the frame a clip shows
// can be read off its pixels. The frame list names the cells in order.
class SpriteSheetClipTest : public ::testing::Test {
protected:
    SpriteSheetClipTest()
    {
        // All tests here use the asset name TestSheet but have folders of their own. An entry left
        // in the cache would hand a clip some other test's frames.
        SpriteSheetClip::purgeFrameCache();
        writeSheet({"a_1", "a_2", "a_3", "b_1", "c_1", "c_2", "c_3", "c_4"});
    }
    ~SpriteSheetClipTest() override
    {
        SpriteSheetClip::purgeFrameCache();
        // Takes out the fixed random source that a test may have installed, so later tests do not
        // run with it.
        platform::setRandomSource(nullptr);
    }

    // Replaces both files of the sheet, one cell per name. Clips that already exist, and new ones
    // served from the cache, do not see the change.
    void writeSheet(const std::vector<std::string>& names)
    {
        int n = static_cast<int>(names.size());
        auto png = platform::BitmapData::create(10 * n, 10, true, 0);
        std::string json = "{\"frames\":[";
        for (int k = 0; k < n; ++k) {
            // The red channel holds the frame number counted from 1: cell k = 3 starts at x 30 and
            // gets 0xFF04AA00, frame 4. That leaves red 0 free to mean that nothing is shown.
            png->fillRect(platform::Rectangle(10 * k, 0, 10, 10), 0xFF000000u | std::uint32_t(k + 1) << 16 | 0x00AA00u);
            json += (k ? "," : "") + std::string("{\"filename\":\"") + names[static_cast<std::size_t>(k)] +
                    "\",\"frame\":{\"x\":" + std::to_string(10 * k) + ",\"y\":0,\"w\":10,\"h\":10}}";
        }
        json += "],\"meta\":{\"image\":\"sheet.png\"}}";
        ASSERT_TRUE(png->encodePng((dir / "sheet.png").string()));
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before a clip can read it.
        std::ofstream(dir / "sheet.json") << json;
    }

    std::shared_ptr<SpriteSheetClip> makeClip() { return std::make_shared<SpriteSheetClip>(image, frameList); }

    // The frame the clip shows (0 when it shows nothing).
    static int shown(const SpriteSheetClip& clip)
    {
        // (5, 5) is the middle of a 10 by 10 cell, and the shift by 16 brings the red byte down.
        const auto& data = clip.currentFrameBitmapData();
        return data ? static_cast<int>((data->getPixel32(5, 5) >> 16) & 0xFF) : 0;
    }

    // The frame shown now, then after each of `updates` updates.
    static std::vector<int> run(SpriteSheetClip& clip, int updates)
    {
        // The result has one entry more than there are updates, because the state before the first
        // update counts too.
        std::vector<int> frames{shown(clip)};
        for (int i = 0; i < updates; ++i) {
            clip.update();
            frames.push_back(shown(clip));
        }
        return frames;
    }

    // Must stay ahead of the two assets, whose initialisers build their paths from it.
    testing_support::TempDir dir;
    app::EmbeddedAsset image{"TestSheet", (dir / "sheet.png").string()};
    app::EmbeddedAsset frameList{"TestSheetData", (dir / "sheet.json").string()};
};

} // namespace

// A label is the text before the first underscore, or the whole name if there is none. It starts
// where that text is first seen and runs to the frame before the next new label. So A_3 after B_1
// does not reopen A: frame 4 is counted to B, which becomes 3 to 4.
TEST(SpriteSheetLabelsTest, RunsOfFileNames)
{
    struct Case {
        std::vector<std::string> names;
        std::vector<SpriteSheetFrameLabel> labels;
    };
    const Case cases[] = {
        {{"A_1", "A_2", "B_1", "A_3"}, {{"A", 1, 2}, {"B", 3, 4}}},
        {{"idle", "walk_1", "walk_2", "jump_1"}, {{"idle", 1, 1}, {"walk", 2, 3}, {"jump", 4, 4}}},
        {{"a_b_c", "a_x"}, {{"a", 1, 2}}},
        {{"_1", "x_1"}, {{"", 1, 1}, {"x", 2, 2}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CachedSpriteSheetClip::labelsFromFrameNames(c.names), c.labels);
    EXPECT_EQ((SpriteSheetFrameLabel{"walk", 2, 3}.toString()), "name: walk start frame: 2 end frame: 3");
}

TEST_F(SpriteSheetClipTest, FrameSequencesOfPlays)
{
    struct Case {
        const char* what;
        std::function<void(SpriteSheetClip&, int& calls)> start;
        int updates;
        std::vector<int> frames;
        int calls;
    };
    // Makes a callback that adds to the caller's own counter, captured by reference so that the
    // loop below can read it after the updates.
    auto count = [](int& calls) { return [&calls] { ++calls; }; };
    // The first update after a goto shows the start frame again, and a play leaves out the last
    // frame of its range. For label a, frames 1 to 3, that gives 1, then 1 and 2, and the third
    // update returns to 1 instead of showing 3. Without looping, this is where the callback runs
    // and the clip rests; with looping it goes on 2, 1, 2. A clip started by play() shows nothing
    // until its first update.
    const Case cases[] = {
        {"three-frame label, once",
         [&](auto& c, int& n) { c.gotoAndPlay("a", false, false, count(n)); },
         5,
         {1, 1, 2, 1, 1, 1},
         1},
        {"three-frame label, looping",
         [&](auto& c, int& n) { c.gotoAndPlay("a", true, false, count(n)); },
         6,
         {1, 1, 2, 1, 2, 1, 2},
         0},
        {"one-frame label ends on the first update",
         [&](auto& c, int& n) { c.playLabel("b", false, count(n)); },
         2,
         {4, 4, 4},
         1},
        {"play runs the whole sheet but its last frame",
         [](auto& c, int&) { c.play(); },
         9,
         {0, 1, 2, 3, 4, 5, 6, 7, 1, 2},
         0},
        {"gotoAndStop drops the callback of the play before",
         [&](auto& c, int& n) {
             // The second call must discard the first one's callback, so the count stays 0
             // although four updates would have been enough to end label a.
             c.gotoAndPlay("a", false, false, count(n));
             c.gotoAndStop("c");
         },
         4,
         {5, 5, 5, 5, 5},
         0},
        {"a label the sheet lacks changes only the loop flag",
         [&](auto& c, int&) {
             // Label a keeps running but now loops: the fourth update shows 2, where a play
             // without looping would have stayed on 1.
             c.gotoAndPlay("a");
             c.gotoAndPlay("zz", true);
         },
         4,
         {1, 1, 2, 1, 2},
         0},
        {"a frame number plays on over the range", [](auto& c, int&) { c.gotoAndPlay(6); }, 3, {6, 6, 7, 1}, 0},
        {"a frame beyond the range shows the range's last", [](auto& c, int&) { c.gotoAndPlay(20); }, 1, {8, 1}, 0},
        {"a frame of 0 changes nothing", [](auto& c, int&) { c.gotoAndPlay(0); }, 2, {0, 0, 0}, 0},
        {"the callback may start the next play",
         [&](auto& c, int& n) {
             // Label b ends on the first update, and the callback starts c inside that same
             // update. Frame 5 is therefore seen once and not twice, as that update already counts
             // as the first of the new play.
             c.gotoAndPlay("b", false, false, [&c, &n] {
                 ++n;
                 c.gotoAndPlay("c", true);
             });
         },
         5,
         {4, 5, 6, 7, 5, 6},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto clip = makeClip();
        int calls = 0;
        c.start(*clip, calls);
        EXPECT_EQ(run(*clip, c.updates), c.frames);
        EXPECT_EQ(calls, c.calls);
    }
}

// Follows one clip through its calls in order, so each step depends on the range and play state
// the one before it left.
TEST_F(SpriteSheetClipTest, StateAfterPlays)
{
    auto clip = makeClip();
    EXPECT_EQ(clip->numFrames(), 8);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_FALSE(clip->currentLabel());

    clip->playLabel("a");
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_EQ(clip->currentLabel(), "a");
    for (int i = 0; i < 3; ++i)
        clip->update();
    EXPECT_FALSE(clip->isPlaying()) << "a play that does not loop ends";

    // The frame setter is bounded by the current range, not by the sheet.
    clip->setCurrentFrame(7);
    // Label a is still the range, so 7 is cut to 3 and -4 to 1. The setter can reach frame 3,
    // which a play of the label leaves out.
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_EQ(shown(*clip), 3);
    clip->setCurrentFrame(-4);
    EXPECT_EQ(shown(*clip), 1);

    clip->setCurrentLabel("c");
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(shown(*clip), 5);

    // stop() has to undo the play just started, or the update could move the clip.
    clip->play(false);
    clip->stop();
    clip->update();
    EXPECT_EQ(shown(*clip), 5);
}

// The start is the label's first frame plus the whole part of r times (length - 1). For c, frames
// 5 to 8, r = 0.5 gives 5 + floor(1.5) = 6 and r = 0.999 gives 5 + floor(2.997) = 7. A label of
// one frame has nothing to choose from and starts on it.
TEST_F(SpriteSheetClipTest, RandomStartNeverStartsOnTheLastFrame)
{
    auto clip = makeClip();
    struct Case {
        double r;
        const char* label;
        int frame;
    };
    const Case cases[] = {{0, "c", 5}, {0.5, "c", 6}, {0.999, "c", 7}, {0.999, "b", 4}, {0.7, "a", 2}};
    for (const auto& c : cases) {
        // The value is captured by copy because the source stays installed after the loop variable
        // is gone, until the fixture takes it out.
        platform::setRandomSource([r = c.r] { return r; });
        clip->gotoAndPlay(c.label, false, true);
        EXPECT_EQ(shown(*clip), c.frame) << c.label << " at " << c.r;
    }
}

// A 10 by 10 frame at scale 2 covers 20 by 20, so moving it by half of that, -10 each way, puts
// its middle on the origin. The bitmap itself keeps its width of 10; the scale belongs to the
// clip.
TEST_F(SpriteSheetClipTest, FramesAreCentredForTheScale)
{
    auto clip = makeClip();
    clip->setScale(2);
    clip->gotoAndStop(1);
    EXPECT_EQ(clip->scaleX(), 2);
    EXPECT_EQ(clip->scaleY(), 2);
    EXPECT_EQ(clip->x(), -10);
    EXPECT_EQ(clip->y(), -10);
    EXPECT_TRUE(clip->smoothing());
    EXPECT_EQ(clip->currentFrameBitmapData()->width(), 10);
    auto first = clip->currentFrameBitmapData();
    clip->gotoAndStop(2);
    EXPECT_NE(clip->currentFrameBitmapData(), first) << "each frame shown is a bitmap of its own";
}

TEST_F(SpriteSheetClipTest, ClipsShareTheCacheAndPurgeFreesNothingALiveClipShows)
{
    auto first = makeClip();
    ASSERT_EQ(SpriteSheetClip::frameCacheByClassName().count("TestSheet"), 1u);
    // Kept for the last check, which compares it with the entry made after the purge.
    auto entry = SpriteSheetClip::frameCacheByClassName().at("TestSheet");

    // The files change on disk; a second clip still comes from the cache.
    writeSheet({"x_1", "x_2", "y_1"});
    auto second = makeClip();
    EXPECT_EQ(second->numFrames(), 8);
    // Comparing addresses shows that the two clips use one label list and not equal copies.
    EXPECT_EQ(&second->frameLabels(), &first->frameLabels());
    second->play();
    // The file now has only three cells, so frames up to 7 prove that the pixels come from the
    // cache as well.
    EXPECT_EQ(run(*second, 9), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 1, 2}));

    first->gotoAndPlay("c", true);
    SpriteSheetClip::purgeFrameCache();
    EXPECT_TRUE(SpriteSheetClip::frameCacheByClassName().empty());
    // The live clip goes on showing frames from the sheet it shares.
    EXPECT_EQ(run(*first, 4), (std::vector<int>{5, 5, 6, 7, 5}));

    auto third = makeClip();
    EXPECT_EQ(third->numFrames(), 3) << "after a purge the next clip parses the sheet again";
    ASSERT_EQ(third->frameLabels().size(), 2u);
    EXPECT_EQ(third->frameLabels()[0], (SpriteSheetFrameLabel{"x", 1, 2}));
    EXPECT_NE(SpriteSheetClip::frameCacheByClassName().at("TestSheet"), entry);
}

TEST_F(SpriteSheetClipTest, CallbackThatDestroysItsClip)
{
    auto clip = makeClip();
    // The clip is captured by reference, so the reset inside the callback empties the test's own
    // pointer while update() is still running on that clip. Work that update() does after the
    // callback has to allow for this.
    clip->gotoAndPlay("b", false, false, [&clip] {
        clip->destroy();
        clip.reset();
    });
    clip->update();
    EXPECT_FALSE(clip);

    auto other = makeClip();
    other->gotoAndPlay("a", true);
    // After destroy() the other calls must do nothing: no play starts and the label list is empty.
    other->destroy();
    other->update();
    other->gotoAndPlay("a");
    other->play();
    other->update();
    EXPECT_FALSE(other->isPlaying());
    EXPECT_TRUE(other->frameLabels().empty());
}

TEST_F(SpriteSheetClipTest, BadFrameListsAreRefusedNamingTheFile)
{
    // In order: no JSON at all, no frames key, frames as an object, an empty list, no rectangle, a
    // width of 0, no file name, a coordinate given as a string, 50000 nested arrays, and a text of
    // more than 2 MiB.
    const std::string cases[] = {
        "not json",
        "{\"meta\":{}}",
        "{\"frames\":{}}",
        "{\"frames\":[]}",
        "{\"frames\":[{\"filename\":\"a_1\"}]}",
        "{\"frames\":[{\"filename\":\"a_1\",\"frame\":{\"x\":0,\"y\":0,\"w\":0,\"h\":10}}]}",
        "{\"frames\":[{\"frame\":{\"x\":0,\"y\":0,\"w\":10,\"h\":10}}]}",
        "{\"frames\":[{\"filename\":\"a_1\",\"frame\":{\"x\":\"0\",\"y\":0,\"w\":10,\"h\":10}}]}",
        "{\"frames\":" + std::string(50000, '[') + std::string(50000, ']') + "}",
        "{\"frames\":[],\"pad\":\"" + std::string(2 * 1024 * 1024, ' ') + "\"}",
    };
    for (const std::string& json : cases) {
        SpriteSheetClip::purgeFrameCache();
        std::ofstream(dir / "sheet.json") << json;
        try {
            makeClip();
            // Only the first 80 characters are printed, as two of the cases are very long.
            ADD_FAILURE() << "accepted " << json.substr(0, 80);
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("sheet.json"), std::string::npos) << e.what();
        }
        // A refused sheet must leave no entry behind, or the next clip of that name would be
        // served from it.
        EXPECT_TRUE(SpriteSheetClip::frameCacheByClassName().empty());
    }
    SpriteSheetClip::purgeFrameCache();
    EXPECT_THROW(SpriteSheetClip(app::EmbeddedAsset{"Missing", (dir / "none.png").string()}, frameList),
                 std::runtime_error);
}
