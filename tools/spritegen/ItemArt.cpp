/*
 * Draws the five items around their own origin; the entry point places, turns and sizes them, then
 * picks the routine by kind. Items with inner detail share one sequence: copy the silhouette's
 * path, fill it, clip to it, paint the detail, drop the clip, then stroke the silhouette last so
 * that the outline covers the detail's cut edges. The copied path belongs to the routine, which
 * must destroy it after its last use.
 */
#include "ItemArt.h"

#include "ArtKit.h"

#include <cmath>
#include <numbers>

namespace spritegen {

namespace {

using namespace art;

// Both ends must differ, since the length is a divisor.
void leafShape(cairo_t* cr, double x0, double y0, double x1, double y1, double bulge)
{
    // A pointed leaf from (x0, y0) to (x1, y1), bulging `bulge` units to each side.
    double dx = x1 - x0;
    double dy = y1 - y0;
    double len = std::hypot(dx, dy);
    // The normal to the axis, scaled to bulge. For the blade in leaf(), running from y 38 to -44,
    // it is (34, 0). The control points sit that far out, and the curve itself reaches three
    // quarters of it, 25.5 units, at the middle.
    double nx = -dy / len * bulge;
    double ny = dx / len * bulge;
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 + dx * 0.25 + nx, y0 + dy * 0.25 + ny, x0 + dx * 0.75 + nx, y0 + dy * 0.75 + ny, x1, y1);
    cairo_curve_to(cr, x0 + dx * 0.75 - nx, y0 + dy * 0.75 - ny, x0 + dx * 0.25 - nx, y0 + dy * 0.25 - ny, x0, y0);
    cairo_close_path(cr);
}

void corn(cairo_t* cr)
{
    Rgb husk = hex(0x5DC44A);
    // The cob, kernels clipped inside it.
    ellipse(cr, 0, -6, 20, 40);
    cairo_path_t* cob = cairo_copy_path(cr);
    fillPlain(cr, hex(0xFFD21F));
    // A clip can only be narrowed, so the save and restore pair is what removes it before the
    // outline is stroked.
    cairo_save(cr);
    cairo_append_path(cr, cob);
    cairo_clip(cr);
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 4; ++col) {
            // Odd rows shift by half a column, so kernels start at -15 and -10 in turn; the clip
            // trims those that cross the cob's edge.
            double kx = -15 + col * 10 + (row % 2) * 5;
            double ky = -44 + row * 9.5;
            ellipse(cr, kx, ky, 4.2, 3.6);
            fillPlain(cr, hex(0xFFAE12));
        }
    cairo_restore(cr);
    // cairo_clip used up the path, so the outline needs the copy again.
    cairo_append_path(cr, cob);
    cairo_path_destroy(cob);
    setColour(cr, ink());
    cairo_set_line_width(cr, OUTLINE);
    cairo_stroke(cr);
    // Husk leaves wrapped round the bottom.
    leafShape(cr, -4, 42, -30, -14, 9);
    fillOutlined(cr, husk);
    leafShape(cr, 4, 42, 30, -14, 9);
    fillOutlined(cr, husk);
    leafShape(cr, 0, 44, 0, 6, 8);
    fillOutlined(cr, lighter(husk, 0.15));
}

void leaf(cairo_t* cr)
{
    Rgb green = hex(0x4CC94A);
    // The stem goes first and reaches up to y 36, so the blade, which starts at 38, covers its
    // end.
    cairo_move_to(cr, 0, 36);
    cairo_line_to(cr, 0, 46);
    setColour(cr, ink());
    cairo_set_line_width(cr, OUTLINE * 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    leafShape(cr, 0, 38, 0, -44, 34);
    fillOutlined(cr, green);
    cairo_move_to(cr, 0, 36);
    cairo_curve_to(cr, 2, 10, 2, -20, 0, -36);
    // Vein pairs climb from y 22 in steps of 20 and narrow from 18 to 12 units a side towards the
    // tip. They join the midrib in one path, stroked once below.
    for (int i = 0; i < 3; ++i) {
        double y = 22 - i * 20;
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, -18 + i * 3, y - 14);
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, 18 - i * 3, y - 14);
    }
    setColour(cr, hex(0x23873A));
    cairo_set_line_width(cr, 3.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void fish(cairo_t* cr)
{
    Rgb orange = hex(0xFF8A1F);
    // Tail first so the body overlaps its root.
    cairo_move_to(cr, 22, 0);
    cairo_curve_to(cr, 34, -8, 40, -20, 46, -24);
    cairo_curve_to(cr, 42, -8, 42, 8, 46, 24);
    cairo_curve_to(cr, 40, 20, 34, 8, 22, 0);
    cairo_close_path(cr);
    fillOutlined(cr, darker(orange, 0.06));
    ellipse(cr, -6, 0, 34, 22);
    cairo_path_t* body = cairo_copy_path(cr);
    fillPlain(cr, orange);
    cairo_save(cr);
    cairo_append_path(cr, body);
    cairo_clip(cr);
    for (double sx : {4.0, 16.0}) {
        // Taller than the body's 22 units, so the clip shapes the stripe's ends to the fish's
        // outline.
        ellipse(cr, sx, 0, 4, 24);
        fillPlain(cr, hex(0xFFE066));
    }
    ellipse(cr, -8, 14, 26, 9);
    fillPlain(cr, hex(0xFFC27A));
    cairo_restore(cr);
    cairo_append_path(cr, body);
    cairo_path_destroy(body);
    setColour(cr, ink());
    cairo_set_line_width(cr, OUTLINE);
    cairo_stroke(cr);
    // Fin, eye and a smile: a friendly fish.
    cairo_move_to(cr, -10, -20);
    // Left open on purpose of shape: filling closes it implicitly, while the stroke adds no line
    // where the fin meets the back.
    cairo_curve_to(cr, -4, -34, 8, -32, 12, -20);
    fillOutlined(cr, darker(orange, 0.06));
    ellipse(cr, -24, -5, 6.5, 6.5);
    fillOutlined(cr, Rgb{1, 1, 1}, 2.5);
    ellipse(cr, -25, -4.5, 3.4, 3.4);
    fillPlain(cr, ink());
    // Without an empty path, cairo_arc would first draw a line from the current point. The angles
    // run through the lower half, since y points down, which makes the curve a smile.
    cairo_new_path(cr);
    cairo_arc(cr, -30, 4, 6, 0.3, std::numbers::pi - 0.6);
    setColour(cr, ink());
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void cupcake(cairo_t* cr)
{
    // Wrapper with pleats.
    cairo_move_to(cr, -28, 4);
    cairo_line_to(cr, 28, 4);
    cairo_line_to(cr, 20, 42);
    cairo_line_to(cr, -20, 42);
    cairo_close_path(cr);
    cairo_path_t* wrapper = cairo_copy_path(cr);
    fillPlain(cr, hex(0x4FA8FF));
    cairo_save(cr);
    cairo_append_path(cr, wrapper);
    cairo_clip(cr);
    // Pleats are 8 units apart at the rim and 6 at the base, following the wrapper's taper.
    for (int i = -3; i <= 3; ++i) {
        cairo_move_to(cr, i * 8.0, 4);
        cairo_line_to(cr, i * 6.0, 42);
    }
    setColour(cr, hex(0x2C7FD6));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_append_path(cr, wrapper);
    cairo_path_destroy(wrapper);
    setColour(cr, ink());
    cairo_set_line_width(cr, OUTLINE);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // Frosting in three puffs, sprinkles, a cherry.
    Rgb pink = hex(0xFF8CC6);
    // The lower edge sags below y 4, so the frosting hides the wrapper's rim.
    cairo_move_to(cr, -32, 6);
    cairo_curve_to(cr, -42, -8, -30, -20, -20, -16);
    cairo_curve_to(cr, -20, -34, 20, -34, 20, -16);
    cairo_curve_to(cr, 30, -20, 42, -8, 32, 6);
    cairo_curve_to(cr, 10, 12, -10, 12, -32, 6);
    cairo_close_path(cr);
    fillOutlined(cr, pink);
    const double sprinkles[][3] = {{-18, -6, 0.6},  {-4, -16, -0.4}, {10, -4, 0.9},
                                   {20, -12, -0.8}, {-24, -2, -0.2}, {2, -2, 0.3}};
    // Paired by index with the sprinkles above; both tables and the loop bound must keep the same
    // length.
    const std::uint32_t colours[] = {0xFFE14D, 0x6EE06E, 0xFFFFFF, 0x7FC8FF, 0xFFE14D, 0xB58CFF};
    for (int i = 0; i < 6; ++i) {
        cairo_save(cr);
        cairo_translate(cr, sprinkles[i][0], sprinkles[i][1]);
        cairo_rotate(cr, sprinkles[i][2]);
        cairo_move_to(cr, -3.5, 0);
        cairo_line_to(cr, 3.5, 0);
        // Path points are transformed as they are added, so the sprinkle keeps its place and angle
        // after the restore.
        cairo_restore(cr);
        setColour(cr, hex(colours[i]));
        cairo_set_line_width(cr, 3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    // The stalk comes before the cherry, which hides its lower end.
    cairo_move_to(cr, 2, -34);
    cairo_curve_to(cr, 4, -42, 8, -46, 14, -48);
    setColour(cr, ink());
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    ellipse(cr, 0, -32, 9, 9);
    fillOutlined(cr, hex(0xFF3B4E));
    ellipse(cr, -3, -35, 2.6, 2.6);
    fillPlain(cr, Rgb{1, 1, 1});
}

void star(cairo_t* cr)
{
    glow(cr, 0, 0, 50, hex(0xFFF3A0), 0.7);
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        // Starts at the top and steps 36 degrees, alternating outer radius 42 with inner 20.
        double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        double r = i % 2 == 0 ? 42 : 20;
        if (i == 0)
            cairo_move_to(cr, r * std::cos(a), r * std::sin(a) + 3);
        else
            cairo_line_to(cr, r * std::cos(a), r * std::sin(a) + 3);
    }
    cairo_close_path(cr);
    setColour(cr, ink());
    // Three layers on one path: ink 9.5 wide, yellow 5 wide, then the fill. The yellow stroke
    // rounds the tips and leaves (9.5 - 5) / 2 = 2.25 units of ink showing.
    cairo_set_line_width(cr, OUTLINE + 5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    setColour(cr, hex(0xFFD83B));
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    // A little face.
    for (double side : {-1.0, 1.0}) {
        ellipse(cr, side * 8, 0, 3.2, 4.2);
        fillPlain(cr, ink());
    }
    cairo_new_path(cr);
    cairo_arc(cr, 0, 5, 7, 0.5, std::numbers::pi - 0.5);
    setColour(cr, ink());
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

} // namespace

void drawItem(cairo_t* cr, ItemKind kind, double x, double y, double scale, double rotation)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rotation);
    // Line widths scale too: at 0.55 an outline of 4.5 comes out about 2.5 units wide.
    cairo_scale(cr, scale, scale);
    cairo_new_path(cr);
    // A kind without a case draws nothing.
    switch (kind) {
    case ItemKind::Corn:
        corn(cr);
        break;
    case ItemKind::Leaf:
        leaf(cr);
        break;
    case ItemKind::Fish:
        fish(cr);
        break;
    case ItemKind::Cupcake:
        cupcake(cr);
        break;
    case ItemKind::Star:
        star(cr);
        break;
    }
    cairo_restore(cr);
}

} // namespace spritegen
