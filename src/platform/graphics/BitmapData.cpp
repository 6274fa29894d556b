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

std::atomic<std::uint64_t> g_revision{0};

std::uint32_t premultiply(std::uint32_t argb)
{
    std::uint32_t a = argb >> 24;
    auto pm = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (pm((argb >> 16) & 0xFF) << 16) | (pm((argb >> 8) & 0xFF) << 8) | pm(argb & 0xFF);
}

std::uint32_t unpremultiply(std::uint32_t p)
{
    std::uint32_t a = p >> 24;
    if (a == 0)
        return 0;
    if (a == 255)
        return p;
    auto up = [a](std::uint32_t c) { return std::min(255u, (c * 255 + a / 2) / a); };
    return (a << 24) | (up((p >> 16) & 0xFF) << 16) | (up((p >> 8) & 0xFF) << 8) | up(p & 0xFF);
}

int roundPx(double v)
{
    return static_cast<int>(std::floor(v + 0.5));
}

SurfacePtr newSurface(int w, int h)
{
    SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot allocate a bitmap of " + std::to_string(w) + "x" + std::to_string(h));
    return s;
}

std::uint32_t* pixelAt(cairo_surface_t* s, int x, int y)
{
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s)) +
           x;
}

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
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    static const unsigned char SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    auto fail = [&](const std::string& why) { throw std::runtime_error("cannot load PNG \"" + path + "\": " + why); };
    if (in.gcount() != sizeof h || !std::equal(std::begin(SIGNATURE), std::end(SIGNATURE), h) ||
        std::string_view(reinterpret_cast<const char*>(h + 12), 4) != "IHDR")
        fail("not a PNG file");
    std::uint32_t w = bigEndian32(h + 16), ht = bigEndian32(h + 20);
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
    _revision = 0;
}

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
        cairo_set_source_rgb(cr.get(), 0, 0, 0);
        cairo_paint(cr.get());
        cairo_set_source_surface(cr.get(), png.get(), 0, 0);
        cairo_paint(cr.get());
        png = std::move(s);
    }
    return std::shared_ptr<BitmapData>(new BitmapData(std::move(png), transparent));
}

std::shared_ptr<BitmapData> BitmapData::clone() const
{
    if (!_surface)
        throw std::logic_error("cannot clone a disposed bitmap");
    SurfacePtr s = newSurface(_width, _height);
    {
        ContextPtr cr(cairo_create(s.get()));
        cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr.get(), _surface.get(), 0, 0);
        cairo_paint(cr.get());
    }
    return std::shared_ptr<BitmapData>(new BitmapData(std::move(s), _transparent));
}

void BitmapData::changed()
{
    ++_revision;
    g_revision.fetch_add(1, std::memory_order_relaxed);
}

std::uint64_t BitmapData::globalRevision()
{
    return g_revision.load(std::memory_order_relaxed);
}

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
    cairo_surface_flush(_surface.get());
    for (int y = y0; y < y1; ++y)
        std::fill(pixelAt(_surface.get(), x0, y), pixelAt(_surface.get(), x1, y), p);
    cairo_surface_mark_dirty(_surface.get());
    changed();
}

void BitmapData::copyPixels(const BitmapData& src, const Rectangle& sourceRect, const Point& destPoint)
{
    if (!_surface || !src._surface)
        return;
    int sx = roundPx(sourceRect.x), sy = roundPx(sourceRect.y);
    int w = roundPx(sourceRect.x + sourceRect.width) - sx, h = roundPx(sourceRect.y + sourceRect.height) - sy;
    int dx = roundPx(destPoint.x), dy = roundPx(destPoint.y);
    // Clip to the source, then to the destination, moving the other side along.
    if (sx < 0) {
        w += sx;
        dx -= sx;
        sx = 0;
    }
    if (sy < 0) {
        h += sy;
        dy -= sy;
        sy = 0;
    }
    w = std::min(w, src._width - sx);
    h = std::min(h, src._height - sy);
    if (dx < 0) {
        w += dx;
        sx -= dx;
        dx = 0;
    }
    if (dy < 0) {
        h += dy;
        sy -= dy;
        dy = 0;
    }
    w = std::min(w, _width - dx);
    h = std::min(h, _height - dy);
    if (w <= 0 || h <= 0)
        return;

    cairo_surface_flush(src._surface.get());
    cairo_surface_flush(_surface.get());
    // Row copies through a temporary row keep copying a bitmap onto itself safe.
    std::vector<std::uint32_t> row(static_cast<std::size_t>(w));
    const bool overlapDown = &src == this && dy > sy;
    for (int i = 0; i < h; ++i) {
        int y = overlapDown ? h - 1 - i : i;
        const std::uint32_t* from = pixelAt(src._surface.get(), sx, sy + y);
        std::copy(from, from + w, row.begin());
        if (!_transparent)
            for (auto& p : row)
                p |= 0xFF000000; // premultiplied colour over black is the same colour with alpha 255
        std::copy(row.begin(), row.end(), pixelAt(_surface.get(), dx, dy + y));
    }
    cairo_surface_mark_dirty(_surface.get());
    changed();
}

std::uint32_t BitmapData::getPixel32(int x, int y) const
{
    if (!_surface || x < 0 || y < 0 || x >= _width || y >= _height)
        return 0;
    cairo_surface_flush(_surface.get());
    return unpremultiply(*pixelAt(_surface.get(), x, y));
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb)
{
    if (!_surface || x < 0 || y < 0 || x >= _width || y >= _height)
        return;
    if (!_transparent)
        argb |= 0xFF000000;
    cairo_surface_flush(_surface.get());
    *pixelAt(_surface.get(), x, y) = premultiply(argb);
    cairo_surface_mark_dirty(_surface.get());
    changed();
}

void BitmapData::dispose()
{
    if (!_surface)
        return;
    _surface.reset();
    _width = _height = 0;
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

} // namespace platform
