#pragma once

#include "platform/events/Connection.h"
#include "platform/events/ListenerKey.h"

#include <memory>
#include <utility>

namespace platform {

// A registered listener as event dispatchers and signals keep it: what to call, the (object, member)
// identity when it was given as one, and its receiver, held weakly when a shared_ptr owns it.
template <class Callback>
struct CallbackSlot : ListenerSlot {
    Callback callback;
    ListenerKey key;
    std::weak_ptr<const void> receiver;
    bool weakReceiver = false;

    void set(Callback cb, const ListenerKey& k, std::weak_ptr<const void> r)
    {
        callback = std::move(cb);
        key = k;
        weakReceiver = !r.expired();
        receiver = std::move(r);
    }
    // Held weakly and gone; a new object may now live at its address.
    bool receiverGone() const { return weakReceiver && receiver.expired(); }
};

} // namespace platform
