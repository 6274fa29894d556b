/*
 * Paints the penguin as a stack of cairo shapes, where each later shape covers the earlier ones,
 * so the order of calls in draw is the layering. The body is centred on x = 0 with the feet near y
 * = 0, and negative y goes up. Both variants share the same shapes and differ in body colour and
 * in the hat, which draw adds after the face. The pose moves the feet and flippers and is handed
 * on to the eyes and beak.
 */
#include "PenguinArt.h"

#include "ArtKit.h"

namespace spritegen {

using namespace art;

void PenguinArt::draw(cairo_t* cr, const Pose& pose) const
{
    const Rgb body = _variant == Variant::Classic ? hex(0x2E3A6E) : hex(0x3D8EF0);
    const Rgb white{1, 1, 1};
    const Rgb feet = hex(0xFF9A1F);

    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        // Dangling feet hang 9 units lower than standing ones and are turned 0.5 radians, in
        // opposite directions on the two sides.
        cairo_translate(cr, side * 18, pose.dangling ? 6 : -3);
        cairo_rotate(cr, pose.dangling ? side * 0.5 : 0.0);
        ellipse(cr, side * 3, 0, 14, 6.5);
        fillOutlined(cr, feet);
        cairo_restore(cr);
    }

    // Flippers go on last, over the tummy, so they wrap round a held fish.
    auto flipper = [&](double side) {
        cairo_save(cr);
        // Moving the origin to the shoulder before rotating makes the flipper swing about its top
        // edge, since its path runs from about y = 0 down to 46.
        cairo_translate(cr, side * 40, -82);
        cairo_rotate(cr, limbAngle(side, pose, pose.holdsItem ? 0.75 : 0.25, 1.7));
        cairo_move_to(cr, -9, 0);
        cairo_curve_to(cr, -14, 22, -8, 40, 2, 46);
        cairo_curve_to(cr, 10, 36, 12, 16, 9, 0);
        cairo_curve_to(cr, 5, -8, -5, -8, -9, 0);
        cairo_close_path(cr);
        fillOutlined(cr, body);
        cairo_restore(cr);
    };

    ellipse(cr, 0, -63, 49, 62);
    fillOutlined(cr, body);
    // The white mask: tummy and two round cheeks merged, drawn as one plain shape.
    ellipse(cr, 0, -46, 36, 42);
    fillPlain(cr, white);
    ellipse(cr, -15, -86, 18, 19);
    fillPlain(cr, white);
    ellipse(cr, 15, -86, 18, 19);
    fillPlain(cr, white);

    eye(cr, -15, -88, 10, pose);
    eye(cr, 15, -88, 10, pose);
    cheek(cr, -26, -70, 6);
    cheek(cr, 26, -70, 6);
    beak(cr, 0, -74, 12, pose);

    if (_variant == Variant::BobbleHat)
        drawHat(cr);

    if (pose.holdsItem)
        drawItem(cr, item(), 0, -34, 0.6, 0.1);
    flipper(-1);
    flipper(1);
}

void PenguinArt::drawHat(cairo_t* cr) const
{
    const Rgb pink = hex(0xFF5FA8);
    // Dome over the crown, striped, then the rolled brim and the bobble.
    cairo_move_to(cr, -38, -106);
    // The curve peaks at y = -130 (a quarter of -106 plus three quarters of -138), which is where
    // the bobble's lower edge sits.
    cairo_curve_to(cr, -36, -138, 36, -138, 38, -106);
    cairo_close_path(cr);
    // The outline serves for the fill, the clip and the stroke, and cairo_clip uses up the current
    // path, so a copy is kept until the last use.
    cairo_path_t* dome = cairo_copy_path(cr);
    fillPlain(cr, pink);
    cairo_save(cr);
    cairo_append_path(cr, dome);
    cairo_clip(cr);
    for (double y : {-118.0, -128.0}) {
        // The stripes are wider than the dome, which spans -38 to 38 at its base, and rely on the
        // clip to trim them to its curve.
        cairo_rectangle(cr, -40, y, 80, 4.5);
        fillPlain(cr, Rgb{1, 1, 1});
    }
    // The clip has to go before the stroke, or the outer half of the outline would be cut off.
    cairo_restore(cr);
    cairo_append_path(cr, dome);
    cairo_path_destroy(dome);
    setColour(cr, ink());
    cairo_set_line_width(cr, OUTLINE);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_move_to(cr, -42, -112);
    cairo_curve_to(cr, -20, -116, 20, -116, 42, -112);
    cairo_line_to(cr, 42, -102);
    cairo_curve_to(cr, 20, -106, -20, -106, -42, -102);
    cairo_close_path(cr);
    fillOutlined(cr, darker(pink, 0.12));
    ellipse(cr, 0, -140, 10, 10);
    fillOutlined(cr, Rgb{1, 1, 1});
}

} // namespace spritegen
