#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/graphics/SvgArt.h"

#include <memory>

namespace platform {

// SVG art shown as a display object, drawn from its vectors at whatever scale it is shown. Its box
// is (0, 0, width, height); the art is stretched to fill it. Not interactive, like a shape.
class SvgImage : public DisplayObject {
public:
    // A width or height of 0 takes the art's own.
    explicit SvgImage(std::shared_ptr<const SvgArt> art, double width = 0, double height = 0);

    const std::shared_ptr<const SvgArt>& art() const { return _art; }

    Rectangle contentBounds(bool includeStrokes) const override;
    bool hitContent(const Point& local) const override;
    void drawContent(cairo_t* cr, const RenderOptions& options) const override;

private:
    std::shared_ptr<const SvgArt> _art;
    double _width;
    double _height;
};

} // namespace platform
