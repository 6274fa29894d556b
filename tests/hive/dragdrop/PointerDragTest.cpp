/*
 * Plays pointer drags from press to release and checks where the piece lands, who links to whom
 * and in which order the announcements come. A press picks up, a move followed by a step carries
 * the piece and updates the targets' over state, and a release drops it on the active target or
 * over nothing. Small subclasses replace single hooks of the manager, target or piece to show what
 * a game may change. Tests that need another manager put it in place before making targets and
 * pieces, so that these belong to it.
 */
#include "DragDropFixture.h"

#include "platform/display/InputRouter.h"
#include "platform/graphics/GlowFilter.h"

#include <algorithm>

using namespace dragdrop_test;
using Log = std::vector<std::string>;

namespace {

// Builds the whole expected filter, since the tests compare complete filter lists and one
// differing field would fail them. Just the colour varies: white for a piece under the pointer,
// red for a target under a piece.
platform::GlowFilter glow(std::uint32_t colour)
{
    platform::GlowFilter g;
    g.color = colour;
    g.alpha = 1;
    g.blurX = g.blurY = 6;
    g.strength = 2;
    g.quality = 1;
    g.inner = false;
    g.knockout = false;
    return g;
}

// Only pieces and targets of the same name go together, as in a jigsaw.
class MatchingManager : public hive::DragDropManager {
public:
    using DragDropManager::DragDropManager;

protected:
    // Can only narrow the base's answer: equal names are needed first, then the base still has to
    // agree. The piece is tested for null before its name is read, while the target is read
    // directly and so must not be null.
    bool checkDragOverDrop(const std::shared_ptr<hive::Draggable>& piece,
                           const std::shared_ptr<hive::DropTarget>& target) override
    {
        return piece && piece->name() == target->name() && DragDropManager::checkDragOverDrop(piece, target);
    }
};

// The piece follows the pointer only inside a rectangle of its parent's space; written on the fields
// the framework leaves open to subclasses, so it also keeps them open.
class RectManager : public hive::DragDropManager {
public:
    using DragDropManager::DragDropManager;
    // Left 100, top 100, width 200 and height 100, so the piece may reach x 300 and y 200.
    platform::Rectangle rect{100, 100, 200, 100};

    // The base call comes first because the lines below use the held piece and dragObjectPos, and
    // a false answer means there is nothing to place. Each axis is then clamped on its own: the
    // pointer at (600, 380) gives (300, 200), and (20, 20) gives (100, 100). The clamp needs a
    // rectangle whose width and height are not negative.
    bool updateDragTargetPosition() override
    {
        if (!DragDropManager::updateDragTargetPosition())
            return false;
        _dragObject->setX(std::clamp(dragObjectPos.x, rect.left(), rect.right()));
        _dragObject->setY(std::clamp(dragObjectPos.y, rect.top(), rect.bottom()));
        return true;
    }
};

// The piece slides along a rail: it takes the pointer's x only, moved through the hooks a subclass
// that moves the piece its own way is given.
class RailManager : public hive::DragDropManager {
public:
    using DragDropManager::DragDropManager;
    using DragDropManager::moveDragObjectTo;
    using DragDropManager::readPointer;
    // Differs from the pointer heights used in the test, 90 and 380, so a piece that followed the
    // pointer's y would be noticed.
    double railY = 300;

    // Replaces the base's move completely, so it has to check for a held piece itself. True tells
    // the caller that the piece was placed.
    bool updateDragTargetPosition() override
    {
        if (!dragObject())
            return false;
        moveDragObjectTo({readPointer().x, railY});
        return true;
    }
};

// A target that swells instead of glowing while a piece is over it.
class SwellingTarget : public hive::DropTarget {
public:
    using DropTarget::DropTarget;
    // The base version is not called, so the state has to be recorded here; without that,
    // isOverState would not follow what is shown.
    void setOverState(bool on) override
    {
        recordOverState(on);
        setScaleX(on ? 1.5 : 1.0);
    }
};

// A piece whose drop over nothing ends its drag without the announcements.
class SilentPiece : public hive::Draggable {
public:
    using Draggable::Draggable;
    // Replaces the whole reaction to a drop over nothing. Clearing the dragging flag is the part
    // that must stay, or the piece would still count as dragged after its release.
    void onDrop() override { setDragging(false); }
};

// A piece whose subclass wants no hover glow: its listeners are made empty.
class QuietPiece : public hive::Draggable {
public:
    using Draggable::Draggable;

protected:
    // Reached only because set-up runs after construction: in C++ a virtual call made from a base
    // constructor would not arrive at this override. Removal is emptied too, to match.
    void addEventListeners() override {}
    void removeEventListeners() override {}
};

} // namespace

TEST_F(DragDropTest, DropOnFreeTargetLinksBothWaysAndAnnouncesPieceThenManager)
{
    auto t = target("slot", 400, 200);
    auto p = piece("apple", 100, 100);
    watchManager();
    watchPiece(p);

    // The press alone picks the piece up, moves it to the drag layer and marks it as dragged; no
    // movement is needed.
    rt.press(100, 100);
    EXPECT_EQ(manager->dragObject(), p);
    EXPECT_TRUE(p->isDragging());
    EXPECT_EQ(p->parent(), manager.get()) << "a picked-up piece travels in the drag layer";
    EXPECT_EQ(p->filters(), std::vector<platform::GlowFilter>{glow(0xFFFFFF)}) << "the finger is on the piece";

    // Inside the slot but off its centre, so the checks after the release can tell snapping to
    // (400, 200) from staying at (390, 210).
    rt.move(390, 210);
    rt.step();
    // The origin sits under the pointer, wherever the piece was grabbed.
    EXPECT_DOUBLE_EQ(p->x(), 390);
    EXPECT_DOUBLE_EQ(p->y(), 210);
    EXPECT_TRUE(t->isOverState());
    EXPECT_EQ(t->filters(), std::vector<platform::GlowFilter>{glow(0xFF0000)});

    rt.release(390, 210);
    // The order is part of the contract: the piece speaks before the manager, and each sends its
    // event before its signal. The pick-up names no target because the piece was lying free.
    EXPECT_EQ(log,
              (Log{"manager event PICK_UP apple none", "manager signal pickUp apple none",
                   "piece event DraggableDropEvent.DROP_OVER apple slot", "piece signal dropOver apple slot",
                   "manager event DraggableDropEvent.DROP_OVER apple slot", "manager signal dropOver apple slot"}));
    EXPECT_EQ(manager->dragObject(), nullptr);
    EXPECT_FALSE(p->isDragging());
    EXPECT_DOUBLE_EQ(p->x(), 400);
    EXPECT_DOUBLE_EQ(p->y(), 200);
    EXPECT_EQ(t->occupant(), p);
    // The piece holds its target weakly, so this link does not keep the target alive; lock gives
    // null once the link is cleared.
    EXPECT_EQ(p->dragDropTarget.lock(), t);
    EXPECT_EQ(manager->occupiedTargets(), 1);
    EXPECT_FALSE(t->isOverState());
    EXPECT_TRUE(t->filters().empty());
    EXPECT_TRUE(p->filters().empty()) << "the release took the pointer off the piece";
    // The next default placement mode puts occupied targets and free pieces in the tab order.
    EXPECT_FALSE(t->tabEnabled());
    // A pointer drop does not refresh the tab order by itself. Disabling and enabling the manager
    // sets it up again, and now the occupied slot is in it and the placed piece is not.
    manager->disable();
    manager->enable();
    EXPECT_TRUE(t->tabEnabled());
    EXPECT_FALSE(p->tabEnabled());
}

TEST_F(DragDropTest, DropOverNothingLeavesThePieceWhereItWasReleased)
{
    // A target exists but lies far from the release point, so the drop misses because of its
    // position and not for lack of targets.
    target("slot", 500, 300);
    auto p = piece("apple", 100, 100);
    watchManager();
    watchPiece(p);

    drag({100, 100}, {220, 150});

    EXPECT_EQ(log, (Log{"manager event PICK_UP apple none", "manager signal pickUp apple none",
                        "piece event DraggableDropEvent.DROP apple none", "piece signal drop apple none",
                        "manager event DraggableDropEvent.DROP apple none", "manager signal drop apple none"}));
    EXPECT_DOUBLE_EQ(p->x(), 220);
    EXPECT_DOUBLE_EQ(p->y(), 150);
    // The piece is not handed back to its old parent: after a drop over nothing it stays in the
    // drag layer, at the release point.
    EXPECT_EQ(p->parent(), manager.get());
    EXPECT_EQ(p->dragDropTarget.lock(), nullptr);
}

TEST_F(DragDropTest, OverlapDecidesGlowAndActiveTarget)
{
    // One row gives the release point, whether the second target is disabled, which targets should
    // glow on the way and which should get the piece, with none for a drop over nothing.
    struct Case {
        const char* what;
        bool secondDisabled;
        platform::Point to;
        bool firstGlows, secondGlows;
        const char* dropGoesTo;
    };
    // The point x 300 touches both targets, x 400 just the second, and (100, 350) neither. With
    // both enabled the second wins at x 300 since it was registered later; once it is disabled,
    // the first gets the same drop.
    const Case cases[] = {
        {"two overlapping targets: both glow, the later registered wins", false, {300, 200}, true, true, "second"},
        {"a disabled target neither glows nor takes the drop", true, {300, 200}, true, false, "first"},
        {"only the second one under the piece", false, {400, 200}, false, true, "second"},
        {"only a disabled one under the piece: the drop goes over nothing", true, {400, 200}, false, false, "none"},
        {"no target under the piece", false, {100, 350}, false, false, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The targets overlap between x 250 and 350.
        auto first = target("first", 250, 200);
        auto second = target("second", 350, 200);
        if (c.secondDisabled)
            second->disable();
        auto p = piece("apple", 50, 50);

        rt.press(50, 50);
        rt.move(c.to.x, c.to.y);
        // The over state is worked out on the frame, not on the move, so without this step the
        // checks and the release would use the state from before the move.
        rt.step();
        EXPECT_EQ(first->isOverState(), c.firstGlows);
        EXPECT_EQ(second->isOverState(), c.secondGlows);
        rt.release(c.to.x, c.to.y);

        std::string landed = first->occupant() == p ? "first" : second->occupant() == p ? "second" : "none";
        EXPECT_EQ(landed, c.dropGoesTo);
        // The drop puts out the glow on the targets that lost as well as on the one that took the
        // piece.
        EXPECT_FALSE(first->isOverState());
        EXPECT_FALSE(second->isOverState());

        // The rows share one manager, so the piece and both targets must go before the next row. A
        // leftover target at the same place would still be registered and could take the next
        // drop.
        manager->killDraggable(p);
        for (auto& t : {first, second}) {
            manager->unregisterObject(t);
            t->destroy();
            rt.stage().removeChild(t);
        }
        rt.step();
    }
}

TEST_F(DragDropTest, WrongTargetOfAMatchingManagerTakesNothing)
{
    // Replaced before any target or piece exists, so that they are registered with the matching
    // manager and not with the old one.
    manager->destroy();
    manager = hive::DragDropManager::create<MatchingManager>(rt.stagePtr());
    rt.stage().addChild(manager);
    auto apples = target("apple", 200, 200);
    auto pears = target("pear", 450, 200);
    auto p = piece("apple", 50, 50);
    watchManager();

    // The piece is fully over pears, but the names differ, so the target does not become active
    // and the drop counts as one over nothing.
    drag({50, 50}, {450, 200});
    EXPECT_EQ(pears->occupant(), nullptr);
    EXPECT_FALSE(pears->isOverState());
    EXPECT_EQ(log.back(), "manager signal drop apple none");

    // Starts at (450, 200), where the refused piece was left lying.
    drag({450, 200}, {200, 200});
    EXPECT_EQ(apples->occupant(), p);
    EXPECT_EQ(log.back(), "manager signal dropOver apple apple");
}

TEST_F(DragDropTest, DropOnOccupiedTargetDisplacesTheOldPieceWhichForgetsTheTarget)
{
    auto t = target("slot", 400, 200);
    auto first = piece("first", 100, 100);
    auto second = piece("second", 100, 300);

    drag({100, 100}, {400, 200});
    // With the default options the newcomer takes the slot, and the old piece is merely unlinked:
    // it stays alive and lies under the new one.
    drag({100, 300}, {400, 200});
    EXPECT_EQ(t->occupant(), second);
    EXPECT_EQ(second->dragDropTarget.lock(), t);
    EXPECT_EQ(first->dragDropTarget.lock(), nullptr) << "the displaced piece no longer names the target";
    EXPECT_EQ(first->destroyCount, 0);

    // Picking up the displaced piece (it lies under the new one, so press it directly) must not
    // empty the target under the new occupant.
    watchManager();
    platform::MouseEvent press(platform::MouseEvent::MOUSE_DOWN);
    first->dispatchEvent(press);
    EXPECT_EQ(log.front(), "manager event PICK_UP first none");
    EXPECT_EQ(t->occupant(), second);
    // Carries the piece off the slot and lets the frame clear the active target. Without this the
    // forced drop could land on the slot and push out the second piece.
    rt.move(100, 100);
    rt.step();
    manager->forceDropCurrentObject();
    EXPECT_EQ(manager->dragObject(), nullptr);
    EXPECT_EQ(t->occupant(), second);
    EXPECT_EQ(manager->occupiedTargets(), 1);

    // Nor does destroying it.
    manager->killDraggable(first);
    EXPECT_EQ(t->occupant(), second);
}

TEST_F(DragDropTest, KillOptionDestroysTheOldOccupantBeforeTheNewOneIsPlaced)
{
    manager->destroy();
    // After the surface come the drag layer, where null means the manager itself, then the option
    // to drop on leaving the stage, and last the one to destroy a displaced occupant.
    manager = hive::DragDropManager::create(rt.stagePtr(), nullptr, false, true);
    rt.stage().addChild(manager);
    auto t = target("slot", 400, 200);
    auto first = piece("first", 100, 100);
    auto second = piece("second", 100, 300);
    drag({100, 100}, {400, 200});

    watchManager();
    drag({100, 300}, {400, 200});
    // The destruction falls between pick-up and drop, so listeners to the drop find the old piece
    // gone already. It also leaves the manager's list, which then holds just the second piece.
    EXPECT_EQ(log,
              (Log{"manager event PICK_UP second none", "manager signal pickUp second none", "first:destroyed",
                   "manager event DraggableDropEvent.DROP_OVER second slot", "manager signal dropOver second slot"}));
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(manager->registeredDraggables().size(), 1u);
    EXPECT_EQ(t->occupant(), second);
}

TEST_F(DragDropTest, PressOnOccupiedTargetPicksUpItsOccupantAndFreesItAtOnce)
{
    auto t = target("slot", 400, 200);
    auto p = piece("apple", 100, 100);
    drag({100, 100}, {400, 200});

    bool freeDuringPickUp = false;
    scope +=
        manager->draggablePickUpSignal.add([&](std::shared_ptr<hive::Draggable>, std::shared_ptr<hive::DropTarget>) {
            // Read inside the listener, because a check after the press could not tell whether the
            // target was freed before or after the announcement.
            freeDuringPickUp = !t->occupant();
        });
    watchManager();
    // The piece sits over the middle of the target; press on the target's edge instead.
    rt.press(440, 240);
    EXPECT_EQ(manager->dragObject(), p);
    // The slot is still named as the place the piece came from, although both links are cut by
    // now.
    EXPECT_EQ(log.front(), "manager event PICK_UP apple slot");
    EXPECT_TRUE(freeDuringPickUp);
    EXPECT_EQ(p->dragDropTarget.lock(), nullptr);
    EXPECT_EQ(manager->occupiedTargets(), 0);
    EXPECT_DOUBLE_EQ(p->x(), 440) << "picked-up pieces jump to the pointer";
}

TEST_F(DragDropTest, PressOnAnInteractivePartOfATargetSkinPicksNothingUp)
{
    // A plain Sprite takes pointer input itself, so the press lands on the skin and not on the
    // drop target that holds it.
    auto skin = std::make_shared<platform::Sprite>();
    skin->graphics().beginFill(0x999999);
    skin->graphics().drawRect(-50, -50, 100, 100);
    skin->graphics().endFill();
    auto t = hive::DropTarget::create(skin);
    t->setX(400);
    t->setY(200);
    // Put at the bottom so that pieces lie above the target and receive the presses aimed at them.
    rt.stage().addChildAt(t, 0);
    manager->registerObject(t);
    auto p = piece("apple", 100, 100);
    drag({100, 100}, {400, 200});
    ASSERT_EQ(t->occupant(), p);

    // The same edge point that picks up the occupant in the test before this one; here the
    // interactive skin makes the difference.
    rt.press(440, 240);
    EXPECT_EQ(manager->dragObject(), nullptr);
    EXPECT_EQ(t->occupant(), p);
}

TEST_F(DragDropTest, RefusedDropKeepsThePieceFollowingThePointer)
{
    // A piece that refuses to be dropped until the test sets allow.
    class Sticky : public hive::Draggable {
    public:
        using Draggable::Draggable;
        bool canDrop() const override { return allow; }
        bool allow = false;
    };
    auto p = hive::Draggable::create<Sticky>(box(40, 40));
    p->setX(100);
    p->setY(100);
    rt.stage().addChild(p);
    manager->registerObject(p);

    // The release at the end is refused, so the drag goes on and the piece follows later moves
    // with no button held.
    drag({100, 100}, {200, 200});
    EXPECT_EQ(manager->dragObject(), p);
    EXPECT_TRUE(p->isDragging());
    rt.move(250, 220);
    rt.step();
    EXPECT_DOUBLE_EQ(p->x(), 250);

    // Allowed before the forced drop, so canDrop cannot be what holds the piece back here.
    p->allow = true;
    manager->forceDropCurrentObject();
    EXPECT_EQ(manager->dragObject(), nullptr);
}

TEST_F(DragDropTest, ForcedDropOverNothingSkipsCanDrop)
{
    class Sticky : public hive::Draggable {
    public:
        using Draggable::Draggable;
        bool canDrop() const override { return false; }
    };
    auto t = target("slot", 100, 100);
    auto p = hive::Draggable::create<Sticky>(box(40, 40));
    p->setName("sticky");
    rt.stage().addChild(p);
    // Starts the drag without a press and without registering the piece. It comes before the log
    // is watched, so the pick-up does not appear in the expected lines.
    manager->setDragObject(p);
    watchManager();
    rt.move(100, 100);
    rt.step();
    // Shows that the slot was active, and that the drop below passes it over on purpose, although
    // the piece lies right on it.
    EXPECT_TRUE(t->isOverState());
    manager->forceDropCurrentObjectOverNull();
    EXPECT_EQ(log, (Log{"manager event DraggableDropEvent.DROP sticky none", "manager signal drop sticky none"}));
    EXPECT_EQ(manager->dragObject(), nullptr);
    EXPECT_FALSE(t->isOverState());
    EXPECT_EQ(t->occupant(), nullptr);
}

TEST_F(DragDropTest, DropListenerMayPickUpTheNextPiece)
{
    auto t = target("slot", 400, 200);
    auto first = piece("first", 100, 100);
    // Left unregistered, so it can become the held piece only through the setDragObject call in
    // the listener.
    auto next = piece("next", 100, 300, false);
    // As a conveyor game does: the placed piece is used up and the next one is handed out at once.
    scope += manager->draggableDropOverSignal.add(
        [&](std::shared_ptr<hive::Draggable> dropped, std::shared_ptr<hive::DropTarget>) {
            EXPECT_EQ(manager->dragObject(), dropped) << "listeners still see the dropped piece";
            manager->killDraggable(dropped);
            // Changes the held piece while the drop is still being announced. When the listeners
            // return, the manager may clear its held piece only if it is still the dropped one, or
            // next would be lost.
            manager->setDragObject(next);
        });

    drag({100, 100}, {400, 200});
    EXPECT_EQ(first->destroyCount, 1);
    // Killing the placed piece also empties the slot it had just taken.
    EXPECT_EQ(t->occupant(), nullptr);
    EXPECT_EQ(manager->dragObject(), next) << "the drop must not undo the listener's pick-up";
    EXPECT_TRUE(next->isDragging());
    rt.move(300, 100);
    rt.step();
    EXPECT_DOUBLE_EQ(next->x(), 300);
}

TEST_F(DragDropTest, DropOverListenerThatEndsTheGameLeavesTheAnnouncementsWhole)
{
    auto t = target("slot", 400, 200);
    auto p = piece("apple", 100, 100);
    watchManager();
    // The last piece placed ends the round: its own listener tears the game's manager down at once.
    scope += p->draggableDropOverSignal.add(
        [&](std::shared_ptr<hive::Draggable>, std::shared_ptr<hive::DropTarget>) { manager->destroy(); });

    // The piece announces before the manager, so the manager is destroyed halfway through. Its
    // event still goes out with piece and target, while the line of its signal no longer follows,
    // which makes the event the last entry.
    drag({100, 100}, {400, 200});
    EXPECT_EQ(log.back(), "manager event DraggableDropEvent.DROP_OVER apple slot")
        << "the drop already under way still names its target";
    EXPECT_EQ(t->occupant(), p);
}

TEST_F(DragDropTest, SecondPressDuringADragDoesNothing)
{
    auto a = piece("a", 100, 100);
    auto b = piece("b", 300, 100);
    watchManager();
    rt.press(100, 100);
    // A second finger cannot come from one pointer; send the press to the other piece directly.
    platform::MouseEvent press(platform::MouseEvent::MOUSE_DOWN);
    // The piece b is registered and would normally be picked up by this press; the drag of a keeps
    // it out.
    b->dispatchEvent(press);
    EXPECT_EQ(manager->dragObject(), a);
    EXPECT_EQ(log.size(), 2u) << "one pick-up announced (event and signal)";
}

TEST_F(DragDropTest, KillingAndEmptying)
{
    auto t1 = target("t1", 200, 200);
    auto t2 = target("t2", 450, 200);
    auto a = piece("a", 50, 50);
    auto b = piece("b", 50, 350);
    auto c = piece("c", 600, 50);
    drag({50, 50}, {200, 200});
    drag({50, 350}, {450, 200});

    rt.press(600, 50);
    manager->killDraggable(c);
    EXPECT_EQ(manager->dragObject(), nullptr) << "killing the dragged piece ends the drag";
    EXPECT_EQ(c->destroyCount, 1);
    EXPECT_EQ(c->parent(), nullptr);
    // The button is still down from the press above. With the piece killed, this release has
    // nothing to drop.
    rt.release(600, 50);

    // Destroys the occupants along with emptying the targets, but the targets stay registered,
    // hence the count of two below.
    manager->emptyOccupiedTargets();
    EXPECT_EQ(manager->occupiedTargets(), 0);
    EXPECT_EQ(t1->occupant(), nullptr);
    EXPECT_EQ(t2->occupant(), nullptr);
    EXPECT_EQ(a->destroyCount, 1);
    EXPECT_EQ(b->destroyCount, 1);
    EXPECT_TRUE(manager->registeredDraggables().empty());
    EXPECT_EQ(manager->numTargets(), 2);

    // killDraggable also destroys a piece it never knew, and ignores none.
    auto stranger = piece("stranger", 10, 10, false);
    manager->killDraggable(stranger);
    manager->killDraggable(nullptr);
    EXPECT_EQ(stranger->destroyCount, 1);
}

TEST_F(DragDropTest, DestroyedTargetClearsItsOccupantsLink)
{
    auto t = target("slot", 400, 200);
    auto p = piece("apple", 100, 100);
    drag({100, 100}, {400, 200});
    manager->unregisterObject(t);
    // Destroying the target cuts the link on both sides, so the piece cannot later name a target
    // that is gone.
    t->destroy();
    EXPECT_EQ(p->dragDropTarget.lock(), nullptr);
    EXPECT_EQ(t->occupant(), nullptr);

    watchManager();
    rt.press(400, 200);
    // The piece still lies where it was placed and can be picked up, but now as a free piece with
    // no origin.
    EXPECT_EQ(log.front(), "manager event PICK_UP apple none");
}

TEST_F(DragDropTest, DisabledManagerKeepsTheDraggedPieceUntilEnabledAgain)
{
    auto t = target("slot", 400, 200);
    auto p = piece("apple", 100, 100);
    rt.press(100, 100);
    // Disabling reaches the registered pieces and targets too, and enabling turns them on again.
    // The drag is paused and not ended: neither the move nor the release below has an effect.
    manager->disable();
    EXPECT_FALSE(p->isEnabled());
    EXPECT_FALSE(t->isEnabled());
    rt.move(400, 200);
    rt.step();
    EXPECT_DOUBLE_EQ(p->x(), 100) << "a disabled manager does not move the piece";
    rt.release(400, 200);
    EXPECT_EQ(manager->dragObject(), p);

    manager->enable();
    EXPECT_TRUE(p->isEnabled());
    EXPECT_TRUE(t->isEnabled());
    // Pressed on an empty spot, so nothing new is picked up. The piece held since before the pause
    // follows again, and the release drops it.
    rt.press(10, 10);
    rt.move(400, 200);
    rt.step();
    EXPECT_DOUBLE_EQ(p->x(), 400);
    rt.release(400, 200);
    EXPECT_EQ(t->occupant(), p);
}

TEST_F(DragDropTest, DestroyedManagerLeavesItsObjectsAliveAndDeaf)
{
    auto t = target("slot", 400, 200);
    auto p = piece("apple", 100, 100);
    watchManager();
    manager->destroy();
    EXPECT_TRUE(manager->registeredDraggables().empty());
    EXPECT_EQ(manager->numTargets(), 0);

    drag({100, 100}, {400, 200});
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(p->destroyCount, 0);
    // A picked-up piece would have moved to the drag layer, so this parent shows that the press
    // after the destruction started no drag.
    EXPECT_EQ(p->parent(), &rt.stage());
    EXPECT_EQ(t->occupant(), nullptr);
    EXPECT_FALSE(p->hasEventListener(platform::MouseEvent::MOUSE_DOWN));
}

TEST_F(DragDropTest, RegistrationIgnoresOtherObjectsAndUnknownUnregistrations)
{
    auto stray = std::make_shared<platform::Sprite>();
    // Neither a piece nor a target, so it must pass through both calls without an error and
    // without being counted.
    manager->registerObject(stray);
    manager->unregisterObject(stray);
    auto p = piece("apple", 100, 100, false);
    manager->unregisterObject(p);
    EXPECT_TRUE(manager->registeredDraggables().empty());
    EXPECT_EQ(manager->numTargets(), 0);
    auto t = target("slot", 300, 300);
    EXPECT_EQ(manager->numTargets(), 1);
    manager->unregisterObject(t);
    // A repeated call must not lower the count again: it stays at 0.
    manager->unregisterObject(t);
    EXPECT_EQ(manager->numTargets(), 0);
}

TEST_F(DragDropTest, SubclassCanHoldTheDragInsideARectangle)
{
    manager->destroy();
    auto rect = hive::DragDropManager::create<RectManager>(rt.stagePtr());
    manager = rect;
    rt.stage().addChild(manager);
    auto p = piece("apple", 150, 150);

    rt.press(150, 150);
    struct Step {
        platform::Point pointer, expected;
    };
    // The last point lies inside the rectangle and comes after two clamped ones, so it shows that
    // the piece follows freely again once the pointer returns.
    for (const Step& s : {Step{{600, 380}, {300, 200}}, Step{{20, 20}, {100, 100}}, Step{{250, 120}, {250, 120}}}) {
        rt.move(s.pointer.x, s.pointer.y);
        rt.step();
        EXPECT_DOUBLE_EQ(p->x(), s.expected.x);
        EXPECT_DOUBLE_EQ(p->y(), s.expected.y);
    }
    rt.release(250, 120);
}

TEST_F(DragDropTest, SubclassCanMoveThePieceItsOwnWayThroughTheHooks)
{
    auto rail = hive::DragDropManager::create<RailManager>(rt.stagePtr());
    manager = rail;
    rt.stage().addChild(manager);
    auto p = piece("apple", 150, 150);

    // RailManager names this hook in its public part, which lets the test call it directly. With
    // no held piece the call must simply return.
    rail->moveDragObjectTo({500, 20});
    EXPECT_DOUBLE_EQ(p->x(), 150) << "nothing held: nothing moves";

    rt.press(150, 150);
    // Both points differ from the rail in y. The piece takes x 420 and then 60, and stays at y 300
    // both times.
    for (const platform::Point pointer : {platform::Point{420, 90}, platform::Point{60, 380}}) {
        rt.move(pointer.x, pointer.y);
        rt.step();
        EXPECT_DOUBLE_EQ(rail->readPointer().x, pointer.x);
        EXPECT_DOUBLE_EQ(rail->readPointer().y, pointer.y);
        EXPECT_DOUBLE_EQ(p->x(), pointer.x);
        EXPECT_DOUBLE_EQ(p->y(), 300);
    }
    rt.release(60, 380);
    EXPECT_FALSE(rail->dragObject());
}

TEST_F(DragDropTest, PointerIsReadFromASurfaceOnNoStageThenKeptWhenThereIsNone)
{
    auto surface = std::make_shared<platform::Sprite>();
    surface->setX(100);
    surface->setY(50);
    // This surface is on no stage, so the manager has to use the surface's own pointer reading.
    // With the surface at (100, 50), a pointer at (300, 200) reads as (200, 150).
    auto offStage = hive::DragDropManager::create<RailManager>(surface);

    rt.move(300, 200);
    EXPECT_DOUBLE_EQ(offStage->readPointer().x, 200) << "the surface's own reading, in its space";
    EXPECT_DOUBLE_EQ(offStage->readPointer().y, 150);

    // Drops the last owning pointer, which frees the surface only because the manager does not own
    // it. If it were still read, the pointer at (10, 10) would give x -90 instead of the kept 200.
    surface.reset();
    rt.move(10, 10);
    EXPECT_DOUBLE_EQ(offStage->readPointer().x, 200) << "no surface: the last reading stays";
    EXPECT_DOUBLE_EQ(offStage->readPointer().y, 150);
    // This manager is not the fixture's own, so the test ends it itself.
    offStage->destroy();
}

TEST_F(DragDropTest, SubclassesCanShowTheOverStateAndEndADragTheirOwnWay)
{
    auto t = hive::DropTarget::create<SwellingTarget>(box(100, 100));
    t->setX(400);
    t->setY(200);
    rt.stage().addChildAt(t, 0);
    manager->registerObject(t);
    auto p = hive::Draggable::create<SilentPiece>(box(40, 40));
    p->setX(100);
    p->setY(100);
    rt.stage().addChild(p);
    manager->registerObject(p);
    watchPiece(p);

    rt.press(100, 100);
    EXPECT_TRUE(p->isDragging());
    rt.move(400, 200);
    rt.step();
    EXPECT_TRUE(t->isOverState());
    EXPECT_DOUBLE_EQ(t->scaleX(), 1.5);
    EXPECT_TRUE(t->filters().empty()) << "its own way replaces the glow";

    // Moved off the target before the release, so the drop goes over nothing and reaches the
    // piece's own onDrop.
    rt.move(100, 350);
    rt.step();
    EXPECT_FALSE(t->isOverState());
    EXPECT_DOUBLE_EQ(t->scaleX(), 1.0);
    rt.release(100, 350);
    EXPECT_FALSE(p->isDragging());
    EXPECT_TRUE(log.empty()) << "the piece announced nothing";
}

TEST_F(DragDropTest, SubclassSetUpRunsInTheSecondPhase)
{
    // Not registered with the manager: the hover glow belongs to the piece's own listeners, so the
    // manager has no part in this difference.
    auto quiet = hive::Draggable::create<QuietPiece>(box(40, 40));
    quiet->setX(100);
    quiet->setY(100);
    rt.stage().addChild(quiet);
    auto loud = piece("loud", 300, 100);

    rt.press(100, 100);
    EXPECT_TRUE(quiet->filters().empty()) << "its own empty listener set-up ran, not the base's";
    rt.release(100, 100);
    rt.press(300, 100);
    // The ordinary piece does glow under the same kind of press, so the empty list above comes
    // from the override.
    EXPECT_EQ(loud->filters().size(), 1u);
    rt.release(300, 100);
    // The rest of the creation still ran: the piece is enabled and starts outside the tab order.
    EXPECT_TRUE(quiet->isEnabled());
    EXPECT_FALSE(quiet->tabEnabled());
}

TEST_F(DragDropTest, OccupantLendsItsAccessibleTextsToTheTarget)
{
    auto t = target("slot", 400, 200);
    t->makeAccessible("Basket", "Put fruit here", 10);
    auto p = piece("apple", 100, 100);
    p->makeAccessible("Apple", "A red apple", 20);
    EXPECT_EQ(t->tabIndex(), 10);
    EXPECT_EQ(p->tabIndex(), 20);

    drag({100, 100}, {400, 200});
    // While occupied, the target presents the piece's name and description in place of its own, so
    // a user who reaches the target learns what lies in it.
    EXPECT_EQ(t->accessibilityName(), "Apple");
    EXPECT_EQ(t->accessibilityDescription(), "A red apple");

    // The pick-up empties the target at once, so its own texts are back before any movement.
    rt.press(400, 200);
    EXPECT_EQ(t->accessibilityName(), "Basket");
    EXPECT_EQ(t->accessibilityDescription(), "Put fruit here");
    // Moved away before the release, or the piece would land in the slot again and the last check
    // would fail.
    rt.move(100, 100);
    rt.step();
    rt.release(100, 100);
    EXPECT_EQ(t->occupant(), nullptr);
}

TEST_F(DragDropTest, SeparateDragLayerGetsThePiecesInItsOwnCoordinates)
{
    manager->destroy();
    auto layer = rt.stage().addChild(std::make_shared<platform::Sprite>());
    layer->setX(50);
    layer->setY(20);
    manager = hive::DragDropManager::create(rt.stagePtr(), layer);
    rt.stage().addChild(manager);
    auto t = target("slot", 400, 200);
    auto p = piece("apple", 100, 100);

    // The layer lies at (50, 20), so the stage point (100, 100) becomes (50, 80) inside it.
    rt.press(100, 100);
    EXPECT_EQ(p->parent(), layer.get());
    EXPECT_DOUBLE_EQ(p->x(), 50);
    EXPECT_DOUBLE_EQ(p->y(), 80);
    rt.release(100, 100);

    // Keyboard placement centres the piece on the target in the layer's coordinates.
    rt.stage().setFocus(p);
    rt.keyDown(platform::InputRouter::KEY_ENTER);
    rt.step();
    // The slot's centre at (400, 200) on the stage, less the layer's offset of (50, 20).
    EXPECT_DOUBLE_EQ(p->x(), 350);
    EXPECT_DOUBLE_EQ(p->y(), 180);
    rt.keyUp(platform::InputRouter::KEY_ENTER);
}

TEST_F(DragDropTest, LeavingTheStageDropsOnlyWithTheOption)
{
    // Each pass builds a manager with the option off or on. It must also clear away its piece,
    // since the next one starts at the same point.
    for (bool option : {false, true}) {
        SCOPED_TRACE(option ? "with dropOnLeaveStage" : "without");
        manager->destroy();
        manager = hive::DragDropManager::create(rt.stagePtr(), nullptr, option);
        rt.stage().addChild(manager);
        auto p = piece(option ? "with" : "without", 100, 100);
        rt.press(100, 100);
        // Sent by hand to the stage. With the option the held piece is dropped at once; without it
        // the drag goes on until the release below.
        platform::Event leave("mouseLeave");
        rt.stage().dispatchEvent(leave);
        EXPECT_EQ(manager->dragObject() == nullptr, option);
        rt.release(100, 100);
        manager->killDraggable(p);
    }
}
