// BitmapData::draw lives here rather than beside the rest of BitmapData: drawing a display object
// needs the renderer, and the graphics module sits below both the display list and the renderer.
#include "platform/graphics/BitmapData.h"
#include "platform/render/Renderer.h"

namespace platform {

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix, const ColorTransform* colorTransform,
                      const Rectangle* clipRect, bool smoothing, StageQuality quality)
{
    if (colorTransform)
        Renderer::drawInto(*this, source, matrix, *colorTransform, clipRect, quality, smoothing);
    else
        Renderer::drawInto(*this, source, matrix, clipRect, quality, smoothing);
}

} // namespace platform
