/*
 * Tests a highlighter that swaps an object's filters for a glow and later puts the earlier ones
 * back. Its list of highlighted objects and its default glow are static, so the fixture resets
 * them on both sides of each test. Most objects start with a filter of their own, which makes it
 * visible whether the right one came back. The tests also cover switching on twice, whole lists,
 * objects that die while highlighted, and null.
 */
#include "app/utils/DisplayObjectHighlighter.h"

#include "platform/display/Sprite.h"

#include <gtest/gtest.h>

using app::DisplayObjectHighlighter;

namespace {

// Red with a blur of 2, unlike the default cyan with a blur of 9, so the two can't be mistaken for
// each other.
platform::GlowFilter earlierGlow()
{
    platform::GlowFilter g;
    g.color = 0xFF0000;
    g.blurX = g.blurY = 2;
    return g;
}

class DisplayObjectHighlighterTest : public ::testing::Test {
protected:
    // Needed before a test as well, because other code in the same process may have left objects
    // highlighted.
    DisplayObjectHighlighterTest() { DisplayObjectHighlighter::reset(); }
    ~DisplayObjectHighlighterTest() override { DisplayObjectHighlighter::reset(); }

    std::shared_ptr<platform::Sprite> withEarlierFilter()
    {
        auto s = std::make_shared<platform::Sprite>();
        s->setFilters({earlierGlow()});
        return s;
    }
};

} // namespace

TEST_F(DisplayObjectHighlighterTest, DefaultGlow)
{
    const auto& defaults = DisplayObjectHighlighter::defaultHighlightFilters();
    ASSERT_EQ(defaults.size(), 1u);
    EXPECT_EQ(defaults[0].color, 0x00FFFFu);
    EXPECT_EQ(defaults[0].alpha, 1);
    EXPECT_EQ(defaults[0].blurX, 9);
    EXPECT_EQ(defaults[0].blurY, 9);
    EXPECT_EQ(defaults[0].strength, 3);
    EXPECT_EQ(defaults[0].quality, 2);
    EXPECT_FALSE(defaults[0].inner);
}

TEST_F(DisplayObjectHighlighterTest, OnTwiceOffOnceRestoresTheEarlierFilters)
{
    auto s = withEarlierFilter();
    platform::GlowFilter other;
    other.color = 0x00FF00;
    DisplayObjectHighlighter::highlightOn(s);
    // Had this second call saved the current filters, the default glow would be taken for the
    // earlier state and highlightOff() would bring that back.
    DisplayObjectHighlighter::highlightOn(s, std::vector<platform::GlowFilter>{other});
    EXPECT_EQ(s->filters(), DisplayObjectHighlighter::defaultHighlightFilters()) << "an override is ignored while on";
    EXPECT_TRUE(DisplayObjectHighlighter::isHighlightingTarget(s));
    EXPECT_EQ(DisplayObjectHighlighter::highlitObjects().size(), 1u);

    DisplayObjectHighlighter::highlightOff(s);
    EXPECT_FALSE(DisplayObjectHighlighter::isHighlightingTarget(s));
    EXPECT_EQ(s->filters(), std::vector<platform::GlowFilter>{earlierGlow()});
    // With nothing saved for the object any more, a second call leaves its filters alone.
    DisplayObjectHighlighter::highlightOff(s);
    EXPECT_EQ(s->filters(), std::vector<platform::GlowFilter>{earlierGlow()});

    // The same override works now, because the object is no longer highlighted.
    DisplayObjectHighlighter::highlightOn(s, std::vector<platform::GlowFilter>{other});
    EXPECT_EQ(s->filters(), std::vector<platform::GlowFilter>{other});
}

TEST_F(DisplayObjectHighlighterTest, ResetRestoresEveryObjectInOrderAndForgetsThem)
{
    // The middle object has no filters, so restoring it must give an empty list and not a leftover
    // glow.
    std::vector<std::shared_ptr<platform::DisplayObject>> objects = {
        withEarlierFilter(), std::make_shared<platform::Sprite>(), withEarlierFilter()};
    DisplayObjectHighlighter::highlightOnAll(objects);
    EXPECT_EQ(DisplayObjectHighlighter::highlitObjects(), objects);

    // The accessor hands out the shared list itself, so this empties the default for every later
    // highlight until reset() makes a new one.
    DisplayObjectHighlighter::defaultHighlightFilters().clear();
    DisplayObjectHighlighter::reset();
    EXPECT_TRUE(DisplayObjectHighlighter::highlitObjects().empty());
    EXPECT_EQ(objects[0]->filters(), std::vector<platform::GlowFilter>{earlierGlow()});
    EXPECT_TRUE(objects[1]->filters().empty());
    EXPECT_EQ(objects[2]->filters(), std::vector<platform::GlowFilter>{earlierGlow()});
    EXPECT_EQ(DisplayObjectHighlighter::defaultHighlightFilters().size(), 1u) << "reset makes a fresh default glow";

    DisplayObjectHighlighter::highlightOnAll(objects);
    // Only the middle object stays, so a partial list must not disturb the others.
    DisplayObjectHighlighter::highlightOffAll({objects[0], objects[2]});
    EXPECT_EQ(DisplayObjectHighlighter::highlitObjects(),
              std::vector<std::shared_ptr<platform::DisplayObject>>{objects[1]});
}

TEST_F(DisplayObjectHighlighterTest, ObjectThrownAwayWhileHighlightedDropsOut)
{
    auto kept = withEarlierFilter();
    {
        // This is the only owner. The object dies at the closing brace, which it could not do if
        // the highlighter held it by a shared pointer.
        auto gone = withEarlierFilter();
        DisplayObjectHighlighter::highlightOn(gone);
        DisplayObjectHighlighter::highlightOn(kept);
    }
    EXPECT_EQ(DisplayObjectHighlighter::highlitObjects().size(), 1u);
    // Has to pass over the dead entry and still restore the living one.
    DisplayObjectHighlighter::reset();
    EXPECT_EQ(kept->filters(), std::vector<platform::GlowFilter>{earlierGlow()});
    // A fresh object (perhaps at the same address) is not taken for the dead one.
    auto fresh = std::make_shared<platform::Sprite>();
    EXPECT_FALSE(DisplayObjectHighlighter::isHighlightingTarget(fresh));
    // Null is accepted by both calls and adds no entry.
    DisplayObjectHighlighter::highlightOff(nullptr);
    DisplayObjectHighlighter::highlightOn(nullptr);
    EXPECT_TRUE(DisplayObjectHighlighter::highlitObjects().empty());
}
