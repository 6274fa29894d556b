/*
 * Works out once how the scaled design sits on the real screen, then places objects against the
 * screen's edges using those numbers. init fills the shared static values, and alignToScreenEdge
 * combines them with the parent's position to find the edges in the parent's own coordinates. init
 * has to run first, because until then the left, right and bottom edges come out as NaN.
 */
#include "app/utils/ScreenPositioningHelper.h"

#include "app/utils/DebugHelper.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "utils/RuntimeValues.h"

#include <cmath>
#include <stdexcept>

namespace app {

void ScreenPositioningHelper::init(double designWidth, double designHeight, double fullScreenWidth,
                                   double fullScreenHeight, double scale)
{
    appWidth = designWidth;
    appHeight = designHeight;
    stageFullScreenWidth = fullScreenWidth;
    stageFullScreenHeight = fullScreenHeight;
    scaleFactor = scale;
    // Half of the width left over, in screen pixels: a 1280 wide design at scale 1.35 covers 1728
    // of a 1920 pixel screen, leaving 96 on each side.
    pillarBoxWidth = (fullScreenWidth - designWidth * scale) / 2;

    double aspect = fullScreenWidth / fullScreenHeight;
    closestAspect = ASPECT_16x9;
    double best = std::fabs(aspect - ASPECT_16x9);
    for (double candidate : {ASPECT_16x10, ASPECT_4x3}) {
        double d = std::fabs(aspect - candidate);
        // Strictly less, so that a tie keeps the candidate tried earlier.
        if (d < best) {
            best = d;
            closestAspect = candidate;
        }
    }

    auto n = [](double v) { return utils::RuntimeValues::toString(v); };
    DebugHelper::log("ScreenPositioningHelper reports the following dimensions:");
    DebugHelper::log("appWidth: " + n(appWidth) + " appHeight: " + n(appHeight));
    DebugHelper::log("stageFullScreenWidth: " + n(stageFullScreenWidth) +
                     " stageFullScreenHeight: " + n(stageFullScreenHeight));
    DebugHelper::log("scaleFactor: " + n(scaleFactor));
    DebugHelper::log("pillarBoxWidth: " + n(pillarBoxWidth) + " closestAspect: " + n(closestAspect));
}

void ScreenPositioningHelper::alignToScreenEdge(platform::DisplayObject* object, std::string_view bound, double offsetX,
                                                double offsetY)
{
    if (!object)
        throw std::invalid_argument("alignToScreenEdge was given no object");
    auto* parent = object->parent();
    if (!parent)
        throw std::runtime_error("object has no containing entity");

    // The global origin seen from the parent; the edges below are offsets from it, so the parent
    // may sit anywhere.
    platform::Point o = parent->globalToLocal(platform::Point(0, 0));
    // The band is in screen pixels and is divided by the scale to get design units: 96 / 1.35 is
    // about 71.1. With o.x at 0, left becomes -72 and right, from 1351.1, becomes 1352.
    double p = pillarBoxWidth / scaleFactor;
    double left = std::floor(o.x - p);
    double right = std::ceil(o.x + appWidth + p);
    double top = std::floor(o.y);
    double bottom = std::ceil(o.y + appHeight);

    if (bound == BOUNDS_LEFT) {
        object->setX(left);
    } else if (bound == BOUNDS_RIGHT) {
        object->setX(right);
    } else if (bound == BOUNDS_TOP) {
        object->setY(top);
    } else if (bound == BOUNDS_BOTTOM) {
        object->setY(bottom);
    } else if (bound == BOUNDS_TOP_CENTER) {
        object->setY(o.y);
        // The midpoint of the rounded edges: -72 and 1352 give 640.
        object->setX(left + (right - left) / 2);
    }
    object->setX(object->x() + offsetX);
    object->setY(object->y() + offsetY);
}

void ScreenPositioningHelper::reset()
{
    // NaN rather than 0 marks the values as unset; SnapshotHelper::screenSpan tests for it and
    // takes its fallback width.
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    appWidth = appHeight = stageFullScreenWidth = stageFullScreenHeight = nan;
    scaleFactor = pillarBoxWidth = closestAspect = nan;
}

} // namespace app
