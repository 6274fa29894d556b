#pragma once

#include "hive/transition/StaticWipeTransitionEffector2D.h"

namespace app {

// The app's wipe: the framework's wipe, with the borders of the clip's "transition" child moved to the
// real screen edges on every step, so the wipe covers the side bands too.
class KobbleGenericTransitionEffector2D : public hive::StaticWipeTransitionEffector2D {
public:
    KobbleGenericTransitionEffector2D(std::shared_ptr<platform::MovieClip> clip,
                                      std::shared_ptr<platform::DisplayObjectContainer> container, int speed = 1,
                                      std::string soundRef = {});

    void step() override;

    // Design units; minus the side band's width for a clip made off the stage.
    const double bBoundsOffset;
};

} // namespace app
