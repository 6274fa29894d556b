/*
 * Turns a press on a dock skin into a selection event for the tool, and shows the tool's colour
 * and selection mark on that skin. The constructor finds the named children and starts listening,
 * and destroy() undoes both. Skin, picture and highlight may each be null, so the methods test
 * them before use.
 */
#include "app/drawing/ToolDockSelectorIcon.h"

#include "app/drawing/BaseTool.h"
#include "app/drawing/ToolDockSelectionEvent.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/timeline/MovieClip.h"

namespace app {

ToolDockSelectorIcon::ToolDockSelectorIcon(std::shared_ptr<platform::DisplayObjectContainer> skin,
                                           std::weak_ptr<BaseTool> tool)
    : _skin(std::move(skin)), _tool(std::move(tool))
{
    if (!_skin)
        return;
    _iconSkin = _skin->getChildByName(ICON_SKIN);
    _highlight = _skin->getChildByName(HIGHLIGHT);
    if (_highlight)
        _highlight->setVisible(false);
    // Presses on the children count as presses on the skin itself, so switching the skin's mouse
    // input off in disable() covers them too.
    _skin->setMouseChildren(false);
    _skin->addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &ToolDockSelectorIcon::onPress);
}

ToolDockSelectorIcon::~ToolDockSelectorIcon()
{
    destroy();
}

void ToolDockSelectorIcon::onPress(platform::MouseEvent&)
{
    // If the tool is already gone, lock() gives null and the event carries a null tool. The event
    // lives on the stack, so it ends with this call.
    ToolDockSelectionEvent event(_tool.lock(), ToolDockSelectionEvent::SELECTION);
    dispatchEvent(event);
}

void ToolDockSelectorIcon::select()
{
    if (_highlight)
        _highlight->setVisible(true);
}

void ToolDockSelectorIcon::unSelect()
{
    if (_highlight)
        _highlight->setVisible(false);
}

void ToolDockSelectorIcon::enable()
{
    if (_isEnabled)
        return;
    _isEnabled = true;
    if (_skin)
        _skin->setMouseEnabled(true);
}

void ToolDockSelectorIcon::disable()
{
    if (!_isEnabled)
        return;
    _isEnabled = false;
    if (_skin)
        _skin->setMouseEnabled(false);
}

void ToolDockSelectorIcon::setColour(std::uint32_t rgb)
{
    // Zero multipliers drop the picture's own colours and the alpha multiplier of 1 keeps its
    // shape. The mask strips any alpha byte: 0xFF3366CC becomes 0x3366CC.
    _colourTransform = platform::ColorTransform(0, 0, 0, 1);
    _colourTransform.setColor(rgb & 0xFFFFFF);
    if (_iconSkin)
        _iconSkin->setColorTransform(_colourTransform);
}

std::shared_ptr<platform::MovieClip> ToolDockSelectorIcon::iconSkinMovie() const
{
    return std::dynamic_pointer_cast<platform::MovieClip>(_iconSkin);
}

void ToolDockSelectorIcon::destroy()
{
    // The listener is bound to this object, so it must go before the skin is released; a skin that
    // outlives the icon would otherwise call a dead object. A second call, such as the
    // destructor's after an explicit destroy(), finds null and does nothing.
    if (_skin)
        _skin->removeEventListener(platform::MouseEvent::MOUSE_DOWN, this, &ToolDockSelectorIcon::onPress);
    _skin.reset();
    _iconSkin.reset();
    _highlight.reset();
    _tool.reset();
}

} // namespace app
