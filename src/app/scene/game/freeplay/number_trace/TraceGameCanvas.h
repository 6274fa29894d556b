#pragma once

#include "app/drawing/SimpleCanvas.h"
#include "platform/events/Connection.h"

namespace platform {
class DisplayObject;
}

namespace app {

// The tracing canvas: a stamp lands only where its centre lies on the number's shape, read from a
// stencil of the number clip made when the canvas first reaches the stage. A stamp off the shape
// paints nothing and counts as off the canvas, so the drawing sound stops.
class TraceGameCanvas : public SimpleCanvas {
public:
    static std::shared_ptr<TraceGameCanvas> create(double width, double height, std::uint32_t fillColour = 0,
                                                   double sampleScale = 1,
                                                   std::shared_ptr<platform::DisplayObject> stencilClip = nullptr);

    TraceGameCanvas(double width, double height, std::uint32_t fillColour, double sampleScale,
                    std::shared_ptr<platform::DisplayObject> stencilClip);

    void draw(const CanvasSource& source, double px, double py, double r = 0,
              const platform::ColorTransform* colourTransform = nullptr) override;
    void destroy() override;

    const std::shared_ptr<platform::BitmapData>& stencilBitmapData() const { return _stencilBitmapData; }
    // Draws the stencil now (the canvas must be on the stage with the clip).
    void buildStencil();

protected:
    void init() override;

private:
    std::shared_ptr<platform::DisplayObject> stencilClip;
    std::shared_ptr<platform::BitmapData> _stencilBitmapData;
    platform::Connection _added;
};

} // namespace app
