/*
 * Checks how highlight texts find display objects, and how the glow and stacking order of those
 * objects follow what is playing. The tests work on the small skin built in SetUp; apart from the
 * path test they start voice-overs through a controller and read back the glow state and the child
 * order. Playing a node lights its objects and raises them within their own parents, and its end
 * or interruption has to undo both. A line and its collection can light the same object, so the
 * tests look at each level separately.
 */
#include "VoxFixture.h"

#include "app/utils/DisplayObjectHighlighter.h"
#include "app/vox/VoxClipRegistration.h"
#include "app/vox/VoxHighlightManager.h"

using namespace vox_test;
using app::DisplayObjectHighlighter;
using app::VoxClipRegistration;
using Names = std::vector<std::string>;

namespace {

std::shared_ptr<platform::Sprite> add(platform::DisplayObjectContainer& parent, const std::string& name)
{
    auto s = std::make_shared<platform::Sprite>();
    s->setName(name);
    parent.addChild(s);
    return s;
}

// Index 0 is the bottom of the stack, so the last name is the object drawn on top.
Names childNames(const platform::DisplayObjectContainer& c)
{
    Names out;
    for (int i = 0; i < c.numChildren(); ++i)
        out.push_back(c.getChildAt(i)->name());
    return out;
}

Names names(const std::vector<VoxClipRegistration::ObjectPtr>& objects)
{
    Names out;
    for (const auto& o : objects)
        out.push_back(o->name());
    return out;
}

class VoxHighlightTest : public VoxTest {
protected:
    void SetUp() override
    {
        VoxTest::SetUp();
        // The highlighter keeps its state statically, so glows from an earlier test are cleared
        // before the skin is built.
        DisplayObjectHighlighter::reset();
        // The skin: bg, board (item_1, item_2, frame, box (item_3)), a, b, c, top.
        add(*view, "bg");
        board = add(*view, "board");
        add(*board, "item_1");
        add(*board, "item_2");
        add(*board, "frame");
        add(*add(*board, "box"), "item_3");
        for (const char* n : {"a", "b", "c", "top"})
            add(*view, n);
    }
    void TearDown() override
    {
        // Runs before the base teardown, while the view and its objects still exist.
        DisplayObjectHighlighter::reset();
        VoxTest::TearDown();
    }
    bool glows(const std::string& path)
    {
        // Segments here are parted by slashes, unlike the dots of highlight texts. A path that
        // finds nothing counts as not glowing.
        auto o = view->getChildByPath(path);
        return o && DisplayObjectHighlighter::isHighlightingTarget(o);
    }

    std::shared_ptr<platform::Sprite> board;
};

TEST_F(VoxHighlightTest, PathsResolveSegmentBySegmentUnderTheSkin)
{
    // A star covers one level only: board.* stops at box, and item_3 needs board.*.item*. Repeated
    // names are kept, and brackets are not read as an index.
    const std::pair<const char*, Names> cases[] = {
        {"board.item*", {"item_1", "item_2"}},
        {"board.*", {"item_1", "item_2", "frame", "box"}},
        {"board.*.item*", {"item_3"}},
        {"*", {"bg", "board", "a", "b", "c", "top"}},
        {"a, c", {"a", "c"}},
        {"a,a", {"a", "a"}},
        {"board.frame,b", {"frame", "b"}},
        {"board[0]", {}},
        {"board.item[1]", {}},
        {"nothing", {}},
        {"a.item*", {}},
        {"board.item_1.deeper", {}},
        {"", {}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(names(VoxClipRegistration::resolve(std::string(text), view)), expected) << text;
    EXPECT_TRUE(VoxClipRegistration::resolve(std::nullopt, view).empty());
}

TEST_F(VoxHighlightTest, PlayingNodesGlowRaiseAndGoBackInOrder)
{
    sounds({"l1", "l2"});
    auto c = controller(R"(<voxConfig>
      <sound id="instructions" sequenceMode="group" selectionMode="linear" highlight="top, a, b">
        <sound id="l1" highlight="board.item*, a"/>
        <sound id="l2"/>
      </sound></voxConfig>)");
    view->activate();
    c->voxManager()->playInstructionVox();
    // From bg, board, a, b, c, top: top is uppermost and stays, a goes above it, then b above a.
    EXPECT_EQ(childNames(*view), (Names{"bg", "board", "c", "top", "a", "b"}))
        << "raised in turn; the topmost object stays where it is";
    EXPECT_TRUE(glows("a"));
    EXPECT_TRUE(glows("top"));
    EXPECT_TRUE(glows("board/item_1"));
    EXPECT_EQ(childNames(*board), (Names{"frame", "box", "item_1", "item_2"}));

    run(500); // l1 ends: its own parts go back, "a" glows on for its collection
    EXPECT_FALSE(glows("board/item_1"));
    EXPECT_EQ(childNames(*board), (Names{"item_1", "item_2", "frame", "box"}));
    // Both l1 and the collection lit a, so the end of l1 takes away one hold and the other keeps
    // it lit.
    EXPECT_TRUE(glows("a"));
    EXPECT_EQ(childNames(*view), (Names{"bg", "board", "c", "top", "a", "b"}));

    run(500);
    EXPECT_FALSE(glows("a"));
    EXPECT_FALSE(glows("b"));
    EXPECT_FALSE(glows("top"));
    EXPECT_EQ(childNames(*view), (Names{"bg", "board", "a", "b", "c", "top"}));
}

TEST_F(VoxHighlightTest, OffActsOnThePartsFoundAtOnEvenWhenTheSkinChanged)
{
    sounds({"l1"}, 1000);
    auto c = controller(R"(<voxConfig>
      <sound id="instructions" highlight="board.item*, b"><sound id="l1"/></sound></voxConfig>)");
    view->activate();
    c->voxManager()->playInstructionVox();
    // Held by pointer, because after the renaming the path board.item* no longer leads to it;
    // switching off by a fresh lookup would leave it glowing.
    auto item1 = board->getChildByName("item_1");
    item1->setName("renamed");
    auto b = view->getChildByName("b");
    board->addChild(b); // moved into another parent meanwhile
    run(1000);
    EXPECT_FALSE(DisplayObjectHighlighter::isHighlightingTarget(item1));
    EXPECT_FALSE(DisplayObjectHighlighter::isHighlightingTarget(b));
    EXPECT_EQ(b->parent(), board.get()) << "an object that left its parent is not moved back";
}

TEST_F(VoxHighlightTest, AnInterruptedLineAndEveryCollectionItWasPlayedInLetGoOfTheirGlows)
{
    sounds({"l1"}, 1000);
    sounds({"x"});
    auto c = controller(R"(<voxConfig>
      <sound id="interaction" highlight="c"><sound id="inner" highlight="b"><sound id="l1" highlight="a"/></sound></sound>
      <sound id="instructions"><sound id="x"/></sound></voxConfig>)");
    view->activate();
    c->voxManager()->playInteractionVox();
    run(100);
    ASSERT_TRUE(glows("a") && glows("b") && glows("c"));
    c->voxManager()->playInstructionVox(true);
    EXPECT_FALSE(glows("a"));
    EXPECT_FALSE(glows("b")) << "a nested collection that was cut off kept its glow";
    EXPECT_FALSE(glows("c")) << "a collection that was cut off kept its glow";
    EXPECT_EQ(childNames(*view), (Names{"bg", "board", "a", "b", "c", "top"})) << "back in their places";
    // Longer than the 500 ms of x, so the channel is free and the next play has nothing to cut
    // off.
    run(600);
    c->voxManager()->playInteractionVox();
    EXPECT_TRUE(glows("c")) << "lit again when played again";
    run(1000);
    EXPECT_FALSE(glows("c"));

    // A line stopped from outside is found cut off at the next play, which puts its glows out too.
    c->voxManager()->playInteractionVox();
    run(100);
    hive::SoundManager::stopChannel(hive::SoundManager::CHANNEL_VOX);
    run(1);
    c->voxManager()->playInstructionVox();
    EXPECT_FALSE(glows("c"));
    run(1000);

    // Switched off with the scene.
    c->voxManager()->playInteractionVox();
    ASSERT_TRUE(glows("c"));
    view->deactivate();
    run(1000);
    EXPECT_TRUE(glows("c"));
}

} // namespace
