#pragma once

#include "hive/scene/SceneManager.h"

#include <memory>

namespace app {

class Config;

// The scene manager of the root, the hub and the free-play games: asking for the current scene again
// gives it a fresh view. While a transition runs such a request waits in the queue like any other,
// so a view that an effector still holds is never rebuilt under it.
class KobbleSceneManager : public hive::SceneManager {
public:
    explicit KobbleSceneManager(std::shared_ptr<Config> config);

    void gotoScene(const hive::NavigationParams& params) override;
    void destroy() override;

private:
    std::shared_ptr<Config> config;
};

} // namespace app
