#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {
class DisplayObject;
}

namespace app {

class BaseTool;

// A labelled, ordered set of drawing tools with an optional icon; it owns its tools.
class ToolDockGroup {
public:
    ToolDockGroup(std::shared_ptr<platform::DisplayObject> groupIcon, std::string label);

    // Appends the tool unless the group holds it already.
    void registerTool(std::shared_ptr<BaseTool> tool);
    const std::vector<std::shared_ptr<BaseTool>>& tools() const { return _tools; }
    const std::string& label() const { return _label; }
    const std::shared_ptr<platform::DisplayObject>& factoryGroupIcon() const { return _groupIcon; }
    // Destroys every tool, then drops them and the icon.
    void destroy();

private:
    std::shared_ptr<platform::DisplayObject> _groupIcon;
    std::string _label;
    std::vector<std::shared_ptr<BaseTool>> _tools;
};

} // namespace app
