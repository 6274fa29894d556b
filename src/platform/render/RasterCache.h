#pragma once

#include "platform/geom/Matrix.h"
#include "platform/geom/Rectangle.h"
#include "platform/graphics/StageQuality.h"

#include "platform/graphics/CairoHandles.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace platform {

class DisplayObject;
class EventDispatcher;

// The own content of display objects rasterised once at the scale it is shown at. An entry is keyed
// by the object, its content revision, the quality, and the scale part of its device matrix (rotation
// and translation left out), so a moving or rotating object keeps its raster: moved ones are drawn at
// whole-pixel offsets, rotated ones through the quality's filter. Content whose scale changes frame
// after frame (a pulse, a zoom) keeps the raster it has, drawn through the filter at the new scale,
// and is rasterised afresh once its scale holds: a new raster per frame would cost an image and a
// paint of the vectors for one use. Where the quality smooths resampled rasters, content that is
// turning is painted from its vectors while it turns: each angle is shown once, and a smoothed
// resample of the whole rotated raster box costs more than the shapes.
class RasterCache {
public:
    // Largest raster kept (pixels); anything larger is drawn straight from its vectors.
    static constexpr double MAX_PIXELS = 4096.0 * 4096.0;
    // Entries unused for this many frames are dropped.
    static constexpr std::uint64_t KEEP_FRAMES = 30;
    // How far, in raster pixels, a filtered (not blitted) raster can paint past its own box.
    static constexpr double FILTER_REACH = 2.0;

    struct Placement {
        cairo_surface_t* surface = nullptr;
        // Raster pixels to device pixels.
        Matrix toDevice;
        // toDevice is a whole-pixel translation: the raster is blitted unfiltered.
        bool aligned = false;
        // The device pixels drawing the raster can touch (a filter's reach included).
        Rectangle deviceBox;
        // The raster was made at another scale and is resampled until the scale holds.
        bool interim = false;
    };

    enum class Result { Empty, Direct, Cached };

    RasterCache() = default;
    ~RasterCache();
    RasterCache(const RasterCache&) = delete;
    RasterCache& operator=(const RasterCache&) = delete;

    // Finds or makes the raster of object's own content for the device matrix. Empty: there is
    // nothing to draw; Direct: the content cannot be cached (too large, or an object not owned by a
    // shared_ptr) and must be drawn straight. Within one frame the answer for an object does not
    // change.
    Result place(const DisplayObject& object, const Matrix& device, StageQuality quality, Placement& out);

    // Ends a frame: drops entries of objects that are gone or were not used for KEEP_FRAMES frames.
    void endFrame();
    // Drops the rasters of everything the last frame did not draw (a scene just parked): they are
    // made again if their objects come back.
    void dropUnused();
    // Some content of the last frame was drawn in an interim form (turning, or a raster of another
    // scale): the next frame must look again, even if nothing changed, to show it settled.
    bool unsettled() const { return _unsettled; }
    void clear();

    std::size_t size() const { return _entries.size(); }
    // Rasters made since creation (for tests and benchmarks of cache reuse).
    std::uint64_t rastersMade() const { return _rastersMade; }

private:
    struct Entry {
        std::weak_ptr<const EventDispatcher> owner;
        std::uint64_t revision = 0;
        StageQuality quality = StageQuality::High;
        Matrix scale;       // the raster's linear part (a, d; b = c = 0)
        SurfacePtr surface; // null: nothing to draw
        int originX = 0;    // raster pixel of the content's local origin, scaled
        int originY = 0;
        std::uint64_t lastFrame = 0;
        bool direct = false; // too large to keep: drawn straight each time
        Matrix asked;        // the scale and the rest asked for in the frame askedFrame
        Matrix askedRest;
        bool turning = false;         // its rotation or skew changed since the frame before
        std::uint64_t askedFrame = 0; // counted from 1; 0: never
        int movingFrames = 0;         // frames in a row in which the asked scale changed
    };

    void release(Entry& e);
    bool rasterise(const DisplayObject& object, const Matrix& scale, StageQuality quality, Entry& e);

    std::unordered_map<const DisplayObject*, Entry> _entries;
    std::uint64_t _frame = 0;
    std::uint64_t _rastersMade = 0;
    bool _interim = false;   // this frame
    bool _unsettled = false; // the frame before
};

} // namespace platform
