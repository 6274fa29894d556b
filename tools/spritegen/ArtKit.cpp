/*
 * Draws cartoon parts with cairo: eyes, mouths, beaks, cheeks, sparkles and glows, plus the colour
 * and outline helpers beneath them. A part builds a path and paints it, often through fillOutlined
 * or fillPlain, which use the path up so that the next shape starts from an empty one. Parts paint
 * from back to front, so swapping steps can hide details. The pose picks the expression by
 * deciding which branch of eye, mouth or beak is drawn. Colour and line settings are often left
 * changed on the context, so callers should set their own before drawing.
 */
#include "ArtKit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace spritegen::art {

namespace {

const Rgb WHITE{1, 1, 1};

Rgb mouthDark()
{
    return hex(0x8E1F3F);
}
Rgb tongue()
{
    return hex(0xFF7D98);
}
Rgb beakOrange()
{
    return hex(0xFF9E1B);
}

} // namespace

// Takes 0xRRGGBB and scales each byte to 0 to 1; 0xFF9E1B becomes about (1.0, 0.62, 0.11). Bits
// above the lowest 24 are ignored.
Rgb hex(std::uint32_t rgb)
{
    return Rgb{((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}

Rgb ink()
{
    return hex(0x2B2340);
}

Rgb lighter(Rgb c, double a)
{
    return Rgb{c.r + (1 - c.r) * a, c.g + (1 - c.g) * a, c.b + (1 - c.b) * a};
}

Rgb darker(Rgb c, double a)
{
    return Rgb{c.r * (1 - a), c.g * (1 - a), c.b * (1 - a)};
}

void setColour(cairo_t* cr, Rgb c, double alpha)
{
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

// Adds to the current path and leaves painting to the caller. rx and ry must not be 0, as cairo
// rejects a scale it cannot invert.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
    // The path keeps its shape after the scale is undone, and a later stroke gets an even width
    // instead of a stretched one.
    cairo_restore(cr);
}

void fillOutlined(cairo_t* cr, Rgb fill, double outline)
{
    setColour(cr, fill);
    // The path is kept for the stroke, which is centred on it, so half the outline covers the
    // fill's edge and half lies outside.
    cairo_fill_preserve(cr);
    setColour(cr, ink());
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void fillPlain(cairo_t* cr, Rgb fill, double alpha)
{
    setColour(cr, fill, alpha);
    cairo_fill(cr);
}

// Strokes the caller's path twice, first wider in ink and then in colour, so a rim of 0.8 *
// OUTLINE shows on each side.
void strokeLimb(cairo_t* cr, Rgb colour, double width)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, ink());
    cairo_set_line_width(cr, width + 2 * OUTLINE * 0.8);
    cairo_stroke_preserve(cr);
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Happy wins over blinking, and blinking wins over the open eye. blink acts as a switch at 0.5,
// with no half-closed stage.
void eye(cairo_t* cr, double x, double y, double r, const Pose& pose, bool onDark)
{
    Rgb line = onDark ? WHITE : ink();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (pose.eyes == EyeStyle::Happy) {
        // A happy arch: the eye squeezed shut by a big smile.
        cairo_new_path(cr);
        // With cairo's default of y pointing down, angles from pi to 2 pi run over the top, which
        // gives an arch; the blink below stays between 0 and pi and sags instead.
        cairo_arc(cr, x, y + r * 0.45, r * 0.85, std::numbers::pi + 0.35, 2 * std::numbers::pi - 0.35);
        setColour(cr, line);
        cairo_set_line_width(cr, r * 0.42);
        cairo_stroke(cr);
        return;
    }
    if (pose.blink >= 0.5) {
        cairo_new_path(cr);
        cairo_arc(cr, x, y - r * 0.35, r * 0.85, 0.35, std::numbers::pi - 0.35);
        setColour(cr, line);
        cairo_set_line_width(cr, r * 0.36);
        cairo_stroke(cr);
        return;
    }
    bool wide = pose.eyes == EyeStyle::Wide;
    double rr = wide ? r * 1.15 : r;
    ellipse(cr, x, y, rr * 0.92, rr);
    fillOutlined(cr, WHITE, std::max(2.5, rr * 0.24));
    double pr = rr * (wide ? 0.5 : 0.6);
    // The pupil travels at most 0.6 of the gap between the radii, so it stays inside the white:
    // for a normal eye r = 20 gives pr = 12 and a shift of up to 4.8, putting its edge at 16.8 of
    // 18.4.
    double px = x + std::clamp(pose.look, -1.0, 1.0) * (rr - pr) * 0.6;
    double py = y + rr * 0.1;
    ellipse(cr, px, py, pr, pr);
    fillPlain(cr, ink());
    ellipse(cr, px - pr * 0.35, py - pr * 0.38, pr * 0.36, pr * 0.36);
    fillPlain(cr, WHITE);
}

void mouth(cairo_t* cr, double x, double y, double w, const Pose& pose, bool onDark, bool teeth)
{
    Rgb line = onDark ? hex(0xFF9DB5) : ink();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    switch (pose.mouth) {
    case MouthStyle::Smile:
        if (teeth) {
            // A closed grin that shows two teeth.
            cairo_move_to(cr, x - w * 0.5, y - w * 0.05);
            cairo_curve_to(cr, x - w * 0.2, y + w * 0.32, x + w * 0.2, y + w * 0.32, x + w * 0.5, y - w * 0.05);
            cairo_curve_to(cr, x + w * 0.2, y + w * 0.12, x - w * 0.2, y + w * 0.12, x - w * 0.5, y - w * 0.05);
            cairo_close_path(cr);
            fillOutlined(cr, mouthDark(), OUTLINE * 0.8);
            for (double side : {-1.0, 1.0}) {
                cairo_rectangle(cr, x + side * w * 0.18 - w * 0.07, y + w * 0.04, w * 0.14, w * 0.12);
                fillOutlined(cr, WHITE, 2.0);
            }
            return;
        }
        cairo_arc(cr, x, y - w * 0.3, w * 0.58, 0.55, std::numbers::pi - 0.55);
        setColour(cr, line);
        cairo_set_line_width(cr, std::max(3.5, w * 0.14));
        cairo_stroke(cr);
        return;
    case MouthStyle::Open: {
        cairo_move_to(cr, x - w * 0.5, y - w * 0.08);
        cairo_curve_to(cr, x - w * 0.2, y - w * 0.02, x + w * 0.2, y - w * 0.02, x + w * 0.5, y - w * 0.08);
        cairo_curve_to(cr, x + w * 0.45, y + w * 0.55, x - w * 0.45, y + w * 0.55, x - w * 0.5, y - w * 0.08);
        cairo_close_path(cr);
        // Filling uses up the path, yet the shape is needed again as a clip and as the outline, so
        // a copy is kept.
        cairo_path_t* shape = cairo_copy_path(cr);
        setColour(cr, mouthDark());
        cairo_fill(cr);
        cairo_save(cr);
        cairo_append_path(cr, shape);
        cairo_clip(cr);
        ellipse(cr, x, y + w * 0.42, w * 0.3, w * 0.2);
        fillPlain(cr, tongue());
        if (teeth)
            for (double side : {-1.0, 1.0}) {
                cairo_rectangle(cr, x + side * w * 0.2 - w * 0.07, y - w * 0.1, w * 0.14, w * 0.16);
                fillPlain(cr, WHITE);
            }
        // The clip goes before the outline is stroked, or the outer half of the line would be cut
        // off.
        cairo_restore(cr);
        cairo_append_path(cr, shape);
        cairo_path_destroy(shape);
        setColour(cr, onDark ? hex(0xFF9DB5) : ink());
        cairo_set_line_width(cr, OUTLINE * 0.8);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        return;
    }
    case MouthStyle::Oh:
        ellipse(cr, x, y + w * 0.1, w * 0.2, w * 0.26);
        setColour(cr, mouthDark());
        cairo_fill_preserve(cr);
        setColour(cr, line);
        cairo_set_line_width(cr, OUTLINE * 0.7);
        cairo_stroke(cr);
        return;
    case MouthStyle::Wobble:
        cairo_move_to(cr, x - w * 0.42, y + w * 0.05);
        cairo_curve_to(cr, x - w * 0.28, y - w * 0.12, x - w * 0.14, y - w * 0.12, x, y + w * 0.05);
        cairo_curve_to(cr, x + w * 0.14, y + w * 0.22, x + w * 0.28, y + w * 0.22, x + w * 0.42, y + w * 0.05);
        setColour(cr, line);
        cairo_set_line_width(cr, std::max(3.5, w * 0.13));
        cairo_stroke(cr);
        return;
    }
}

void beak(cairo_t* cr, double x, double y, double s, const Pose& pose)
{
    // Stays 0 for Smile and Wobble, which share the closed beak.
    double open = 0;
    if (pose.mouth == MouthStyle::Open)
        open = 0.55;
    else if (pose.mouth == MouthStyle::Oh)
        open = 0.3;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The tips drop as open grows: at 0.55 the dark inside reaches y + 1.27 * s and the lower half
    // y + 1.52 * s.
    if (open > 0) {
        // Inside of the open beak, then the lower half swung down.
        cairo_move_to(cr, x - s * 0.8, y);
        cairo_line_to(cr, x + s * 0.8, y);
        cairo_line_to(cr, x, y + s * (0.5 + open * 1.4));
        cairo_close_path(cr);
        fillOutlined(cr, mouthDark(), OUTLINE * 0.8);
        cairo_move_to(cr, x - s * 0.62, y + s * open * 0.9);
        cairo_line_to(cr, x + s * 0.62, y + s * open * 0.9);
        cairo_line_to(cr, x, y + s * (0.75 + open * 1.4));
        cairo_close_path(cr);
        fillOutlined(cr, darker(beakOrange(), 0.08), OUTLINE * 0.8);
    } else {
        cairo_move_to(cr, x - s * 0.62, y + s * 0.1);
        cairo_line_to(cr, x + s * 0.62, y + s * 0.1);
        cairo_line_to(cr, x, y + s * 0.78);
        cairo_close_path(cr);
        fillOutlined(cr, darker(beakOrange(), 0.08), OUTLINE * 0.8);
    }
    // Drawn last so the upper half covers the top edges of the parts beneath.
    cairo_move_to(cr, x - s * 0.9, y + s * 0.05);
    cairo_curve_to(cr, x - s * 0.5, y - s * 0.75, x + s * 0.5, y - s * 0.75, x + s * 0.9, y + s * 0.05);
    cairo_close_path(cr);
    fillOutlined(cr, beakOrange(), OUTLINE * 0.8);
}

void cheek(cairo_t* cr, double x, double y, double r)
{
    ellipse(cr, x, y, r * 1.2, r * 0.8);
    fillPlain(cr, hex(0xFF7FA0), 0.65);
}

void sparkle(cairo_t* cr, double x, double y, double size, double rotation)
{
    if (size <= 0.5)
        return;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rotation);
    cairo_new_path(cr);
    for (int i = 0; i < 8; ++i) {
        // Eight points 45 degrees apart, starting at the top, alternate between size and 0.3 *
        // size and make a four-pointed star.
        double a = i * std::numbers::pi / 4 - std::numbers::pi / 2;
        double r = i % 2 == 0 ? size : size * 0.3;
        if (i == 0)
            cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
        else
            cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    cairo_close_path(cr);
    setColour(cr, hex(0xFFF27A));
    cairo_fill_preserve(cr);
    setColour(cr, hex(0xF29A00));
    cairo_set_line_width(cr, std::max(1.5, size * 0.16));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha)
{
    // Flat rings rather than a smooth gradient: the cartoon look, and the sheets compress far
    // better.
    constexpr int RINGS = 4;
    // Each ring is a full disc over the last, so opacity builds towards the middle. With alpha 0.8
    // the discs use 0.16, 0.24, 0.24 and 0.24, which blend to about 0.63 at the centre, below
    // alpha itself.
    for (int i = 0; i < RINGS; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r * (1.0 - 0.16 * i), 0, 2 * std::numbers::pi);
        setColour(cr, c, alpha / RINGS * (i == 0 ? 0.8 : 1.2));
        cairo_fill(cr);
    }
}

} // namespace spritegen::art
