#pragma once

#include "hive/core/IUpdatable.h"
#include "hive/scene/NavigationTable.h"
#include "hive/scene/SceneManager.h"
#include "hive/scene/TransitionTable.h"
#include "hive/scene/interfaces/IScene.h"
#include "hive/scene/interfaces/ISceneView.h"
#include "hive/updating/EnablableManager.h"
#include "hive/updating/UpdateManager.h"
#include "platform/display/Sprite.h"
#include "platform/signals/Signal.h"

#include <memory>
#include <string>

namespace hive {

// The nestable scene: it owns a scene manager for its child scenes, an update manager and an
// enablable manager, a navigation table and (shared down the tree) a transition table, and moves
// through parked, prepared, activated and deactivated. Its display root holds, bottom to top, the
// surface of its child scenes, the container of transition clips and, while not parked, its view.
//
// Made in two steps: construct it (in a shared_ptr), then init. Subclasses override the set-up steps
// that init calls, never the constructor.
class SceneManagerScene : public IScene, public IUpdatable {
public:
    static constexpr unsigned IENABLABLE_FLAG = 1;
    static constexpr unsigned IUPDATEABLE_FLAG = 2;
    static constexpr unsigned ISCENE_FLAG = 4;
    static constexpr const char* EV_READY = "EV_READY";
    static constexpr const char* EV_UNREADY = "EV_UNREADY";

    SceneManagerScene();
    ~SceneManagerScene() override;

    // Once per scene; a second call throws "attempted to re-initialise scene".
    void init(const SceneManagerSceneParams& params) override;
    virtual void initComplete();
    // Destroys the own scene manager and with it every child scene. The view, the two managers and the
    // signal are left to subclasses.
    void destroy() override;
    void registerNavigation(const std::string& key, const std::string& targetSceneID,
                            const std::string& transitionID = {}) override;
    void prepare() override;
    void activate() override;
    void deactivate() override;
    void park() override;
    void enable() override;
    void disable() override;
    // A fresh view for an active scene: deactivate, unbuild, build, activate.
    virtual void resetView();
    void onSceneManagerRegistration(ISceneManager* manager) override;
    void update() override;
    virtual void navigateTo(const std::string& key);

    unsigned sceneState() const override { return _state; }
    unsigned state() const { return _state; }
    std::shared_ptr<platform::DisplayObjectContainer> view() const override { return _mainView; }
    bool updateEnabled() const override { return _updateEnabled; }
    bool isEnabled() const override { return _isEnabled; }
    const std::string& sceneID() const override { return _sceneID; }
    void setSceneID(std::string id) override { _sceneID = std::move(id); }
    bool isTransitionReady() const override { return _isReady; }
    const std::shared_ptr<SceneManager>& sceneManager() const { return _sceneManager; }
    platform::Signal<std::shared_ptr<IScene>, unsigned>& stateChanged() override { return _stateChanged; }

    // Hooks a scene manager calls at a wipe's midpoint.
    void onTransitionMidPointIn() override {}
    void onTransitionMidPointOut() override {}

    std::shared_ptr<NavigationTable> navigationTable = std::make_shared<NavigationTable>();
    // Replaced by the parent's table when this scene is registered as a child scene.
    std::shared_ptr<TransitionTable> transitionTable = std::make_shared<TransitionTable>();

protected:
    void registerParts(const Registrant& object, unsigned flags) override;
    void unregisterParts(const Registrant& object, unsigned flags) override;

    void addUpdateListener();
    void removeUpdateListener();
    void handleEnterFrame(platform::Event& event);
    // Announces a change of state; nothing when the state is unchanged.
    void setState(unsigned state);
    void setReadyState();
    void unsetReadyState();
    virtual void initView();
    virtual void initSceneManager();
    virtual void initEnablableManager();
    virtual void initUpdateManager();
    virtual void build();
    virtual void unbuild();
    // The view to build; none for a scene without a view.
    virtual std::shared_ptr<ISceneView> factorySceneView();
    virtual void onSceneStateChanged(std::shared_ptr<IScene> scene, unsigned state);

    bool initialised = false;
    bool _isReady = false;
    bool _isEnabled = false;
    bool _updateEnabled = false;
    unsigned _state = 0;
    std::string _sceneID;
    std::shared_ptr<SceneManager> _sceneManager;
    std::shared_ptr<UpdateManager> updateManager;
    std::shared_ptr<EnablableManager> enablableManager;
    std::shared_ptr<platform::Sprite> _mainView;
    std::shared_ptr<platform::Sprite> sceneContainer;
    std::shared_ptr<platform::Sprite> transitionContainer;
    std::shared_ptr<ISceneView> sceneView;
    platform::Signal<std::shared_ptr<IScene>, unsigned> _stateChanged;

private:
    std::shared_ptr<SceneManagerScene> keepAlive();
};

} // namespace hive
