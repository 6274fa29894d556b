/*
 * Composes a frame in layers: shadow, glow, creature, sparkles. It maps the box to logical units,
 * then gives the creature its own nested transform, so the pose's lift, lean and squash leave the
 * other layers in place.
 */
#include "FrameRenderer.h"

#include "ArtKit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace spritegen {

using namespace art;

namespace {

// Sparkles around the creature: position, size, and where in the loop each one peaks.
constexpr double SPARKLES[][4] = {
    {-72, -52, 11, 0.0}, {74, -70, 13, 0.35}, {-58, -86, 8, 0.6}, {66, 8, 9, 0.15}, {-78, 14, 8, 0.8}, {6, -86, 9, 0.5},
};

void shadow(cairo_t* cr, const CreatureArt& art, const Pose& pose)
{
    // A lift of 10 shrinks the shadow by a quarter, from 44 to 33 units; from 24 upwards it stays
    // at 40 percent.
    double away = std::clamp(pose.lift / 40.0, 0.0, 0.6);
    double rx = (art.floats() ? 30 : 44) * (1 - away);
    ellipse(cr, 0, FrameRenderer::GROUND + 2, rx, 7 * (1 - away));
    fillPlain(cr, hex(0x2B2340), art.floats() ? 0.12 : 0.18);
}

void sparkles(cairo_t* cr, const Pose& pose)
{
    double amount = pose.highlight ? 1.0 : pose.sparkle;
    if (amount <= 0)
        return;
    for (const auto& s : SPARKLES) {
        // Size swings between 0.1 and 1, peaking when the phase equals the sparkle's own offset.
        double twinkle = pose.highlight ? 1.0 : 0.55 + 0.45 * std::cos(2 * std::numbers::pi * (pose.phase - s[3]));
        sparkle(cr, s[0], s[1], s[2] * amount * twinkle, pose.phase * std::numbers::pi / 2);
    }
}

} // namespace

void FrameRenderer::drawFrame(cairo_t* cr, const CreatureArt& art, const Pose& pose, int w, int h)
{
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    cairo_translate(cr, w / 2.0, h / 2.0);
    // A 400 x 300 box gives 1.5 pixels per unit.
    double unit = std::min(w, h) / LOGICAL_SIZE;
    cairo_scale(cr, unit, unit);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

    if (pose.itemOnly) {
        drawItem(cr, art.item(), 0, 0, 1.45);
        cairo_restore(cr);
        return;
    }

    shadow(cr, art, pose);
    // The glow is centred on the frame rather than the body so that it fits inside the frame.
    if (pose.highlight)
        glow(cr, 0, 0, 94, hex(0xFFE14A), 0.85);

    cairo_save(cr);
    // Cairo applies these to points in reverse: squash about the feet, then lean, then lift.
    cairo_translate(cr, 0, GROUND - pose.lift);
    cairo_rotate(cr, pose.tilt);
    cairo_scale(cr, 1 + pose.squash, 1 - pose.squash);
    // The current path is not part of what cairo_save stores, so it is cleared explicitly.
    cairo_new_path(cr);
    art.draw(cr, pose);
    cairo_restore(cr);

    sparkles(cr, pose);
    cairo_restore(cr);
}

} // namespace spritegen
