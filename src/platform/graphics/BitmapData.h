#pragma once

#include "platform/geom/Matrix.h"
#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"
#include "platform/graphics/CairoHandles.h"
#include "platform/graphics/StageQuality.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class DisplayObject;
struct ColorTransform;

// Pixels in a cairo ARGB32 image surface (premultiplied). Bitmaps share one BitmapData through a
// shared_ptr, so dropping a cache entry never frees pixels a live Bitmap shows; dispose() frees
// them explicitly for everyone. An opaque bitmap keeps every alpha at 255.
class BitmapData {
public:
    // Largest side we accept; larger requests are refused rather than allocating gigabytes.
    static constexpr int MAX_SIZE = 16384;

    // fillColor is 0xAARRGGBB (alpha ignored when opaque). Throws std::invalid_argument for sizes
    // outside 1..MAX_SIZE and std::runtime_error when cairo cannot allocate.
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0xFFFFFFFF);
    ~BitmapData();
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    static std::shared_ptr<BitmapData> create(int width, int height, bool transparent = true,
                                              std::uint32_t fillColor = 0xFFFFFFFF);
    // Largest side of an image file we decode; no asset comes near it, and the header is checked
    // before any pixel memory is taken.
    static constexpr int MAX_PNG_SIDE = 8192;

    // Decodes a PNG; throws std::runtime_error naming the file when it cannot, when it is no PNG,
    // or when it is larger than MAX_PNG_SIDE on a side.
    static std::shared_ptr<BitmapData> loadPng(const std::string& path);
    std::shared_ptr<BitmapData> clone() const;

    // 0 after dispose.
    int width() const { return _width; }
    int height() const { return _height; }
    Rectangle rect() const { return {0, 0, double(_width), double(_height)}; }
    bool transparent() const { return _transparent; }
    bool disposed() const { return _surface == nullptr; }

    // Coordinates are rounded to whole pixels and clipped to the bitmap.
    void fillRect(const Rectangle& r, std::uint32_t argb);
    // Copies the source rectangle to destPoint unchanged (no blending), clipped at both edges.
    // Into an opaque bitmap, transparent source pixels land as if over black.
    void copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint);
    // Unpremultiplied 0xAARRGGBB; 0 outside the bitmap or after dispose.
    // The masked form: each copied pixel's coverage is multiplied by the alpha fraction of the mask
    // pixel at the same offset from alphaPoint (the mask may be the source itself), and with
    // mergeAlpha the result is blended over what is there (source over destination); without it the
    // covered source replaces the destination. Clipped at every edge, the mask's included.
    void copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                    const BitmapData* alphaBitmap, const Point& alphaPoint, bool mergeAlpha);
    std::uint32_t getPixel32(int x, int y) const;

    // Draws source's subtree into these pixels in source's own space: its own transform, alpha,
    // colour transform, filters, mask and visibility are ignored, its descendants' apply. Then
    // matrix, then colorTransform when there is one (the subtree is drawn on its own, transformed and
    // laid over), clipped to clipRect (in these pixels). Bitmaps inside are smoothed when they ask
    // for it or when smoothing is set; quality sets the antialiasing.
    // The renderer does the drawing, so this one is defined in the render module
    // (platform/render/BitmapDataDraw.cpp): a module that calls it links platform_render.
    void draw(const DisplayObject& source, const Matrix& matrix = {}, const ColorTransform* colorTransform = nullptr,
              const Rectangle* clipRect = nullptr, bool smoothing = false, StageQuality quality = StageQuality::Best);
    void setPixel32(int x, int y, std::uint32_t argb);

    void dispose();
    // Returns false (and writes nothing usable) when the file cannot be written.
    bool encodePng(const std::string& path) const;
    // The PNG file's bytes, or nothing when cairo cannot encode. Reads only this bitmap's own
    // pixels, so a worker thread may encode a copy nobody else touches.
    std::optional<std::string> encodePngBytes() const;

    // The pixels for cairo. After drawing into it directly call markDirty().
    cairo_surface_t* surface() const { return _surface.get(); }
    void markDirty();
    // The same for a known box of pixels, so a display of the bitmap repaints only that.
    void markDirty(const Rectangle& pixels);

    // While locked (nestable), changes are gathered and the revision holds still, so displays of
    // the bitmap refresh once, at the last unlock, for everything changed in between.
    void lock();
    void unlock();
    bool locked() const { return _lockDepth > 0; }
    // Set once the bitmap has been locked: it is drawn into frame after frame, so a display draws it
    // straight rather than keeping a resampled copy.
    bool live() const { return _live; }

    // Bumps on every pixel change of this bitmap.
    std::uint64_t revision() const { return _revision; }
    // The boxes of pixels changed after revision `since` up to now, joined; nothing when that is not
    // known any more (or the whole bitmap changed).
    std::optional<std::vector<Rectangle>> changedSince(std::uint64_t since) const;
    // Bumps on every pixel change of any bitmap, so a renderer can tell a frame may differ even
    // when no display object changed.
    static std::uint64_t globalRevision();

private:
    BitmapData(SurfacePtr adopted, bool transparent);
    void changed();
    void changed(const Rectangle& pixels);
    void publish(std::optional<std::vector<Rectangle>> boxes);

    // Changes kept per revision, for the displays that look back a few frames.
    static constexpr std::size_t HISTORY = 8;
    struct Change {
        std::uint64_t revision;
        std::optional<std::vector<Rectangle>> boxes; // nothing: the whole bitmap
    };

    SurfacePtr _surface;
    int _width = 0;
    int _height = 0;
    bool _transparent = true;
    std::uint64_t _revision = 0;
    int _lockDepth = 0;
    bool _live = false;
    bool _pendingWhole = false;
    std::vector<Rectangle> _pending;
    std::deque<Change> _history;
};

} // namespace platform
