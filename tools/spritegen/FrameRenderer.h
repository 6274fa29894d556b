#pragma once

#include "CreatureArt.h"
#include "Pose.h"

#include <cairo.h>

namespace spritegen {

// Draws one frame of a creature into the w x h box at the current origin of cr: ground shadow,
// highlight glow, the creature lifted, leaning and squashed as the pose says, then sparkles.
// Nothing is drawn outside the box.
class FrameRenderer {
public:
    // The frame's logical size: 200 units across the shorter side, origin in the middle.
    static constexpr double LOGICAL_SIZE = 200;
    // Where the feet stand, in logical units below the middle of the frame.
    static constexpr double GROUND = 80;

    static void drawFrame(cairo_t* cr, const CreatureArt& art, const Pose& pose, int w, int h);
};

} // namespace spritegen
