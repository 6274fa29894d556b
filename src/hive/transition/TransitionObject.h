#pragma once

#include "hive/scene/interfaces/IScene.h"
#include "hive/scene/interfaces/ITransitionEffector.h"

#include <memory>

namespace hive {

// What a scene manager carries through an effector to its own end callback.
struct TransitionObject {
    std::shared_ptr<IScene> sourceScene;
    std::shared_ptr<IScene> targetScene;
    std::shared_ptr<ITransitionEffector> overrideTransition;
    bool autoActivate = true;
};

} // namespace hive
