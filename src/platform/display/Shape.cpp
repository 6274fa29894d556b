/*
 * Answers a shape's bounds, hit tests and drawing from one Graphics, whose change listener calls
 * invalidateContent on the shape that owns it.
 */
#include "platform/display/Shape.h"

namespace platform {

Shape::Shape()
{
    _graphics.setChangeListener([this] { invalidateContent(); });
}

Rectangle Shape::contentBounds(bool includeStrokes) const
{
    return _graphics.bounds(includeStrokes);
}

bool Shape::hitContent(const Point& local) const
{
    return _graphics.hitTest(local);
}

void Shape::drawContent(cairo_t* cr, const RenderOptions&) const
{
    _graphics.draw(cr);
}

} // namespace platform
