#pragma once

#include "platform/events/Event.h"

#include <memory>
#include <string>

namespace app {

class BaseTool;

// The choice of a tool in the colouring dock; its type is its selection type.
class ToolDockSelectionEvent : public platform::Event {
public:
    static constexpr const char* SELECTION = "TOOL_SELECTION";
    // Never sent; kept so listeners can name it.
    static constexpr const char* DESELECT = "DESELECT";

    ToolDockSelectionEvent(std::shared_ptr<BaseTool> tool, std::string selectionType)
        : platform::Event(selectionType, false, false), _tool(std::move(tool)), _selectionType(std::move(selectionType))
    {
    }

    const std::shared_ptr<BaseTool>& tool() const { return _tool; }
    const std::string& selectionType() const { return _selectionType; }
    std::shared_ptr<ToolDockSelectionEvent> clone() const
    {
        return std::make_shared<ToolDockSelectionEvent>(_tool, _selectionType);
    }

private:
    std::shared_ptr<BaseTool> _tool;
    std::string _selectionType;
};

} // namespace app
