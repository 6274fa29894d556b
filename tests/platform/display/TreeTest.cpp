/*
 * Builds small display trees and checks the order of children, parent links, index checks and the
 * events that adding, moving and removing send. Most tests change a container, then compare the
 * whole child list or the lines gathered by an EventLog, so a missing, extra or misplaced entry
 * fails along with a wrong one. Logs and counters are attached after the setup they should not
 * see, and lambda listeners stay registered only while their Connection or ConnectionScope lives.
 * A small Sprite subclass covers the protected calls by which a container places its own children.
 */
#include "DisplayFixtures.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace platform {
namespace {

using Names = std::vector<std::string>;

// Gives the names in child order and keeps duplicates, so one comparison checks count and order
// together.
Names childNames(const DisplayObjectContainer& c)
{
    Names n;
    for (auto& ch : c.children())
        n.push_back(ch->name());
    return n;
}

TEST(DisplayTree, ContainerOperationsKeepOrderAndLookUpByName)
{
    auto root = emptySprite("root");
    auto a = root->addChild(emptySprite("a"));
    auto b = root->addChild(emptySprite("b"));
    // Inserting at 0 shifts the others up: a moves from 0 to 1 and b from 1 to 2, which the index
    // checks below rely on.
    auto c = root->addChildAt(emptySprite("c"), 0);
    EXPECT_EQ(childNames(*root), (Names{"c", "a", "b"}));
    EXPECT_EQ(root->numChildren(), 3);
    EXPECT_EQ(root->getChildAt(1), a);
    EXPECT_EQ(root->getChildIndex(b), 2);

    // The index is the final position, counted after c has left its old place: c, a, b becomes a,
    // b, c.
    root->setChildIndex(c, 2);
    EXPECT_EQ(childNames(*root), (Names{"a", "b", "c"}));
    root->swapChildren(a, c);
    EXPECT_EQ(childNames(*root), (Names{"c", "b", "a"}));
    // Both swaps leave the third child where it is. Swapping a and c gave c, b, a; swapping slots
    // 0 and 1 now gives b, c, a.
    root->swapChildrenAt(0, 1);
    EXPECT_EQ(childNames(*root), (Names{"b", "c", "a"}));

    // The list is now b, c, a, b. The comparison is by object, so returning the later child of
    // that name would fail.
    auto dup = root->addChild(emptySprite("b"));
    EXPECT_EQ(root->getChildByName("b"), b) << "the first child with the name";
    EXPECT_EQ(root->getChildByName("nobody"), nullptr);

    auto inner = b->addChild(emptySprite("inner"));
    EXPECT_TRUE(root->contains(inner));
    // A container counts as containing itself, while the search goes down only: a is a sibling of
    // b and does not see inner.
    EXPECT_TRUE(root->contains(*root));
    EXPECT_FALSE(a->contains(inner));
    EXPECT_EQ(root->getChildByPath("b/inner"), inner);
    EXPECT_EQ(root->getChildByPath("b/missing"), nullptr);

    // This takes out the original b and leaves c, a, b. Removing dup by object then leaves c, a.
    EXPECT_EQ(root->removeChildAt(0), b);
    EXPECT_EQ(b->parent(), nullptr);
    root->removeChild(dup);
    EXPECT_EQ(childNames(*root), (Names{"c", "a"}));
    root->removeChildren();
    EXPECT_EQ(root->numChildren(), 0);
    // The local pointer keeps a alive after removal, so its cleared parent link can still be read.
    EXPECT_EQ(a->parent(), nullptr);
}

TEST(DisplayTree, BadIndicesAndArgumentsThrowAndChangeNothing)
{
    auto root = emptySprite("root");
    auto a = root->addChild(emptySprite("a"));
    auto outsider = emptySprite("outsider");
    auto other = std::make_shared<Sprite>();

    EXPECT_THROW(root->getChildAt(1), std::out_of_range);
    EXPECT_THROW(root->getChildAt(-1), std::out_of_range);
    // With one child, index 1 would still be valid here as an append, so 2 is the first bad index.
    // For getChildAt above, 1 is already out of range.
    EXPECT_THROW(root->addChildAt(other, 2), std::out_of_range);
    // The index must be checked before the child is linked, or a failed insert would leave other
    // with a parent that does not list it.
    EXPECT_EQ(other->parent(), nullptr);
    EXPECT_THROW(root->removeChildAt(1), std::out_of_range);
    EXPECT_THROW(root->setChildIndex(a, 1), std::out_of_range);
    EXPECT_THROW(root->swapChildrenAt(0, 3), std::out_of_range);
    EXPECT_THROW(root->removeChildren(0, 5), std::out_of_range);
    // An object that is not a child is a bad argument, not a bad index, hence the different
    // exception type.
    EXPECT_THROW(root->removeChild(outsider), std::invalid_argument);
    EXPECT_THROW(root->getChildIndex(outsider), std::invalid_argument);
    EXPECT_THROW(root->addChild(std::shared_ptr<Sprite>()), std::invalid_argument);
    EXPECT_THROW(root->addChild(root), std::invalid_argument);
    // Root already holds a, so accepting this would close a cycle in the tree.
    EXPECT_THROW(a->addChild(root), std::invalid_argument) << "an ancestor cannot become a child";
    // Checked once after all the failed calls: any of them that had changed the list before
    // throwing would show here.
    EXPECT_EQ(childNames(*root), (Names{"a"}));
}

TEST(DisplayTree, ReparentingKeepsTheLocalTransformAndReAddingOnlyReorders)
{
    auto stage = std::make_shared<Stage>(400, 300);
    auto from = stage->addChild(emptySprite("from", 50, 50));
    auto to = stage->addChild(emptySprite("to", 100, 0));
    // Local (10, 20) under from at (50, 50) is (60, 70) on the stage. After the move below, the
    // same local values under to at (100, 0) mean (110, 20), so the piece visibly jumps.
    auto piece = from->addChild(emptySprite("piece", 10, 20));
    auto other = from->addChild(emptySprite("other"));
    piece->setRotation(30);

    // Attached only after the tree is built, so the setup's own events are not in the log.
    EventLog log;
    for (auto* o : {static_cast<DisplayObject*>(piece.get())})
        log.listenAll(*o, "piece", {Event::ADDED, Event::REMOVED, Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE});

    // Re-adding to the same parent: moves it to the top, no events.
    from->addChild(piece);
    EXPECT_EQ(childNames(*from), (Names{"other", "piece"}));
    from->addChildAt(piece, 0);
    EXPECT_EQ(childNames(*from), (Names{"piece", "other"}));
    EXPECT_TRUE(log.lines.empty());

    to->addChild(piece);
    EXPECT_EQ(piece->parent(), to.get());
    EXPECT_EQ(childNames(*from), (Names{"other"}));
    EXPECT_DOUBLE_EQ(piece->x(), 10);
    EXPECT_DOUBLE_EQ(piece->y(), 20);
    EXPECT_DOUBLE_EQ(piece->rotation(), 30);
    // Leaving the old parent is reported in full before entering the new one. Both parents are on
    // the same stage, yet the stage events are still sent.
    EXPECT_EQ(log.lines, (Names{"piece:removed", "piece:removedFromStage", "piece:added", "piece:addedToStage"}));
}

// addedToStage/removedFromStage: pre-order over the subtree, inside the call; nothing off stage.
TEST(DisplayTree, StageEventsReachTheWholeSubtreeInPreOrder)
{
    auto stage = std::make_shared<Stage>(400, 300);
    auto offStage = emptySprite("offStage");
    auto top = emptySprite("top");
    auto a = top->addChild(emptySprite("a"));
    auto a1 = a->addChild(emptySprite("a1"));
    auto b = top->addChild(filledShape("b", 0, 0, 5, 5));

    EventLog log;
    std::vector<bool> onStageDuringRemoval;
    // Holds the lambda connections for the whole test. It is declared after the vector the
    // handlers write to, so it is destroyed first.
    ConnectionScope scope;
    for (auto* o : std::initializer_list<DisplayObject*>{top.get(), a.get(), a1.get(), b.get()}) {
        log.listenAll(*o, o->name(), {Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE, Event::ADDED});
        // Samples the stage from inside the handler. The object pointer is captured by value
        // because the loop variable changes with each round.
        scope += o->addEventListener(Event::REMOVED_FROM_STAGE, [&onStageDuringRemoval, o](Event&) {
            onStageDuringRemoval.push_back(o->stage() != nullptr);
        });
    }

    offStage->addChild(top);
    // The children were attached to top before the log was, and an ancestor's added event does not
    // reach descendants, so top's line is the only one.
    EXPECT_EQ(log.lines, (Names{"top:added"})) << "nothing reaches the stage events off stage";
    log.clear();

    stage->addChild(offStage);
    // Depth first: a1, the child of a, comes before b, the sibling of a. The object passed to
    // addChild is offStage, which has no log here, so these lines all come from walking its
    // subtree.
    EXPECT_EQ(log.lines, (Names{"top:addedToStage", "a:addedToStage", "a1:addedToStage", "b:addedToStage"}));
    EXPECT_EQ(a1->stage(), stage.get());
    log.clear();

    stage->removeChild(offStage);
    EXPECT_EQ(log.lines,
              (Names{"top:removedFromStage", "a:removedFromStage", "a1:removedFromStage", "b:removedFromStage"}));
    // True for all four: the removal events go out while the objects can still reach the stage.
    // Only after the call is stage() null.
    EXPECT_EQ(onStageDuringRemoval, (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(a1->stage(), nullptr);
}

// The lazy-build pattern: a view builds its children in its own addedToStage handler. Each object
// hears addedToStage exactly once, and a child removed by an earlier handler hears nothing.
TEST(DisplayTree, HandlersThatBuildOrRemoveChildrenDuringAddedToStageAreNotifiedOnce)
{
    auto stage = std::make_shared<Stage>(400, 300);
    auto view = emptySprite("view");
    auto doomed = view->addChild(emptySprite("doomed"));
    std::shared_ptr<Sprite> built;
    int builtHeard = 0, doomedHeard = 0;
    ConnectionScope scope;
    // View is notified before its children, so doomed is gone before its turn. Built is added when
    // view is already on stage and so gets addedToStage from that addChild; the walk still in
    // progress must not notify it again.
    scope += view->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) {
        view->removeChild(doomed);
        built = emptySprite("built");
        view->addChild(built);
    });
    scope += doomed->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { ++doomedHeard; });
    // Registered once the child exists.
    scope += view->addEventListener(Event::ADDED, [&](Event& e) {
        // The added event of built bubbles to view before built hears addedToStage, which leaves
        // just enough time to attach the counter. The null test skips view's own added event, sent
        // before built exists.
        if (built && e.target() == built.get())
            scope += built->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { ++builtHeard; });
    });
    stage->addChild(view);
    ASSERT_TRUE(built);
    EXPECT_EQ(built->stage(), stage.get());
    EXPECT_EQ(doomedHeard, 0);
    EXPECT_EQ(builtHeard, 1);
}

TEST(DisplayTree, AddedAndRemovedBubbleToTheParent)
{
    auto root = emptySprite("root");
    auto child = emptySprite("child");
    EventLog log;
    log.listenAll(*root, "root", {Event::ADDED, Event::REMOVED});
    root->addChild(child);
    root->removeChild(child);
    // Each line carries the name given to listenAll, here the listening parent, although it is the
    // child that was added and removed.
    EXPECT_EQ(log.lines, (Names{"root:added", "root:removed"}));
}

// Timeline clips place children through the protected interface and must tell those changes apart
// from children that other code adds, removes or reparents.
class TimelineLike : public Sprite {
public:
    // Makes the protected insert callable from the test; the childAdded it leads to gets
    // bySubclass as true.
    void place(const std::shared_ptr<DisplayObject>& c, int index) { insertOwnChild(c, index); }
    void unplace(const DisplayObject& c) { removeOwnChild(c); }
    Names log;

protected:
    // Records each change as sign, name and an "(own)" mark, so the log shows both the order of
    // changes and who made them.
    void childAdded(DisplayObject& c, bool bySubclass) override
    {
        log.push_back("+" + c.name() + (bySubclass ? "(own)" : ""));
    }
    void childRemoved(DisplayObject& c, bool bySubclass) override
    {
        log.push_back("-" + c.name() + (bySubclass ? "(own)" : ""));
    }
};

TEST(DisplayTree, SubclassesTellTheirOwnChildChangesFromOthers)
{
    auto clip = std::make_shared<TimelineLike>();
    auto elsewhere = emptySprite("elsewhere");
    auto placed = emptySprite("placed");
    auto user = emptySprite("user");
    int addedHeard = 0;
    // The connection needs a name: a discarded one would end the listener at once and leave the
    // count at 0.
    auto conn = clip->addEventListener(Event::ADDED, [&](Event&) { ++addedHeard; });

    clip->place(placed, 0);
    clip->addChild(user);
    elsewhere->addChild(placed); // reparented by code: no longer the timeline's
    clip->place(emptySprite("again"), 0);
    // The clip holds the only lasting reference to this child, so it is looked up by name.
    clip->unplace(*clip->getChildByName("again"));
    // The entry "-placed" has no "(own)" although the clip placed that child itself: the flag
    // tells who makes the present change, not who inserted the child.
    EXPECT_EQ(clip->log, (Names{"+placed(own)", "+user", "-placed", "+again(own)", "-again(own)"}));
    // The three are placed, user and again. Adding placed to elsewhere is not heard, since the
    // clip is not an ancestor there.
    EXPECT_EQ(addedHeard, 3) << "own children still send the ordinary events";
}

TEST(DisplayTree, RemovingTheFocusedObjectFromTheStageClearsTheFocus)
{
    auto stage = std::make_shared<Stage>(400, 300);
    auto panel = stage->addChild(emptySprite("panel"));
    auto field = panel->addChild(emptySprite("field"));
    EventLog log;
    log.listenAll(*field, "field", {"focusIn", "focusOut"});
    stage->setFocus(field);
    EXPECT_EQ(stage->focus(), field);
    // The focused field is not the object removed but a child of it, so the focus has to be
    // cleared for the whole subtree that leaves.
    stage->removeChild(panel);
    EXPECT_EQ(stage->focus(), nullptr);
    EXPECT_EQ(log.lines, (Names{"field:focusIn", "field:focusOut"}));
}

} // namespace
} // namespace platform
