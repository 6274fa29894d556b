#pragma once

#include "platform/geom/Matrix.h"
#include "platform/geom/Rectangle.h"
#include "platform/graphics/BitmapData.h"
#include "platform/graphics/ColorTransform.h"
#include "platform/graphics/StageQuality.h"
#include "platform/render/DamageTracker.h"
#include "platform/render/RasterCache.h"
#include "platform/render/SubtreeCache.h"

#include "platform/graphics/CairoHandles.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class DisplayObject;
class Stage;

// Draws the display list with cairo, in software, the same pixels headless and windowed.
//
// Per object, in index order: own content, then children. Alpha multiplies down the tree; a
// container is composited as a group only where it must be (alpha < 1 over more than one part, a
// mask, a colour transform or a filter). A mask object is not drawn itself; its subtree's coverage
// clips its owner. Glows are drawn under the object. Hidden objects draw nothing.
//
// Vector and text content is rasterised once at the scale it is shown at (RasterCache) and then
// blitted at whole-pixel offsets; only rotated or skewed content goes through the quality's filter.
// A frame in which nothing changed is skipped, and otherwise only the regions that changed are
// repainted (DamageTracker).
class Renderer {
public:
    Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the stage into target (an ARGB32 or RGB24 image surface of the stage's pixel size) over
    // the stage colour. Returns false and touches nothing when nothing visible changed since the last
    // call on the same target, unless force is set. On the same target only the regions that changed
    // are repainted, so the target must still hold the previous frame; a new target, a new size,
    // force, or a change of quality or stage colour repaint everything.
    bool render(Stage& stage, cairo_surface_t* target, bool force = false);

    // Draws source's subtree into dest in source's own space: source's own transform, alpha,
    // colour transform, filters, mask and visibility are ignored, its descendants' apply. Then
    // matrix, then clip (in dest pixels). Bitmaps inside are smoothed when they ask for it or when
    // smoothing is set.
    static void drawInto(BitmapData& dest, const DisplayObject& source, const Matrix& matrix = {},
                         const Rectangle* clip = nullptr, StageQuality quality = StageQuality::Best,
                         bool smoothing = true);
    // The same through a colour transform: the subtree is drawn on its own, transformed, and laid
    // over what dest holds.
    static void drawInto(BitmapData& dest, const DisplayObject& source, const Matrix& matrix,
                         const ColorTransform& colorTransform, const Rectangle* clip = nullptr,
                         StageQuality quality = StageQuality::Best, bool smoothing = true);

    // Renders the stage into a new image and writes it as PNG. False when the file cannot be written.
    static bool writePng(Stage& stage, const std::string& path);
    static bool writePng(cairo_surface_t* image, const std::string& path);

    // Frames actually drawn (skipped ones not counted), the pixels the last one repainted, and the
    // raster cache, for tests and benchmarks.
    std::uint64_t framesDrawn() const { return _framesDrawn; }
    double lastRepaintedArea() const { return _lastDamage; }
    // The whole-pixel regions the last drawn frame repainted (the whole target when it was painted
    // whole): what a presenter has to copy to the screen.
    const std::vector<Rectangle>& lastRepaintedRegions() const { return _lastRegions; }
    const RasterCache& cache() const { return _cache; }
    // The images of subtrees that ask to be cached (cacheAsBitmap).
    const SubtreeCache& subtreeCache() const { return _subtrees; }
    // Gives up the rasters and subtree images of content the last frame did not show.
    void releaseUnusedRasters()
    {
        _cache.dropUnused();
        _subtrees.dropUnused();
    }
    // Forgets the last frame and every raster.
    void reset();

private:
    RasterCache _cache;
    SubtreeCache _subtrees;
    DamageTracker _damage;
    double _lastDamage = 0;
    std::vector<Rectangle> _lastRegions;
    std::uint32_t _lastColor = 0;
    StageQuality _lastQuality = StageQuality::High;
    std::uint64_t _framesDrawn = 0;
    const void* _lastStage = nullptr;
    const void* _lastTarget = nullptr;
    std::uintptr_t _lastTag = 0;
    int _lastWidth = 0;
    int _lastHeight = 0;
    std::uint64_t _lastRevision = 0;
    std::uint64_t _lastBitmapRevision = 0;
    bool _hasLast = false;
};

} // namespace platform
