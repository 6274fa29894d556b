#pragma once

#include "hive/core/IEnablable.h"
#include "platform/events/EventDispatcher.h"
#include "platform/graphics/ColorTransform.h"

#include <cstdint>
#include <memory>

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class MouseEvent;
class MovieClip;
} // namespace platform

namespace app {

class BaseTool;

// A tool's button in the colouring dock, over a skin with "icon_skin" (the picture tinted with the
// tool's colour) and "highlight" (the selection mark). A press on the skin sends "TOOL_SELECTION"
// with the tool.
class ToolDockSelectorIcon : public platform::EventDispatcher, public hive::IEnablable {
public:
    static constexpr const char* ICON_SKIN = "icon_skin";
    static constexpr const char* HIGHLIGHT = "highlight";

    // The tool is held weakly: it owns this icon.
    ToolDockSelectorIcon(std::shared_ptr<platform::DisplayObjectContainer> skin, std::weak_ptr<BaseTool> tool);
    ~ToolDockSelectorIcon() override;

    void select();
    void unSelect();
    void enable() override;
    void disable() override;
    bool isEnabled() const override { return _isEnabled; }
    // Every pixel of "icon_skin" takes the colour (RGB) and keeps its alpha.
    void setColour(std::uint32_t rgb);
    std::shared_ptr<platform::MovieClip> iconSkinMovie() const;
    const std::shared_ptr<platform::DisplayObjectContainer>& skin() const { return _skin; }
    std::shared_ptr<BaseTool> tool() const { return _tool.lock(); }
    const platform::ColorTransform& colourTransform() const { return _colourTransform; }
    void destroy();

private:
    void onPress(platform::MouseEvent& event);

    std::shared_ptr<platform::DisplayObjectContainer> _skin;
    std::shared_ptr<platform::DisplayObject> _iconSkin;
    std::shared_ptr<platform::DisplayObject> _highlight;
    std::weak_ptr<BaseTool> _tool;
    platform::ColorTransform _colourTransform;
    bool _isEnabled = true;
};

} // namespace app
