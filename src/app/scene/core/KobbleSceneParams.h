#pragma once

#include "hive/scene/interfaces/SceneManagerSceneParams.h"

#include <memory>
#include <string>

namespace app {

class Config;

// What a scene of the app is initialised with: the shared config and a resource id nothing reads.
// The scene id is set afterwards, from the configuration.
struct KobbleSceneParams : hive::SceneManagerSceneParams {
    KobbleSceneParams(std::shared_ptr<Config> config, std::string resourceID = {})
        : hive::SceneManagerSceneParams({}, nullptr, false), config(std::move(config)),
          resourceID(std::move(resourceID))
    {
    }

    std::shared_ptr<Config> config;
    std::string resourceID;
};

} // namespace app
