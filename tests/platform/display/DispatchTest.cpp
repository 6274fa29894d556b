#include "DisplayFixtures.h"

#include "platform/display/MouseEvent.h"

#include <gtest/gtest.h>

#include <functional>

namespace platform {
namespace {

using Names = std::vector<std::string>;

struct Tree {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 300);
    std::shared_ptr<Sprite> outer = stage->addChild(emptySprite("outer"));
    std::shared_ptr<Sprite> inner = outer->addChild(emptySprite("inner"));
    std::shared_ptr<Sprite> leaf = inner->addChild(filledSprite("leaf", 0, 0, 10, 10));
};

TEST(DisplayDispatch, CaptureTargetBubbleOrderWithThePathFixedAtTheStart)
{
    Tree t;
    EventLog log;
    for (auto* o : std::initializer_list<DisplayObject*>{t.stage.get(), t.outer.get(), t.inner.get(), t.leaf.get()}) {
        std::string n = o == t.stage.get() ? "stage" : o->name();
        log.listen(*o, n, "poke", true, true);
        log.listen(*o, n, "poke", false, true);
    }
    // Moving the leaf away during the dispatch does not change the path already taken.
    ConnectionScope scope;
    scope += t.leaf->addEventListener("poke", [&](Event&) { t.stage->addChild(t.leaf); });
    Event e("poke", true);
    t.leaf->dispatchEvent(e);
    EXPECT_EQ(log.lines, (Names{"stage:poke@capture", "outer:poke@capture", "inner:poke@capture", "leaf:poke@target",
                                "inner:poke@bubble", "outer:poke@bubble", "stage:poke@bubble"}));

    // A non-bubbling event reaches only the target.
    log.clear();
    Event quiet("poke", false);
    t.inner->dispatchEvent(quiet);
    EXPECT_EQ(log.lines, (Names{"inner:poke@target"}));
}

TEST(DisplayDispatch, StoppingPropagation)
{
    struct Case {
        const char* what;
        std::function<void(Event&)> atInner; // the first of two bubble listeners on inner
        Names expected;
    };
    std::vector<Case> cases = {
        {"stopPropagation finishes the node", [](Event& e) { e.stopPropagation(); }, {"inner-1", "inner-2"}},
        {"stopImmediatePropagation stops at once", [](Event& e) { e.stopImmediatePropagation(); }, {"inner-1"}},
        {"no stop", [](Event&) {}, {"inner-1", "inner-2", "outer", "stage"}},
    };
    for (auto& c : cases) {
        Tree t;
        Names got;
        ConnectionScope scope;
        scope += t.inner->addEventListener("poke", [&](Event& e) {
            got.push_back("inner-1");
            c.atInner(e);
        });
        scope += t.inner->addEventListener("poke", [&](Event&) { got.push_back("inner-2"); });
        scope += t.outer->addEventListener("poke", [&](Event&) { got.push_back("outer"); });
        scope += t.stage->addEventListener("poke", [&](Event&) { got.push_back("stage"); });
        Event e("poke", true);
        t.leaf->dispatchEvent(e);
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

// Semantics item 4: a capture listener on the stage runs first and survives the target stopping the
// event; a bubble listener on the stage does not. A release whose target is the stage reaches both.
TEST(DisplayDispatch, StageCaptureListenersHearEverything)
{
    Tree t;
    Names got;
    ConnectionScope scope;
    scope += t.stage->addEventListener(
        MouseEvent::MOUSE_UP, [&](Event&) { got.push_back("stage-capture"); }, true);
    scope += t.stage->addEventListener(MouseEvent::MOUSE_UP, [&](Event&) { got.push_back("stage-bubble"); });
    scope += t.leaf->addEventListener(MouseEvent::MOUSE_UP, [&](Event& e) {
        got.push_back("leaf");
        e.stopPropagation();
    });
    t.stage->input().pointerDown(5, 5);
    t.stage->input().pointerUp(5, 5);
    EXPECT_EQ(got, (Names{"stage-capture", "leaf"}));

    got.clear();
    t.stage->input().pointerDown(200, 200); // nothing there: the stage is the target
    t.stage->input().pointerUp(200, 200);
    EXPECT_EQ(got, (Names{"stage-capture", "stage-bubble"}));
}

// Semantics item 3: each node's list is snapshotted when the event reaches it.
TEST(DisplayDispatch, ListenerChangesDuringDispatch)
{
    struct Case {
        const char* what;
        // Runs inside the first listener; may add or remove others on the same node or further up.
        std::function<void(Tree&, ConnectionScope&, Names&, Connection& second, Connection& outer)> change;
        Names expected;
    };
    std::vector<Case> cases = {
        {"added on the same node: not called",
         [](Tree& t, ConnectionScope& s, Names& got, Connection&, Connection&) {
             s += t.leaf->addEventListener("poke", [&got](Event&) { got.push_back("late"); });
         },
         {"first", "second", "outer"}},
        {"a later one removed: not called",
         [](Tree&, ConnectionScope&, Names&, Connection& second, Connection&) { second.disconnect(); },
         {"first", "outer"}},
        {"removed further up the path: not called",
         [](Tree&, ConnectionScope&, Names&, Connection&, Connection& outer) { outer.disconnect(); },
         {"first", "second"}},
        {"added further up the path before it is reached: called",
         [](Tree& t, ConnectionScope& s, Names& got, Connection&, Connection&) {
             s += t.outer->addEventListener("poke", [&got](Event&) { got.push_back("outer-late"); });
         },
         {"first", "second", "outer", "outer-late"}},
        {"all removed from the node",
         [](Tree& t, ConnectionScope&, Names&, Connection&, Connection&) { t.leaf->removeAllEventListeners(); },
         {"first", "outer"}},
    };
    for (auto& c : cases) {
        Tree t;
        Names got;
        ConnectionScope scope;
        Connection second, outer;
        scope += t.leaf->addEventListener("poke", [&](Event&) {
            got.push_back("first");
            c.change(t, scope, got, second, outer);
        });
        second = t.leaf->addEventListener("poke", [&](Event&) { got.push_back("second"); });
        outer = t.outer->addEventListener("poke", [&](Event&) { got.push_back("outer"); });
        Event e("poke", true);
        t.leaf->dispatchEvent(e);
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

class Hub {
public:
    void onPoke(Event&) { ++calls; }
    int calls = 0;
};

TEST(DisplayDispatch, AMemberListenerAddedTwiceRunsOnceAndPhasesAreSeparate)
{
    Tree t;
    Hub hub;
    t.outer->addEventListener("poke", &hub, &Hub::onPoke);
    t.outer->addEventListener("poke", &hub, &Hub::onPoke);
    t.outer->addEventListener("poke", &hub, &Hub::onPoke, true);
    Event e("poke", true);
    t.leaf->dispatchEvent(e);
    EXPECT_EQ(hub.calls, 2) << "once in capture, once in bubble";
    t.outer->removeEventListener("poke", &hub, &Hub::onPoke, true);
    Event again("poke", true);
    t.leaf->dispatchEvent(again);
    EXPECT_EQ(hub.calls, 3);
}

// A button whose click removes it and drops the last reference: it stays alive until the dispatch
// (and the rest of the release) is over. Run under ASan.
class SelfRemovingButton : public Sprite {
public:
    explicit SelfRemovingButton(std::shared_ptr<SelfRemovingButton>* owner) : _owner(owner) {}
    void arm() { addEventListener(MouseEvent::CLICK, this, &SelfRemovingButton::onClick); }
    void onClick(MouseEvent& e)
    {
        parent()->removeChild(*this);
        _owner->reset(); // the last outside reference goes
        clicked = true;
        // Still safe to touch ourselves and the event.
        (void)name();
        EXPECT_EQ(e.currentTarget(), this);
    }
    bool clicked = false;
    static int destroyed;
    ~SelfRemovingButton() override { ++destroyed; }

private:
    std::shared_ptr<SelfRemovingButton>* _owner;
};
int SelfRemovingButton::destroyed = 0;

TEST(DisplayDispatch, AnObjectDroppedInsideItsOwnClickHandlerLivesUntilTheDispatchEnds)
{
    auto stage = std::make_shared<Stage>(400, 300);
    std::shared_ptr<SelfRemovingButton> button;
    button = std::make_shared<SelfRemovingButton>(&button);
    button->graphics().beginFill(0);
    button->graphics().drawRect(0, 0, 50, 50);
    button->arm();
    stage->addChild(button);
    std::weak_ptr<SelfRemovingButton> watch = button;
    Names after;
    auto conn = stage->addEventListener(MouseEvent::CLICK,
                                        [&](Event&) { after.push_back(watch.expired() ? "gone" : "alive"); });
    SelfRemovingButton::destroyed = 0;
    stage->input().click(10, 10);
    EXPECT_EQ(button, nullptr);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(SelfRemovingButton::destroyed, 1);
    // The click had already started bubbling on the path fixed at its start.
    EXPECT_EQ(after, (Names{"alive"}));
}

} // namespace
} // namespace platform
