/*
 * Paints a hen from back to front, so each later part hides the edges of what it overlaps: legs,
 * comb, body, belly, face, held item, then wings. Coordinates put the feet near the origin with up
 * negative, and the pose moves only the legs, face, wings and item.
 */
#include "ChickenArt.h"

#include "ArtKit.h"

#include <cmath>

namespace spritegen {

using namespace art;

void ChickenArt::draw(cairo_t* cr, const Pose& pose) const
{
    const Rgb yellow = hex(0xFFD83B);
    const Rgb legOrange = hex(0xFF9A1F);

    for (double side : {-1.0, 1.0}) {
        double fx = side * (pose.dangling ? 22 : 17);
        double fy = pose.dangling ? 8 : -3;
        cairo_move_to(cr, side * 14, -16);
        cairo_line_to(cr, fx, fy);
        strokeLimb(cr, legOrange, 5);
        // Three toes.
        for (double toe : {-0.6, 0.0, 0.6}) {
            // Dangling feet splay outwards: the right foot's middle toe moves 11 * sin(0.35),
            // about 3.8 units, to the right.
            double spread = pose.dangling ? side * 0.35 : 0.0;
            cairo_move_to(cr, fx, fy);
            cairo_line_to(cr, fx + 11 * std::sin(toe + spread), fy + 5 + 3 * std::cos(toe));
        }
        strokeLimb(cr, legOrange, 4);
    }

    // Comb behind the head so the body overlaps its base.
    const double comb[][3] = {{-13, -108, 11}, {0, -117, 13}, {13, -108, 11}};
    for (const auto& c : comb) {
        ellipse(cr, c[0], c[1], c[2], c[2]);
        fillOutlined(cr, hex(0xFF4A4A));
    }

    ellipse(cr, 0, -58, 51, 56);
    fillOutlined(cr, yellow);
    ellipse(cr, 0, -38, 33, 27);
    fillPlain(cr, hex(0xFFF1A8));

    eye(cr, -18, -76, 11, pose);
    eye(cr, 18, -76, 11, pose);
    cheek(cr, -34, -56, 7);
    cheek(cr, 34, -56, 7);
    beak(cr, 0, -60, 14, pose);

    // Painted after the belly and before the wings, so a wing that meets the item lies on top.
    if (pose.holdsItem)
        drawItem(cr, item(), 0, -30, 0.55, -0.15);

    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, side * 44, -66);
        // The wing points down from its shoulder at the origin; holding an item opens the resting
        // angle from 0.15 to 0.55.
        cairo_rotate(cr, limbAngle(side, pose, pose.holdsItem ? 0.55 : 0.15));
        // A feathered wing: an oval with a scalloped tip.
        cairo_move_to(cr, -11, 0);
        cairo_curve_to(cr, -14, 16, -10, 30, 0, 36);
        cairo_curve_to(cr, 10, 30, 14, 16, 11, 0);
        cairo_curve_to(cr, 6, -8, -6, -8, -11, 0);
        cairo_close_path(cr);
        fillOutlined(cr, hex(0xFFBF1C));
        cairo_restore(cr);
    }
}

} // namespace spritegen
