#include "GlimmetArt.h"

#include "ArtKit.h"

#include <cmath>
#include <numbers>

namespace spritegen {

using namespace art;

namespace {

// Fills the current path in its edge colour with a light core, as if lit from inside, and
// outlines it. Flat tones, like the other creatures.
void fillGlowing(cairo_t* cr, double cx, double cy, double r, Rgb core, Rgb edge)
{
    cairo_path_t* shape = cairo_copy_path(cr);
    fillPlain(cr, edge);
    cairo_save(cr);
    cairo_append_path(cr, shape);
    cairo_clip(cr);
    ellipse(cr, cx - r * 0.08, cy - r * 0.1, r * 0.78, r * 0.74);
    fillPlain(cr, lighter(edge, 0.35));
    ellipse(cr, cx - r * 0.14, cy - r * 0.2, r * 0.5, r * 0.46);
    fillPlain(cr, core);
    cairo_restore(cr);
    cairo_append_path(cr, shape);
    cairo_path_destroy(shape);
    setColour(cr, ink());
    cairo_set_line_width(cr, OUTLINE);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

} // namespace

void GlimmetArt::draw(cairo_t* cr, const Pose& pose) const
{
    const bool round = _variant == Variant::Round;
    const Rgb edge = round ? hex(0x1FCFC0) : hex(0xFF5CC0);
    const Rgb core = round ? hex(0xC8FFF8) : hex(0xFFDDF3);
    // A glimmet hovers: its body never touches the ground, and it bobs a little more.
    const double hover = 22 + 4 * std::sin(2 * std::numbers::pi * pose.phase);
    const double cy = -44 - hover;

    glow(cr, 0, cy, 78, lighter(edge, 0.35), 0.45);

    // Wings behind the body, beating with the pose.
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, side * 26, cy - 22);
        cairo_rotate(cr, -side * (0.55 + pose.arms * 0.5 + pose.flap * 0.35));
        ellipse(cr, side * 22, 0, 24, 13);
        setColour(cr, Rgb{1, 1, 1}, 0.8);
        cairo_fill_preserve(cr);
        setColour(cr, ink());
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_restore(cr);
    }

    if (round) {
        // Antenna with a glowing bulb.
        double sway = pose.flap * 4 + pose.tilt * 20;
        cairo_move_to(cr, 0, cy - 40);
        cairo_curve_to(cr, 2, cy - 50, 6 + sway, cy - 56, 8 + sway, cy - 60);
        setColour(cr, ink());
        cairo_set_line_width(cr, 4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        glow(cr, 8 + sway, cy - 62, 14, hex(0xFFF59A), 0.9);
        ellipse(cr, 8 + sway, cy - 62, 7.5, 7.5);
        fillOutlined(cr, hex(0xFFF36B), 3);
        ellipse(cr, 0, cy, 42, 41);
        fillGlowing(cr, 0, cy, 42, core, edge);
    } else {
        // A flame: round at the bottom, drawn up into a curled tip.
        cairo_move_to(cr, -42, cy);
        cairo_curve_to(cr, -42, cy + 26, -22, cy + 42, 0, cy + 42);
        cairo_curve_to(cr, 22, cy + 42, 42, cy + 26, 42, cy);
        cairo_curve_to(cr, 42, cy - 28, 24, cy - 40, 18, cy - 58);
        cairo_curve_to(cr, 14, cy - 70, 2, cy - 72, -4, cy - 64);
        cairo_curve_to(cr, 6, cy - 64, 8, cy - 54, 0, cy - 48);
        cairo_curve_to(cr, -24, cy - 40, -42, cy - 26, -42, cy);
        cairo_close_path(cr);
        fillGlowing(cr, 0, cy, 46, core, edge);
    }

    eye(cr, -14, cy - 6, 11, pose);
    eye(cr, 14, cy - 6, 11, pose);
    cheek(cr, -27, cy + 8, 6);
    cheek(cr, 27, cy + 8, 6);
    mouth(cr, 0, cy + 12, 18, pose);

    if (pose.holdsItem)
        drawItem(cr, item(), 0, cy + 36, 0.5, 0.15);
}

} // namespace spritegen
