#include "hive/dragdrop/Draggable.h"

#include "hive/accessibility/AccessibilityManager.h"
#include "hive/dragdrop/DraggableDropEvent.h"
#include "hive/dragdrop/DropTarget.h"
#include "platform/display/FocusEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/graphics/GlowFilter.h"

namespace hive {

Draggable::Draggable(std::shared_ptr<platform::DisplayObject> skin) : clip(std::move(skin)) {}

Draggable::~Draggable() = default;

void Draggable::init()
{
    if (clip)
        addChild(clip);
    setMouseChildren(false);
    addEventListeners();
    enable();
    tabDisable();
}

void Draggable::destroy()
{
    // Only the piece that really sits on the target may free it: a displaced piece must not empty a
    // target that holds another one.
    if (auto target = dragDropTarget.lock()) {
        if (target->occupant().get() == this)
            target->setOccupant(nullptr);
    }
    dragDropTarget.reset();
    removeEventListeners();
    draggableDropSignal.removeAll();
    draggableDropOverSignal.removeAll();
    if (clip && clip->parent() == this)
        removeChild(*clip);
}

void Draggable::makeAccessible(const std::string& title, const std::string& description, int ranking)
{
    AccessibilityManager::addAccessibilityProperties(sharedAs<platform::InteractiveObject>(), title, description,
                                                     ranking);
    _hasAccessibleTexts = true;
}

void Draggable::tabEnable()
{
    setTabEnabled(true);
}

void Draggable::tabDisable()
{
    setTabEnabled(false);
}

void Draggable::enable()
{
    _isEnabled = true;
    setMouseEnabled(true);
}

void Draggable::disable()
{
    setOverState(false);
    _isEnabled = false;
    setMouseEnabled(false);
    tabDisable();
}

void Draggable::onPickUp()
{
    _isDragging = true;
}

void Draggable::onDropOver(const std::shared_ptr<DropTarget>& target)
{
    auto keep = self();
    if (target) {
        setX(target->x());
        setY(target->y());
    }
    _isDragging = false;
    DraggableDropEvent e(DraggableDropEvent::DROP_OVER, keep, target);
    dispatchEvent(e);
    draggableDropOverSignal.dispatch(keep, target);
}

void Draggable::onDrop()
{
    auto keep = self();
    _isDragging = false;
    DraggableDropEvent e(DraggableDropEvent::DROP, keep, nullptr);
    dispatchEvent(e);
    draggableDropSignal.dispatch(keep, nullptr);
}

void Draggable::setOverState(bool on)
{
    if (on) {
        platform::GlowFilter glow;
        glow.color = 0xFFFFFF;
        glow.alpha = 1;
        glow.blurX = glow.blurY = 6;
        glow.strength = 2;
        glow.quality = 1;
        setFilters({glow});
    } else {
        setFilters({});
    }
}

void Draggable::addEventListeners()
{
    addEventListener(platform::MouseEvent::MOUSE_OVER, this, &Draggable::handleMouseOver);
    addEventListener(platform::MouseEvent::MOUSE_OUT, this, &Draggable::handleMouseOut);
    addEventListener(platform::FocusEvent::FOCUS_IN, this, &Draggable::handleFocusIn);
    addEventListener(platform::FocusEvent::FOCUS_OUT, this, &Draggable::handleFocusOut);
}

void Draggable::removeEventListeners()
{
    removeEventListener(platform::MouseEvent::MOUSE_OVER, this, &Draggable::handleMouseOver);
    removeEventListener(platform::MouseEvent::MOUSE_OUT, this, &Draggable::handleMouseOut);
    removeEventListener(platform::FocusEvent::FOCUS_IN, this, &Draggable::handleFocusIn);
    removeEventListener(platform::FocusEvent::FOCUS_OUT, this, &Draggable::handleFocusOut);
}

void Draggable::handleMouseOver(platform::MouseEvent&)
{
    setOverState(true);
}

void Draggable::handleMouseOut(platform::MouseEvent&)
{
    setOverState(false);
}

void Draggable::handleFocusIn(platform::FocusEvent&)
{
    _hasFocus = true;
}

void Draggable::handleFocusOut(platform::FocusEvent&)
{
    _hasFocus = false;
}

} // namespace hive
