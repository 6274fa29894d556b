#pragma once

#include "platform/events/CallbackSlot.h"
#include "platform/events/Connection.h"
#include "platform/events/ListenerKey.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// A typed one-to-many callback list. Listener identity and changes during dispatch follow the event
// dispatcher: an (object, member) pair is added once and removed by naming it again; a lambda gets a
// Connection. A dispatch calls the listeners present when it began, minus those removed meanwhile;
// removeAll during a dispatch skips the rest. Destroying the signal inside one of its own listeners
// is safe: a dispatch holds the listener list itself.
template <class... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    Signal() : _state(std::make_shared<State>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { removeAll(); }

    template <class T, class M>
    void add(T* receiver, M member)
    {
        addMember(receiver, member, false);
    }
    template <class T, class M>
    void addOnce(T* receiver, M member)
    {
        addMember(receiver, member, true);
    }
    [[nodiscard]] Connection add(Callback callback) { return Connection(addSlot(std::move(callback), {}, {}, false)); }
    [[nodiscard]] Connection addOnce(Callback callback)
    {
        return Connection(addSlot(std::move(callback), {}, {}, true));
    }

    template <class T, class M>
    void remove(T* receiver, M member)
    {
        auto key = ListenerKey::of(receiver, member);
        for (auto& s : _state->slots)
            if (s->key == key)
                s->active = false;
        prune();
    }
    void removeAll()
    {
        for (auto& s : _state->slots)
            s->active = false;
        _state->slots.clear();
    }
    int numListeners() const
    {
        return static_cast<int>(
            std::count_if(_state->slots.begin(), _state->slots.end(), [](const auto& s) { return s->active; }));
    }
    template <class T, class M>
    bool has(T* receiver, M member) const
    {
        auto key = ListenerKey::of(receiver, member);
        return std::any_of(_state->slots.begin(), _state->slots.end(),
                           [&](const auto& s) { return s->active && s->key == key && !s->receiverGone(); });
    }

    void dispatch(Args... args)
    {
        auto state = _state; // survives the signal being destroyed by a listener
        std::vector<std::shared_ptr<Slot>> snapshot = state->slots;
        for (auto& s : snapshot) {
            if (!s->active)
                continue;
            std::shared_ptr<const void> keep;
            if (s->weakReceiver) {
                keep = s->receiver.lock();
                if (!keep)
                    continue;
            }
            if (s->once)
                s->active = false;
            s->callback(args...);
        }
        if (state.use_count() > 1)
            pruneState(*state);
    }

private:
    struct Slot : CallbackSlot<Callback> {
        bool once = false;
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
    };

    template <class T, class M>
    void addMember(T* receiver, M member, bool once)
    {
        auto key = ListenerKey::of(receiver, member);
        for (auto& s : _state->slots) {
            if (!s->active || !(s->key == key))
                continue;
            // A gone receiver's entry is dead, even when a new object now lives at its address.
            if (s->receiverGone())
                s->active = false;
            else
                return;
        }
        addSlot([receiver, member](Args... a) { (receiver->*member)(a...); }, key, weakReceiver(receiver), once);
    }

    std::shared_ptr<Slot> addSlot(Callback cb, const ListenerKey& key, std::weak_ptr<const void> receiver, bool once)
    {
        prune();
        auto s = std::make_shared<Slot>();
        s->set(std::move(cb), key, std::move(receiver));
        s->once = once;
        _state->slots.push_back(s);
        return s;
    }

    void prune() { pruneState(*_state); }
    static void pruneState(State& st)
    {
        st.slots.erase(std::remove_if(st.slots.begin(), st.slots.end(), [](const auto& s) { return !s->active; }),
                       st.slots.end());
    }

    std::shared_ptr<State> _state;
};

} // namespace platform
