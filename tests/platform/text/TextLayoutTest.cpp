#include "platform/text/TextLayout.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <string>

using namespace platform;

namespace {

TextLayout field(const std::string& text, double w, double h, bool multiline, bool wrap, double size = 20)
{
    TextLayout t;
    TextFormat f;
    f.size = size;
    t.setFormat(f);
    t.setText(text);
    t.setSize(w, h);
    t.setMultiline(multiline);
    t.setWordWrap(wrap);
    return t;
}

struct Columns {
    int first, last;
};

// The painted columns of a drawn layout: [first, last], or {-1, -1} when nothing was painted.
Columns paintedColumns(const TextLayout& t, int w, int h, int originX = 0)
{
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_translate(cr, originX, 0);
    t.draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    int first = -1, last = -1;
    for (int y = 0; y < h; ++y) {
        auto row =
            reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s));
        for (int x = 0; x < w; ++x)
            if (row[x] >> 24) {
                if (first < 0 || x < first)
                    first = x;
                last = std::max(last, x);
            }
    }
    cairo_surface_destroy(s);
    return {first, last};
}

} // namespace

TEST(TextLayout, LineCountsFollowBreaksWrapAndMultiline)
{
    const std::string longText = "one two three four five six seven eight nine ten eleven twelve";
    struct Case {
        std::string text;
        double width;
        bool multiline, wrap;
        int lines;
    } cases[] = {
        {"", 200, true, true, 1},        {"hello", 200, false, false, 1},
        {"a\nb", 200, false, false, 2},                                      // breaks set from code show in any field
        {"a\nb", 200, true, false, 2},   {"a\r\nb\rc", 200, true, false, 3}, // \r\n is one break, \r another
        {longText, 120, true, false, 1},                                     // no wrap: one long line
        {"a\n\nb", 200, true, true, 3},                                      // an empty line counts
    };
    for (const auto& c : cases)
        EXPECT_EQ(field(c.text, c.width, 100, c.multiline, c.wrap).numLines(), c.lines) << c.text;

    TextLayout wrapped = field(longText, 120, 100, true, true);
    EXPECT_GT(wrapped.numLines(), 3);
    EXPECT_EQ(field(longText, 120, 100, false, true).numLines(), wrapped.numLines()); // no multiline needed
    EXPECT_LE(wrapped.textWidth(), 120 - 2 * TextLayout::GUTTER);
    EXPECT_GT(field(longText, 120, 100, true, false).textWidth(), 120);

    // A word longer than the line is broken, not left sticking out.
    TextLayout word = field("abcdefghijklmnopqrstuvwxyz", 60, 100, true, true);
    EXPECT_GT(word.numLines(), 1);
    EXPECT_LE(word.textWidth(), 60 - 2 * TextLayout::GUTTER);
}

TEST(TextLayout, MetricsAndBox)
{
    TextLayout small = field("Hg", 0, 0, false, false, 12);
    TextLayout big = field("Hg", 0, 0, false, false, 36);
    EXPECT_GT(big.textHeight(), 2.5 * small.textHeight());
    // Without a box size the box follows the text.
    EXPECT_DOUBLE_EQ(small.width(), small.textWidth() + 2 * TextLayout::GUTTER);
    EXPECT_EQ(field("x", 150, 40, false, false).bounds(), Rectangle(0, 0, 150, 40));

    // The child-friendly face and the "_sans" face are different fonts.
    TextLayout sans = field("Hello there", 0, 0, false, false);
    TextFormat f = sans.format();
    f.font = "_sans";
    sans.setFormat(f);
    EXPECT_NE(sans.textWidth(), field("Hello there", 0, 0, false, false).textWidth());

    // Leading adds space between lines.
    TextLayout tight = field("a\nb\nc", 100, 0, true, false);
    TextLayout loose = tight;
    f = loose.format();
    f.leading = 10;
    loose.setFormat(f);
    EXPECT_NEAR(loose.textHeight() - tight.textHeight(), 20, 1);
}

TEST(TextLayout, ScrollingByLines)
{
    std::string text;
    for (int i = 1; i <= 10; ++i)
        text += "line " + std::to_string(i) + (i < 10 ? "\n" : "");
    TextLayout probe = field("x", 200, 0, true, false);
    const double lineHeight = probe.textHeight();

    // Room for three lines.
    TextLayout t = field(text, 200, 3 * lineHeight + 2 * TextLayout::GUTTER + 1, true, false);
    EXPECT_EQ(t.numLines(), 10);
    EXPECT_EQ(t.scrollV(), 1);
    EXPECT_EQ(t.bottomScrollV(), 3);
    EXPECT_EQ(t.maxScrollV(), 8);
    t.setScrollV(100);
    EXPECT_EQ(t.scrollV(), 8);
    EXPECT_EQ(t.bottomScrollV(), 10);
    t.setScrollV(0);
    EXPECT_EQ(t.scrollV(), 1);

    // Text that fits never scrolls.
    EXPECT_EQ(field("a\nb", 200, 500, true, false).maxScrollV(), 1);
}

TEST(TextLayout, AlignmentAndClip)
{
    auto placed = [](TextFormat::Align a) {
        TextLayout t = field("Hi", 200, 40, false, false);
        TextFormat f = t.format();
        f.align = a;
        t.setFormat(f);
        return paintedColumns(t, 200, 40);
    };
    auto left = placed(TextFormat::Align::Left), centre = placed(TextFormat::Align::Center),
         right = placed(TextFormat::Align::Right);
    EXPECT_LT(left.first, 10);
    EXPECT_GT(centre.first, 80);
    EXPECT_LT(centre.last, 120);
    EXPECT_GT(right.first, 150);
    EXPECT_LE(right.last, 198);

    // Wrapped centred lines are centred too.
    TextLayout wrapped = field("centred words wrap here", 100, 200, true, true);
    TextFormat f = wrapped.format();
    f.align = TextFormat::Align::Center;
    wrapped.setFormat(f);
    auto cols = paintedColumns(wrapped, 100, 200);
    EXPECT_NEAR((cols.first + cols.last) / 2.0, 50, 6);

    // Clipped to the box: a long line in a narrow box paints nothing past it.
    TextLayout clipped = field("a very long line of text", 50, 40, false, false);
    EXPECT_LT(paintedColumns(clipped, 200, 40).last, 50);
    clipped.setClip(false);
    EXPECT_GT(paintedColumns(clipped, 200, 40).last, 50);
}
