/*
 * Keeps a drawing in one bitmap at sampleScale pixels per unit and shows it through a child bitmap
 * scaled by the inverse. Callers build it with create(), and each draw() then turns canvas units
 * into bitmap pixels before it writes. After destroy() the bitmap data is null, so lock(),
 * unlock() and draw() do nothing.
 */
#include "app/drawing/SimpleCanvas.h"

#include "platform/display/Bitmap.h"
#include "platform/graphics/BitmapData.h"
#include "platform/graphics/ColorTransform.h"
#include "utils/ColourConversionUtils.h"

#include <algorithm>
#include <cmath>

namespace app {

std::shared_ptr<SimpleCanvas> SimpleCanvas::create(double w, double h, std::uint32_t fillColour, double sampleScale)
{
    auto canvas = std::make_shared<SimpleCanvas>(w, h, fillColour, sampleScale);
    // init() is virtual, so it runs after construction, when an override in a derived class is
    // reached.
    canvas->init();
    return canvas;
}

SimpleCanvas::SimpleCanvas(double w, double h, std::uint32_t fillColour, double sampleScale)
    : _sampleScale(sampleScale)
{
    const bool transparent = utils::ColourConversionUtils::alphaFromUINT(fillColour) < 1;
    // Fractions dropped; never less than a pixel, which bitmap data cannot be.
    const int bw = std::max(1, int(w * sampleScale)), bh = std::max(1, int(h * sampleScale));
    _canvasBitmapData = platform::BitmapData::create(bw, bh, transparent, fillColour);
    customBitmap = std::make_shared<platform::Bitmap>(_canvasBitmapData, platform::PixelSnapping::Auto, true);
    // Undoes the sampling: 300 units at 0.5 give 150 pixels, shown at scale 2 as 300 again.
    // sampleScale must not be zero.
    customBitmap->setScaleX(1 / sampleScale);
    customBitmap->setScaleY(1 / sampleScale);
}

void SimpleCanvas::init()
{
    addChild(customBitmap);
}

void SimpleCanvas::destroy()
{
    // The bitmap is taken off only while it is still this canvas's own child.
    if (customBitmap && customBitmap->parent() == this)
        removeChild(*customBitmap);
    if (_canvasBitmapData)
        _canvasBitmapData->dispose();
    customBitmap.reset();
    _canvasBitmapData.reset();
}

void SimpleCanvas::lock()
{
    if (_canvasBitmapData)
        _canvasBitmapData->lock();
}

void SimpleCanvas::unlock()
{
    if (_canvasBitmapData)
        _canvasBitmapData->unlock();
}

void SimpleCanvas::draw(const CanvasSource& source, double px, double py, double r,
                        const platform::ColorTransform* colourTransform)
{
    if (!_canvasBitmapData || _canvasBitmapData->disposed())
        return;
    const double s = _sampleScale;
    // A bitmap stamp is copied centred on the point, without r or colourTransform. At scale 0.5, a
    // 20 pixel wide stamp at px 101 starts at floor(50.5 - 10) = 40.
    if (const auto* stamp = std::get_if<std::reference_wrapper<const platform::BitmapData>>(&source)) {
        const platform::BitmapData& bmd = stamp->get();
        // Whole pixels, rounded down, for the copy and the bounds test alike.
        const double x = std::floor(px * s - bmd.width() * 0.5), y = std::floor(py * s - bmd.height() * 0.5);
        const double W = _canvasBitmapData->width(), H = _canvasBitmapData->height();
        // Overlap on every edge alike: a stroke over the left edge sounds as one over the right.
        _withinBounds = x < W && x + bmd.width() > 0 && y < H && y + bmd.height() > 0;
        // A stamp that only touches an edge is skipped: at x = -20 with width 20, x + width is 0,
        // not above it.
        if (_withinBounds)
            _canvasBitmapData->copyPixels(bmd, bmd.rect(), {x, y}, &bmd, {0, 0}, true);
        return;
    }
    const platform::DisplayObject& object = std::get<std::reference_wrapper<const platform::DisplayObject>>(source);
    platform::Matrix drawMatrix;
    // The order matters: the object turns about its own origin, shrinks to bitmap pixels, and only
    // then moves to its place. Translating first would swing the position round the canvas origin
    // too. This path leaves _withinBounds as it was.
    drawMatrix.rotate(r);
    drawMatrix.scale(s, s);
    drawMatrix.translate(px * s, py * s);
    _canvasBitmapData->draw(object, drawMatrix, colourTransform, nullptr, false, platform::StageQuality::Best);
}

platform::Point SimpleCanvas::getPaintCoords() const
{
    return {mouseX(), mouseY()};
}

std::shared_ptr<platform::DisplayObjectContainer> SimpleCanvas::container()
{
    return std::static_pointer_cast<platform::DisplayObjectContainer>(shared_from_this());
}

} // namespace app
