/*
 * Draws the tip once into a tinted bitmap and stamps that bitmap for every mark. BaseTool's init
 * calls setColour, which makes the first bitmap; each later colour change disposes of it and makes
 * another. CrayonTool uses renderStamp too.
 */
#include "app/drawing/BitmapCachedBrushTool.h"

#include "app/drawing/ICanvas.h"
#include "platform/display/DisplayObject.h"
#include "platform/graphics/BitmapData.h"

namespace app {

BitmapCachedBrushTool::BitmapCachedBrushTool(std::shared_ptr<platform::DisplayObjectContainer> trayIconViewSkin,
                                             std::shared_ptr<platform::DisplayObject> brushTip, std::uint32_t colour,
                                             int step)
    : BaseTool(std::move(trayIconViewSkin), std::move(brushTip), colour, step)
{
}

std::shared_ptr<platform::BitmapData> BitmapCachedBrushTool::renderStamp(const platform::DisplayObject& tip,
                                                                         const platform::ColorTransform& tint,
                                                                         double rotation)
{
    // Sizes are truncated: a tip 20.9 wide gets a 20-pixel bitmap, and one under 1 in either
    // direction gets none.
    const int w = int(tip.width()), h = int(tip.height());
    if (w < 1 || h < 1)
        return nullptr;
    auto stamp = platform::BitmapData::create(w, h, true, 0);
    platform::Matrix m;
    // Turn first, then move to the middle; the other way round, the rotation would swing the tip
    // away from the bitmap's centre.
    m.rotate(rotation);
    m.translate(w * 0.5, h * 0.5);
    stamp->draw(tip, m, &tint, nullptr, true, platform::StageQuality::Best);
    return stamp;
}

void BitmapCachedBrushTool::remakeBitmap()
{
    if (_bitmapData)
        _bitmapData->dispose();
    _bitmapData.reset();
    if (!_brushTipDrawable)
        return;
    const std::string found = enterDrawQuality();
    _bitmapData = renderStamp(*_brushTipDrawable, _colourTransform);
    leaveDrawQuality(found);
}

void BitmapCachedBrushTool::setColour(std::uint32_t val)
{
    // The base sets the tint that remakeBitmap reads, so it must come first.
    BaseTool::setColour(val);
    remakeBitmap();
}

void BitmapCachedBrushTool::markCanvas(ICanvas& canvas, double px, double py, double ang)
{
    if (_bitmapData)
        canvas.draw(std::cref(static_cast<const platform::BitmapData&>(*_bitmapData)), px, py, ang, &_colourTransform);
}

void BitmapCachedBrushTool::destroy()
{
    if (_bitmapData)
        _bitmapData->dispose();
    // With the bitmap gone, a late markCanvas draws nothing.
    _bitmapData.reset();
    BaseTool::destroy();
}

} // namespace app
