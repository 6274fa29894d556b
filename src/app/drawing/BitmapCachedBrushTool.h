#pragma once

#include "app/drawing/BaseTool.h"

namespace platform {
class BitmapData;
}

namespace app {

// A brush with one stamp: the tip drawn through the tint, made again with every colour change.
class BitmapCachedBrushTool : public BaseTool {
public:
    BitmapCachedBrushTool(std::shared_ptr<platform::DisplayObjectContainer> trayIconViewSkin,
                          std::shared_ptr<platform::DisplayObject> brushTip, std::uint32_t colour,
                          int interpStepDist = 8);

    void remakeBitmap();
    void setColour(std::uint32_t val) override;
    void markCanvas(ICanvas& canvas, double px, double py, double ang) override;
    void destroy() override;

    const std::shared_ptr<platform::BitmapData>& bitmapData() const { return _bitmapData; }

    // A transparent bitmap of the tip's size holding the tip drawn centred, through the tint, at the
    // drawing quality, turned by `rotation` radians about its origin; none for a tip with no size.
    static std::shared_ptr<platform::BitmapData> renderStamp(const platform::DisplayObject& tip,
                                                             const platform::ColorTransform& tint,
                                                             double rotation = 0);

private:
    std::shared_ptr<platform::BitmapData> _bitmapData;
};

} // namespace app
