/*
 * Computes the visible width for a picture and draws a display subtree into a new bitmap.
 * screenSpan relies on the values ScreenPositioningHelper::init leaves behind, while draw borrows
 * the shared stage quality through StageHelper and puts it back before returning.
 */
#include "app/utils/SnapshotHelper.h"

#include "app/utils/ScreenPositioningHelper.h"
#include "app/utils/StageHelper.h"
#include "platform/display/Stage.h"
#include "platform/graphics/BitmapData.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace app {

namespace {
constexpr double DESIGN_WIDTH = 1280;
} // namespace

SnapshotHelper::Span SnapshotHelper::screenSpan(double fallbackWidth)
{
    const double design = ScreenPositioningHelper::appWidth;
    const double band = ScreenPositioningHelper::pillarBoxWidth / ScreenPositioningHelper::scaleFactor;
    // Unset positioning values are NaN and land here; a fallback width of 1366 then starts at
    // (1280 - 1366) / 2 = -43.
    if (!std::isfinite(design) || !std::isfinite(band))
        return {(DESIGN_WIDTH - fallbackWidth) / 2, fallbackWidth};
    // A negative band means the design is cut at the sides; clamping it keeps the span at the full
    // design width.
    const double side = std::max(0.0, band);
    return {-side, design + 2 * side};
}

std::shared_ptr<platform::BitmapData> SnapshotHelper::draw(const platform::DisplayObject& source,
                                                           const platform::Rectangle& area, std::string_view quality,
                                                           bool transparent, std::uint32_t fillColor)
{
    const double left = std::floor(area.x);
    const double top = std::floor(area.y);
    // Measured from the floored edge so the far side still fits: x from 10.4 to 50.2 gives left 10
    // and width 41. An empty area still gets one pixel.
    const int width = std::max(1, static_cast<int>(std::ceil(area.right() - left)));
    const int height = std::max(1, static_cast<int>(std::ceil(area.bottom() - top)));
    auto pixels = platform::BitmapData::create(width, height, transparent, fillColor);

    // The quality in force before the drawing is the one to go back to, whoever set it.
    auto stage = StageHelper::stage();
    const std::string found = stage ? stage->qualityName() : std::string(StageHelper::_defaultQuality);
    StageHelper::setQuality(quality);
    // Read after the switch, so the drawing gets the quality just requested.
    const auto drawQuality = stage ? stage->quality() : platform::StageQuality::Best;
    pixels->draw(source, platform::Matrix::translation(-left, -top), nullptr, nullptr, true, drawQuality);
    StageHelper::setQuality(found);
    return pixels;
}

} // namespace app
