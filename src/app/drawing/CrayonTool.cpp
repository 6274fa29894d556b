/*
 * Keeps several tinted bitmaps of one tip, each at its own random turn, and picks one at random
 * per mark so that a stroke does not repeat visibly. A colour change rebuilds them all, and
 * rotations and picks draw on the same random generator, so their order affects a seeded run.
 */
#include "app/drawing/CrayonTool.h"

#include "app/drawing/BitmapCachedBrushTool.h"
#include "app/drawing/ICanvas.h"
#include "app/drawing/ToolDockSelectorIcon.h"
#include "platform/graphics/BitmapData.h"

#include <cmath>
#include <numbers>

namespace app {

CrayonTool::CrayonTool(std::string tname, std::shared_ptr<platform::DisplayObjectContainer> trayIconViewSkin,
                       std::shared_ptr<platform::DisplayObject> brushTip, std::uint32_t colour, int step)
    : BaseTool(std::move(trayIconViewSkin), std::move(brushTip), colour, step), name(std::move(tname))
{
}

double CrayonTool::uniform()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(_random);
}

void CrayonTool::remakeBitmaps()
{
    const std::string found = enterDrawQuality();
    _bitmapDatas.resize(std::size_t(variety));
    for (int i = variety - 1; i >= 0; --i) {
        auto& slot = _bitmapDatas[std::size_t(i)];
        if (slot)
            slot->dispose();
        slot = _brushTipDrawable ? BitmapCachedBrushTool::renderStamp(*_brushTipDrawable, _colourTransform,
                                                                      2 * std::numbers::pi * uniform())
                                 : nullptr;
    }
    leaveDrawQuality(found);
}

void CrayonTool::setColour(std::uint32_t val)
{
    BaseTool::setColour(val);
    // There is no icon when the tool was made without a tray skin.
    if (_selectorIcon)
        _selectorIcon->setColour(val);
    remakeBitmaps();
}

void CrayonTool::markCanvas(ICanvas& canvas, double px, double py, double ang)
{
    if (_bitmapDatas.empty())
        return;
    // A draw of 0.5 over six stamps gives index 3; the min keeps the index in range should
    // rounding yield exactly 1.0.
    const auto index = std::min(_bitmapDatas.size() - 1, std::size_t(std::floor(double(_bitmapDatas.size()) * uniform())));
    if (const auto& stamp = _bitmapDatas[index])
        canvas.draw(std::cref(static_cast<const platform::BitmapData&>(*stamp)), px, py, ang, &_colourTransform);
}

void CrayonTool::destroy()
{
    for (auto& stamp : _bitmapDatas)
        if (stamp)
            stamp->dispose();
    // An empty list makes a late markCanvas return at once.
    _bitmapDatas.clear();
    BaseTool::destroy();
}

} // namespace app
