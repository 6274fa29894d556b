/*
 * Checks how pointer and key input given to a stage's router becomes events, drags and focus
 * changes. Most tests press, move and release at chosen coordinates and compare the exact order of
 * events that listeners logged. Hover, click and drag all depend on the state left by earlier
 * calls, so the steps within a test build on each other and cannot be reordered. The rest covers
 * bad endings of a press, listeners that throw, and clicks aimed by name path.
 */
#include "DisplayFixtures.h"

#include "platform/display/FocusEvent.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using Names = std::vector<std::string>;

// The pointer events that the button scene listens for; a type left out here would never show up
// in its log.
const std::vector<std::string> POINTER_TYPES = {MouseEvent::ROLL_OVER,  MouseEvent::ROLL_OUT,   MouseEvent::MOUSE_OVER,
                                                MouseEvent::MOUSE_OUT,  MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP,
                                                MouseEvent::MOUSE_MOVE, MouseEvent::CLICK};

// Two buttons side by side inside a panel. Each logs what reaches it as the target.
struct Buttons {
    // The initialisers run in declaration order and each uses an earlier member: panel needs
    // stage, and both buttons need panel. Moving one of these lines up would read a member that is
    // not yet built.
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 300);
    std::shared_ptr<Sprite> panel = stage->addChild(emptySprite("panel"));
    std::shared_ptr<Sprite> a = panel->addChild(filledSprite("a", 0, 0, 50, 50));
    std::shared_ptr<Sprite> b = panel->addChild(filledSprite("b", 100, 0, 50, 50));
    Names log;
    // Last in the struct, so it is destroyed first, while the log and the objects its listeners
    // use are still alive.
    ConnectionScope scope;

    Buttons()
    {
        // The listeners hold this and a plain object pointer, so the struct must not be copied or
        // moved while it is in use. A shared pointer in the capture could make an object keep
        // itself alive through its own listener.
        for (auto* o : std::initializer_list<DisplayObject*>{panel.get(), a.get(), b.get()})
            for (auto& type : POINTER_TYPES)
                scope += o->addEventListener(type, [this, o](Event& e) {
                    // Bubbled copies are left out: each line is one event as its target sees it.
                    if (e.eventPhase() == EventPhase::AtTarget)
                        log.push_back(o->name() + ":" + e.type());
                });
    }
    InputRouter& input() { return stage->input(); }
};

// IN4 / semantics item 6.
TEST(DisplayInput, TouchStyleOverAndOut)
{
    Buttons t;

    t.input().pointerMove(10, 10);
    t.input().pointerMove(110, 10);
    EXPECT_TRUE(t.log.empty()) << "no hover while no button is down";

    t.input().pointerDown(10, 10);
    // A press first brings the hover events that a mouse would have sent earlier: over on the
    // target, then rollOver from the outer object inwards, and last the press itself.
    EXPECT_EQ(t.log, (Names{"a:mouseOver", "panel:rollOver", "a:rollOver", "a:mouseDown"}));
    t.log.clear();

    t.input().pointerMove(20, 10);
    // The target is still a, so there are no over or out events.
    EXPECT_EQ(t.log, (Names{"a:mouseMove"}));
    t.log.clear();

    t.input().pointerMove(110, 10); // slide onto b, still inside the panel
    // Both buttons lie in the panel, so the pointer never leaves it and the panel gets no roll
    // event.
    EXPECT_EQ(t.log, (Names{"a:mouseOut", "a:rollOut", "b:mouseOver", "b:rollOver", "b:mouseMove"}));
    t.log.clear();

    t.input().pointerUp(110, 10);
    // The release also ends the hover: after mouseUp come the out events, from the inner object to
    // the outer one.
    EXPECT_EQ(t.log, (Names{"b:mouseUp", "b:mouseOut", "b:rollOut", "panel:rollOut"}))
        << "no click: the press was on a";
    t.log.clear();

    t.input().pointerDown(10, 10);
    t.log.clear();
    // The release point differs from the press point. A click needs the same target, not the same
    // position, and comes between mouseUp and the out events.
    t.input().pointerUp(12, 12);
    EXPECT_EQ(t.log, (Names{"a:mouseUp", "a:click", "a:mouseOut", "a:rollOut", "panel:rollOut"}));

    t.log.clear();
    t.input().pointerMove(110, 10);
    EXPECT_TRUE(t.log.empty()) << "still no hover after the release";
}

TEST(DisplayInput, EventsCarryLocalAndStageCoordinates)
{
    Buttons t;
    t.b->setScaleX(2);
    double lx = -1, ly = -1, sx = -1, sy = -1;
    const EventDispatcher* current = nullptr;
    // The listener is on the panel, but the local coordinates belong to the target b: (120 - 100)
    // / 2 = 10. Only currentTarget names the object being listened on.
    auto conn = t.panel->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event& e) {
        auto& m = static_cast<MouseEvent&>(e);
        lx = m.localX();
        ly = m.localY();
        sx = m.stageX();
        sy = m.stageY();
        current = e.currentTarget();
    });
    t.input().pointerDown(120, 30);
    EXPECT_DOUBLE_EQ(lx, 10) << "local to the target";
    EXPECT_DOUBLE_EQ(ly, 30);
    EXPECT_DOUBLE_EQ(sx, 120);
    EXPECT_DOUBLE_EQ(sy, 30);
    EXPECT_EQ(current, t.panel.get());
    EXPECT_DOUBLE_EQ(t.b->mouseX(), 10);
    EXPECT_DOUBLE_EQ(t.stage->mouseX(), 120);
    // Mouse position is read again after the release to show that it is kept and not reset.
    t.input().pointerUp(120, 30);
    EXPECT_DOUBLE_EQ(t.b->mouseY(), 30) << "the last known position stays readable";
}

// IN5 / semantics item 7: exactly one release per press, and the stage always hears it.
TEST(DisplayInput, AReleaseIsNeverLost)
{
    // One way for a press on a to end, and the name of the object that must hear the first
    // release.
    struct Case {
        const char* what;
        std::function<void(InputRouter&)> end;
        const char* upTarget;
    };
    std::vector<Case> cases = {
        {"released outside the window", [](InputRouter& in) { in.pointerUp(-40, 500); }, "stage"},
        {"focus lost while down", [](InputRouter& in) { in.focusLost(); }, "a"},
        {"cancelled twice",
         [](InputRouter& in) {
             in.pointerCancel();
             in.pointerCancel();
         },
         "a"},
        {"release, then a stray second release",
         [](InputRouter& in) {
             in.pointerUp(10, 10);
             in.pointerUp(10, 10);
         },
         "a"},
        {"a new press before the release arrived",
         [](InputRouter& in) {
             // The second press arrives while the first is still open. The router has to release a
             // before it presses b, so the stage hears two releases, the first aimed at a.
             in.pointerDown(110, 10);
             in.pointerUp(110, 10);
         },
         "a"},
    };
    for (auto& c : cases) {
        Buttons t;
        Names stageHeard;
        int ups = 0, clicks = 0;
        ConnectionScope scope;
        // The capturing listener notes the target of each release, while the plain one below
        // counts those that also reach the stage in the later phases. Together they catch a
        // release that is sent but does not bubble.
        scope += t.stage->addEventListener(
            MouseEvent::MOUSE_UP,
            [&](Event& e) {
                auto* target = e.target();
                stageHeard.push_back(target == t.stage.get() ? "stage" : static_cast<DisplayObject*>(target)->name());
            },
            true);
        scope += t.stage->addEventListener(MouseEvent::MOUSE_UP, [&](Event&) { ++ups; });
        scope += t.a->addEventListener(MouseEvent::CLICK, [&](Event&) { ++clicks; });
        t.input().pointerMove(10, 10);
        t.input().pointerDown(10, 10);
        c.end(t.input());
        // This has to stop the test, because front() on an empty vector is undefined.
        ASSERT_FALSE(stageHeard.empty()) << c.what;
        EXPECT_EQ(stageHeard.front(), c.upTarget) << c.what;
        std::string what = c.what;
        // The expected count is read from the case's label, so rewording "new press" would change
        // what is checked.
        int presses = what.find("new press") != std::string::npos ? 2 : 1;
        EXPECT_EQ(int(stageHeard.size()), presses) << c.what << ": one release per press";
        EXPECT_EQ(ups, presses) << c.what << ": the release bubbles to the stage";
        EXPECT_FALSE(t.input().isDown()) << c.what;
        // This also goes by label text: only the cases with "focus" or "outside" in their label
        // are checked for clicks.
        if (what.find("focus") != std::string::npos || what.find("outside") != std::string::npos) {
            EXPECT_EQ(clicks, 0) << c.what << ": a lost release is no click";
        }
    }
}

// A listener that throws (the loop reports it at the boundary) does not cut the pointer sequence short:
// the rest of the step still goes out, then the exception surfaces, and the next press starts clean.
TEST(DisplayInput, AThrowingListenerDoesNotBreakTheSequence)
{
    Buttons t;
    auto boom = t.a->addEventListener(MouseEvent::MOUSE_UP, [](Event&) { throw std::runtime_error("boom"); });
    t.input().pointerDown(10, 10);
    t.log.clear();
    // The log must be complete although the exception comes out of this very call, so the router
    // has to hold it back until the click and the out events have been sent.
    EXPECT_THROW(t.input().pointerUp(10, 10), std::runtime_error);
    EXPECT_EQ(t.log, (Names{"a:mouseUp", "a:click", "a:mouseOut", "a:rollOut", "panel:rollOut"}));
    EXPECT_FALSE(t.input().isDown());

    boom.disconnect();
    t.log.clear();
    t.input().pointerDown(10, 10);
    // The over events appear again, which shows that the failed release did clear the hover state.
    EXPECT_EQ(t.log, (Names{"a:mouseOver", "panel:rollOver", "a:rollOver", "a:mouseDown"}));
    t.input().pointerUp(10, 10);
}

TEST(DisplayInput, DragFollowsThePointerKeepsTheGrabOffsetAndIsClamped)
{
    auto stage = std::make_shared<Stage>(400, 300);
    auto track = stage->addChild(emptySprite("track", 100, 100));
    track->setScaleX(2); // bounds are in the knob's parent's space
    auto knob = track->addChild(filledSprite("knob", 10, 0, 20, 20));
    auto other = stage->addChild(filledSprite("other", 300, 200, 20, 20));

    ConnectionScope scope;
    // The limits are in the track's space: x may run from 0 to 50, and the zero height pins y at
    // 0.
    scope +=
        knob->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event&) { knob->startDrag(false, Rectangle(0, 0, 50, 0)); });
    // Listening in the capture phase on the stage stops the drag wherever the release lands, even
    // when the knob was clamped and is no longer under the pointer.
    scope += stage->addEventListener(
        MouseEvent::MOUSE_UP, [&](Event&) { knob->stopDrag(); }, true);

    auto& in = stage->input();
    in.pointerDown(130, 105); // knob-local (5, 5) grabbed; knob at parent x 10
    EXPECT_EQ(in.dragged(), knob);
    in.pointerMove(150, 180); // parent x 25 -> knob x 20; y clamped to 0
    EXPECT_DOUBLE_EQ(knob->x(), 20);
    EXPECT_DOUBLE_EQ(knob->y(), 0);
    // The pointer maps to (400 - 100) / 2 = 150 in the track, less the grab offset 5 makes 145,
    // which is cut to 50.
    in.pointerMove(400, 105); // far right: clamped at 50
    EXPECT_DOUBLE_EQ(knob->x(), 50);
    in.pointerMove(0, 105);
    EXPECT_DOUBLE_EQ(knob->x(), 0);
    // Unclamped again, (150 - 100) / 2 - 5 = 20. The offset from the first press still holds, so
    // earlier clamping did not shift the grab point.
    in.pointerUp(150, 105); // the release point still moves it, then the stage's listener stops it
    EXPECT_DOUBLE_EQ(knob->x(), 20);
    EXPECT_EQ(in.dragged(), nullptr);
    // This press lands on neither sprite, so no listener starts a drag and the move must leave the
    // knob alone.
    in.pointerDown(380, 280);
    in.pointerMove(390, 290);
    EXPECT_DOUBLE_EQ(knob->x(), 20) << "stopped";
    in.pointerUp(390, 290);

    // One drag at a time; lockCenter puts the origin under the pointer.
    in.pointerDown(300, 200);
    knob->startDrag();
    // Starting the second drag ends the first without a stopDrag call; the knob stays at 20
    // through the next move.
    other->startDrag(true);
    EXPECT_EQ(in.dragged(), other);
    EXPECT_DOUBLE_EQ(other->x(), 300);
    in.pointerMove(320, 240);
    EXPECT_DOUBLE_EQ(other->x(), 320);
    EXPECT_DOUBLE_EQ(other->y(), 240);
    EXPECT_DOUBLE_EQ(knob->x(), 20);
    knob->stopDrag();
    EXPECT_EQ(in.dragged(), other) << "stopping a drag that is not running changes nothing";
    other->stopDrag();
    in.pointerUp(320, 240);
}

// Reparenting the dragged object (to a drag layer) keeps the drag going.
TEST(DisplayInput, DragSurvivesReparenting)
{
    auto stage = std::make_shared<Stage>(400, 300);
    auto slot = stage->addChild(emptySprite("slot"));
    auto layer = stage->addChild(emptySprite("dragLayer"));
    auto piece = slot->addChild(filledSprite("piece", 0, 0, 20, 20));
    auto& in = stage->input();
    in.pointerDown(5, 5);
    piece->startDrag();
    // The piece changes parent in the middle of the drag. Slot and layer both sit at the stage
    // origin, so with the grab offset (5, 5) the pointer at (105, 55) gives (100, 50).
    layer->addChild(piece);
    in.pointerMove(105, 55);
    EXPECT_DOUBLE_EQ(piece->x(), 100);
    EXPECT_DOUBLE_EQ(piece->y(), 50);
    piece->stopDrag();
    in.pointerUp(105, 55);
}

TEST(DisplayInput, KeysGoToTheFocusOrTheStageThroughAllPhases)
{
    auto stage = std::make_shared<Stage>(400, 300);
    auto form = stage->addChild(emptySprite("form"));
    auto field = form->addChild(emptySprite("field"));
    EventLog log;
    // The stage is logged twice, once for the capture phase and once for the later ones, so the
    // output shows the full route of a key event.
    log.listen(*stage, "stage", KeyboardEvent::KEY_DOWN, true, true);
    log.listen(*stage, "stage", KeyboardEvent::KEY_DOWN, false, true);
    log.listen(*form, "form", KeyboardEvent::KEY_DOWN, false, true);
    log.listen(*field, "field", KeyboardEvent::KEY_DOWN, false, true);
    unsigned code = 0;
    auto conn = stage->addEventListener(KeyboardEvent::KEY_DOWN,
                                        [&](Event& e) { code = static_cast<KeyboardEvent&>(e).keyCode(); });

    EXPECT_TRUE(stage->input().keyDown(InputRouter::KEY_ENTER, 13));
    // Without a focus the stage is itself the target, and its capturing listener still runs first
    // and sees the capture phase.
    EXPECT_EQ(log.lines, (Names{"stage:keyDown@capture", "stage:keyDown@target"}));
    EXPECT_EQ(code, 13u);

    log.clear();
    stage->setFocus(field);
    stage->input().keyDown(InputRouter::KEY_SPACE, 32);
    EXPECT_EQ(log.lines,
              (Names{"stage:keyDown@capture", "field:keyDown@target", "form:keyDown@bubble", "stage:keyDown@bubble"}));

    // The back key can be cancelled; other keys cannot.
    auto veto = stage->addEventListener(
        KeyboardEvent::KEY_DOWN, [](Event& e) { e.preventDefault(); }, true);
    // The result is false when a listener prevented the default. The veto applies to each keyDown,
    // yet Enter still returns true, so the key decides whether it counts. The back key's keyUp
    // returns true because the veto does not listen for that type.
    EXPECT_FALSE(stage->input().keyDown(InputRouter::KEY_BACK));
    // Cancelling does not stop the event: the stage's plain listener still ran after the veto and
    // stored the code.
    EXPECT_EQ(code, 16777238u);
    EXPECT_TRUE(stage->input().keyDown(InputRouter::KEY_ENTER));
    EXPECT_TRUE(stage->input().keyUp(InputRouter::KEY_BACK));
}

TEST(DisplayInput, FocusChangesSendFocusOutThenFocusIn)
{
    auto stage = std::make_shared<Stage>(400, 300);
    auto a = stage->addChild(emptySprite("a"));
    auto b = stage->addChild(emptySprite("b"));
    Names got;
    ConnectionScope scope;
    for (auto* o : {a.get(), b.get()})
        for (const char* type : {FocusEvent::FOCUS_IN, FocusEvent::FOCUS_OUT})
            scope += o->addEventListener(type, [&got, o](Event& e) {
                auto& f = static_cast<FocusEvent&>(e);
                if (e.eventPhase() == EventPhase::AtTarget)
                    got.push_back(o->name() + ":" + e.type() + "(" +
                                  (f.relatedObject() ? f.relatedObject()->name() : "-") + ")");
            });
    stage->setFocus(a);
    // Focusing the object that already has the focus sends nothing, so only one focusIn(-) is
    // expected.
    stage->setFocus(a);
    stage->setFocus(b);
    stage->setFocus(nullptr);
    // Each event names the other side of the change: focusOut carries the object gaining the
    // focus, focusIn the one losing it, and "-" stands for none.
    EXPECT_EQ(got, (Names{"a:focusIn(-)", "a:focusOut(b)", "b:focusIn(a)", "b:focusOut(-)"}));
    // Presses do not move the focus.
    stage->setFocus(a);
    // The sprites are empty, so this click lands on the stage itself, and a still keeps the focus.
    stage->input().click(1, 1);
    EXPECT_EQ(stage->focus(), a);
}

TEST(DisplayInput, InjectionByNamePath)
{
    Buttons t;
    t.panel->setX(200);
    int clicks = 0;
    auto conn = t.b->addEventListener(MouseEvent::CLICK, [&](Event&) { ++clicks; });
    // The path starts below the stage and joins object names with slashes. The centre is in stage
    // coordinates: 200 for the panel, 100 for b and half of its width 50 give 325.
    Point c = t.input().centreOf("panel/b");
    EXPECT_DOUBLE_EQ(c.x, 325);
    EXPECT_DOUBLE_EQ(c.y, 25);
    t.input().click("panel/b");
    EXPECT_EQ(clicks, 1);
    // A path that matches nothing throws, so a mistyped name fails loudly and does not click
    // somewhere else.
    EXPECT_THROW(t.input().click("panel/missing"), std::invalid_argument);
}

} // namespace
} // namespace platform
