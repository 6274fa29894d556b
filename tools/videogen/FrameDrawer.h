#pragma once

#include "videogen/VideoPlan.h"

#include <cairo.h>

#include <map>
#include <memory>
#include <string>

namespace spritegen {
class CreatureArt;
}

namespace videogen {

// Draws the frames of one video with our own art (the creatures and items of the sprite art, the
// meadow, the number's outline): frame(t) paints the picture at t seconds into the surface.
class FrameDrawer {
public:
    explicit FrameDrawer(const VideoPlan& plan);
    ~FrameDrawer();
    FrameDrawer(const FrameDrawer&) = delete;
    FrameDrawer& operator=(const FrameDrawer&) = delete;

    // Paints into an image surface of the plan's size.
    void frame(cairo_surface_t* target, double t);
    // A number video's last picture (the number and every object), at any size: its thumbnail.
    void thumbnail(cairo_surface_t* target);

private:
    void drawNumberVideo(cairo_t* cr, double t);
    void drawIntro(cairo_t* cr, double t);
    void drawDirectedPlayIntro(cairo_t* cr, double t);
    void drawBackground(cairo_t* cr);
    void drawDigit(cairo_t* cr, double progress);
    void drawObject(cairo_t* cr, int k, double x, double y, double size, double age, double t);
    cairo_surface_t* sprite(double size, int blink, int arms, int tilt);

    VideoPlan _plan;
    double _unit = 1;   // pixels per design unit (720 units high)
    double _width = 0;  // design units across
    cairo_surface_t* _background = nullptr;
    std::map<int, cairo_surface_t*> _sprites;
    std::unique_ptr<spritegen::CreatureArt> _art;
};

} // namespace videogen
