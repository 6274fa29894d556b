/*
 * Loads SVG files through librsvg, shares the parsed art among the holders of one path, and draws
 * it or tests a point against it. load returns live art from a static cache or parses the file and
 * settles a size. That size is then both the viewport for draw and the box that hitTest checks
 * before it renders anything.
 */
#include "platform/graphics/SvgArt.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <map>
#include <stdexcept>

namespace platform {

namespace {

// Weak pointers let the art go with its last holder; the expired entry stays until load replaces
// it.
std::map<std::string, std::weak_ptr<SvgArt>>& cache()
{
    static std::map<std::string, std::weak_ptr<SvgArt>> c;
    return c;
}

} // namespace

SvgArt::SvgArt(std::string path, RsvgHandle* handle, double width, double height)
    : _path(std::move(path)), _handle(handle), _width(width), _height(height)
{
}

SvgArt::~SvgArt()
{
    g_object_unref(_handle);
}

std::shared_ptr<SvgArt> SvgArt::load(const std::string& path)
{
    auto& c = cache();
    if (auto it = c.find(path); it != c.end())
        if (auto art = it->second.lock())
            return art;

    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &error);
    if (!handle) {
        std::string why = error ? error->message : "unknown error";
        if (error)
            g_error_free(error);
        throw std::runtime_error("cannot load SVG \"" + path + "\": " + why);
    }
    rsvg_handle_set_dpi(handle, 96);
    double w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) || w <= 0 || h <= 0) {
        gboolean hasWidth, hasHeight, hasViewBox;
        RsvgLength lw, lh;
        RsvgRectangle viewBox;
        rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &lw, &hasHeight, &lh, &hasViewBox, &viewBox);
        if (!hasViewBox || viewBox.width <= 0 || viewBox.height <= 0) {
            // No SvgArt owns the handle yet, so it is released here before the throw.
            g_object_unref(handle);
            throw std::runtime_error("cannot load SVG \"" + path + "\": it has neither a size nor a view box");
        }
        w = viewBox.width;
        h = viewBox.height;
    }
    std::shared_ptr<SvgArt> art(new SvgArt(path, handle, w, h));
    c[path] = art;
    return art;
}

void SvgArt::draw(cairo_t* cr) const
{
    RsvgRectangle viewport{0, 0, _width, _height};
    cairo_save(cr);
    rsvg_handle_render_document(_handle, cr, &viewport, nullptr);
    cairo_restore(cr);
}

bool SvgArt::hitTest(const Point& local) const
{
    if (!bounds().containsPoint(local))
        return false;
    // Render just the pixel under the point and look at its coverage.
    SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
    {
        ContextPtr cr(cairo_create(s.get()));
        // The shift puts the point at the pixel's centre: for (10, 20) it is (-9.5, -19.5), so the
        // point lands on (0.5, 0.5).
        cairo_translate(cr.get(), -local.x + 0.5, -local.y + 0.5);
        draw(cr.get());
    }
    cairo_surface_flush(s.get());
    return cairo_image_surface_get_data(s.get())[0] != 0;
}

} // namespace platform
