/*
 * Checks two kinds of display content: a text field scrolled to its end and bitmaps that share
 * pixel data. Both rely on revision numbers that change when what is shown changes.
 */
#include "DisplayFixtures.h"

#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(DisplayTextField, ScrollingToTheLastLine)
{
    auto stage = std::make_shared<Stage>(400, 300);
    auto field = stage->addChild(std::make_shared<TextField>());
    field->setMultiline(true);
    field->setWordWrap(true);
    field->setSize(200, 40);
    field->setBackground(true);
    field->setBackgroundColor(0x202020);
    std::string text;
    for (int i = 1; i <= 12; ++i)
        text += "line " + std::to_string(i) + "\n";
    field->setText(text);
    // At least twelve, because the line break after the last text may count as one more line.
    ASSERT_GE(field->numLines(), 12);
    // The 40-unit box must be too low for the text, or scrolling would have nothing to prove.
    ASSERT_GT(field->maxScrollV(), 1);

    auto before = stage->revision();
    // At the greatest scroll position the last visible line is the last line of the text.
    field->setScrollV(field->maxScrollV());
    EXPECT_EQ(field->scrollV(), field->maxScrollV());
    EXPECT_EQ(field->bottomScrollV(), field->numLines());
    EXPECT_GT(stage->revision(), before);
    EXPECT_DOUBLE_EQ(field->width(), 200) << "the box, not the text";
    EXPECT_DOUBLE_EQ(field->height(), 40);
}

TEST(DisplayBitmap, SharesItsDataAndSeesPixelChanges)
{
    auto data = BitmapData::create(4, 4, true, 0xFF000000);
    auto a = std::make_shared<Bitmap>(data);
    auto b = std::make_shared<Bitmap>(data, PixelSnapping::Never, true);
    EXPECT_EQ(a->bitmapData(), b->bitmapData());
    auto rev = a->contentRevision();
    // Changed through the data and not through either bitmap, yet the bitmap's revision must
    // follow.
    data->fillRect({0, 0, 2, 2}, 0xFFFF0000);
    EXPECT_NE(a->contentRevision(), rev);
    EXPECT_TRUE(b->smoothing());
    EXPECT_EQ(toString(b->pixelSnapping()), "never");
    EXPECT_EQ(parsePixelSnapping("auto"), PixelSnapping::Auto);
    EXPECT_EQ(parsePixelSnapping("sometimes"), std::nullopt);
    data->dispose();
    EXPECT_EQ(a->width(), 0) << "a disposed bitmap shows nothing";
}

} // namespace
} // namespace platform
