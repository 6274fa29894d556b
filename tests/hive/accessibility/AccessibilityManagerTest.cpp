/*
 * Checks how tab indices and accessibility texts are handed out to sprites, and what a focus event
 * on such a sprite writes to the trace. The manager is used through static calls, and the indices
 * it has given out outlast the sprites, so the fixture resets it before and after each test.
 * Without that, expected numbers would depend on which tests ran earlier.
 */
#include "hive/accessibility/AccessibilityManager.h"
#include "platform/core/Debug.h"
#include "platform/display/FocusEvent.h"
#include "platform/display/Sprite.h"

#include <gtest/gtest.h>

using namespace hive;

namespace {

class AccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override { AccessibilityManager::reset(); }
    void TearDown() override { AccessibilityManager::reset(); }
    static std::shared_ptr<platform::Sprite> at(double x, double y)
    {
        auto s = std::make_shared<platform::Sprite>();
        s->setX(x);
        s->setY(y);
        return s;
    }
};

TEST_F(AccessibilityTest, TabIndicesAreTheFirstFreeOnesFromTheFirstIndexAndAreNeverGivenBack)
{
    auto a = at(0, 0), b = at(0, 0), c = at(0, 0);
    AccessibilityManager::addAccessibilityProperties(a, "piece", "a red piece", 10);
    AccessibilityManager::addAccessibilityProperties(b, "", "", 10);
    AccessibilityManager::addAccessibilityProperties(c, "", "", 10);
    EXPECT_EQ(a->tabIndex(), 10);
    EXPECT_EQ(b->tabIndex(), 11);
    EXPECT_EQ(c->tabIndex(), 12);
    EXPECT_EQ(a->accessibilityName(), "piece");
    EXPECT_EQ(a->accessibilityDescription(), "a red piece");
    EXPECT_EQ(AccessibilityManager::objectWithTabIndex(11), b);

    // Letting go of the sprite does not free its 11: the next index from 10 on is 13, not 11.
    b.reset();
    EXPECT_EQ(AccessibilityManager::getNextHighestTabIndex(10), 13) << "taken for good";

    auto d = at(0, 0), e = at(0, 0);
    // With no first index given, counting starts at -1. So d gets -1, e gets 0, and d, when
    // treated again, moves on to 1.
    AccessibilityManager::addAccessibilityProperties(d);
    AccessibilityManager::addAccessibilityProperties(e);
    EXPECT_EQ(d->tabIndex(), -1);
    EXPECT_EQ(e->tabIndex(), 0);
    AccessibilityManager::addAccessibilityProperties(d, "again");
    EXPECT_EQ(d->tabIndex(), 1) << "treated again: a further index";
}

TEST_F(AccessibilityTest, AssignTabbingByPositionNumbersInOrderOfXPlusYWithEmptyTexts)
{
    // The sums of x and y are 300, 200, 20 and 200. That puts first in front and right at the end;
    // low comes before tie only because it stands earlier in the list.
    auto right = at(300, 0), low = at(0, 200), first = at(10, 10), tie = at(100, 100);
    AccessibilityManager::addAccessibilityProperties(right, "named", "described", 50);
    AccessibilityManager::assignTabbingByPosition({right, low, first, tie}, 5);
    EXPECT_EQ(first->tabIndex(), 5);
    EXPECT_EQ(low->tabIndex(), 6) << "ties keep the given order";
    EXPECT_EQ(tie->tabIndex(), 7);
    EXPECT_EQ(right->tabIndex(), 8);
    EXPECT_EQ(right->accessibilityName(), "");
    EXPECT_EQ(right->accessibilityDescription(), "");
}

TEST_F(AccessibilityTest, FocusOnATreatedObjectWritesItsNameAndIndex)
{
    auto button = at(0, 0);
    AccessibilityManager::addAccessibilityProperties(button, "play", "", 3);
    // The second treatment moves the button from index 3 to 4. A second listener would write the
    // line twice, and an index remembered from the first treatment would show 3.
    AccessibilityManager::addAccessibilityProperties(button, "play", "", 3);
    platform::TraceCapture trace;
    platform::FocusEvent focus(platform::FocusEvent::FOCUS_IN);
    button->dispatchEvent(focus);
    EXPECT_EQ(trace.lines(), std::vector<std::string>{"TABBED TO :: play 4"}) << "one listener, the current index";
}

} // namespace
