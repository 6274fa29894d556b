#pragma once

#include "platform/geom/Rectangle.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace platform {
class BitmapData;
class DisplayObject;
} // namespace platform

namespace app {

// What the scene snapshots and the panel pictures share: how wide the real screen is in design units,
// and drawing a subtree into fresh pixels at a chosen stage quality without disturbing the quality
// that was running.
class SnapshotHelper {
public:
    struct Span {
        double left = 0;
        double width = 0;
        double right() const { return left + width; }
    };

    // The real screen's horizontal extent in design units, from the design's left edge: the design
    // width with the band on either side (a band is none on a screen narrower than the design).
    // Until the positioning helper is set up, fallbackWidth centred on a 1280 design.
    static Span screenSpan(double fallbackWidth);

    // A new bitmap the size of area (rounded out to whole pixels) holding source's subtree drawn in
    // source's own space, area's top left corner on pixel (0, 0), with smoothing. The stage quality is
    // switched to `quality` for the drawing (StageHelper) and then set back to the one it found.
    static std::shared_ptr<platform::BitmapData> draw(const platform::DisplayObject& source,
                                                      const platform::Rectangle& area, std::string_view quality,
                                                      bool transparent, std::uint32_t fillColor);
};

} // namespace app
