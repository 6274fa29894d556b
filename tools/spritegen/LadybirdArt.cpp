/*
 * Paints a ladybird from back to front: legs, antennae, shell, head and face, held item, arms. The
 * head covers the top of the shell and the roots of the antennae, so it must follow both. The pose
 * reaches the limbs through dangling, flap and the shared limb angle, and the face through the eye
 * and mouth helpers.
 */
#include "LadybirdArt.h"

#include "ArtKit.h"

#include <cmath>

namespace spritegen {

using namespace art;

void LadybirdArt::draw(cairo_t* cr, const Pose& pose) const
{
    const Rgb red = hex(0xFF3B3B);
    const Rgb head = hex(0x3C3454);

    // Legs: two stubby ones per side under the shell.
    for (double side : {-1.0, 1.0}) {
        // Only the outer ends drop, so dangling legs grow longer while staying attached under the
        // shell.
        double drop = pose.dangling ? 8 : 0;
        cairo_move_to(cr, side * 18, -14);
        cairo_line_to(cr, side * 22, -1 + drop);
        cairo_move_to(cr, side * 36, -24);
        cairo_line_to(cr, side * 46, -9 + drop);
        setColour(cr, ink());
        cairo_set_line_width(cr, 8);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }

    // Antennae behind the head.
    for (double side : {-1.0, 1.0}) {
        // Not multiplied by side, so both antennae lean the same way; the knob uses the same
        // offset to stay on the tip.
        double sway = pose.flap * 3;
        cairo_move_to(cr, side * 10, -128);
        cairo_curve_to(cr, side * 12, -138, side * 20 + sway, -142, side * 24 + sway, -144);
        setColour(cr, ink());
        cairo_set_line_width(cr, 4.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        ellipse(cr, side * 24 + sway, -144, 6, 6);
        fillPlain(cr, ink());
    }

    ellipse(cr, 0, -54, 54, 53);
    cairo_path_t* shell = cairo_copy_path(cr);
    fillPlain(cr, red);
    // Spots and seam are confined to the shell. The outer spots reach x 53 at their middle, where
    // the shell ends at about 51, so they are cut to look wrapped round it.
    cairo_save(cr);
    cairo_append_path(cr, shell);
    cairo_clip(cr);
    const double spots[][3] = {{-27, -62, 11}, {27, -62, 11}, {-20, -25, 9}, {20, -25, 9}, {-46, -38, 7}, {46, -38, 7}};
    for (const auto& s : spots) {
        ellipse(cr, s[0], s[1], s[2], s[2]);
        fillPlain(cr, ink());
    }
    ellipse(cr, -26, -86, 12, 7);
    fillPlain(cr, Rgb{1, 1, 1}, 0.4);
    cairo_move_to(cr, 0, -110);
    cairo_line_to(cr, 0, 0);
    setColour(cr, ink());
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Stroked after the markings, so the outline runs unbroken over their cut ends.
    cairo_append_path(cr, shell);
    cairo_path_destroy(shell);
    setColour(cr, ink());
    cairo_set_line_width(cr, OUTLINE);
    cairo_stroke(cr);

    ellipse(cr, 0, -106, 33, 29);
    fillOutlined(cr, head);
    // The final true selects the variant for dark backgrounds, as the head is nearly as dark as
    // the ink.
    eye(cr, -12, -110, 10, pose, true);
    eye(cr, 12, -110, 10, pose, true);
    cheek(cr, -23, -96, 5);
    cheek(cr, 23, -96, 5);
    mouth(cr, 0, -94, 17, pose, true);

    if (pose.holdsItem)
        drawItem(cr, item(), 0, -42, 0.55, 0.35);

    // Little arms from the sides of the shell.
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, side * 46, -64);
        // Raise is 1.7 here instead of the default 1.9, so the same pose lifts these arms a little
        // less than the hen's wings.
        cairo_rotate(cr, limbAngle(side, pose, pose.holdsItem ? 0.7 : 0.35, 1.7));
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 0, 22);
        setColour(cr, ink());
        cairo_set_line_width(cr, 8);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        // The hand is drawn in the arm's rotated space, so it follows the end of the limb at any
        // angle.
        ellipse(cr, 0, 24, 6.5, 6.5);
        fillPlain(cr, ink());
        cairo_restore(cr);
    }
}

} // namespace spritegen
