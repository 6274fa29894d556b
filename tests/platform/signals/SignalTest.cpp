/*
 * Checks how a signal copes when its listeners change or disappear, before or during a dispatch.
 * Each test logs or counts calls and compares the result with the order or number expected. Member
 * listeners are matched by receiver and method together, while lambdas are tracked through the
 * Connection returned when they are added.
 */
#include "platform/signals/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>

using namespace platform;

namespace {
struct Listener {
    std::string log;
    void onValue(int v) { log += std::to_string(v); }
};
// The base class lets a weak reference be obtained from a raw pointer, which can later tell that
// the object is gone. Plain Listener offers no such reference.
struct Owned : std::enable_shared_from_this<Owned> {
    int calls = 0;
    void onValue(int) { ++calls; }
};
} // namespace

TEST(Signal, MemberPairIsOneListenerAndRemovable)
{
    Signal<int> s;
    Listener l;
    s.add(&l, &Listener::onValue);
    s.add(&l, &Listener::onValue);
    EXPECT_EQ(s.numListeners(), 1);
    s.dispatch(3);
    s.remove(&l, &Listener::onValue);
    s.dispatch(4);
    EXPECT_EQ(l.log, "3");
}

TEST(Signal, AddOnceRunsOnceEvenWhenDispatchNests)
{
    Signal<int> s;
    int calls = 0;
    // The listener dispatches again while it is still running. The count stays at 1 only if its
    // entry is used up before the call, not after it.
    Connection c = s.addOnce([&](int v) {
        ++calls;
        if (v == 1)
            s.dispatch(2);
    });
    s.dispatch(1);
    s.dispatch(3);
    EXPECT_EQ(calls, 1);
}

TEST(Signal, ChangesDuringDispatchTable)
{
    struct Case {
        const char* what;
        int expectedSecondCalls;
    };
    // remove a later listener -> not called; removeAll -> rest skipped.
    for (bool removeAll : {false, true}) {
        Signal<> s;
        int second = 0;
        // Declared ahead of the first listener because that lambda captures it by reference,
        // though it is assigned only afterwards.
        Connection b;
        Connection a = s.add([&] {
            if (removeAll)
                s.removeAll();
            else
                b.disconnect();
        });
        b = s.add([&] { ++second; });
        s.dispatch();
        EXPECT_EQ(second, 0) << (removeAll ? "removeAll" : "remove later");
    }
    // add during dispatch -> not called this time
    Signal<> s;
    int added = 0;
    Connection inner;
    // The first dispatch adds the inner listener without calling it. The second finds it
    // connected, adds no other, and calls it once.
    Connection a = s.add([&] {
        if (!inner.connected())
            inner = s.add([&] { ++added; });
    });
    s.dispatch();
    EXPECT_EQ(added, 0);
    s.dispatch();
    EXPECT_EQ(added, 1);
}

TEST(Signal, NestedDispatchKeepsItsOwnSnapshot)
{
    Signal<int> s;
    std::string log;
    Connection a = s.add([&](int v) {
        log += "a" + std::to_string(v);
        if (v == 1)
            s.dispatch(2);
    });
    Connection b = s.add([&](int v) { log += "b" + std::to_string(v); });
    s.dispatch(1);
    // The nested dispatch runs through both listeners (a2, b2) before the outer one resumes with
    // b1.
    EXPECT_EQ(log, "a1a2b2b1");
}

TEST(Signal, DestroyedFromItsOwnListener)
{
    auto s = std::make_unique<Signal<>>();
    int calls = 0;
    Connection a = s->add([&] {
        // The closure still uses its captured counter after this reset, so it has to outlive the
        // signal that held it.
        s.reset();
        ++calls;
    });
    Connection b = s->add([&] { ++calls; });
    s->dispatch();
    // No crash, and a signal that is gone calls nobody else.
    EXPECT_EQ(calls, 1);
}

TEST(Signal, GoneReceiverIsSkipped)
{
    Signal<int> s;
    auto o = std::make_shared<Owned>();
    s.add(o.get(), &Owned::onValue);
    o.reset();
    s.dispatch(1); // ASan would catch a call on the freed receiver
    SUCCEED();
}

TEST(Signal, NewReceiverAtAGoneReceiversAddressIsItsOwnListener)
{
    // A freed receiver's address is soon reused; its stale entry must not swallow the new add.
    alignas(Owned) unsigned char storage[sizeof(Owned)];
    // The deleter runs only the destructor and leaves the storage in place, so the second object
    // is built at the first one's address.
    auto place = [&] { return std::shared_ptr<Owned>(new (storage) Owned, [](Owned* o) { o->~Owned(); }); };
    Signal<int> s;
    auto first = place();
    s.add(first.get(), &Owned::onValue);
    first.reset();
    auto second = place();
    EXPECT_FALSE(s.has(second.get(), &Owned::onValue));
    s.addOnce(second.get(), &Owned::onValue);
    s.dispatch(1);
    s.dispatch(2);
    EXPECT_EQ(second->calls, 1);
    // Neither the stale entry nor the spent one-shot is counted any more.
    EXPECT_EQ(s.numListeners(), 0);
}
