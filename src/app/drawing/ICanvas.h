#pragma once

#include "platform/geom/Point.h"

#include <functional>
#include <memory>
#include <variant>

namespace platform {
class BitmapData;
class DisplayObject;
class DisplayObjectContainer;
struct ColorTransform;
} // namespace platform

namespace app {

// What a canvas stamps: bitmap data, copied pixel for pixel, or a display object, drawn through a
// transform.
using CanvasSource = std::variant<std::reference_wrapper<const platform::BitmapData>,
                                  std::reference_wrapper<const platform::DisplayObject>>;

// A drawing surface as the tools and draw managers reach it. Positions are in the canvas's own
// coordinates.
class ICanvas {
public:
    virtual ~ICanvas() = default;

    virtual void destroy() = 0;
    // Stamps between lock and unlock show together, once.
    virtual void lock() = 0;
    // Stamps the source centred on (px, py), turned by r radians where the source is drawn.
    virtual void draw(const CanvasSource& source, double px, double py, double r = 0,
                      const platform::ColorTransform* colourTransform = nullptr) = 0;
    virtual void unlock() = 0;
    // The pointer in the canvas's coordinates.
    virtual platform::Point getPaintCoords() const = 0;
    virtual const std::shared_ptr<platform::BitmapData>& bitmapData() const = 0;
    // The display object a view puts in its tree.
    virtual std::shared_ptr<platform::DisplayObjectContainer> container() = 0;
};

} // namespace app
