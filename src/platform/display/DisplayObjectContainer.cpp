/*
 * Keeps an ordered list of children and moves them between containers, telling listeners and
 * subclasses about each move. An addition detaches the child from its old parent, links it here
 * and then sends the events; a removal sends them first, while the child is still attached, and
 * unlinks afterwards. Listeners may change the tree in the middle of either, so the child is held
 * by a shared pointer and its parent is checked again after each dispatch. A flag on each object
 * pairs its added-to-stage and removed-from-stage events.
 */
#include "platform/display/DisplayObjectContainer.h"

#include "platform/display/Stage.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace platform {

// Pre-order, synchronously. A handler may add or remove children as it runs: a child added meanwhile
// had its own notification, and one removed meanwhile is no longer on the stage.
// These need the private flag, so they are members in all but name.
struct StageNotifier {
    static void added(DisplayObject& o)
    {
        // The flag makes a repeated call harmless, for instance when a handler has already added
        // this object itself. The stage is looked up for each object because an earlier handler
        // may have taken it off.
        if (o._stageNotified || !o.stage())
            return;
        // Set before the dispatch, so a handler that re-enters here cannot send the event twice.
        o._stageNotified = true;
        Event e(Event::ADDED_TO_STAGE);
        o.dispatchEvent(e);
        DisplayObjectContainer* c = o.asContainer();
        if (!c)
            return;
        // Handlers may change the list during the walk, so a copy is walked, which also keeps the
        // children alive.
        std::vector<DisplayObjectContainer::Child> kids = c->children();
        for (auto& child : kids)
            if (child->parent() == c)
                added(*child);
    }

    static void removed(DisplayObject& o)
    {
        // An object that was never announced gets no removal event, and its subtree is not
        // visited.
        if (!o._stageNotified)
            return;
        // Cleared before the dispatch, so a handler that removes the object itself does not
        // trigger a second event.
        o._stageNotified = false;
        Event e(Event::REMOVED_FROM_STAGE);
        o.dispatchEvent(e);
        DisplayObjectContainer* c = o.asContainer();
        if (!c)
            return;
        std::vector<DisplayObjectContainer::Child> kids = c->children();
        for (auto& child : kids)
            if (child->parent() == c)
                removed(*child);
    }

    // A subtree cut loose without events (its container died) is off stage from now on.
    static void forget(DisplayObject& o)
    {
        // A flag left set would make added() return early, and the object would miss its event
        // when it is next put on a stage.
        o._stageNotified = false;
        if (DisplayObjectContainer* container = o.asContainer())
            for (auto& c : container->children())
                forget(*c);
    }
};

DisplayObjectContainer::~DisplayObjectContainer()
{
    // Children can outlive us when someone else holds them.
    for (auto& c : _children)
        if (c->_parent == this) {
            c->_parent = nullptr;
            // A count of 1 means the child dies with this list, so its flag no longer matters. If
            // it is a container, its own destructor then sees to its children.
            if (c.use_count() > 1)
                StageNotifier::forget(*c);
        }
}

// The limit is inclusive: insertion passes the child count, access passes the count minus one. For
// an empty container the latter is -1, so each index is rejected.
void DisplayObjectContainer::checkIndex(int index, int limit) const
{
    if (index < 0 || index > limit)
        throw std::out_of_range("child index " + std::to_string(index) + " is out of range 0.." +
                                std::to_string(limit));
}

int DisplayObjectContainer::indexOf(const DisplayObject& child) const
{
    for (std::size_t i = 0; i < _children.size(); ++i)
        if (_children[i].get() == &child)
            return static_cast<int>(i);
    return -1;
}

const DisplayObject& DisplayObjectContainer::requireChild(const Child& child) const
{
    if (!child)
        throw std::invalid_argument("the display object is null");
    return *child;
}

void DisplayObjectContainer::addChildImpl(const Child& child, int index, bool explicitIndex, bool bySubclass)
{
    if (!child)
        throw std::invalid_argument("cannot add a null display object");
    if (child.get() == this)
        throw std::invalid_argument("a display object cannot be added to itself");
    // Such a link would close a loop of parents, and the walks up to the topmost ancestor would
    // never end.
    if (const DisplayObjectContainer* container = child->asContainer(); container && container->contains(*this))
        throw std::invalid_argument("a display object cannot be added to one of its own descendants");
    if (child->_isStage)
        throw std::invalid_argument("the stage cannot be added to a container");

    if (child->_parent == this) {
        // Already ours: only the order changes, and no events fire.
        int last = numChildren() - 1;
        // The end position is accepted here too and then lowered to the last slot: with three
        // children, index 3 becomes 2.
        if (explicitIndex)
            checkIndex(index, numChildren());
        setChildIndex(*child, explicitIndex ? std::min(index, last) : last);
        return;
    }
    // Checked before the child leaves its old parent, so a bad index changes nothing.
    checkIndex(index, numChildren());

    // The parameter may refer to an entry in the old parent's own list, which detach() erases.
    Child keep = child;
    // Leaving the old parent sends "removed" there first. Handlers that bounce the child somewhere
    // else are followed a few times, then we give up rather than loop.
    for (int tries = 0; keep->_parent && keep->_parent != this && tries < 4; ++tries)
        keep->_parent->detach(*keep, false);
    // A handler has already added it here, and that nested call did the remaining work.
    if (keep->_parent == this)
        return;
    if (keep->_parent)
        throw std::logic_error("a display object kept being re-added elsewhere while it was being moved");

    // Handlers may have removed children since the index was checked.
    index = std::min(index, numChildren());
    _children.insert(_children.begin() + index, keep);
    keep->_parent = this;
    invalidate();

    // Sent once the child is linked, so it bubbles through this container. The steps after it are
    // skipped if a handler moves the child away.
    Event added(Event::ADDED, true);
    keep->dispatchEvent(added);
    if (keep->_parent == this && stage())
        StageNotifier::added(*keep);
    if (keep->_parent == this)
        childAdded(*keep, bySubclass);
}

DisplayObjectContainer::Child DisplayObjectContainer::detach(const DisplayObject& child, bool bySubclass)
{
    int idx = indexOf(child);
    if (idx < 0)
        throw std::invalid_argument("the display object is not a child of this container");
    // The list may hold the last reference, and the child is still needed after being erased.
    Child keep = _children[idx];

    Event removed(Event::REMOVED, true);
    keep->dispatchEvent(removed);
    if (keep->_parent == this) {
        if (Stage* s = stage()) {
            // Focus is dropped while the child is still on the stage, and the parent is checked
            // once more in case that moved it.
            s->dropFocusWithin(*keep);
            if (keep->_parent == this)
                StageNotifier::removed(*keep);
        }
    }
    // Handlers may already have moved it; then that move did the work.
    idx = indexOf(*keep);
    if (idx >= 0) {
        _children.erase(_children.begin() + idx);
        keep->_parent = nullptr;
        invalidate();
        childRemoved(*keep, bySubclass);
    }
    return keep;
}

DisplayObjectContainer::Child DisplayObjectContainer::removeChild(const DisplayObject& child)
{
    return detach(child, false);
}

DisplayObjectContainer::Child DisplayObjectContainer::removeChildAt(int index)
{
    checkIndex(index, numChildren() - 1);
    return detach(*_children[index], false);
}

void DisplayObjectContainer::removeChildren(int begin, int end)
{
    int n = numChildren();
    // Clearing an empty container does nothing, though an explicit range on it throws.
    if (n == 0 && begin == 0 && end < 0)
        return;
    // The end is inclusive and a negative one means the last child: with five children, 1 and -1
    // remove indexes 1 to 4.
    int last = end < 0 ? n - 1 : end;
    if (begin < 0 || begin >= n || last >= n || last < begin)
        throw std::out_of_range("child range " + std::to_string(begin) + ".." + std::to_string(last) +
                                " is out of range 0.." + std::to_string(n - 1));
    // Copied first, because each removal shifts the list and handlers may move later entries
    // elsewhere.
    std::vector<Child> doomed(_children.begin() + begin, _children.begin() + last + 1);
    for (auto& c : doomed)
        if (c->_parent == this)
            detach(*c, false);
}

DisplayObjectContainer::Child DisplayObjectContainer::getChildAt(int index) const
{
    checkIndex(index, numChildren() - 1);
    return _children[index];
}

int DisplayObjectContainer::getChildIndex(const DisplayObject& child) const
{
    int idx = indexOf(child);
    if (idx < 0)
        throw std::invalid_argument("the display object is not a child of this container");
    return idx;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject& child, int index)
{
    int from = getChildIndex(child);
    checkIndex(index, numChildren() - 1);
    if (from == index)
        return;
    // Keeps the child alive between erase and insert. The index is the final position: moving A to
    // 2 in A, B, C leaves B, C, then puts A at the end.
    Child c = _children[from];
    _children.erase(_children.begin() + from);
    _children.insert(_children.begin() + index, c);
    invalidate();
}

void DisplayObjectContainer::swapChildren(const DisplayObject& a, const DisplayObject& b)
{
    // Both lookups throw for an object that is not a child, before anything is swapped.
    swapChildrenAt(getChildIndex(a), getChildIndex(b));
}

void DisplayObjectContainer::swapChildrenAt(int a, int b)
{
    checkIndex(a, numChildren() - 1);
    checkIndex(b, numChildren() - 1);
    if (a == b)
        return;
    std::swap(_children[a], _children[b]);
    invalidate();
}

DisplayObjectContainer::Child DisplayObjectContainer::getChildByName(std::string_view name) const
{
    // Names need not be unique; the lowest index wins.
    for (auto& c : _children)
        if (c->name() == name)
            return c;
    return nullptr;
}

DisplayObjectContainer::Child DisplayObjectContainer::getChildByPath(std::string_view path) const
{
    const DisplayObjectContainer* at = this;
    Child found;
    while (!path.empty()) {
        if (!at)
            return nullptr;
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "/a//b" finds the same object as "a/b". A path without a
        // single name gives null.
        if (part.empty())
            continue;
        found = at->getChildByName(part);
        if (!found)
            return nullptr;
        at = found->asContainer();
        // An object that holds no children can end a path but not continue it.
        if (!at && !path.empty())
            return nullptr;
    }
    return found;
}

bool DisplayObjectContainer::contains(const DisplayObject& object) const
{
    // Walks up from the object, so the cost is its depth, and a container counts as containing
    // itself.
    for (const DisplayObject* p = &object; p; p = p->_parent)
        if (p == this)
            return true;
    return false;
}

void DisplayObjectContainer::insertOwnChild(const Child& child, int index)
{
    // Takes the same route as a public add, events included; the last flag just tells childAdded()
    // that the subclass made the change.
    addChildImpl(child, index, true, true);
}

void DisplayObjectContainer::removeOwnChild(const DisplayObject& child)
{
    detach(child, true);
}

void DisplayObjectContainer::childAdded(DisplayObject&, bool) {}

void DisplayObjectContainer::childRemoved(DisplayObject&, bool) {}

} // namespace platform
