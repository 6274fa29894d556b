/*
 * Turns a label's motion and a drawing number into the values a creature drawing reads. The place
 * in the loop, t, gives two basic curves, and the switch combines them into lift, squash, tilt and
 * limb movement for the chosen motion. Fields that a motion leaves alone keep the defaults from
 * Pose. Nothing is remembered between calls, so drawings can be asked for in any order.
 */
#include "Pose.h"

#include <cmath>
#include <numbers>

namespace spritegen {

Pose poseFor(const LabelSpec& label, int drawing)
{
    Pose pose;
    // With 8 drawings t runs 0, 0.125 and so on up to 0.875; it stops short of 1 because that
    // would repeat drawing 0. A count of zero gives t = 0 instead of a division by zero.
    double t = label.drawings > 0 ? static_cast<double>(drawing) / label.drawings : 0.0;
    double wave = std::sin(2 * std::numbers::pi * t);
    double bump = std::sin(std::numbers::pi * t); // 0 at the ends of the loop, 1 half way
    pose.phase = t;
    pose.holdsItem = label.item;
    pose.highlight = label.highlight;

    switch (label.motion) {
    case Motion::Bob:
        // Squaring the bump makes the lift level off at both ends of the loop, so the bob passes
        // smoothly through the ground; bump alone would bounce sharply there.
        pose.lift = 3.0 * bump * bump;
        pose.squash = 0.035 * std::cos(2 * std::numbers::pi * t);
        pose.flap = 0.5 * wave;
        pose.look = 0.25 * std::sin(2 * std::numbers::pi * t + 0.6);
        // One short blink late in the loop; a loop of one or two drawings keeps its eyes open.
        if (label.drawings >= 4 && drawing == (label.drawings * 3) / 4)
            pose.blink = 1;
        break;
    case Motion::Excited:
        pose.eyes = EyeStyle::Wide;
        pose.mouth = MouthStyle::Open;
        pose.lift = 12.0 * bump;
        // At drawing 0 bump is 0 and the formula would give no squash, so the crouch before the
        // jump is set by hand.
        pose.squash = drawing == 0 ? 0.07 : -0.05 * bump;
        pose.arms = 0.5 + 0.5 * bump;
        pose.flap = wave;
        break;
    case Motion::Hop:
        pose.eyes = drawing == 0 ? EyeStyle::Wide : EyeStyle::Happy;
        pose.mouth = MouthStyle::Open;
        pose.lift = 16.0 * bump;
        pose.squash = drawing == 0 ? 0.06 : -0.06 * bump;
        pose.arms = 0.3 + 0.7 * bump;
        pose.sparkle = bump;
        break;
    case Motion::Cheer:
        pose.eyes = EyeStyle::Happy;
        pose.mouth = MouthStyle::Open;
        // The absolute value turns one swing into two hops, with peaks at t = 0.25 and 0.75. The
        // tilt keeps its sign, so the first hop leans right and the second left.
        pose.lift = 11.0 * std::fabs(wave);
        pose.squash = -0.05 * std::fabs(wave);
        pose.tilt = 0.12 * wave;
        pose.arms = 0.8 + 0.2 * std::fabs(wave);
        pose.flap = std::sin(4 * std::numbers::pi * t);
        pose.sparkle = 1;
        break;
    case Motion::Shake:
        pose.mouth = MouthStyle::Wobble;
        // Two full swings fit in one loop: with 8 drawings, drawing 1 leans fully right and
        // drawing 3 fully left. The pupils move against the lean.
        pose.tilt = 0.13 * std::sin(4 * std::numbers::pi * t);
        pose.look = -std::sin(4 * std::numbers::pi * t);
        pose.arms = 0.25;
        pose.flap = 0.6 * std::sin(4 * std::numbers::pi * t);
        break;
    case Motion::Carried:
        pose.eyes = EyeStyle::Wide;
        pose.mouth = MouthStyle::Oh;
        pose.dangling = true;
        // These values do not depend on t, so the drawings of a carried label differ only in
        // phase.
        pose.lift = 10;
        pose.squash = -0.05;
        pose.tilt = 0.05;
        pose.arms = 0.9;
        break;
    case Motion::Still:
        if (label.highlight)
            pose.mouth = MouthStyle::Open;
        break;
    case Motion::Item:
        pose.itemOnly = true;
        break;
    }
    return pose;
}

} // namespace spritegen
