#include "platform/render/SubtreeCache.h"

#include "platform/display/DisplayObject.h"

namespace platform {

SubtreeCache::Entry* SubtreeCache::find(const DisplayObject& object, std::uint64_t signature)
{
    auto it = _entries.find(&object);
    if (it == _entries.end())
        return nullptr;
    Entry& e = it->second;
    // Another object that came to live at the same address is not this one.
    if (e.owner.expired() || e.owner.lock().get() != static_cast<const EventDispatcher*>(&object) ||
        e.signature != signature)
        return nullptr;
    e.lastFrame = _frame;
    return &e;
}

SubtreeCache::Entry& SubtreeCache::store(const DisplayObject& object, std::uint64_t signature)
{
    Entry& e = _entries[&object];
    e = Entry{};
    e.owner = object.weak_from_this();
    e.signature = signature;
    e.lastFrame = e.madeFrame = _frame;
    ++_imagesMade;
    return e;
}

void SubtreeCache::endFrame()
{
    ++_frame;
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.owner.expired() || it->second.lastFrame + KEEP_FRAMES < _frame)
            it = _entries.erase(it);
        else
            ++it;
    }
}

void SubtreeCache::dropUnused()
{
    // endFrame has moved the count on: the last frame's entries carry the count before it.
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.owner.expired() || it->second.lastFrame + 1 < _frame)
            it = _entries.erase(it);
        else
            ++it;
    }
}

} // namespace platform
