/*
 * Copies a window's pixels from the X server into a cairo image, and returns false whenever X11 or
 * the pixel layout does not allow it, so the caller can turn to another way.
 */
#include "platform/backend/X11Capture.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cairo.h>

#include <cstdint>
#include <cstring>

namespace platform {

namespace {

// Xlib's error handler takes no user data, so it reports through this variable.
bool g_failed = false;

int noteError(Display*, XErrorEvent*)
{
    g_failed = true;
    return 0;
}

} // namespace

bool readX11Window(SDL_Window* window, cairo_surface_t* into)
{
    SDL_SysWMinfo info;
    // SDL reads the version to know which layout of the structure the caller was built with, so it
    // must be set before the query.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    Display* display = info.info.x11.display;
    const ::Window xwindow = info.info.x11.window;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, xwindow, &attributes) || attributes.map_state != IsViewable)
        return false;
    const int w = cairo_image_surface_get_width(into), h = cairo_image_surface_get_height(into);
    // Asking for an area beyond the window is an X error, so a larger image is turned down first.
    if (w > attributes.width || h > attributes.height)
        return false;

    // An X error would otherwise end the process.
    XSync(display, False);
    // The sync just before lets errors from earlier requests reach the old handler. The one after
    // the read makes this request's errors arrive while noteError is still installed.
    g_failed = false;
    auto previous = XSetErrorHandler(noteError);
    XImage* image =
        XGetImage(display, xwindow, 0, 0, static_cast<unsigned>(w), static_cast<unsigned>(h), AllPlanes, ZPixmap);
    XSync(display, False);
    XSetErrorHandler(previous);
    if (!image)
        return false;
    const bool ok = !g_failed && image->bits_per_pixel == 32 && image->red_mask == 0xFF0000 &&
                    image->green_mask == 0xFF00 && image->blue_mask == 0xFF && image->byte_order == LSBFirst;
    if (ok) {
        cairo_surface_flush(into);
        unsigned char* data = cairo_image_surface_get_data(into);
        const int stride = cairo_image_surface_get_stride(into);
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
            std::memcpy(row, image->data + y * image->bytes_per_line, std::size_t(w) * 4);
            // The top byte of an X pixel carries no alpha, so it is set to opaque: 0x00102030
            // becomes 0xFF102030.
            for (int x = 0; x < w; ++x)
                row[x] |= 0xFF000000u;
        }
        cairo_surface_mark_dirty(into);
    }
    XDestroyImage(image);
    return ok;
}

} // namespace platform
