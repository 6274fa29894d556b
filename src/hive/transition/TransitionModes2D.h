#pragma once

#include "hive/transition/BasicTransitionEffector2D.h"
#include "hive/transition/FadeTransitionEffector2D.h"

#include <memory>

namespace hive {

// The shared presets.
struct TransitionModes2D {
    // The same instance as BasicTransitionEffector2D::SNAP().
    static const std::shared_ptr<BasicTransitionEffector2D>& SNAP();
    // A fade at 0.2 without a sound.
    static const std::shared_ptr<FadeTransitionEffector2D>& BASIC_FADE();
};

} // namespace hive
