#pragma once

#include "Pose.h"

#include <cairo.h>

#include <cstdint>

namespace spritegen {

struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;
};

// The shared pen of every creature: one dark outline colour and width, round joins, and the
// small parts (eyes, mouths, beaks, sparkles) that give the creatures one family look.
namespace art {

constexpr double OUTLINE = 4.5;

Rgb hex(std::uint32_t rgb);
Rgb ink();
Rgb lighter(Rgb colour, double amount); // towards white, amount 0 .. 1
Rgb darker(Rgb colour, double amount);  // towards black, amount 0 .. 1

void setColour(cairo_t* cr, Rgb colour, double alpha = 1.0);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// Fills the current path and strokes it with the outline; the path is consumed.
void fillOutlined(cairo_t* cr, Rgb fill, double outline = OUTLINE);
void fillPlain(cairo_t* cr, Rgb fill, double alpha = 1.0);
// Strokes the current path in two layers, a wide ink one under a narrower coloured one: a
// limb with an outline.
void strokeLimb(cairo_t* cr, Rgb colour, double width);

// An eye of radius r centred at (x, y); onDark draws the shut and happy eyes in white.
void eye(cairo_t* cr, double x, double y, double r, const Pose& pose, bool onDark = false);
void mouth(cairo_t* cr, double x, double y, double width, const Pose& pose, bool onDark = false, bool teeth = false);
void beak(cairo_t* cr, double x, double y, double size, const Pose& pose);
void cheek(cairo_t* cr, double x, double y, double r);
void sparkle(cairo_t* cr, double x, double y, double size, double rotation);
// A soft glow of colour out to radius r, strongest (about alpha) in the middle.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb colour, double alpha);

} // namespace art

} // namespace spritegen
