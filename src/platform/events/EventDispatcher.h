#pragma once

#include "platform/core/Debug.h"
#include "platform/events/CallbackSlot.h"
#include "platform/events/Connection.h"
#include "platform/events/Event.h"
#include "platform/events/ListenerKey.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Sends typed events to listeners registered per type. Display objects add capture and bubble
// phases over the tree on top of this (invokeListeners runs one node's share of a dispatch).
//
// Listener identity: an (object, member function) pair added twice is one listener, and removing the
// pair removes it; its receiver is held weakly when it is owned by a shared_ptr, and skipped once gone.
// A lambda gets a Connection; releasing the Connection removes the listener.
// Changes during a dispatch: listeners added meanwhile are not called for this event, and listeners
// removed meanwhile are not called either.
class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
public:
    using Callback = std::function<void(Event&)>;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    template <class T, class E>
    void addEventListener(std::string_view type, T* receiver, void (T::*member)(E&), bool useCapture = false,
                          int priority = 0)
    {
        static_assert(std::is_base_of_v<Event, E>, "listener must take an Event or a subclass");
        auto key = ListenerKey::of(receiver, member);
        if (findSlot(type, key, useCapture))
            return;
        Callback cb = [receiver, member](Event& e) {
            if constexpr (std::is_same_v<E, Event>) {
                (receiver->*member)(e);
            } else if (auto* typed = dynamic_cast<E*>(&e)) {
                (receiver->*member)(*typed);
            } else {
                trace("listener skipped: event \"" + e.type() + "\" is not of the type it expects");
            }
        };
        addSlot(type, std::move(cb), key, weakReceiver(receiver), useCapture, priority);
    }

    template <class T, class E>
    void removeEventListener(std::string_view type, T* receiver, void (T::*member)(E&), bool useCapture = false)
    {
        removeSlot(type, ListenerKey::of(receiver, member), useCapture);
    }

    [[nodiscard]] Connection addEventListener(std::string_view type, Callback callback, bool useCapture = false,
                                              int priority = 0);

    // Removes every listener of one type, or of every type.
    void removeEventListeners(std::string_view type);
    void removeAllEventListeners();

    bool hasEventListener(std::string_view type) const;
    bool hasEventListener(std::string_view type, bool useCapture) const;
    // Removes every listener whose receiver is the given object (an object tearing itself down).
    void removeListenersOf(const void* receiver);

    // Sends the event to this object's own listeners (at-target phase). Display objects override it
    // to run capture and bubble phases. Returns false when a cancelable event's default was prevented.
    virtual bool dispatchEvent(Event& event);

    // Runs this node's listeners of one phase for an event whose target is already set.
    void invokeListeners(Event& event, bool capturePhase);

    template <class T>
    std::shared_ptr<T> sharedAs()
    {
        return std::dynamic_pointer_cast<T>(shared_from_this());
    }

    // The per-frame broadcast: every "enterFrame" listener of every dispatcher, in the order the
    // listeners were added. Listeners added during the broadcast start on the next one. A listener
    // that throws does not keep the others from their frame; the first exception is rethrown after.
    static void broadcastEnterFrame();

private:
    struct Slot : CallbackSlot<Callback> {
        bool capture = false;
        int priority = 0;
    };
    using SlotList = std::vector<std::shared_ptr<Slot>>;

    std::shared_ptr<Slot> addSlot(std::string_view type, Callback cb, const ListenerKey& key,
                                  std::weak_ptr<const void> receiver, bool capture, int priority);
    Slot* findSlot(std::string_view type, const ListenerKey& key, bool capture);
    void removeSlot(std::string_view type, const ListenerKey& key, bool capture);
    static void prune(SlotList& list);
    static void callSlot(Slot& slot, Event& event);

    std::map<std::string, SlotList, std::less<>> _listeners;
};

} // namespace platform
