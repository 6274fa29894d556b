/*
 * Keeps tools in the order of their registration and destroys each of them before letting go.
 */
#include "app/scene/colouring/ToolDockGroup.h"

#include "app/drawing/BaseTool.h"

#include <algorithm>

namespace app {

ToolDockGroup::ToolDockGroup(std::shared_ptr<platform::DisplayObject> groupIcon, std::string label)
    : _groupIcon(std::move(groupIcon)), _label(std::move(label))
{
}

void ToolDockGroup::registerTool(std::shared_ptr<BaseTool> tool)
{
    // Tools are compared by pointer. A second entry for the same tool would make destroy() run on
    // it twice.
    if (!tool || std::find(_tools.begin(), _tools.end(), tool) != _tools.end())
        return;
    _tools.push_back(std::move(tool));
}

void ToolDockGroup::destroy()
{
    for (const auto& tool : _tools)
        tool->destroy();
    _tools.clear();
    _groupIcon.reset();
}

} // namespace app
