#pragma once

#include "hive/accessibility/IAccessible.h"
#include "hive/core/IEnablable.h"
#include "platform/display/Sprite.h"
#include "platform/signals/Signal.h"

#include <memory>
#include <string>

namespace platform {
class FocusEvent;
class MouseEvent;
} // namespace platform

namespace hive {

class DropTarget;

// A piece that can be picked up and dropped; it wraps a skin and takes pointer input as a whole, so a
// press anywhere on it arrives at the piece.
//
// Made in two steps: create() builds the object and then runs init(), the set-up that subclasses
// override (many make the hover glow or the listeners do nothing).
class Draggable : public platform::Sprite, public IAccessible, public IEnablable {
public:
    using DropSignal = platform::Signal<std::shared_ptr<Draggable>, std::shared_ptr<DropTarget>>;

    explicit Draggable(std::shared_ptr<platform::DisplayObject> skin);
    ~Draggable() override;

    template <class T = Draggable, class... Args>
    static std::shared_ptr<T> create(Args&&... args)
    {
        auto piece = std::make_shared<T>(std::forward<Args>(args)...);
        static_cast<Draggable&>(*piece).init();
        return piece;
    }

    // Frees the target it occupies, stops hearing its own events, drops its signals' listeners and
    // takes its skin off.
    virtual void destroy();

    void makeAccessible(const std::string& title, const std::string& description, int ranking) override;
    // Whether makeAccessible gave it accessible texts.
    bool hasAccessibleTexts() const { return _hasAccessibleTexts; }
    virtual void tabEnable();
    virtual void tabDisable();

    void enable() override;
    void disable() override;
    bool isEnabled() const override { return _isEnabled; }

    virtual void onPickUp();
    // Jumps to the target's x and y and announces the drop from itself.
    virtual void onDropOver(const std::shared_ptr<DropTarget>& target);
    // Stays where it is and announces the drop over nothing from itself.
    virtual void onDrop();
    // On: a single white glow; off: no filters.
    virtual void setOverState(bool on);

    bool hasFocus() const { return _hasFocus; }
    bool isDragging() const { return _isDragging; }
    virtual bool canPickUp() const { return true; }
    // Ignored here; subclasses that can refuse a pick-up keep the value.
    virtual void setCanPickUp(bool) {}
    virtual bool canDrop() const { return true; }

    // The target it occupies, if any.
    std::weak_ptr<DropTarget> dragDropTarget;
    // Its own drop announcements: (this piece, none) and (this piece, the target).
    DropSignal draggableDropSignal;
    DropSignal draggableDropOverSignal;

protected:
    // Adds the skin, takes input as a whole, hears its own pointer and focus events, enables itself
    // and leaves tab navigation.
    virtual void init();
    virtual void addEventListeners();
    virtual void removeEventListeners();

    void handleMouseOver(platform::MouseEvent& e);
    void handleMouseOut(platform::MouseEvent& e);
    void handleFocusIn(platform::FocusEvent& e);
    void handleFocusOut(platform::FocusEvent& e);

    std::shared_ptr<Draggable> self() { return sharedAs<Draggable>(); }
    // The skin it was made with, for a subclass that looks inside it.
    const std::shared_ptr<platform::DisplayObject>& skinClip() const { return clip; }
    // For a subclass that ends or resumes a drag its own way: the dragging flag, without the drop steps.
    void setDragging(bool on) { _isDragging = on; }

    // Open to subclasses of the framework; the app's own pieces go through the operations above.
    std::shared_ptr<platform::DisplayObject> clip;
    bool _isEnabled = true;
    bool _isDragging = false;

private:
    bool _hasFocus = false;
    bool _hasAccessibleTexts = false;
};

} // namespace hive
