/*
 * Keeps one raster per display object and tells the renderer how to put it on the device, so
 * unchanged content is not drawn again each frame. place() splits the device matrix into a scale,
 * which is baked into the raster, and a rest applied when drawing; it calls rasterise() when
 * content, quality or scale no longer match. While an object turns or changes scale it answers
 * with direct drawing or a resampled raster and marks the frame as interim. endFrame() must close
 * each frame, because the motion tests and the removal of old entries count frames.
 */
#include "platform/render/RasterCache.h"
#include "platform/graphics/QualitySettings.h"

#include "platform/display/DisplayObject.h"
#include "platform/graphics/RenderOptions.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The tolerance is 1e-6 for values up to 1 and grows with them beyond: 2000 and 2000.001 count as
// equal, as 0.001 is within 0.002.
bool nearlyEqual(double a, double b)
{
    return std::abs(a - b) <= 1e-6 * std::max(1.0, std::max(std::abs(a), std::abs(b)));
}

bool fullyOpaque(cairo_surface_t* s)
{
    // Cairo may hold drawing back, so it is flushed before the pixels are read from memory. Each
    // pixel is a native-endian 32-bit word with alpha in the top byte.
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < h; ++y) {
        auto row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x)
            if ((row[x] >> 24) != 0xFF)
                return false;
    }
    return true;
}

} // namespace

RasterCache::~RasterCache()
{
    clear();
}

void RasterCache::release(Entry& e)
{
    e.surface.reset();
}

void RasterCache::clear()
{
    _interim = _unsettled = false;
    for (auto& [key, e] : _entries)
        release(e);
    _entries.clear();
}

// Returns false only when the raster would be too large; place() then draws the object directly.
// Content without ink returns true but leaves no surface, which place() reports as Empty.
bool RasterCache::rasterise(const DisplayObject& object, const Matrix& scale, StageQuality quality, Entry& e)
{
    release(e);
    ++_rastersMade;
    // Record first: the recording knows the exact ink extents (strokes, miters, glyph overhangs)
    // that the raster must cover.
    SurfacePtr rec(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr));
    {
        ContextPtr cr(cairo_create(rec.get()));
        cairo_set_antialias(cr.get(), qualitySettings(quality).antialias);
        // The translation is left out so that one raster serves every position; place() adds it
        // back.
        cairo_matrix_t m{scale.a, scale.b, scale.c, scale.d, 0, 0};
        cairo_set_matrix(cr.get(), &m);
        RenderOptions options;
        options.quality = quality;
        object.drawContent(cr.get(), options);
    }

    double x = 0, y = 0, w = 0, h = 0;
    cairo_recording_surface_ink_extents(rec.get(), &x, &y, &w, &h);
    bool ok = true;
    if (w > 0 && h > 0) {
        // Rounded outwards so that partly covered edge pixels are kept: ink from x = -2.3 with
        // width 5.1 spans -3 to 3, giving a raster 6 pixels wide with originX 3.
        const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
        const int x1 = static_cast<int>(std::ceil(x + w)), y1 = static_cast<int>(std::ceil(y + h));
        // Multiplied as doubles, since the product of two large int sides could overflow.
        const double pixels = double(x1 - x0) * double(y1 - y0);
        if (pixels > MAX_PIXELS || x1 - x0 > 16384 || y1 - y0 > 16384) {
            ok = false;
        } else {
            SurfacePtr img(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, x1 - x0, y1 - y0));
            {
                ContextPtr c(cairo_create(img.get()));
                cairo_set_source_surface(c.get(), rec.get(), -x0, -y0);
                cairo_paint(c.get());
            }
            // An opaque raster becomes RGB24, so compositing it is a plain copy.
            if (fullyOpaque(img.get())) {
                SurfacePtr rgb(cairo_image_surface_create(CAIRO_FORMAT_RGB24, x1 - x0, y1 - y0));
                {
                    ContextPtr c2(cairo_create(rgb.get()));
                    cairo_set_operator(c2.get(), CAIRO_OPERATOR_SOURCE);
                    cairo_set_source_surface(c2.get(), img.get(), 0, 0);
                    cairo_paint(c2.get());
                }
                img = std::move(rgb);
            }
            e.surface = std::move(img);
            // The origin is the raster pixel where the content's own (0, 0) lies; place()
            // subtracts it when positioning.
            e.originX = -x0;
            e.originY = -y0;
        }
    }
    // Stored after a failure too, so an object that is too large is not recorded again until its
    // content, quality or scale changes.
    e.revision = object.contentRevision();
    e.quality = quality;
    e.scale = scale;
    e.owner = object.weak_from_this();
    return ok;
}

RasterCache::Result RasterCache::place(const DisplayObject& object, const Matrix& device, StageQuality quality,
                                       Placement& out)
{
    const double a = device.a, b = device.b, c = device.c, d = device.d;
    // A matrix that flattens the object to a line or point covers no area, and dividing by sx or
    // sy below would fail.
    const double det = a * d - b * c;
    if (!std::isfinite(det) || std::abs(det) < 1e-12)
        return Result::Empty;
    // Without a shared_ptr owner, a later object at the same address could not be told from this
    // one, so nothing is cached.
    if (object.weak_from_this().expired())
        return Result::Direct;

    // device = rest * scale: the raster keeps the (positive) scale, drawing applies the rest, a
    // rotation with any flip or skew. Only an unflipped axis-aligned rest is a plain blit, so an
    // object turning through 0 or 180 degrees keeps one raster.
    const double sx = std::hypot(a, b), sy = std::abs(det) / sx;
    const Matrix scale{sx, 0, 0, sy, 0, 0};
    const Matrix rest{a / sx, b / sx, c / sy, d / sy, 0, 0};
    const double size = std::max(std::max(std::abs(a), std::abs(b)), std::max(std::abs(c), std::abs(d)));
    const bool axisAligned = std::abs(b) <= 1e-9 * size && std::abs(c) <= 1e-9 * size && a > 0 && d > 0;

    Entry& e = _entries[&object];
    // The lock fails once the object that made the entry is gone, so a new object at its address
    // does not inherit the raster.
    auto owner = e.owner.lock();
    const bool sameContent = owner && owner.get() == static_cast<const EventDispatcher*>(&object) &&
                             e.revision == object.contentRevision() && e.quality == quality;
    const bool sameScale = nearlyEqual(e.scale.a, scale.a) && nearlyEqual(e.scale.d, scale.d);
    // endFrame() advances _frame, so the frame being drawn is one ahead; this also leaves 0 free
    // to mean never asked.
    const std::uint64_t thisFrame = _frame + 1;
    // Only the first request in a frame updates the motion state; a second one would compare the
    // object with itself and end the motion.
    if (e.askedFrame != thisFrame) {
        const bool consecutive = e.askedFrame != 0 && e.askedFrame + 1 == thisFrame;
        const bool moved =
            sameContent && consecutive && !(nearlyEqual(e.asked.a, scale.a) && nearlyEqual(e.asked.d, scale.d));
        // With scales 1, 1.1 and 1.2 in three consecutive frames the count goes 0, 1, 2: the
        // second frame still makes a raster, the third resamples it. If 1.2 then holds, the count
        // returns to 0 and a sharp raster is made.
        e.movingFrames = moved ? e.movingFrames + 1 : 0;
        e.turning = consecutive && !axisAligned &&
                    !(nearlyEqual(e.askedRest.a, rest.a) && nearlyEqual(e.askedRest.b, rest.b) &&
                      nearlyEqual(e.askedRest.c, rest.c) && nearlyEqual(e.askedRest.d, rest.d));
        e.asked = scale;
        e.askedRest = rest;
        e.askedFrame = thisFrame;
    }
    if (e.turning && qualitySettings(quality).filter != CAIRO_FILTER_FAST) {
        // Each angle is shown once: painting the vectors costs less than resampling the raster's
        // box through a smoothing filter (an unsmoothed resample is cheaper still).
        e.lastFrame = _frame;
        _interim = true;
        return Result::Direct;
    }
    // From the second frame in a row of a changing scale on, the raster is only resampled.
    const bool animating = sameContent && !sameScale && e.surface && !e.direct && e.movingFrames >= 2;
    if (!animating && (!sameContent || !sameScale))
        e.direct = !rasterise(object, scale, quality, e);
    e.lastFrame = _frame;
    if (e.direct)
        return Result::Direct;
    // The raster was made but the content left no ink.
    if (!e.surface)
        return Result::Empty;

    const double w = cairo_image_surface_get_width(e.surface.get()),
                 h = cairo_image_surface_get_height(e.surface.get());
    out.surface = e.surface.get();
    out.interim = animating;
    _interim = _interim || animating;
    if (animating) {
        // Raster pixels to content units at the raster's own scale, then the device matrix.
        const double ra = a / e.scale.a, rb = b / e.scale.a, rc = c / e.scale.d, rd = d / e.scale.d;
        out.toDevice = {ra,
                        rb,
                        rc,
                        rd,
                        device.tx - (ra * e.originX + rc * e.originY),
                        device.ty - (rb * e.originX + rd * e.originY)};
        out.aligned = false;
    } else if (axisAligned) {
        // Snapped to whole pixels so the blit needs no filter: tx = 10.5 with originX 3 puts the
        // raster's left edge at 8.
        out.toDevice =
            Matrix::translation(std::floor(device.tx + 0.5) - e.originX, std::floor(device.ty + 0.5) - e.originY);
        out.aligned = true;
    } else {
        out.toDevice = {rest.a,
                        rest.b,
                        rest.c,
                        rest.d,
                        device.tx - (rest.a * e.originX + rest.c * e.originY),
                        device.ty - (rest.b * e.originX + rest.d * e.originY)};
        out.aligned = false;
    }
    out.deviceBox = out.toDevice.transformRect({0, 0, w, h});
    if (!out.aligned && qualitySettings(quality).filter != CAIRO_FILTER_FAST) {
        // A smoothing filter spreads the raster's edge pixels past its box, by up to two raster
        // pixels (the widest kernel); what it reaches must be repainted when the content moves.
        const double reachX = FILTER_REACH * (std::abs(out.toDevice.a) + std::abs(out.toDevice.c));
        const double reachY = FILTER_REACH * (std::abs(out.toDevice.b) + std::abs(out.toDevice.d));
        out.deviceBox = {out.deviceBox.x - reachX, out.deviceBox.y - reachY, out.deviceBox.width + 2 * reachX,
                         out.deviceBox.height + 2 * reachY};
    }
    return Result::Cached;
}

void RasterCache::endFrame()
{
    ++_frame;
    // The finished frame's flag is kept in _unsettled, while _interim starts afresh for the next
    // one.
    _unsettled = _interim;
    _interim = false;
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.owner.expired() || it->second.lastFrame + KEEP_FRAMES < _frame) {
            release(it->second);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

void RasterCache::dropUnused()
{
    for (auto it = _entries.begin(); it != _entries.end();) {
        // Meant for after endFrame(): an entry placed while _frame was 5 has lastFrame 5 and stays
        // when _frame is 6, but goes at 7 if the next frame did not use it.
        if (it->second.owner.expired() || it->second.lastFrame + 1 < _frame) {
            release(it->second);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace platform
