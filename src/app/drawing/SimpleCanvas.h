#pragma once

#include "app/drawing/ICanvas.h"
#include "platform/display/Sprite.h"

#include <cstdint>
#include <memory>

namespace platform {
class Bitmap;
}

namespace app {

// A canvas that keeps its pixels at a reduced resolution (sampleScale bitmap pixels per unit) and
// shows them enlarged and smoothed, so a stroke touches fewer pixels. Each bitmap stamp records
// whether it landed on the bitmap; the tools start and stop the drawing sound by that.
class SimpleCanvas : public platform::Sprite, public ICanvas {
public:
    // The bitmap is int(w * s) by int(h * s) pixels, filled with fillColour (0xAARRGGBB), and
    // transparent exactly when the fill's alpha is below 1.
    static std::shared_ptr<SimpleCanvas> create(double w, double h, std::uint32_t fillColour = 0,
                                                double sampleScale = 1);

    SimpleCanvas(double w, double h, std::uint32_t fillColour, double sampleScale);

    void destroy() override;
    void lock() override;
    void draw(const CanvasSource& source, double px, double py, double r = 0,
              const platform::ColorTransform* colourTransform = nullptr) override;
    void unlock() override;
    platform::Point getPaintCoords() const override;
    const std::shared_ptr<platform::BitmapData>& bitmapData() const override { return _canvasBitmapData; }
    std::shared_ptr<platform::DisplayObjectContainer> container() override;

    // Whether the last bitmap stamp overlapped the bitmap; false until the first one.
    bool withinBounds() const { return _withinBounds; }
    // A new stroke hears nothing of the last one's stamps.
    void resetWithinBounds() { _withinBounds = false; }
    double sampleScale() const { return _sampleScale; }
    const std::shared_ptr<platform::Bitmap>& displayBitmap() const { return customBitmap; }

protected:
    // Adds the display bitmap; create() runs it once the canvas is owned.
    virtual void init();

    std::shared_ptr<platform::BitmapData> _canvasBitmapData;
    std::shared_ptr<platform::Bitmap> customBitmap;
    double _sampleScale = 1;
    bool _withinBounds = false;
};

} // namespace app
