#pragma once

#include "hive/scene/interfaces/IScene.h"
#include "hive/scene/interfaces/ITransitionEffector.h"

#include <memory>

namespace hive {

// An effector a scene manager uses for one ordered pair of its scenes.
struct RegisteredTransition2D {
    std::shared_ptr<IScene> sourceScene;
    std::shared_ptr<IScene> targetScene;
    std::shared_ptr<ITransitionEffector> effector;
};

} // namespace hive
