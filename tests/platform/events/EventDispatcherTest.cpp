/*
 * Checks how listeners are registered, ordered, called and dropped on a single dispatcher, and how
 * enter-frame events are broadcast across several. Listeners come in two kinds: a receiver with a
 * member function, removed by naming the same pair again, and a lambda, which lasts as long as the
 * Connection returned for it. Several tests change the listeners, or destroy the dispatcher, from
 * inside a running handler. Most handlers bump a counter or append to a string, so one comparison
 * shows who ran and in which order.
 */
#include "platform/events/EventDispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <vector>

using namespace platform;

namespace {

// A plain receiver with no shared ownership. It does not own the log, which must outlive it.
struct Recorder {
    std::vector<std::string>* log;
    std::string name;
    void onEvent(Event& e) { log->push_back(name + ":" + e.type()); }
};

// Deriving from enable_shared_from_this lets a weak reference be taken from the raw pointer given
// at registration, so the receiver's end can be noticed without keeping it alive.
struct SharedRecorder : std::enable_shared_from_this<SharedRecorder> {
    int calls = 0;
    void onEvent(Event&) { ++calls; }
};

} // namespace

TEST(EventDispatcher, MemberPairAddedTwiceRunsOnceAndIsRemovedByNamingIt)
{
    std::vector<std::string> log;
    Recorder r{&log, "r"};
    EventDispatcher d;
    d.addEventListener("ping", &r, &Recorder::onEvent);
    d.addEventListener("ping", &r, &Recorder::onEvent);
    Event e("ping");
    d.dispatchEvent(e);
    EXPECT_EQ(log.size(), 1u);

    // One removal is enough after two adds, because the second add was a no-op and not a second
    // entry or a count.
    d.removeEventListener("ping", &r, &Recorder::onEvent);
    d.dispatchEvent(e);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_FALSE(d.hasEventListener("ping"));
}

TEST(EventDispatcher, CaptureAndBubbleRegistrationsAreSeparate)
{
    std::vector<std::string> log;
    Recorder r{&log, "r"};
    EventDispatcher d;
    d.addEventListener("ping", &r, &Recorder::onEvent, true);
    d.addEventListener("ping", &r, &Recorder::onEvent, false);
    EXPECT_TRUE(d.hasEventListener("ping", true));
    // The capture flag is part of what identifies a registration, so it must be repeated on
    // removal; the bubble entry of the same pair stays.
    d.removeEventListener("ping", &r, &Recorder::onEvent, true);
    EXPECT_FALSE(d.hasEventListener("ping", true));
    EXPECT_TRUE(d.hasEventListener("ping", false));
}

TEST(EventDispatcher, LambdaListenerLivesAsLongAsItsConnection)
{
    EventDispatcher d;
    int calls = 0;
    Event e("ping");
    {
        // Leaving the block destroys the connection and with it the registration, so the second
        // dispatch finds no listener.
        Connection c = d.addEventListener("ping", [&](Event&) { ++calls; });
        d.dispatchEvent(e);
        EXPECT_TRUE(c.connected());
    }
    d.dispatchEvent(e);
    EXPECT_EQ(calls, 1);
}

TEST(EventDispatcher, ChangesDuringDispatch)
{
    // Added during a dispatch: not called for this event. Removed during it: not called either.
    EventDispatcher d;
    std::vector<std::string> log;
    // Declared ahead of the lambdas because the first handler assigns one and disconnects the
    // other while it runs.
    Connection late, second;
    Connection first = d.addEventListener("ping", [&](Event&) {
        log.push_back("first");
        late = d.addEventListener("ping", [&](Event&) { log.push_back("late"); });
        second.disconnect();
    });
    second = d.addEventListener("ping", [&](Event&) { log.push_back("second"); });
    Event e("ping");
    d.dispatchEvent(e);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    log.clear();
    // Without this, first would run again on the second dispatch and log its own line beside
    // late's.
    first.disconnect();
    d.dispatchEvent(e);
    EXPECT_EQ(log, (std::vector<std::string>{"late"}));
}

TEST(EventDispatcher, RemoveAllDuringDispatchSkipsTheRest)
{
    EventDispatcher d;
    int calls = 0;
    Connection a = d.addEventListener("ping", [&](Event&) {
        ++calls;
        d.removeAllEventListeners();
    });
    Connection b = d.addEventListener("ping", [&](Event&) { ++calls; });
    Event e("ping");
    d.dispatchEvent(e);
    // The handler that clears the list finishes normally; b, still waiting in the same dispatch,
    // is dropped.
    EXPECT_EQ(calls, 1);
}

TEST(EventDispatcher, PriorityThenAddOrder)
{
    EventDispatcher d;
    std::string order;
    Connection a = d.addEventListener(
        "p", [&](Event&) { order += "a"; }, false, 0);
    Connection b = d.addEventListener(
        "p", [&](Event&) { order += "b"; }, false, 5);
    Connection c = d.addEventListener(
        "p", [&](Event&) { order += "c"; }, false, 0);
    Connection e = d.addEventListener(
        "p", [&](Event&) { order += "e"; }, false, 5);
    Event ev("p");
    d.dispatchEvent(ev);
    // Priority 5 runs before 0, and equal priorities keep the order of adding: b, e, then a, c.
    EXPECT_EQ(order, "beac");
}

TEST(EventDispatcher, StopImmediatePropagationSkipsTheNodesOtherListeners)
{
    EventDispatcher d;
    int calls = 0;
    Connection a = d.addEventListener("p", [&](Event& e) {
        ++calls;
        e.stopImmediatePropagation();
    });
    Connection b = d.addEventListener("p", [&](Event&) { ++calls; });
    Event ev("p");
    d.dispatchEvent(ev);
    EXPECT_EQ(calls, 1);
}

TEST(EventDispatcher, ReceiverThatIsGoneIsSkipped)
{
    EventDispatcher d;
    auto r = std::make_shared<SharedRecorder>();
    d.addEventListener("p", r.get(), &SharedRecorder::onEvent);
    Event e("p");
    d.dispatchEvent(e);
    EXPECT_EQ(r->calls, 1);
    std::weak_ptr<SharedRecorder> w = r;
    r.reset();
    // Expiry here proves that the dispatcher holds no owning reference to the receiver.
    EXPECT_TRUE(w.expired());
    d.dispatchEvent(e); // must not touch the freed receiver (ASan checks)
}

TEST(EventDispatcher, SenderDroppedInsideItsOwnHandlerLivesUntilDispatchReturns)
{
    // The shared pointer is itself held through a shared pointer, so the handler can drop the
    // dispatcher's last outside reference. The dispatch has to hold one of its own until it
    // returns.
    auto owner = std::make_shared<std::shared_ptr<EventDispatcher>>(std::make_shared<EventDispatcher>());
    EventDispatcher* raw = owner->get();
    bool after = false;
    Connection c = raw->addEventListener("click", [&](Event& e) {
        owner->reset(); // the last outside reference goes here
        after = e.currentTarget() == raw;
    });
    Event e("click");
    raw->dispatchEvent(e);
    // Starts false and is set only after the reset, so it also proves that the handler ran to its
    // end.
    EXPECT_TRUE(after);
}

TEST(EventDispatcher, CancelableDefault)
{
    EventDispatcher d;
    Connection c = d.addEventListener("back", [](Event& e) { e.preventDefault(); });
    Event cancelable("back", false, true);
    // The result is false only if the default was prevented on a cancelable event. The third
    // constructor argument makes it cancelable; on the plain event below, preventDefault has no
    // effect.
    EXPECT_FALSE(d.dispatchEvent(cancelable));
    Event plain("back");
    EXPECT_TRUE(d.dispatchEvent(plain));
}

TEST(EventDispatcher, EnterFrameBroadcastInListenerOrderAcrossDispatchers)
{
    auto a = std::make_shared<EventDispatcher>();
    auto b = std::make_shared<EventDispatcher>();
    std::string order;
    Connection late;
    Connection c1 = b->addEventListener(Event::ENTER_FRAME, [&](Event&) {
        order += "b";
        // The guard adds the extra listener once, during the first broadcast, which does not call
        // it. Later broadcasts do.
        if (!late.connected())
            late = a->addEventListener(Event::ENTER_FRAME, [&](Event&) { order += "L"; });
    });
    Connection c2 = a->addEventListener(Event::ENTER_FRAME, [&](Event&) { order += "a"; });
    EventDispatcher::broadcastEnterFrame();
    // The order follows registration, not creation of the dispatchers: b registered first although
    // a was made first.
    EXPECT_EQ(order, "ba");
    order.clear();
    EventDispatcher::broadcastEnterFrame();
    EXPECT_EQ(order, "baL");
    // Destroying a dispatcher takes its listeners out of the broadcast, even though c1 is still
    // held.
    b.reset();
    order.clear();
    EventDispatcher::broadcastEnterFrame();
    EXPECT_EQ(order, "aL");
}

TEST(EventDispatcher, NewReceiverAtAGoneReceiversAddressIsItsOwnListener)
{
    // The allocator soon hands a freed receiver's address to a new object; the registration the
    // gone one left behind must not make the new one's add a no-op.
    alignas(SharedRecorder) unsigned char storage[sizeof(SharedRecorder)];
    // Builds each receiver in the same stack storage. The deleter runs only the destructor, since
    // the memory is not from the heap.
    auto place = [&] {
        return std::shared_ptr<SharedRecorder>(new (storage) SharedRecorder,
                                               [](SharedRecorder* r) { r->~SharedRecorder(); });
    };
    // Runs once for an ordinary event and once for enter-frame, which is delivered by broadcast
    // and not by dispatchEvent.
    for (const char* type : {"p", Event::ENTER_FRAME}) {
        auto d = std::make_shared<EventDispatcher>();
        auto first = place();
        d->addEventListener(type, first.get(), &SharedRecorder::onEvent);
        // The first receiver must be destroyed before the second is built, as both use the same
        // bytes.
        first.reset();
        auto second = place();
        d->addEventListener(type, second.get(), &SharedRecorder::onEvent);
        EXPECT_TRUE(d->hasEventListener(type)) << type;
        if (std::string(type) == Event::ENTER_FRAME) {
            EventDispatcher::broadcastEnterFrame();
        } else {
            Event e(type);
            d->dispatchEvent(e);
        }
        EXPECT_EQ(second->calls, 1) << type;
        d->removeEventListener(type, second.get(), &SharedRecorder::onEvent);
        // The gone receiver's leftover entry must not count as a listener once the live one is
        // removed.
        EXPECT_FALSE(d->hasEventListener(type)) << type;
    }
}
