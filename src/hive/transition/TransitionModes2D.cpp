/*
 * Hands out one shared instance per preset; an effector holds its running transition's scenes and
 * callback, so users of a preset share those too.
 */
#include "hive/transition/TransitionModes2D.h"

namespace hive {

const std::shared_ptr<BasicTransitionEffector2D>& TransitionModes2D::SNAP()
{
    return BasicTransitionEffector2D::SNAP();
}

const std::shared_ptr<FadeTransitionEffector2D>& TransitionModes2D::BASIC_FADE()
{
    // Never destroyed, like SNAP.
    static auto* fade = new std::shared_ptr<FadeTransitionEffector2D>(std::make_shared<FadeTransitionEffector2D>());
    return *fade;
}

} // namespace hive
