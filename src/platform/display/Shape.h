#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/graphics/Graphics.h"

namespace platform {

// Vector content without interaction: a hit on a shape belongs to its parent.
class Shape : public DisplayObject {
public:
    Shape();

    Graphics& graphics() { return _graphics; }
    const Graphics& graphics() const { return _graphics; }

    Rectangle contentBounds(bool includeStrokes) const override;
    bool hitContent(const Point& local) const override;
    void drawContent(cairo_t* cr, const RenderOptions& options) const override;

private:
    Graphics _graphics;
};

} // namespace platform
