#pragma once

#include "hive/core/IEnablable.h"
#include "platform/events/Connection.h"
#include "platform/events/EventDispatcher.h"

#include <memory>
#include <vector>

namespace platform {
class DisplayObjectContainer;
}

namespace app {

class BaseTool;
class ToolDockGroup;
class ToolDockSelectorIcon;

// The dock of the colouring tools. It has no picture of its own: its parts are the selector icons
// of the current group's tools, which lie in the screen's skin. A press on an icon comes out of the
// dock as the icon's own "TOOL_SELECTION" event; the listener decides whether to select the tool.
class SimpleToolDock : public platform::EventDispatcher, public hive::IEnablable {
public:
    // The skin is kept but not used.
    explicit SimpleToolDock(std::shared_ptr<platform::DisplayObjectContainer> skin = nullptr);
    ~SimpleToolDock() override;

    void setToolGroup(std::shared_ptr<ToolDockGroup> group);
    void setTool(std::shared_ptr<BaseTool> tool);
    void unSetTool();
    const std::shared_ptr<BaseTool>& selectedTool() const { return _selectedTool; }
    const std::shared_ptr<ToolDockGroup>& toolGroup() const { return _group; }
    const std::vector<std::shared_ptr<ToolDockSelectorIcon>>& iconSet() const { return _icons; }

    void enable() override;
    void disable() override;
    bool isEnabled() const override { return _isEnabled; }
    // Stops listening and lets go of the icons; the group destroys the tools and their icons.
    void destroy();

private:
    std::shared_ptr<platform::DisplayObjectContainer> _skin;
    std::shared_ptr<ToolDockGroup> _group;
    std::shared_ptr<BaseTool> _selectedTool;
    std::vector<std::shared_ptr<ToolDockSelectorIcon>> _icons;
    std::vector<platform::Connection> _iconConnections;
    bool _isEnabled = true;
};

} // namespace app
