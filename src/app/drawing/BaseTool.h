#pragma once

#include "app/drawing/BezierSegment2D.h"
#include "platform/events/EventDispatcher.h"
#include "platform/geom/Point.h"
#include "platform/graphics/ColorTransform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace hive {
class ISoundInstance;
}
namespace platform {
class DisplayObject;
class DisplayObjectContainer;
} // namespace platform

namespace app {

class ICanvas;
class ToolDockSelectorIcon;

// A drawing tool: it smooths the pointer samples it is fed once a frame into a cubic segment through
// the last three, stamps its tinted tip at even steps along it, and loops the drawing sound while
// its stamps land on the canvas.
//
// Made in two steps, so that a subclass's setColour runs: create<T>(...) constructs, then init()
// makes the selector icon, sets the colour and the step.
class BaseTool : public platform::EventDispatcher {
public:
    static constexpr int HISTORY = 3;

    template <class T = BaseTool, class... A>
    static std::shared_ptr<T> create(A&&... args)
    {
        auto tool = std::make_shared<T>(std::forward<A>(args)...);
        static_cast<BaseTool&>(*tool).init();
        return tool;
    }

    // colour: only its low 24 bits count (-1 tints white).
    BaseTool(std::shared_ptr<platform::DisplayObjectContainer> trayIconViewSkin,
             std::shared_ptr<platform::DisplayObject> brushTipClip, std::int64_t colour = -1, int interpStepDist = 8);
    ~BaseTool() override;

    virtual void setColour(std::uint32_t val);
    std::uint32_t colour() const { return _colour; }
    const platform::ColorTransform& colourTransform() const { return _colourTransform; }

    virtual void startDraw(ICanvas& canvas, double px, double py);
    virtual void updateDraw(ICanvas& canvas, double px, double py);
    virtual void endDraw(ICanvas& canvas, double px, double py);
    void captureDrawLoc(double px, double py);
    virtual void markCanvas(ICanvas& canvas, double px, double py, double ang);
    virtual void destroy();

    const std::shared_ptr<ToolDockSelectorIcon>& selectorIcon() const { return _selectorIcon; }
    const std::vector<platform::Point>& drawLocHistory() const { return _drawLocHistory; }
    const std::shared_ptr<hive::ISoundInstance>& drawingSound() const { return sfx; }
    const std::shared_ptr<platform::DisplayObject>& brushTip() const { return _brushTipDrawable; }

    // The spacing of stamps along a segment, in canvas units.
    int interpStepDist = 8;

protected:
    virtual void init();
    // Stops the drawing loop and forgets it, if one plays.
    void stopDrawingSound();
    // The stage's quality while tips are drawn into stamps, and the one found before.
    static std::string enterDrawQuality();
    static void leaveDrawQuality(const std::string& found);

    std::shared_ptr<platform::DisplayObject> _brushTipDrawable;
    std::uint32_t _colour = 0xFFFFFFFF;
    std::shared_ptr<ToolDockSelectorIcon> _selectorIcon;
    std::shared_ptr<hive::ISoundInstance> sfx;
    std::vector<platform::Point> _drawLocHistory;
    platform::ColorTransform _colourTransform;
    BezierSegment2D curve;

private:
    std::shared_ptr<platform::DisplayObjectContainer> _trayIconViewSkin;
    std::int64_t _initialColour;
    int _initialStep;
};

} // namespace app
