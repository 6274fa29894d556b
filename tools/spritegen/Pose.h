#pragma once

#include "SheetDescription.h"

namespace spritegen {

enum class EyeStyle { Open, Wide, Happy };
enum class MouthStyle { Smile, Open, Oh, Wobble };

// Everything a creature drawing varies from frame to frame. Lengths are in the drawing's logical
// units (a frame is 200 units across), angles in radians.
struct Pose {
    double lift = 0;   // how far the body is off the ground
    double squash = 0; // > 0 squashed flat, < 0 stretched tall
    double tilt = 0;   // lean about the feet, positive leans right
    double blink = 0;  // 0 eyes open .. 1 shut
    EyeStyle eyes = EyeStyle::Open;
    MouthStyle mouth = MouthStyle::Smile;
    double arms = 0; // wings, flippers or arms: 0 at the sides .. 1 raised
    double flap = 0; // -1 .. 1 small swing on top of `arms`
    double look = 0; // pupils, -1 left .. 1 right
    bool dangling = false;
    bool holdsItem = false;
    bool highlight = false;
    double sparkle = 0; // 0 none .. 1 full
    double phase = 0;   // 0 .. 1 through the label's loop
    bool itemOnly = false;
};

// The pose of one drawing of a label. Every motion is periodic over its drawings, so drawing 0 is
// also where a loop returns to.
Pose poseFor(const LabelSpec& label, int drawing);

} // namespace spritegen
