/*
 * Keeps listeners in lists per type and calls them from copies, so that listeners may add or
 * remove others while an event is running. Removal always switches the shared slot off; erasing it
 * from its list is separate cleanup, since a running copy may still hold it. Non-capture
 * "enterFrame" listeners are also entered in one global list, which the frame broadcast walks
 * without visiting the dispatchers' own lists.
 */
#include "platform/events/EventDispatcher.h"

#include <algorithm>
#include <exception>

namespace platform {

namespace {

// One "enterFrame" listener. The shared flag is recorded when the listener is added, because an
// owner that has expired and one that never existed look the same through the weak pointer later.
struct FrameEntry {
    EventDispatcher* dispatcher;
    std::weak_ptr<EventDispatcher> owner; // empty for dispatchers that are not shared-owned
    bool shared;
    std::weak_ptr<ListenerSlot> slot;
};

std::vector<FrameEntry>& frameEntries()
{
    // Never torn down: a dispatcher destroyed in the exit's teardown still leaves it.
    static auto* entries = new std::vector<FrameEntry>;
    return *entries;
}

// Drops entries whose slot is destroyed or switched off. It may run in the middle of a broadcast,
// when a listener adds another, which is harmless there because the broadcast walks its own copy.
void pruneFrameEntries()
{
    auto& v = frameEntries();
    v.erase(std::remove_if(v.begin(), v.end(),
                           [](const FrameEntry& e) {
                               auto s = e.slot.lock();
                               return !s || !s->active;
                           }),
            v.end());
}

} // namespace

EventDispatcher::~EventDispatcher()
{
    // Clearing the lists would not be enough: a running dispatch can still hold the slots, and the
    // frame list still has this object's plain pointer. Switching the slots off makes both skip
    // them.
    removeAllEventListeners();
}

void EventDispatcher::prune(SlotList& list)
{
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& s) { return !s->active; }), list.end());
}

std::shared_ptr<EventDispatcher::Slot> EventDispatcher::addSlot(std::string_view type, Callback cb,
                                                                const ListenerKey& key,
                                                                std::weak_ptr<const void> receiver, bool capture,
                                                                int priority)
{
    auto slot = std::make_shared<Slot>();
    slot->set(std::move(cb), key, std::move(receiver));
    slot->capture = capture;
    slot->priority = priority;

    auto it = _listeners.find(type);
    if (it == _listeners.end())
        it = _listeners.emplace(std::string(type), SlotList{}).first;
    auto& list = it->second;
    // Releasing a Connection just switches its slot off, so dead slots stay in the list until a
    // sweep like this one.
    prune(list);
    // Higher priority first; equal priorities keep the order they were added in.
    auto pos = std::find_if(list.begin(), list.end(), [&](const auto& s) { return s->priority < priority; });
    // With priorities 5, 0, 0 in the list, a new 3 goes in before the first 0, and a new 0 goes
    // last.
    list.insert(pos, slot);

    // The broadcast runs at-target listeners only, so capture listeners stay out of its list.
    // Entries are appended whatever their priority.
    if (type == Event::ENTER_FRAME && !capture) {
        pruneFrameEntries();
        // Empty while no shared_ptr owns this object, for instance in its constructor; the
        // broadcast then relies on the destructor having switched the slot off.
        auto owner = weak_from_this();
        frameEntries().push_back({this, owner, !owner.expired(), slot});
    }
    return slot;
}

Connection EventDispatcher::addEventListener(std::string_view type, Callback callback, bool useCapture, int priority)
{
    // The empty key means no duplicate check: the same lambda added twice is two listeners, each
    // with its own handle.
    return Connection(addSlot(type, std::move(callback), ListenerKey{}, {}, useCapture, priority));
}

EventDispatcher::Slot* EventDispatcher::findSlot(std::string_view type, const ListenerKey& key, bool capture)
{
    auto it = _listeners.find(type);
    if (it == _listeners.end())
        return nullptr;
    for (auto& s : it->second) {
        if (!s->active || s->capture != capture || !(s->key == key))
            continue;
        // Its receiver is gone and a new object now lives at that address: the old entry is dead.
        if (s->receiverGone()) {
            // Not erased here, as the loop is walking this list; the next prune takes it out. The
            // search goes on, since a live entry with the same key may follow.
            s->active = false;
            continue;
        }
        return s.get();
    }
    return nullptr;
}

void EventDispatcher::removeSlot(std::string_view type, const ListenerKey& key, bool capture)
{
    auto it = _listeners.find(type);
    if (it == _listeners.end())
        return;
    for (auto& s : it->second)
        if (s->capture == capture && s->key == key)
            s->active = false;
    prune(it->second);
}

void EventDispatcher::removeEventListeners(std::string_view type)
{
    auto it = _listeners.find(type);
    if (it == _listeners.end())
        return;
    for (auto& s : it->second)
        s->active = false;
    _listeners.erase(it);
}

void EventDispatcher::removeAllEventListeners()
{
    for (auto& [type, list] : _listeners)
        for (auto& s : list)
            s->active = false;
    _listeners.clear();
}

// Lambda listeners have no key object, so they stay. Lists may end up empty but their map entries
// remain, which keeps this loop's iterators valid.
void EventDispatcher::removeListenersOf(const void* receiver)
{
    for (auto& [type, list] : _listeners) {
        for (auto& s : list)
            if (s->key.object == receiver)
                s->active = false;
        prune(list);
    }
}

bool EventDispatcher::hasEventListener(std::string_view type) const
{
    auto it = _listeners.find(type);
    if (it == _listeners.end())
        return false;
    // A list can exist and hold only slots that were switched off, so finding the type is not
    // enough.
    return std::any_of(it->second.begin(), it->second.end(), [](const auto& s) { return s->active; });
}

bool EventDispatcher::hasEventListener(std::string_view type, bool useCapture) const
{
    auto it = _listeners.find(type);
    if (it == _listeners.end())
        return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [&](const auto& s) { return s->active && s->capture == useCapture; });
}

void EventDispatcher::callSlot(Slot& slot, Event& event)
{
    // Checked again at the moment of the call, because an earlier listener in the same copy may
    // have removed this one.
    if (!slot.active)
        return;
    std::shared_ptr<const void> keepReceiver;
    if (slot.weakReceiver) {
        // Held until the callback returns, so a receiver that gives up its last other reference
        // inside the call is not destroyed under it.
        keepReceiver = slot.receiver.lock();
        if (!keepReceiver)
            return;
    }
    slot.callback(event);
}

void EventDispatcher::invokeListeners(Event& event, bool capturePhase)
{
    auto it = _listeners.find(event.type());
    if (it == _listeners.end())
        return;
    // Snapshot: listeners added now wait for the next event; removed ones are switched off.
    std::vector<std::shared_ptr<Slot>> snapshot;
    // The map is not read again after this copy, so a listener may even erase the whole type.
    snapshot.reserve(it->second.size());
    for (auto& s : it->second)
        if (s->active && s->capture == capturePhase)
            snapshot.push_back(s);
    // A listener may release the last outside reference to this dispatcher, and the event still
    // points to it as current target.
    auto keepSelf = weak_from_this().lock();
    event.setCurrentTarget(this);
    for (auto& s : snapshot) {
        callSlot(*s, event);
        if (event.immediatePropagationStopped())
            break;
    }
}

// Capture listeners on this object are not run here, since only the non-capture share is invoked.
bool EventDispatcher::dispatchEvent(Event& event)
{
    auto keepSelf = weak_from_this().lock();
    event.beginDispatch(this);
    event.setPhase(EventPhase::AtTarget);
    invokeListeners(event, false);
    event.setPhase(EventPhase::None);
    event.setCurrentTarget(nullptr);
    return !event.isDefaultPrevented();
}

void EventDispatcher::broadcastEnterFrame()
{
    pruneFrameEntries();
    std::vector<FrameEntry> snapshot = frameEntries();
    std::exception_ptr firstError;
    for (auto& entry : snapshot) {
        auto slot = entry.slot.lock();
        if (!slot || !slot->active)
            continue;
        std::shared_ptr<EventDispatcher> keep;
        if (entry.shared) {
            keep = entry.owner.lock();
            if (!keep)
                continue;
        }
        // A fresh event for each listener, so stopping it in one does not affect the next.
        Event e(Event::ENTER_FRAME);
        e.beginDispatch(entry.dispatcher);
        e.setPhase(EventPhase::AtTarget);
        e.setCurrentTarget(entry.dispatcher);
        // Each listener is its own dispatch: one that throws must not cost the others their frame.
        try {
            // The cast holds because addSlot is the one place that fills the frame list, and it
            // adds nothing but this class's own slots.
            callSlot(static_cast<Slot&>(*slot), e);
        } catch (...) {
            // Later exceptions are dropped; the first is rethrown once the loop has finished.
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
}

} // namespace platform
