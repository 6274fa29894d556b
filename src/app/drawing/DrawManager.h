#pragma once

#include "hive/core/IEnablable.h"
#include "platform/events/EventDispatcher.h"
#include "platform/geom/Point.h"
#include "platform/signals/Signal.h"

#include <memory>

namespace platform {
class InteractiveObject;
class MouseEvent;
class Stage;
} // namespace platform

namespace app {

class BaseTool;
class ICanvas;

// The stroke controller: a press on the target clip opens a stroke, every frame while the pointer
// is held feeds the tool the pointer's place on the canvas, and a release anywhere on the stage
// closes it. Starts disabled; disabling closes an open stroke and forgets the held pointer, so a
// release missed meanwhile cannot leave a stroke drawing with nothing held.
class DrawManager : public platform::EventDispatcher, public hive::IEnablable {
public:
    DrawManager(std::shared_ptr<platform::Stage> targetStage, std::shared_ptr<platform::InteractiveObject> targetClip);
    ~DrawManager() override;

    void enable() override;
    void disable() override;
    bool isEnabled() const override { return _isEnabled; }
    // Once a frame, from the owning view.
    virtual void update();

    // The canvas strokes paint on; a view may change it between strokes.
    void setCanvas(std::shared_ptr<ICanvas> canvas) { _canvas = std::move(canvas); }
    // Closes an open stroke on the old tool first.
    void setTool(std::shared_ptr<BaseTool> tool);
    void unSetTool() { setTool(nullptr); }
    const std::shared_ptr<BaseTool>& tool() const { return _tool; }
    void setIsDrawing(bool val);
    bool isDrawing() const { return _isDrawing; }
    bool mouseIsDown() const { return _mouseIsDown; }
    const platform::Point& canvasMouseCoords() const { return _canvasMouseCoords; }
    virtual void destroy();

    platform::Signal<> startDrawSignal;
    platform::Signal<> endDrawSignal;

protected:
    void onPress(platform::MouseEvent& event);
    void onRelease(platform::MouseEvent& event);
    // The base's guard of a frame: a canvas and a tool are set, the pointer is held, enabled.
    bool canUpdate() const;
    // Reads the pointer from the canvas and feeds an open stroke with it.
    void feedStroke();

    std::weak_ptr<platform::Stage> targetStage;
    std::weak_ptr<platform::InteractiveObject> targetClip;
    std::shared_ptr<ICanvas> _canvas;
    std::shared_ptr<BaseTool> _tool;
    bool _isEnabled = false;
    bool _isDrawing = false;
    bool _mouseIsDown = false;
    platform::Point _canvasMouseCoords;
};

} // namespace app
