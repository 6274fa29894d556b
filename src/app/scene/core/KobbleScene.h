#pragma once

#include "app/signals/NavigationSignal.h"
#include "hive/scene/SceneManagerScene.h"

#include <memory>
#include <string>
#include <vector>

namespace app {

class Config;
class IAssetProvider;
class KobbleSceneManager;
class KobbleSceneView;
struct SceneClass;

// Every scene of the app: the framework's nestable scene with the shared config, an asset provider,
// a navigation signal that its view sends keys on, an entry child scene entered whenever the scene
// is prepared, and registration of its effect sounds by id. Made and wired by KobbleSceneFactory.
class KobbleScene : public hive::SceneManagerScene {
public:
    // How the factory knows this class: its qualified name and its settable properties.
    static const SceneClass& sceneClass();

    // Takes a KobbleSceneParams (other params give no config).
    void init(const hive::SceneManagerSceneParams& params) override;
    void prepare() override;
    void destroy() override;
    // Pause or resume the current view when it is IPausable.
    virtual void pauseView();
    virtual void unpauseView();

    void setSkinID(std::string id) { _skinID = std::move(id); }
    // None when this scene keeps the framework's plain scene manager.
    std::shared_ptr<KobbleSceneManager> kobbleSceneManager() const;
    const std::shared_ptr<hive::ISceneView>& currentView() const { return sceneView; }

    // Empty: no entry scene.
    std::string entrySceneID;
    std::shared_ptr<NavigationSignal> navigationSignal;

protected:
    virtual void initAssetProvider();
    std::shared_ptr<hive::ISceneView> factorySceneView() override;
    void registerSFX(const std::vector<std::string>& ids);
    void releaseSFX(const std::vector<std::string>& ids);

    void onNavigationKey(std::string key) { navigateTo(key); }

    std::string resourceID;
    std::shared_ptr<Config> config;
    std::shared_ptr<IAssetProvider> assets;
    std::string _skinID;
    std::vector<std::string> sfx;
};

} // namespace app
