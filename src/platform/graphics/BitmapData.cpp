/*
 * Loads, fills, copies and frees pixels kept premultiplied in a cairo image surface, while callers
 * pass and receive unpremultiplied colours. The pixel writers clip to the bitmap, flush cairo,
 * write its memory directly, mark the surface dirty and report the touched box through changed().
 * That either goes straight to publish(), which raises the revision and records the box, or waits
 * in a pending list until the last unlock(). changedSince() reads the records back so that a
 * display can repaint just those boxes. After dispose() the surface is null, which the methods
 * test before touching pixels.
 */
#include "platform/graphics/BitmapData.h"

#include <algorithm>
#include <atomic>
#include <cairo.h>
#include <cmath>
#include <fstream>
#include <string_view>
#include <stdexcept>
#include <vector>

namespace platform {

namespace {

// Shared by all bitmaps, hence atomic. Relaxed order is enough because the number only tells that
// something changed; it does not order access to the pixels themselves.
std::atomic<std::uint64_t> g_revision{0};

// Adding 127 before the division rounds to nearest. 0x80FF0000 has alpha 128, so red becomes (255
// * 128 + 127) / 255 = 128 and the result is 0x80800000.
std::uint32_t premultiply(std::uint32_t argb)
{
    std::uint32_t a = argb >> 24;
    auto pm = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (pm((argb >> 16) & 0xFF) << 16) | (pm((argb >> 8) & 0xFF) << 8) | pm(argb & 0xFF);
}

// Undoes premultiply() as far as 8 bits allow: red 128 at alpha 128 gives (128 * 255 + 64) / 128 =
// 255. Low alphas lose colour for good: 0x01640000 is stored as 0x01000000 and reads back that
// way.
std::uint32_t unpremultiply(std::uint32_t p)
{
    std::uint32_t a = p >> 24;
    if (a == 0)
        return 0;
    if (a == 255)
        return p;
    // The clamp matters when a stored channel is larger than its alpha, since the quotient would
    // then spill into the neighbouring channel.
    auto up = [a](std::uint32_t c) { return std::min(255u, (c * 255 + a / 2) / a); };
    return (a << 24) | (up((p >> 16) & 0xFF) << 16) | (up((p >> 8) & 0xFF) << 8) | up(p & 0xFF);
}

// Halves go up for negative values too (2.5 gives 3, -0.5 gives 0), so an edge shared by two boxes
// rounds to the same pixel for both.
int roundPx(double v)
{
    return static_cast<int>(std::floor(v + 0.5));
}

// Joins boxes that overlap or touch, so a stroke's overlapping stamps become a few boxes.
void joinBoxes(std::vector<Rectangle>& boxes)
{
    auto near = [](const Rectangle& a, const Rectangle& b) {
        return a.x <= b.right() && b.x <= a.right() && a.y <= b.bottom() && b.y <= a.bottom();
    };
    // The search restarts after each merge because the grown box may now reach one that was
    // already passed over. A union can also cover unchanged pixels: 2x2 boxes at (0, 0) and (2, 2)
    // touch at a corner and become one 4x4 box.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < boxes.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                if (near(boxes[i], boxes[j])) {
                    boxes[i] = boxes[i].united(boxes[j]);
                    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
    }
}

SurfacePtr newSurface(int w, int h)
{
    SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    // cairo reports failure through an error surface rather than a null pointer, so the status has
    // to be checked.
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot allocate a bitmap of " + std::to_string(w) + "x" + std::to_string(h));
    return s;
}

// The stride is in bytes and may exceed width * 4, so the row offset is added before the cast and
// x after it. Nothing is range-checked here; callers clip first.
std::uint32_t* pixelAt(cairo_surface_t* s, int x, int y)
{
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s)) +
           x;
}

// PNG stores its integers high byte first; shifting the bytes together gives the same value on any
// host.
std::uint32_t bigEndian32(const unsigned char* p)
{
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Checks the signature and the declared size before cairo decodes anything: it would allocate
// whatever the header asks for, and call a file that is no PNG "out of memory". A file that cannot
// be opened is left to cairo's own message.
void checkPngHeader(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return;
    // 24 bytes reach just past the size: 8 of signature, 4 of chunk length, 4 of chunk type, then
    // width and height at offsets 16 and 20.
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    static const unsigned char SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    auto fail = [&](const std::string& why) { throw std::runtime_error("cannot load PNG \"" + path + "\": " + why); };
    if (in.gcount() != sizeof h || !std::equal(std::begin(SIGNATURE), std::end(SIGNATURE), h) ||
        std::string_view(reinterpret_cast<const char*>(h + 12), 4) != "IHDR")
        fail("not a PNG file");
    std::uint32_t w = bigEndian32(h + 16), ht = bigEndian32(h + 20);
    // The comparison is unsigned, so a size with its top bit set is refused as too large instead
    // of turning negative.
    if (w > static_cast<std::uint32_t>(BitmapData::MAX_PNG_SIDE) ||
        ht > static_cast<std::uint32_t>(BitmapData::MAX_PNG_SIDE))
        fail(std::to_string(w) + "x" + std::to_string(ht) + " pixels is more than " +
             std::to_string(BitmapData::MAX_PNG_SIDE) + " on a side");
}

} // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor)
    : _width(width), _height(height), _transparent(transparent)
{
    if (width < 1 || height < 1 || width > MAX_SIZE || height > MAX_SIZE)
        throw std::invalid_argument("invalid bitmap size " + std::to_string(width) + "x" + std::to_string(height));
    _surface = newSurface(width, height);
    fillRect(rect(), fillColor);
    // The initial fill went through changed() and published revision 1. Resetting here makes a new
    // bitmap start at revision 0 with no history; the global revision keeps its bump.
    _revision = 0;
    _history.clear();
}

// Takes ownership of a finished ARGB32 surface. _surface is declared before the sizes and so is
// initialised first, which is why they are read from it and not from the moved-from parameter.
BitmapData::BitmapData(SurfacePtr adopted, bool transparent)
    : _surface(std::move(adopted)), _width(cairo_image_surface_get_width(_surface.get())),
      _height(cairo_image_surface_get_height(_surface.get())), _transparent(transparent)
{
}

BitmapData::~BitmapData() = default;

std::shared_ptr<BitmapData> BitmapData::create(int width, int height, bool transparent, std::uint32_t fillColor)
{
    return std::make_shared<BitmapData>(width, height, transparent, fillColor);
}

std::shared_ptr<BitmapData> BitmapData::loadPng(const std::string& path)
{
    checkPngHeader(path);
    SurfacePtr png(cairo_image_surface_create_from_png(path.c_str()));
    cairo_status_t st = cairo_surface_status(png.get());
    if (st != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot load PNG \"" + path + "\": " + cairo_status_to_string(st));
    bool transparent = cairo_image_surface_get_format(png.get()) != CAIRO_FORMAT_RGB24;
    int w = cairo_image_surface_get_width(png.get()), h = cairo_image_surface_get_height(png.get());
    if (cairo_image_surface_get_format(png.get()) != CAIRO_FORMAT_ARGB32) {
        // Everything is ARGB32 here, so opaque images get a real alpha of 255.
        SurfacePtr s = newSurface(w, h);
        ContextPtr cr(cairo_create(s.get()));
        // Opaque black underneath supplies the alpha of 255, and the image is then laid over it.
        cairo_set_source_rgb(cr.get(), 0, 0, 0);
        cairo_paint(cr.get());
        cairo_set_source_surface(cr.get(), png.get(), 0, 0);
        cairo_paint(cr.get());
        // cr still refers to both surfaces at this point; cairo counts references, so replacing
        // png gives up only this function's hold on the decoded one.
        png = std::move(s);
    }
    // make_shared cannot reach the private constructor, hence the plain new.
    return std::shared_ptr<BitmapData>(new BitmapData(std::move(png), transparent));
}

// Copies pixels and transparency but no change tracking: the clone starts unlocked, at revision 0
// and with an empty history.
std::shared_ptr<BitmapData> BitmapData::clone() const
{
    if (!_surface)
        throw std::logic_error("cannot clone a disposed bitmap");
    SurfacePtr s = newSurface(_width, _height);
    {
        ContextPtr cr(cairo_create(s.get()));
        // SOURCE replaces the target pixels, alpha included, instead of blending over them.
        cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr.get(), _surface.get(), 0, 0);
        cairo_paint(cr.get());
    }
    return std::shared_ptr<BitmapData>(new BitmapData(std::move(s), _transparent));
}

// Reports a change of the whole bitmap. Under a lock this outranks any boxes, gathered before or
// after it.
void BitmapData::changed()
{
    if (_lockDepth > 0) {
        _pendingWhole = true;
        return;
    }
    publish(std::nullopt);
}

void BitmapData::changed(const Rectangle& pixels)
{
    if (_lockDepth > 0) {
        if (!_pendingWhole)
            _pending.push_back(pixels);
        return;
    }
    publish(std::vector<Rectangle>{pixels});
}

// Revisions in the history are consecutive, which changedSince() relies on. With 8 entries kept, a
// bitmap at revision 10 still holds 3 to 10.
void BitmapData::publish(std::optional<std::vector<Rectangle>> boxes)
{
    ++_revision;
    g_revision.fetch_add(1, std::memory_order_relaxed);
    _history.push_back({_revision, std::move(boxes)});
    while (_history.size() > HISTORY)
        _history.pop_front();
}

void BitmapData::lock()
{
    ++_lockDepth;
    _live = true;
}

void BitmapData::unlock()
{
    // An unlock without a matching lock is ignored, and inner unlocks of a nested pair stop here.
    // If nothing changed while locked, no revision is published.
    if (_lockDepth == 0 || --_lockDepth > 0)
        return;
    if (_pendingWhole) {
        publish(std::nullopt);
    } else if (!_pending.empty()) {
        joinBoxes(_pending);
        publish(std::move(_pending));
    }
    // Needed even after the move above, which leaves the vector in an unspecified state.
    _pending.clear();
    _pendingWhole = false;
}

std::optional<std::vector<Rectangle>> BitmapData::changedSince(std::uint64_t since) const
{
    // An empty list means nothing changed, while nullopt means the caller must assume everything
    // did.
    if (since >= _revision)
        return std::vector<Rectangle>{};
    // Every revision after `since` must still be in the history.
    if (_history.empty() || _history.front().revision > since + 1)
        return std::nullopt;
    // Continuing the case of a history holding 3 to 10: since = 2 needs 3 onwards and gets here,
    // since = 1 also needs the dropped revision 2 and has already returned nullopt.
    std::vector<Rectangle> out;
    for (const auto& c : _history) {
        if (c.revision <= since)
            continue;
        if (!c.boxes)
            return std::nullopt;
        out.insert(out.end(), c.boxes->begin(), c.boxes->end());
    }
    joinBoxes(out);
    return out;
}

std::uint64_t BitmapData::globalRevision()
{
    return g_revision.load(std::memory_order_relaxed);
}

// Replaces pixels without blending. Each edge is rounded by itself, so the painted width may
// differ from the rounded width: x 0.4 with width 1.2 covers pixels 0 and 1.
void BitmapData::fillRect(const Rectangle& r, std::uint32_t argb)
{
    if (!_surface)
        return;
    int x0 = std::max(0, roundPx(r.x)), y0 = std::max(0, roundPx(r.y));
    int x1 = std::min(_width, roundPx(r.x + r.width)), y1 = std::min(_height, roundPx(r.y + r.height));
    if (x1 <= x0 || y1 <= y0)
        return;
    if (!_transparent)
        argb |= 0xFF000000;
    const std::uint32_t p = premultiply(argb);
    // cairo requires a flush before its pixel memory is accessed directly and a mark_dirty after
    // it is modified; the other methods here follow the same pattern.
    cairo_surface_flush(_surface.get());
    for (int y = y0; y < y1; ++y)
        std::fill(pixelAt(_surface.get(), x0, y), pixelAt(_surface.get(), x1, y), p);
    cairo_surface_mark_dirty(_surface.get());
    changed({double(x0), double(y0), double(x1 - x0), double(y1 - y0)});
}

namespace {

// A copy of a source rectangle to a destination point, clipped at both bitmaps' edges: the source's
// and destination's top-left pixels and the size; offX and offY say how far clipping moved the
// source's corner into the rectangle asked for.
struct CopySpan {
    int sx = 0, sy = 0, dx = 0, dy = 0, w = 0, h = 0, offX = 0, offY = 0;
};

// The returned w and h may be zero or negative when nothing overlaps, so callers must test them
// before copying.
CopySpan clipCopy(int srcW, int srcH, int dstW, int dstH, const Rectangle& sourceRect, const Point& destPoint)
{
    CopySpan c;
    c.sx = roundPx(sourceRect.x);
    c.sy = roundPx(sourceRect.y);
    const int sx0 = c.sx, sy0 = c.sy;
    c.w = roundPx(sourceRect.x + sourceRect.width) - c.sx;
    c.h = roundPx(sourceRect.y + sourceRect.height) - c.sy;
    c.dx = roundPx(destPoint.x);
    c.dy = roundPx(destPoint.y);
    // Clip to the source, then to the destination, moving the other side along.
    if (c.sx < 0) {
        // A source x of -2 with width 5 and destination 0 becomes sx 0, w 3, dx 2: the two missing
        // columns are skipped on both sides.
        c.w += c.sx;
        c.dx -= c.sx;
        c.sx = 0;
    }
    if (c.sy < 0) {
        c.h += c.sy;
        c.dy -= c.sy;
        c.sy = 0;
    }
    c.w = std::min(c.w, srcW - c.sx);
    c.h = std::min(c.h, srcH - c.sy);
    // This has to follow the source clip, which may have moved dx to the right. Raising sx and
    // lowering w by the same amount keeps the span inside the source.
    if (c.dx < 0) {
        c.w += c.dx;
        c.sx -= c.dx;
        c.dx = 0;
    }
    if (c.dy < 0) {
        c.h += c.dy;
        c.sy -= c.dy;
        c.dy = 0;
    }
    c.w = std::min(c.w, dstW - c.dx);
    c.h = std::min(c.h, dstH - c.dy);
    c.offX = c.sx - sx0;
    c.offY = c.sy - sy0;
    return c;
}

// v * f / 255 for premultiplied channels, rounded.
inline std::uint32_t scale255(std::uint32_t v, std::uint32_t f)
{
    std::uint32_t t = v * f + 128;
    return (t + (t >> 8)) >> 8;
}

} // namespace

void BitmapData::copyPixels(const BitmapData& src, const Rectangle& sourceRect, const Point& destPoint)
{
    if (!_surface || !src._surface)
        return;
    const CopySpan c = clipCopy(src._width, src._height, _width, _height, sourceRect, destPoint);
    if (c.w <= 0 || c.h <= 0)
        return;

    cairo_surface_flush(src._surface.get());
    cairo_surface_flush(_surface.get());
    // Row copies through a temporary row keep copying a bitmap onto itself safe.
    std::vector<std::uint32_t> row(static_cast<std::size_t>(c.w));
    // When a bitmap is copied downwards onto itself, rows run from the bottom up. Going top first,
    // a move down by one would overwrite row 1 before it was read.
    const bool overlapDown = &src == this && c.dy > c.sy;
    for (int i = 0; i < c.h; ++i) {
        int y = overlapDown ? c.h - 1 - i : i;
        const std::uint32_t* from = pixelAt(src._surface.get(), c.sx, c.sy + y);
        std::copy(from, from + c.w, row.begin());
        if (!_transparent)
            for (auto& p : row)
                p |= 0xFF000000; // premultiplied colour over black is the same colour with alpha 255
        std::copy(row.begin(), row.end(), pixelAt(_surface.get(), c.dx, c.dy + y));
    }
    cairo_surface_mark_dirty(_surface.get());
    changed({double(c.dx), double(c.dy), double(c.w), double(c.h)});
}

void BitmapData::copyPixels(const BitmapData& src, const Rectangle& sourceRect, const Point& destPoint,
                            const BitmapData* alphaBitmap, const Point& alphaPoint, bool mergeAlpha)
{
    if (!alphaBitmap && !mergeAlpha) {
        copyPixels(src, sourceRect, destPoint);
        return;
    }
    if (!_surface || !src._surface || (alphaBitmap && !alphaBitmap->_surface))
        return;
    const CopySpan c = clipCopy(src._width, src._height, _width, _height, sourceRect, destPoint);
    if (c.w <= 0 || c.h <= 0)
        return;
    // The mask moves along with the clipped source corner, so the first copied pixel still meets
    // its own mask pixel.
    const int ax = roundPx(alphaPoint.x) + c.offX, ay = roundPx(alphaPoint.y) + c.offY;

    cairo_surface_flush(src._surface.get());
    cairo_surface_flush(_surface.get());
    if (alphaBitmap)
        cairo_surface_flush(alphaBitmap->_surface.get());
    // Through a temporary row, so the source, the mask and the destination may be one bitmap.
    std::vector<std::uint32_t> row(static_cast<std::size_t>(c.w));
    const bool overlapDown = &src == this && c.dy > c.sy;
    for (int i = 0; i < c.h; ++i) {
        const int y = overlapDown ? c.h - 1 - i : i;
        const std::uint32_t* from = pixelAt(src._surface.get(), c.sx, c.sy + y);
        std::copy(from, from + c.w, row.begin());
        if (alphaBitmap) {
            const int my = ay + y;
            for (int x = 0; x < c.w; ++x) {
                const int mx = ax + x;
                // Pixels beyond the mask's edges count as uncovered: they are cleared without
                // mergeAlpha and leave the destination alone with it.
                std::uint32_t m = 0;
                if (mx >= 0 && my >= 0 && mx < alphaBitmap->_width && my < alphaBitmap->_height)
                    m = *pixelAt(alphaBitmap->_surface.get(), mx, my) >> 24;
                std::uint32_t p = row[std::size_t(x)];
                if (m == 0)
                    p = 0;
                else if (m < 255)
                    p = (scale255(p >> 24, m) << 24) | (scale255((p >> 16) & 0xFF, m) << 16) |
                        (scale255((p >> 8) & 0xFF, m) << 8) | scale255(p & 0xFF, m);
                row[std::size_t(x)] = p;
            }
        }
        std::uint32_t* to = pixelAt(_surface.get(), c.dx, c.dy + y);
        for (int x = 0; x < c.w; ++x) {
            const std::uint32_t s = row[std::size_t(x)];
            std::uint32_t out;
            if (!mergeAlpha) {
                out = s;
            } else {
                const std::uint32_t sa = s >> 24;
                if (sa == 255) {
                    out = s;
                } else if (s == 0) {
                    continue;
                } else {
                    // Half-covered red 0x80800000 over opaque blue 0xFF0000FF has k = 127 and
                    // gives 0xFF80007F. The alpha sum cannot pass 255, as the scaled part is at
                    // most k; the colours are clamped in case a channel exceeds its alpha.
                    const std::uint32_t d = to[x], k = 255 - sa;
                    out = ((sa + scale255(d >> 24, k)) << 24) |
                          (std::min(255u, ((s >> 16) & 0xFF) + scale255((d >> 16) & 0xFF, k)) << 16) |
                          (std::min(255u, ((s >> 8) & 0xFF) + scale255((d >> 8) & 0xFF, k)) << 8) |
                          std::min(255u, (s & 0xFF) + scale255(d & 0xFF, k));
                }
            }
            if (!_transparent)
                out |= 0xFF000000;
            to[x] = out;
        }
    }
    cairo_surface_mark_dirty(_surface.get());
    // Reports the whole clipped box, including pixels the blend left as they were.
    changed({double(c.dx), double(c.dy), double(c.w), double(c.h)});
}

std::uint32_t BitmapData::getPixel32(int x, int y) const
{
    if (!_surface || x < 0 || y < 0 || x >= _width || y >= _height)
        return 0;
    cairo_surface_flush(_surface.get());
    return unpremultiply(*pixelAt(_surface.get(), x, y));
}

// Outside a lock each call publishes its own revision and soon pushes older ones out of the short
// history, so loops over many pixels belong between lock() and unlock().
void BitmapData::setPixel32(int x, int y, std::uint32_t argb)
{
    if (!_surface || x < 0 || y < 0 || x >= _width || y >= _height)
        return;
    if (!_transparent)
        argb |= 0xFF000000;
    cairo_surface_flush(_surface.get());
    *pixelAt(_surface.get(), x, y) = premultiply(argb);
    cairo_surface_mark_dirty(_surface.get());
    changed({double(x), double(y), 1, 1});
}

void BitmapData::dispose()
{
    if (!_surface)
        return;
    _surface.reset();
    _width = _height = 0;
    // Published as a whole change so that displays notice the pixels are gone; under a lock that
    // waits for the last unlock. A second dispose() returns early and publishes nothing.
    changed();
}

bool BitmapData::encodePng(const std::string& path) const
{
    if (!_surface)
        return false;
    cairo_surface_flush(_surface.get());
    return cairo_surface_write_to_png(_surface.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

void BitmapData::markDirty()
{
    if (!_surface)
        return;
    cairo_surface_mark_dirty(_surface.get());
    changed();
}

void BitmapData::markDirty(const Rectangle& pixels)
{
    if (!_surface)
        return;
    cairo_surface_mark_dirty(_surface.get());
    // The box is clipped but not rounded, so fractional edges reach the history as given. One that
    // lies entirely outside publishes no revision.
    const Rectangle box = pixels.intersection(rect());
    if (!box.isEmpty())
        changed(box);
}

} // namespace platform
