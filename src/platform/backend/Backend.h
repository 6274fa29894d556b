#pragma once

#include "platform/geom/Rectangle.h"

#include "platform/graphics/CairoHandles.h"

#include <string>
#include <vector>

namespace platform {

class Stage;

// What the loop needs of a window system. The SDL backend has a window; the headless backend has none
// and gives the same pixels.
class Backend {
public:
    virtual ~Backend() = default;
    // Delivers pending window and input events to the stage and the application.
    virtual void pollEvents(Stage& stage) = 0;
    // A surface of w by h pixels whose memory is what the window shows, for the renderer to draw
    // into so that presenting copies nothing; null when frames are drawn apart and copied. It stays
    // valid until the next call; a different surface than before holds nothing yet.
    virtual cairo_surface_t* frameTarget(int w, int h)
    {
        (void)w;
        (void)h;
        return nullptr;
    }
    // Shows the regions (whole device pixels) of a rendered frame (ARGB32, stage pixel size) that
    // changed since the frame shown before; the rest of the screen still shows that frame.
    virtual void present(cairo_surface_t* frame, const std::vector<Rectangle>& regions) = 0;
    virtual bool isHeadless() const = 0;
    // Full-screen on or off, as the stage's display state asks.
    virtual void setFullScreen(bool on) { (void)on; }
    // Writes what the window shows now as PNG; false when the backend has no window to read back.
    virtual bool capture(const std::string& path)
    {
        (void)path;
        return false;
    }
};

} // namespace platform
