/*
 * Common ground for drag and drop tests: a stage with one DragDropManager on it, helpers that put
 * pieces and targets there, and a log of strings. Destroyed pieces, manager announcements and
 * piece announcements all write to the same log, so a test can compare their order across objects.
 * A test places its objects, calls watchManager() or watchPiece() for what it wants to follow,
 * then moves the pointer with drag(). Watching starts with the call; earlier announcements are not
 * in the log.
 */
#pragma once

#include "hive/accessibility/AccessibilityManager.h"
#include "hive/dragdrop/DragDropManager.h"
#include "hive/dragdrop/Draggable.h"
#include "hive/dragdrop/DraggableDropEvent.h"
#include "hive/dragdrop/DraggableObjectSpawner.h"
#include "hive/dragdrop/DraggablePickUpEvent.h"
#include "hive/dragdrop/DropTarget.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/events/Connection.h"
#include "platform/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace dragdrop_test {

// A filled box centred on its origin, so an object's x and y are its middle.
inline std::shared_ptr<platform::Shape> box(double w, double h, std::uint32_t colour = 0x3366CC)
{
    auto s = std::make_shared<platform::Shape>();
    s->graphics().beginFill(colour);
    s->graphics().drawRect(-w / 2, -h / 2, w, h);
    s->graphics().endFill();
    return s;
}

// A null object gives "none", so a drop that hits no target can be logged like any other.
inline std::string nameOf(const std::shared_ptr<platform::DisplayObject>& o)
{
    return o ? o->name() : std::string("none");
}

// A piece that writes its destruction into a shared log.
class LoggingPiece : public hive::Draggable {
public:
    LoggingPiece(std::shared_ptr<platform::DisplayObject> skin, std::vector<std::string>* log)
        : Draggable(std::move(skin)), _log(log)
    {
    }
    // The entry is written before the base class runs, while the piece still has its name. Calls
    // are counted rather than flagged, so that a piece destroyed twice can be noticed. A null log
    // turns off the writing but not the counting.
    void destroy() override
    {
        if (_log)
            _log->push_back(name() + ":destroyed");
        ++destroyCount;
        Draggable::destroy();
    }
    int destroyCount = 0;

private:
    std::vector<std::string>* _log;
};

// The stage, one manager on it (its own drag layer) and helpers that build pieces and targets on the
// stage. Everything sits in stage space, as in the games.
class DragDropTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Tab indices are kept statically and are not given back, so each test starts counting
        // afresh.
        hive::AccessibilityManager::reset();
        manager = hive::DragDropManager::create(rt.stagePtr());
        rt.stage().addChild(manager);
    }
    void TearDown() override
    {
        // The check allows a test to let go of the manager itself.
        if (manager)
            manager->destroy();
        hive::AccessibilityManager::reset();
    }

    // Pass false for registered to get a piece that is on the stage but unknown to the manager.
    // The box is 40 wide and centred, so a piece at x 100 can be grabbed from 80 to 120.
    std::shared_ptr<LoggingPiece> piece(const std::string& name, double x, double y, bool registered = true)
    {
        auto p = hive::Draggable::create<LoggingPiece>(box(40, 40), &log);
        p->setName(name);
        p->setX(x);
        p->setY(y);
        rt.stage().addChild(p);
        if (registered)
            manager->registerObject(p);
        return p;
    }

    std::shared_ptr<hive::DropTarget> target(const std::string& name, double x, double y, double size = 100,
                                             bool registered = true)
    {
        auto t = hive::DropTarget::create(box(size, size, 0xCCCCCC));
        t->setName(name);
        t->setX(x);
        t->setY(y);
        // Goes in at the bottom of the stage, so targets lie beneath the pieces whichever is made
        // first. Among targets the one made last lies lowest.
        rt.stage().addChildAt(t, 0);
        if (registered)
            manager->registerObject(t);
        return t;
    }

    // Records the manager's and a piece's drop and pick-up announcements, events and signals alike.
    void watchManager()
    {
        using P = std::shared_ptr<hive::Draggable>;
        using T = std::shared_ptr<hive::DropTarget>;
        // The listeners capture this and write to log, so their connections are gathered in scope,
        // which belongs to the fixture as well. The casts rely on these event types being
        // dispatched with the matching event class.
        scope += manager->addEventListener(hive::DraggablePickUpEvent::PICK_UP, [this](platform::Event& e) {
            auto& p = static_cast<hive::DraggablePickUpEvent&>(e);
            log.push_back("manager event PICK_UP " + nameOf(p.draggable()) + " " + nameOf(p.fromDropTarget()));
        });
        // One listener body serves both types, and e.type() tells them apart in the log.
        for (const char* type : {hive::DraggableDropEvent::DROP, hive::DraggableDropEvent::DROP_OVER}) {
            scope += manager->addEventListener(type, [this](platform::Event& e) {
                auto& d = static_cast<hive::DraggableDropEvent&>(e);
                log.push_back("manager event " + e.type() + " " + nameOf(d.draggable()) + " " + nameOf(d.dropTarget()));
            });
        }
        scope += manager->draggablePickUpSignal.add(
            [this](P p, T t) { log.push_back("manager signal pickUp " + nameOf(p) + " " + nameOf(t)); });
        scope += manager->draggableDropSignal.add(
            [this](P p, T t) { log.push_back("manager signal drop " + nameOf(p) + " " + nameOf(t)); });
        scope += manager->draggableDropOverSignal.add(
            [this](P p, T t) { log.push_back("manager signal dropOver " + nameOf(p) + " " + nameOf(t)); });
    }

    // Follows drops only, not pick-ups. The entries begin with "piece" where those of
    // watchManager() begin with "manager", so both can be on at once and their order read from the
    // log.
    void watchPiece(const std::shared_ptr<hive::Draggable>& p)
    {
        using P = std::shared_ptr<hive::Draggable>;
        using T = std::shared_ptr<hive::DropTarget>;
        for (const char* type : {hive::DraggableDropEvent::DROP, hive::DraggableDropEvent::DROP_OVER}) {
            scope += p->addEventListener(type, [this](platform::Event& e) {
                auto& d = static_cast<hive::DraggableDropEvent&>(e);
                log.push_back("piece event " + e.type() + " " + nameOf(d.draggable()) + " " + nameOf(d.dropTarget()));
            });
        }
        scope += p->draggableDropSignal.add(
            [this](P a, T t) { log.push_back("piece signal drop " + nameOf(a) + " " + nameOf(t)); });
        scope += p->draggableDropOverSignal.add(
            [this](P a, T t) { log.push_back("piece signal dropOver " + nameOf(a) + " " + nameOf(t)); });
    }

    // A pointer drag: press at from, move to to, one frame, release there.
    void drag(platform::Point from, platform::Point to)
    {
        rt.press(from.x, from.y);
        rt.move(to.x, to.y);
        // The frame lies between move and release, so anything that works once per frame sees the
        // piece at its new place before it is let go.
        rt.step();
        rt.release(to.x, to.y);
    }

    platform::TestRuntime rt{640, 400};
    std::shared_ptr<hive::DragDropManager> manager;
    std::vector<std::string> log;
    // Declared last and therefore destroyed first of these members, ahead of the log that the
    // listeners write to.
    platform::ConnectionScope scope;
};

} // namespace dragdrop_test
