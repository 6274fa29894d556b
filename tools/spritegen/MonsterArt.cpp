/*
 * Draws two monsters that share feet, arms and a layering order but differ in body and face. The
 * variant fixed at construction picks the routine. Both start with the feet and the horns or
 * spikes, whose bases the body then hides, go on to the clipped body markings, outline and face,
 * and finish with the item and the arms. Arms come last so that they lie over the body and
 * whatever it holds.
 */
#include "MonsterArt.h"

#include "ArtKit.h"

#include <utility>

namespace spritegen {

using namespace art;

namespace {

// Radii must fit the box: two of the same kind within the width, and one of each within the
// height, or the straight edges run backwards. The green body uses 48 + 24 = 72 of its 110 units
// of height.
void roundedBlob(cairo_t* cr, double left, double top, double right, double bottom, double topRadius,
                 double bottomRadius)
{
    cairo_new_sub_path(cr);
    cairo_move_to(cr, left + topRadius, top);
    cairo_line_to(cr, right - topRadius, top);
    // Both control points sit on the corner itself, which gives a fuller corner than a circle
    // would. With radius 48 the curve passes 6 units in from each edge at its middle, where a
    // circular arc would be about 14 in.
    cairo_curve_to(cr, right, top, right, top, right, top + topRadius);
    cairo_line_to(cr, right, bottom - bottomRadius);
    cairo_curve_to(cr, right, bottom, right, bottom, right - bottomRadius, bottom);
    cairo_line_to(cr, left + bottomRadius, bottom);
    cairo_curve_to(cr, left, bottom, left, bottom, left, bottom - bottomRadius);
    cairo_line_to(cr, left, top + topRadius);
    cairo_curve_to(cr, left, top, left, top, left + topRadius, top);
    cairo_close_path(cr);
}

void feet(cairo_t* cr, const Pose& pose, Rgb colour)
{
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, side * 24, pose.dangling ? 7 : 0);
        // Mirrored by side, so the outer end of each foot tips down when the monster hangs.
        cairo_rotate(cr, pose.dangling ? side * 0.4 : 0.0);
        ellipse(cr, 0, 0, 17, 9);
        fillOutlined(cr, colour);
        cairo_restore(cr);
    }
}

} // namespace

void MonsterArt::draw(cairo_t* cr, const Pose& pose) const
{
    if (_variant == Variant::OneEyed)
        drawOneEyed(cr, pose);
    else
        drawSpiky(cr, pose);
}

// The caller passes the shoulder height because the two bodies differ in shape; the distance of 50
// units from the middle is shared.
void MonsterArt::drawArms(cairo_t* cr, const Pose& pose, Rgb colour, double shoulderY) const
{
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, side * 50, shoulderY);
        // Holding an item widens the resting angle from 0.3 to 0.8 radians, which moves the hands
        // outwards from the body's middle.
        cairo_rotate(cr, limbAngle(side, pose, pose.holdsItem ? 0.8 : 0.3, 1.6));
        cairo_move_to(cr, -9, 0);
        cairo_curve_to(cr, -12, 14, -10, 26, 0, 30);
        cairo_curve_to(cr, 10, 26, 12, 14, 9, 0);
        cairo_curve_to(cr, 5, -6, -5, -6, -9, 0);
        cairo_close_path(cr);
        fillOutlined(cr, colour);
        cairo_restore(cr);
    }
}

void MonsterArt::drawOneEyed(cairo_t* cr, const Pose& pose) const
{
    const Rgb green = hex(0x5AD65E);
    const Rgb spot = hex(0x3DB146);
    const Rgb horn = hex(0xFFF1BF);

    feet(cr, pose, darker(green, 0.1));
    for (double side : {-1.0, 1.0}) {
        // Side multiplies only x, so one outline serves both horns. Its base, at y -100 to -98,
        // lies below the body's top at -112 and is hidden by it.
        cairo_move_to(cr, side * 18, -100);
        cairo_curve_to(cr, side * 22, -116, side * 30, -126, side * 40, -130);
        cairo_curve_to(cr, side * 40, -118, side * 38, -106, side * 36, -98);
        cairo_close_path(cr);
        fillOutlined(cr, horn);
    }

    roundedBlob(cr, -58, -112, 58, -2, 48, 24);
    // The copy serves twice, as the clip for the markings and as the final outline, and is freed
    // once it has been appended for the second time.
    cairo_path_t* body = cairo_copy_path(cr);
    fillPlain(cr, green);
    cairo_save(cr);
    cairo_append_path(cr, body);
    cairo_clip(cr);
    const double spots[][3] = {{-40, -46, 8}, {42, -28, 6}, {34, -92, 6}, {-30, -96, 4.5}, {-46, -18, 5}};
    for (const auto& s : spots) {
        ellipse(cr, s[0], s[1], s[2], s[2]);
        fillPlain(cr, spot);
    }
    ellipse(cr, 0, -24, 34, 18);
    fillPlain(cr, lighter(green, 0.4));
    cairo_restore(cr);
    cairo_append_path(cr, body);
    cairo_path_destroy(body);
    setColour(cr, ink());
    cairo_set_line_width(cr, OUTLINE);
    cairo_stroke(cr);

    eye(cr, 0, -76, 21, pose);
    cheek(cr, -36, -58, 7);
    cheek(cr, 36, -58, 7);
    mouth(cr, 0, -46, 40, pose, false, true);

    if (pose.holdsItem)
        drawItem(cr, item(), 0, -20, 0.55, -0.1);
    drawArms(cr, pose, green, -56);
}

void MonsterArt::drawSpiky(cairo_t* cr, const Pose& pose) const
{
    const Rgb purple = hex(0xA764F0);
    const Rgb spike = hex(0xFFA33A);

    feet(cr, pose, darker(purple, 0.12));
    // Horizontal position and lean of each spike; the outer two fan away from the middle.
    const double spikes[][2] = {{-26, -0.45}, {0, 0.0}, {26, 0.45}};
    for (const auto& s : spikes) {
        cairo_save(cr);
        cairo_translate(cr, s[0], -112);
        cairo_rotate(cr, s[1]);
        // The base lies 8 units below the pivot, inside the body, so the open gap between spike
        // and body never shows. The middle tip reaches -112 - 24 = -136.
        cairo_move_to(cr, -12, 8);
        cairo_curve_to(cr, -8, -6, -3, -16, 0, -24);
        cairo_curve_to(cr, 3, -16, 8, -6, 12, 8);
        cairo_close_path(cr);
        fillOutlined(cr, spike);
        cairo_restore(cr);
    }

    ellipse(cr, 0, -60, 54, 58);
    cairo_path_t* body = cairo_copy_path(cr);
    fillPlain(cr, purple);
    cairo_save(cr);
    cairo_append_path(cr, body);
    cairo_clip(cr);
    ellipse(cr, 0, -20, 34, 22);
    fillPlain(cr, hex(0xD9BCFF));
    // The third spot crosses the body's upper edge and is trimmed by the clip.
    for (const auto& s : {std::pair{-42.0, -70.0}, std::pair{44.0, -50.0}, std::pair{-34.0, -104.0}}) {
        ellipse(cr, s.first, s.second, 6, 6);
        fillPlain(cr, darker(purple, 0.15));
    }
    cairo_restore(cr);
    cairo_append_path(cr, body);
    cairo_path_destroy(body);
    setColour(cr, ink());
    cairo_set_line_width(cr, OUTLINE);
    cairo_stroke(cr);

    eye(cr, -18, -80, 13, pose);
    eye(cr, 18, -80, 13, pose);
    cheek(cr, -36, -58, 7);
    cheek(cr, 36, -58, 7);
    // Teeth are requested only for the open mouth, while the one-eyed monster asks for them with
    // any mouth style.
    mouth(cr, 0, -54, 32, pose, false, pose.mouth == MouthStyle::Open);

    if (pose.holdsItem)
        drawItem(cr, item(), 0, -20, 0.55, 0.12);
    drawArms(cr, pose, purple, -60);
}

} // namespace spritegen
