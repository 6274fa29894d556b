#pragma once

#include "platform/geom/Matrix.h"
#include "platform/geom/Rectangle.h"
#include "platform/graphics/StageQuality.h"

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace platform {

class DisplayObject;
class EventDispatcher;

// The own content of display objects rasterised once at the scale it is shown at. An entry is keyed
// by the object, its content revision, the quality, and the scale part of its device matrix (rotation
// and translation left out), so a moving or rotating object keeps its raster: moved ones are drawn at
// whole-pixel offsets, rotated ones through the quality's filter.
class RasterCache {
public:
    // Largest raster kept (pixels); anything larger is drawn straight from its vectors.
    static constexpr double MAX_PIXELS = 4096.0 * 4096.0;
    // Entries unused for this many frames are dropped.
    static constexpr std::uint64_t KEEP_FRAMES = 90;

    struct Placement {
        cairo_surface_t* surface = nullptr;
        // Raster pixels to device pixels.
        Matrix toDevice;
        // toDevice is a whole-pixel translation: the raster is blitted unfiltered.
        bool aligned = false;
        // The device pixels the raster covers.
        Rectangle deviceBox;
    };

    enum class Result { Empty, Direct, Cached };

    RasterCache() = default;
    ~RasterCache();
    RasterCache(const RasterCache&) = delete;
    RasterCache& operator=(const RasterCache&) = delete;

    // Finds or makes the raster of object's own content for the device matrix. Empty: there is
    // nothing to draw; Direct: the content cannot be cached (too large, or an object not owned by a
    // shared_ptr) and must be drawn straight.
    Result place(const DisplayObject& object, const Matrix& device, StageQuality quality, Placement& out);

    // Ends a frame: drops entries of objects that are gone or were not used for KEEP_FRAMES frames.
    void endFrame();
    void clear();

    std::size_t size() const { return _entries.size(); }
    // Rasters made since creation (for tests and benchmarks of cache reuse).
    std::uint64_t rastersMade() const { return _rastersMade; }

private:
    struct Entry {
        std::weak_ptr<const EventDispatcher> owner;
        std::uint64_t revision = 0;
        StageQuality quality = StageQuality::High;
        Matrix scale;          // the raster's linear part (a, d; b = c = 0)
        cairo_surface_t* surface = nullptr;   // null: nothing to draw
        int originX = 0;       // raster pixel of the content's local origin, scaled
        int originY = 0;
        std::uint64_t lastFrame = 0;
        bool direct = false;   // too large to keep: drawn straight each time
    };

    void release(Entry& e);
    bool rasterise(const DisplayObject& object, const Matrix& scale, StageQuality quality, Entry& e);

    std::unordered_map<const DisplayObject*, Entry> _entries;
    std::uint64_t _frame = 0;
    std::uint64_t _rastersMade = 0;
};

} // namespace platform
