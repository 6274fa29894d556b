/*
 * Stretches shared SVG art over a box, scaling the canvas up to the box for drawing and scaling
 * points back to the art for hit tests.
 */
#include "platform/library/SvgImage.h"

#include <cairo.h>

namespace platform {

SvgImage::SvgImage(std::shared_ptr<const SvgArt> art, double width, double height)
    : _art(std::move(art)), _width(width > 0 ? width : _art->width()), _height(height > 0 ? height : _art->height())
{
}

Rectangle SvgImage::contentBounds(bool) const
{
    return {0, 0, _width, _height};
}

bool SvgImage::hitContent(const Point& local) const
{
    if (_art->width() <= 0 || _art->height() <= 0)
        return false;
    // Art 100 wide in a box 200 wide takes local x 50 to 25.
    return _art->hitTest({local.x * _art->width() / _width, local.y * _art->height() / _height});
}

void SvgImage::drawContent(cairo_t* cr, const RenderOptions&) const
{
    cairo_save(cr);
    cairo_scale(cr, _width / _art->width(), _height / _art->height());
    _art->draw(cr);
    cairo_restore(cr);
}

} // namespace platform
