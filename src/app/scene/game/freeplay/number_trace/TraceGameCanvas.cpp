/*
 * Lets paint land only where the number's clip has pixels. When the canvas reaches the stage it
 * renders the clip into a bitmap of its own size, and draw() looks up one pixel there before
 * passing a stroke on to SimpleCanvas. Without a clip, strokes are not limited.
 */
#include "app/scene/game/freeplay/number_trace/TraceGameCanvas.h"

#include "platform/display/DisplayObject.h"
#include "platform/graphics/BitmapData.h"

#include <cmath>

namespace app {

std::shared_ptr<TraceGameCanvas> TraceGameCanvas::create(double width, double height, std::uint32_t fillColour,
                                                         double sampleScale,
                                                         std::shared_ptr<platform::DisplayObject> stencilClip)
{
    auto canvas = std::make_shared<TraceGameCanvas>(width, height, fillColour, sampleScale, std::move(stencilClip));
    canvas->init();
    return canvas;
}

TraceGameCanvas::TraceGameCanvas(double width, double height, std::uint32_t fillColour, double sampleScale,
                                 std::shared_ptr<platform::DisplayObject> clip)
    : SimpleCanvas(width, height, fillColour, sampleScale), stencilClip(std::move(clip))
{
}

void TraceGameCanvas::init()
{
    SimpleCanvas::init();
    // The offset between clip and canvas goes through global coordinates, so the work waits for
    // the stage. The listener drops itself, so adding the canvas again does not rebuild the
    // stencil.
    _added = addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) {
        _added.disconnect();
        buildStencil();
    });
}

void TraceGameCanvas::buildStencil()
{
    if (!stencilClip || !_canvasBitmapData)
        return;
    // Only the offset between the two is taken: the number is laid out unturned and unscaled
    // against the canvas.
    const platform::Point offset = globalToLocal(stencilClip->localToGlobal({0, 0}));
    _stencilBitmapData =
        platform::BitmapData::create(_canvasBitmapData->width(), _canvasBitmapData->height(), true, 0);
    // Shifted first, then scaled: with an offset of 10 and a sample scale of 0.5, the clip's
    // origin lands on pixel 5.
    platform::Matrix m = platform::Matrix::translation(offset.x, offset.y);
    m.scale(_sampleScale, _sampleScale);
    _stencilBitmapData->draw(*stencilClip, m, nullptr, nullptr, false, platform::StageQuality::Best);
}

void TraceGameCanvas::draw(const CanvasSource& source, double px, double py, double r,
                           const platform::ColorTransform* colourTransform)
{
    if (stencilClip) {
        // Only the stroke's centre is tested, so a wide brush can reach past the number's edge.
        // floor() sends -0.2 to -1, off the bitmap, where a plain cast would give 0.
        const int sx = int(std::floor(px * _sampleScale)), sy = int(std::floor(py * _sampleScale));
        // getPixel32 answers 0 off the bitmap, or without a stencil yet.
        if (!_stencilBitmapData || (_stencilBitmapData->getPixel32(sx, sy) >> 24) == 0) {
            _withinBounds = false;
            return;
        }
    }
    SimpleCanvas::draw(source, px, py, r, colourTransform);
}

void TraceGameCanvas::destroy()
{
    // The listener captures this, so it must not outlive the canvas if the stage was never
    // reached.
    _added.disconnect();
    if (_stencilBitmapData)
        _stencilBitmapData->dispose();
    _stencilBitmapData.reset();
    stencilClip.reset();
    SimpleCanvas::destroy();
}

} // namespace app
