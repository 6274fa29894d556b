#include "hive/scene/SceneManager.h"

#include "hive/scene/SceneEvent.h"
#include "hive/scene/interfaces/IUpdateSceneOnMidpoint.h"
#include "hive/scene/interfaces/SceneStates.h"
#include "hive/transition/BasicTransitionEffector2D.h"
#include "platform/core/Debug.h"
#include "platform/core/Memory.h"

#include <algorithm>
#include <stdexcept>

namespace hive {

namespace {

const char* const INCONSISTENT_STATE =
    "Target scene is in inconsistent state (activated or deactivated); sceneManager expects the target scene to "
    "be either parked [pending preparation] or prepared [pending ready state]...";

void debug(const std::string& line)
{
    platform::trace("SceneManager." + line);
}

} // namespace

SceneManager::SceneManager()
    : _sceneReadyTimer(platform::Timer::create(SCENE_READY_CHECK_MS)),
      _defaultTransitionEffector(BasicTransitionEffector2D::SNAP())
{
    _sceneReadyTimer->addEventListener(platform::TimerEvent::TIMER, this, &SceneManager::handleSceneReadyTimer);
}

SceneManager::~SceneManager()
{
    if (_sceneReadyTimer) {
        _sceneReadyTimer->reset();
        _sceneReadyTimer->removeEventListener(platform::TimerEvent::TIMER, this, &SceneManager::handleSceneReadyTimer);
    }
    releaseEffector();
}

std::shared_ptr<IScene> SceneManager::registerObject(std::shared_ptr<IScene> scene)
{
    if (!scene)
        return scene;
    Manager<IScene>::registerObject(scene);
    _scenesByID[scene->sceneID()] = scene;
    scene->onSceneManagerRegistration(this);
    return scene;
}

bool SceneManager::unregisterObject(const std::shared_ptr<IScene>& scene)
{
    if (!scene || !holds(scene))
        return false;
    auto keep = scene;
    forgetScene(keep);
    keep->destroy();
    // Only the entry that names this scene: a later scene with the same id keeps its own.
    for (auto it = _scenesByID.begin(); it != _scenesByID.end();) {
        if (it->second == keep)
            it = _scenesByID.erase(it);
        else
            ++it;
    }
    Manager<IScene>::unregisterObject(keep);
    return true;
}

void SceneManager::forgetScene(const std::shared_ptr<IScene>& scene)
{
    bool inTransition = transitionEffector && (scene == _nextScene || scene == _currentScene);
    if (inTransition)
        abandonTransition();
    if (_surfaceController && (scene == _currentScene || scene == _prevScene))
        _surfaceController->removeSceneFromSurface(scene);
    if (_currentScene == scene)
        _currentScene.reset();
    if (_nextScene == scene)
        _nextScene.reset();
    if (_prevScene == scene)
        _prevScene.reset();
    auto named = [&](const NavigationParams& p) { return requests(p, scene); };
    _queuedTransitions.erase(std::remove_if(_queuedTransitions.begin(), _queuedTransitions.end(), named),
                             _queuedTransitions.end());
    if (_queuedTransitions.empty())
        stopSceneReadyTimer();
    registeredTransitions.erase(std::remove_if(registeredTransitions.begin(), registeredTransitions.end(),
                                               [&](const RegisteredTransition2D& r) {
                                                   return r.sourceScene == scene || r.targetScene == scene;
                                               }),
                                registeredTransitions.end());
}

bool SceneManager::requests(const NavigationParams& params, const std::shared_ptr<IScene>& scene) const
{
    auto it = _scenesByID.find(params.sceneID);
    return it != _scenesByID.end() && it->second == scene;
}

void SceneManager::releaseEffector()
{
    if (!transitionEffector)
        return;
    // A shared effector may have been started since by another manager: stop only our own transition.
    if (transitionEffector->isTransiting() && transitionEffector->targetScene() == _nextScene)
        transitionEffector->cancelTransition();
    transitionEffector->removeEventListener(TransitionEvent::MIDPOINT, this, &SceneManager::handleTransitionMidPoint);
    transitionEffector.reset();
}

void SceneManager::abandonTransition()
{
    if (!transitionEffector)
        return;
    releaseEffector();
    // The scene that was being entered stays prepared but is not shown; the one being left stays current.
    if (_surfaceController) {
        _surfaceController->removeSceneFromSurface(_nextScene);
        _surfaceController->addSceneToSurface(_currentScene);
    }
    _nextScene.reset();
}

std::shared_ptr<SceneManager> SceneManager::keepAlive()
{
    return std::static_pointer_cast<SceneManager>(std::static_pointer_cast<Manager<IScene>>(weak_from_this().lock()));
}

void SceneManager::stopSceneReadyTimer()
{
    if (_sceneReadyTimer)
        _sceneReadyTimer->reset();
}

void SceneManager::setSurface(std::shared_ptr<ISceneManagerSurfaceController> controller)
{
    _surfaceController = std::move(controller);
}

std::shared_ptr<IScene> SceneManager::getSceneByID(const std::string& id) const
{
    auto it = _scenesByID.find(id);
    if (it == _scenesByID.end() || !it->second)
        throw std::runtime_error("Scene " + id + " not found");
    return it->second;
}

bool SceneManager::isTransiting() const
{
    return transitionEffector && transitionEffector->isTransiting();
}

std::string SceneManager::prevSceneID() const
{
    return _prevScene ? _prevScene->sceneID() : std::string();
}

void SceneManager::gotoScene(const NavigationParams& params)
{
    auto self = keepAlive(); // a navigation may tear down the scene that owns this manager
    debug("gotoScene " + params.toString());
    auto target = getSceneByID(params.sceneID);

    if (_currentScene && target == _currentScene) {
        // While a transition runs the current scene is the one being left: going back to it has to
        // wait until it has been left.
        if (isTransiting()) {
            debug("gotoScene: " + params.sceneID + " is being left, request queued");
            queueTransition(params);
        } else {
            debug("gotoScene: " + params.sceneID + " is already the current scene");
        }
        return;
    }

    unsigned state = target->sceneState();
    if (state == SceneStates::STATE_ACTIVATED || state == SceneStates::STATE_DEACTIVATED)
        throw std::runtime_error(INCONSISTENT_STATE);

    if (state == SceneStates::STATE_PARKED) {
        debug("gotoScene: preparing " + params.sceneID);
        target->prepare();
        SceneEvent targeted(SceneEvent::TRANSITION_TARGETED, target);
        dispatchEvent(targeted);
    }

    if (isTransiting() && target != _nextScene) {
        debug("gotoScene: transition running, request for " + params.sceneID + " queued");
        queueTransition(params);
        return;
    }

    if (_currentScene && _currentScene->sceneState() == SceneStates::STATE_ACTIVATED) {
        debug("gotoScene: deactivating " + _currentScene->sceneID());
        _currentScene->deactivate();
    }

    if (target->isTransitionReady()) {
        debug("gotoScene: transition to " + params.sceneID);
        SceneEvent ready(SceneEvent::TRANSITION_READY, target);
        dispatchEvent(ready);
        _nextScene = target;
        transitionScenes(
            TransitionObject{_currentScene, target, params.overrideTransitionEffector, params.autoActivate});
    } else {
        debug("gotoScene: " + params.sceneID + " not ready, request queued");
        queueTransition(params);
    }
}

void SceneManager::transitionScenes(const TransitionObject& transition)
{
    auto self = keepAlive();
    auto effector = transition.overrideTransition
                        ? transition.overrideTransition
                        : getTransitionEffector(transition.sourceScene, transition.targetScene);
    // Asked again for the scene being entered: the same effector starts afresh by itself, another one
    // takes over from a running one that must then neither go on nor call back.
    if (transitionEffector != effector)
        releaseEffector();
    transitionEffector = effector;
    if (std::dynamic_pointer_cast<IUpdateSceneOnMidpoint>(effector)) {
        effector->addEventListener(TransitionEvent::MIDPOINT, this, &SceneManager::handleTransitionMidPoint);
    } else if (_surfaceController) {
        _surfaceController->addSceneToSurface(transition.sourceScene);
        _surfaceController->addSceneToSurface(transition.targetScene);
    }
    TransitionEvent begin(TransitionEvent::BEGIN, transition.sourceScene, transition.targetScene);
    dispatchEvent(begin);
    // Held weakly: a manager that is gone is never called back.
    std::weak_ptr<SceneManager> weak = self;
    effector->transitionScenes(transition.sourceScene, transition.targetScene, [weak, transition] {
        if (auto manager = weak.lock())
            manager->onTransitionEnd(transition);
    });
}

std::shared_ptr<ITransitionEffector> SceneManager::getTransitionEffector(const std::shared_ptr<IScene>& a,
                                                                         const std::shared_ptr<IScene>& b) const
{
    for (const auto& r : registeredTransitions)
        if (r.sourceScene == a && r.targetScene == b)
            return r.effector;
    return _defaultTransitionEffector;
}

void SceneManager::registerTransition(const std::shared_ptr<IScene>& source, const std::shared_ptr<IScene>& target,
                                      std::shared_ptr<ITransitionEffector> effector, bool bidirectional)
{
    registeredTransitions.push_back({source, target, effector});
    if (bidirectional)
        registeredTransitions.push_back({target, source, effector});
}

void SceneManager::setDefaultTransitionEffector(std::shared_ptr<ITransitionEffector> effector)
{
    _defaultTransitionEffector = std::move(effector);
}

void SceneManager::update()
{
    if (isTransiting())
        stepTransition();
}

void SceneManager::stepTransition()
{
    auto self = keepAlive();
    if (auto effector = transitionEffector)
        effector->step();
}

void SceneManager::onTransitionEnd(const TransitionObject& transition)
{
    auto self = keepAlive();
    // Activation and the next request may re-enter this manager: work on locals from here on.
    auto previous = _currentScene;
    _prevScene = previous;
    if (previous) {
        previous->park();
        // What the parked scene decoded goes back to the system, not only to the heap.
        platform::releaseFreedMemory();
    }
    auto current = _nextScene;
    _currentScene = current;
    _nextScene.reset();
    releaseEffector(); // it has ended
    // Requests for the scene just entered are met by this transition; the last of them says whether it
    // is activated. Handed on, they would find it current and end the chain with it never activated.
    bool autoActivate = transition.autoActivate;
    auto next = dequeueTransition();
    while (next && current && requests(*next, current)) {
        autoActivate = next->autoActivate;
        next = dequeueTransition();
    }
    if (!next && autoActivate && current)
        current->activate();
    if (_surfaceController && previous)
        _surfaceController->removeSceneFromSurface(previous);
    if (next) {
        gotoScene(*next);
    } else {
        TransitionEvent complete(TransitionEvent::COMPLETE, previous, current);
        dispatchEvent(complete);
    }
}

void SceneManager::handleTransitionMidPoint(TransitionEvent& event)
{
    auto self = keepAlive();
    if (auto* effector = event.currentTargetAs<ITransitionEffector>())
        effector->removeEventListener(TransitionEvent::MIDPOINT, this, &SceneManager::handleTransitionMidPoint);
    auto source = event.sourceScene();
    auto target = event.targetScene();
    if (source) {
        if (_surfaceController)
            _surfaceController->removeSceneFromSurface(source);
        source->onTransitionMidPointOut();
    }
    if (target) {
        target->onTransitionMidPointIn();
        if (_surfaceController)
            _surfaceController->addSceneToSurface(target);
    }
    TransitionEvent midpoint(TransitionEvent::MIDPOINT, source, target);
    dispatchEvent(midpoint);
}

void SceneManager::queueTransition(const NavigationParams& params)
{
    _queuedTransitions.push_back(params);
    if (!_sceneReadyTimer->running())
        _sceneReadyTimer->start();
}

std::optional<NavigationParams> SceneManager::dequeueTransition()
{
    if (_queuedTransitions.empty())
        return std::nullopt;
    auto params = std::move(_queuedTransitions.front());
    _queuedTransitions.pop_front();
    return params;
}

void SceneManager::handleSceneReadyTimer(platform::Event&)
{
    auto self = keepAlive();
    if (isTransiting())
        return;
    if (!_queuedTransitions.empty()) {
        auto it = _scenesByID.find(_queuedTransitions.front().sceneID);
        if (it != _scenesByID.end() && it->second && it->second->isTransitionReady()) {
            auto params = dequeueTransition();
            gotoScene(*params);
        }
    }
    if (_queuedTransitions.empty())
        stopSceneReadyTimer();
}

void SceneManager::unsetCurrentScene()
{
    if (!_currentScene || isTransiting())
        return;
    auto self = keepAlive();
    auto current = _currentScene;
    if (current->sceneState() == SceneStates::STATE_ACTIVATED)
        current->deactivate();
    if (current->sceneState() != SceneStates::STATE_PARKED)
        current->park();
    if (_surfaceController)
        _surfaceController->removeSceneFromSurface(current);
    if (_currentScene == current)
        _currentScene.reset();
}

void SceneManager::destroy()
{
    auto self = keepAlive();
    stopSceneReadyTimer();
    _queuedTransitions.clear();
    abandonTransition();
    Manager<IScene>::destroy(); // unregisters, and so destroys, every scene
    _currentScene.reset();
    _nextScene.reset();
    _prevScene.reset();
    _scenesByID.clear();
    registeredTransitions.clear();
    _parentSceneManager = nullptr;
}

} // namespace hive
