#pragma once

#include "hive/core/IUpdatable.h"
#include "hive/scene/interfaces/IScene.h"
#include "hive/scene/interfaces/ISceneManager.h"
#include "hive/scene/interfaces/ISceneManagerSurfaceController.h"
#include "hive/scene/interfaces/ITransitionEffector.h"
#include "hive/scene/interfaces/NavigationParams.h"
#include "hive/transition/RegisteredTransition2D.h"
#include "hive/transition/TransitionEvent.h"
#include "hive/transition/TransitionObject.h"
#include "hive/updating/Manager.h"
#include "platform/time/Timer.h"

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hive {

// Holds one scene's child scenes by id and moves between them, one transition at a time: it prepares
// the target, deactivates the scene being left, runs one effector that its owning scene steps once per
// update, and at the end parks the scene that was left and activates the new one. Requests made while
// a transition runs, or for a target that is not ready, wait in a queue that the end of a transition
// and a 500 ms check take up. A snap transition completes inside gotoScene.
//
// Registered scenes are owned here: unregistering one, or destroying the manager, destroys it. Both
// also drop every reference to the scene (the queue, a transition it takes part in), and destroy
// stops the queue check, so nothing is called for a scene or a manager that is gone.
//
// A manager lives in a shared_ptr (it calls back weakly and keeps itself alive across a navigation).
class SceneManager : public Manager<IScene>, public ISceneManager, public IUpdatable {
public:
    SceneManager();
    ~SceneManager() override;

    // Maps the scene under the id it has now (a later scene with the same id takes the map entry; both
    // stay in the list) and tells it its manager.
    std::shared_ptr<IScene> registerObject(std::shared_ptr<IScene> scene) override;
    // Destroys the scene and forgets it; false when it was not held.
    bool unregisterObject(const std::shared_ptr<IScene>& scene) override;
    void setSurface(std::shared_ptr<ISceneManagerSurfaceController> controller);

    std::shared_ptr<IScene> getSceneByID(const std::string& id) const override;
    void gotoScene(const NavigationParams& params) override;
    // Takes the manager back to no current scene (deactivating and parking it); refused while transiting.
    void unsetCurrentScene();
    void registerTransition(const std::shared_ptr<IScene>& source, const std::shared_ptr<IScene>& target,
                            std::shared_ptr<ITransitionEffector> effector, bool bidirectional = true);
    virtual void transitionScenes(const TransitionObject& transition);
    // The first registered pair's effector, or the default.
    std::shared_ptr<ITransitionEffector> getTransitionEffector(const std::shared_ptr<IScene>& a,
                                                               const std::shared_ptr<IScene>& b) const;
    // Steps a running transition once.
    void update() override;
    bool updateEnabled() const override { return true; }
    void setDefaultTransitionEffector(std::shared_ptr<ITransitionEffector> effector);
    void setParentSceneManager(ISceneManager* manager) override { _parentSceneManager = manager; }
    void destroy() override;

    const std::shared_ptr<ISceneManagerSurfaceController>& surfaceController() const { return _surfaceController; }
    const std::shared_ptr<ITransitionEffector>& defaultTransitionEffector() const { return _defaultTransitionEffector; }
    bool isTransiting() const;
    const std::map<std::string, std::shared_ptr<IScene>>& scenesByID() const { return _scenesByID; }
    std::shared_ptr<IScene> prevScene() const { return _prevScene; }
    // Empty when there is no previous scene.
    std::string prevSceneID() const;
    std::shared_ptr<IScene> currentScene() const override { return _currentScene; }
    std::shared_ptr<IScene> nextScene() const { return _nextScene; }
    ISceneManager* parentSceneManager() const override { return _parentSceneManager; }
    const std::deque<NavigationParams>& queuedTransitions() const { return _queuedTransitions; }
    const std::shared_ptr<platform::Timer>& sceneReadyTimer() const { return _sceneReadyTimer; }

    static constexpr double SCENE_READY_CHECK_MS = 500;

protected:
    void queueTransition(const NavigationParams& params);
    std::optional<NavigationParams> dequeueTransition();
    void stepTransition();
    void onTransitionEnd(const TransitionObject& transition);
    void handleTransitionMidPoint(TransitionEvent& event);
    void handleSceneReadyTimer(platform::Event& event);

    std::shared_ptr<IScene> _currentScene;
    std::shared_ptr<IScene> _nextScene;
    std::shared_ptr<IScene> _prevScene;
    std::shared_ptr<ISceneManagerSurfaceController> _surfaceController;
    std::shared_ptr<ITransitionEffector> transitionEffector;
    std::shared_ptr<platform::Timer> _sceneReadyTimer;
    ISceneManager* _parentSceneManager = nullptr;
    std::shared_ptr<ITransitionEffector> _defaultTransitionEffector;
    std::map<std::string, std::shared_ptr<IScene>> _scenesByID;
    std::deque<NavigationParams> _queuedTransitions;
    std::vector<RegisteredTransition2D> registeredTransitions;

private:
    std::shared_ptr<SceneManager> keepAlive();
    // Drops the running transition without ending it: the effector will not call back.
    void abandonTransition();
    // Lets go of the effector, stopping it first when it still runs this manager's transition.
    void releaseEffector();
    // Whether the request names that registered scene.
    bool requests(const NavigationParams& params, const std::shared_ptr<IScene>& scene) const;
    void forgetScene(const std::shared_ptr<IScene>& scene);
    void stopSceneReadyTimer();
};

} // namespace hive
