#pragma once

#include "platform/display/InteractiveObject.h"

#include <memory>
#include <string_view>
#include <vector>

namespace platform {

// An interactive object with ordered children, drawn in index order over its own content.
//
// Adding a child that has a parent removes it from there first (its local transform is kept);
// re-adding a child to its own parent only moves it. "added"/"removed" bubble from the moved child;
// "addedToStage"/"removedFromStage" go pre-order to the child and every descendant, synchronously
// inside the call, removedFromStage while the subtree is still on stage. An index out of range throws
// std::out_of_range; adding null, self or an ancestor, or naming a non-child, throws std::invalid_argument.
class DisplayObjectContainer : public InteractiveObject {
public:
    using Child = std::shared_ptr<DisplayObject>;

    ~DisplayObjectContainer() override;

    DisplayObjectContainer* asContainer() override { return this; }
    const DisplayObjectContainer* asContainer() const override { return this; }

    int numChildren() const { return static_cast<int>(_children.size()); }
    const std::vector<Child>& children() const { return _children; }

    // Return the child, so that `auto s = parent.addChild(std::make_shared<Sprite>());` keeps its type.
    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child)
    {
        addChildImpl(child, numChildren(), false);
        return child;
    }
    template <class T>
    std::shared_ptr<T> addChildAt(std::shared_ptr<T> child, int index)
    {
        addChildImpl(child, index, true);
        return child;
    }
    Child removeChild(const DisplayObject& child);
    Child removeChild(const Child& child) { return removeChild(requireChild(child)); }
    Child removeChildAt(int index);
    // Removes the children in [begin, end]; end < 0 means the last one.
    void removeChildren(int begin = 0, int end = -1);

    Child getChildAt(int index) const;
    int getChildIndex(const DisplayObject& child) const;
    int getChildIndex(const Child& child) const { return getChildIndex(requireChild(child)); }
    void setChildIndex(const DisplayObject& child, int index);
    void setChildIndex(const Child& child, int index) { setChildIndex(requireChild(child), index); }
    void swapChildren(const DisplayObject& a, const DisplayObject& b);
    void swapChildren(const Child& a, const Child& b) { swapChildren(requireChild(a), requireChild(b)); }
    void swapChildrenAt(int a, int b);
    // The first direct child with that name, or null.
    Child getChildByName(std::string_view name) const;
    // A child reached by names separated by "/", each a direct child of the one before ("panel/ok").
    Child getChildByPath(std::string_view path) const;
    // True for the object itself and any descendant.
    bool contains(const DisplayObject& object) const;
    bool contains(const Child& object) const { return object && contains(*object); }

    // False: this container is the pointer target for its whole subtree.
    bool mouseChildren() const { return _mouseChildren; }
    void setMouseChildren(bool v) { _mouseChildren = v; }

protected:
    // For subclasses that place children themselves (timeline clips): the same list operations and
    // events as addChildAt/removeChild, but the hooks below see bySubclass = true, so the subclass can
    // tell its own changes from those made by other code.
    void insertOwnChild(const Child& child, int index);
    void removeOwnChild(const DisplayObject& child);

    // Called after a child joined or left this container by any route (including being reparented
    // elsewhere), after its events ran.
    virtual void childAdded(DisplayObject& child, bool bySubclass);
    virtual void childRemoved(DisplayObject& child, bool bySubclass);

private:
    friend class DisplayObject;

    void addChildImpl(const Child& child, int index, bool explicitIndex, bool bySubclass = false);
    Child detach(const DisplayObject& child, bool bySubclass);
    const DisplayObject& requireChild(const Child& child) const;
    int indexOf(const DisplayObject& child) const;
    void checkIndex(int index, int limit) const;

    std::vector<Child> _children;
    bool _mouseChildren = true;
};

} // namespace platform
