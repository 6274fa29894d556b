#pragma once

#include <filesystem>
#include <memory>

namespace platform {
class Sprite;
class Stage;
class SymbolLibrary;
} // namespace platform

namespace app {
class Config;
class RootScene;
} // namespace app

namespace launcher {

// The first screen: sets up the stage (the design space scaled to the screen height and centred, the
// positioning helper, the stage quality, the buttons' frame labels), reads and checks the scene
// configuration, builds the whole scene tree from it and shows the root scene, which is the title.
class SceneTreeStart {
public:
    static constexpr double DESIGN_WIDTH = 1280;
    static constexpr double DESIGN_HEIGHT = 800;
    // Where the configuration lies in the built assets.
    static constexpr const char* CONFIG_FILE = "config/ConfigXML.xml";

    // Throws std::runtime_error for a configuration or asset fault, naming the file.
    SceneTreeStart(platform::Stage& stage, platform::SymbolLibrary& library, const std::filesystem::path& assetsDir);
    ~SceneTreeStart();
    SceneTreeStart(const SceneTreeStart&) = delete;
    SceneTreeStart& operator=(const SceneTreeStart&) = delete;

    const std::shared_ptr<app::RootScene>& root() const { return _root; }
    const std::shared_ptr<app::Config>& config() const { return _config; }
    // The scaled container the root scene's display root lies in.
    const std::shared_ptr<platform::Sprite>& baseContainer() const { return _base; }

    void destroy();

private:
    std::shared_ptr<platform::Sprite> _base;
    std::shared_ptr<app::Config> _config;
    std::shared_ptr<app::RootScene> _root;
};

} // namespace launcher
