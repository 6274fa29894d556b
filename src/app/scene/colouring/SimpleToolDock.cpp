/*
 * Gathers the selector icons of a tool group, passes their presses on as its own events and keeps
 * the selected tool's icon marked. A press alone changes no selection; that happens when setTool()
 * is called.
 */
#include "app/scene/colouring/SimpleToolDock.h"

#include "app/drawing/BaseTool.h"
#include "app/drawing/ToolDockSelectionEvent.h"
#include "app/drawing/ToolDockSelectorIcon.h"
#include "app/scene/colouring/ToolDockGroup.h"
#include "platform/display/DisplayObjectContainer.h"

namespace app {

SimpleToolDock::SimpleToolDock(std::shared_ptr<platform::DisplayObjectContainer> skin) : _skin(std::move(skin)) {}

SimpleToolDock::~SimpleToolDock() = default;

void SimpleToolDock::setToolGroup(std::shared_ptr<ToolDockGroup> group)
{
    // The old connections go first, so icons of the former group no longer report through the
    // dock. A null group leaves it empty.
    _iconConnections.clear();
    _icons.clear();
    _group = std::move(group);
    if (!_group)
        return;
    for (const auto& tool : _group->tools()) {
        const auto& icon = tool->selectorIcon();
        if (!icon)
            continue;
        _icons.push_back(icon);
        _iconConnections.push_back(
            icon->addEventListener(ToolDockSelectionEvent::SELECTION, [this](platform::Event& event) {
                if (auto* selection = dynamic_cast<ToolDockSelectionEvent*>(&event)) {
                    // The icon is still dispatching the original event, so the dock sends out a
                    // copy.
                    auto copy = selection->clone();
                    dispatchEvent(*copy);
                }
            }));
    }
}

// The tool comes by value, so it outlives the release in unSetTool() even if it is the one already
// selected. Null just clears the selection.
void SimpleToolDock::setTool(std::shared_ptr<BaseTool> tool)
{
    unSetTool();
    _selectedTool = std::move(tool);
    if (_selectedTool && _selectedTool->selectorIcon())
        _selectedTool->selectorIcon()->select();
}

void SimpleToolDock::unSetTool()
{
    if (!_selectedTool)
        return;
    if (_selectedTool->selectorIcon())
        _selectedTool->selectorIcon()->unSelect();
    _selectedTool.reset();
}

void SimpleToolDock::enable()
{
    // Repeated calls stop here, so the icons hear only real changes.
    if (_isEnabled)
        return;
    _isEnabled = true;
    for (const auto& icon : _icons)
        icon->enable();
}

void SimpleToolDock::disable()
{
    if (!_isEnabled)
        return;
    _isEnabled = false;
    for (const auto& icon : _icons)
        icon->disable();
}

void SimpleToolDock::destroy()
{
    _iconConnections.clear();
    _icons.clear();
    _selectedTool.reset();
    _group.reset();
    _skin.reset();
}

} // namespace app
