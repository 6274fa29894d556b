/*
 * Takes a nestable scene through its life cycle and turns navigation keys into scene changes. init
 * comes first, because it creates the display root and the managers the other calls work on.
 * prepare builds a view and park destroys it, both taking the current child scene along, while
 * activate and deactivate switch the view and the enablable objects on and off. A navigation key
 * is looked up as a target path, followed up the parent managers and handed to the manager
 * reached. Updates pass through only while the scene is enabled.
 */
#include "hive/scene/SceneManagerScene.h"

#include "hive/scene/SpriteSurfaceController.h"
#include "hive/scene/interfaces/SceneStates.h"
#include "platform/core/Debug.h"

#include <stdexcept>

namespace hive {

SceneManagerScene::SceneManagerScene() = default;

SceneManagerScene::~SceneManagerScene() = default;

std::shared_ptr<SceneManagerScene> SceneManagerScene::keepAlive()
{
    // Null, not an exception, when no shared_ptr owns the scene, as in a constructor or
    // destructor.
    return std::static_pointer_cast<SceneManagerScene>(std::static_pointer_cast<IScene>(weak_from_this().lock()));
}

void SceneManagerScene::init(const SceneManagerSceneParams& params)
{
    if (initialised)
        throw std::runtime_error("attempted to re-initialise scene");
    // Set before the steps run, so an init that throws halfway cannot be tried again.
    initialised = true;
    initView();
    initSceneManager();
    initEnablableManager();
    initUpdateManager();
    // The id arrives after the set-up steps, so an override of one of them still sees an empty
    // _sceneID.
    _sceneID = params.sceneID;
    if (params.manageUpdate)
        addUpdateListener();
    // Runs once the managers exist, so the enablable manager starts out disabled along with the
    // scene.
    disable();
    initComplete();
}

void SceneManagerScene::initComplete()
{
    setReadyState();
}

void SceneManagerScene::destroy()
{
    // A destroyed scene must not go on stepping from the per-frame event.
    if (_mainView)
        _mainView->removeEventListener(platform::Event::ENTER_FRAME, this, &SceneManagerScene::handleEnterFrame);
    if (_sceneManager)
        _sceneManager->destroy();
}

void SceneManagerScene::registerNavigation(const std::string& key, const std::string& targetSceneID,
                                           const std::string& transitionID)
{
    navigationTable->registerNavigation(key, targetSceneID);
    // Filed under the target, not the key: navigateTo looks it up the same way, so two keys with
    // one target share their transition.
    navigationTable->registerTransition(targetSceneID, transitionID);
}

void SceneManagerScene::prepare()
{
    if (_sceneManager) {
        // Undoes what park did to the current child, which comes back prepared before this scene
        // builds its own view. A child in another state is left as it is.
        auto current = _sceneManager->currentScene();
        if (current && current->sceneState() == SceneStates::STATE_PARKED)
            current->prepare();
    }
    build();
    setState(SceneStates::STATE_PREPARED);
}

void SceneManagerScene::activate()
{
    // Enabling comes first and the announcement last, so state listeners find the scene already
    // running.
    enable();
    if (sceneView)
        sceneView->activate();
    setState(SceneStates::STATE_ACTIVATED);
}

void SceneManagerScene::deactivate()
{
    disable();
    if (sceneView)
        sceneView->deactivate();
    setState(SceneStates::STATE_DEACTIVATED);
}

void SceneManagerScene::park()
{
    if (_sceneManager) {
        // Straight to parked, without deactivating it: it keeps its enabled flags.
        auto current = _sceneManager->currentScene();
        if (current && current->sceneState() != SceneStates::STATE_PARKED)
            current->park();
    }
    unbuild();
    setState(SceneStates::STATE_PARKED);
}

void SceneManagerScene::enable()
{
    if (sceneView)
        sceneView->enable();
    if (enablableManager)
        enablableManager->enable();
    _isEnabled = true;
    // The flag that update checks: clearing it in disable also stops the stepping of the child
    // scene manager, though the frame listener stays attached.
    _updateEnabled = true;
}

void SceneManagerScene::disable()
{
    if (sceneView)
        sceneView->disable();
    if (enablableManager)
        enablableManager->disable();
    _isEnabled = false;
    _updateEnabled = false;
}

void SceneManagerScene::resetView()
{
    // Listeners hear deactivated and then activated, with no parked or prepared between, and the
    // child scenes are not touched.
    deactivate();
    unbuild();
    build();
    activate();
}

void SceneManagerScene::onSceneManagerRegistration(ISceneManager* manager)
{
    // The manager holding this scene becomes the parent of its own manager, the link that each
    // "../" in navigateTo climbs.
    if (_sceneManager)
        _sceneManager->setParentSceneManager(manager);
}

void SceneManagerScene::update()
{
    if (!_updateEnabled)
        return;
    // Stepping may release the last outside reference to this scene; this one lasts until both
    // managers have run.
    auto self = keepAlive();
    if (_sceneManager)
        _sceneManager->update();
    if (updateManager)
        updateManager->update();
}

void SceneManagerScene::registerParts(const Registrant& object, unsigned flags)
{
    // A part is registered only when its flag is set and the object has that part, so build can
    // pass all three flags for a view that is, say, only enablable.
    if ((flags & IENABLABLE_FLAG) && object.enablable && enablableManager)
        enablableManager->registerObject(object.enablable);
    if ((flags & IUPDATEABLE_FLAG) && object.updatable && updateManager)
        updateManager->registerObject(object.updatable);
    if ((flags & ISCENE_FLAG) && object.scene && _sceneManager) {
        object.scene->stateChanged().add(this, &SceneManagerScene::onSceneStateChanged);
        _sceneManager->registerObject(object.scene);
        // The same table object: one table serves the whole subtree below the scene that filled it.
        if (auto child = std::dynamic_pointer_cast<SceneManagerScene>(object.scene))
            child->transitionTable = transitionTable;
    }
}

void SceneManagerScene::unregisterParts(const Registrant& object, unsigned flags)
{
    if ((flags & IENABLABLE_FLAG) && object.enablable && enablableManager)
        enablableManager->unregisterObject(object.enablable);
    if ((flags & IUPDATEABLE_FLAG) && object.updatable && updateManager)
        updateManager->unregisterObject(object.updatable);
    if ((flags & ISCENE_FLAG) && object.scene && _sceneManager) {
        // Disconnected first, because unregistering destroys the child and its last state changes
        // should not reach this scene.
        object.scene->stateChanged().remove(this, &SceneManagerScene::onSceneStateChanged);
        _sceneManager->unregisterObject(object.scene);
    }
}

void SceneManagerScene::navigateTo(const std::string& key)
{
    auto target = navigationTable->getSceneIDFromNavigationKey(key);
    if (target.empty()) {
        platform::trace("- navigateTo command received by scene " + _sceneID + " but no target found for key: " + key);
        return;
    }
    auto transitionID = navigationTable->getTransitionID(target);

    // One level up per "../"; the id is what follows the last one.
    static const std::string UP = "../";
    int levels = 0;
    std::size_t idStart = 0;
    // For "../../menu" the finds hit at 0 and 3, giving two levels, idStart 6 and the id "menu".
    // Without "../" the whole target is the id.
    for (auto at = target.find(UP); at != std::string::npos; at = target.find(UP, idStart)) {
        ++levels;
        idStart = at + UP.size();
    }
    std::string sceneID = target.substr(idStart);

    auto self = keepAlive(); // the navigation may park this scene
    // No level means a child of this scene, one level a sibling, two a sibling of the parent.
    // Climbing past the topmost manager throws.
    ISceneManager* manager = _sceneManager.get();
    for (int i = 0; i < levels; ++i) {
        manager = manager ? manager->parentSceneManager() : nullptr;
        if (!manager)
            throw std::runtime_error("\"../\" notation led to a null value for target scene manager during navigateTo");
    }
    if (!manager)
        return;
    auto effector = transitionID.empty() ? nullptr : transitionTable->getTransitionForID(transitionID);
    manager->gotoScene(NavigationParams(sceneID, effector, true));
}

void SceneManagerScene::addUpdateListener()
{
    platform::trace("SceneManagerScene.addUpdateListener " + _sceneID);
    if (_mainView)
        _mainView->addEventListener(platform::Event::ENTER_FRAME, this, &SceneManagerScene::handleEnterFrame);
}

void SceneManagerScene::removeUpdateListener()
{
    platform::trace("SceneManagerScene.removeUpdateListener " + _sceneID);
    if (_mainView)
        _mainView->removeEventListener(platform::Event::ENTER_FRAME, this, &SceneManagerScene::handleEnterFrame);
}

void SceneManagerScene::handleEnterFrame(platform::Event&)
{
    update();
}

void SceneManagerScene::setState(unsigned state)
{
    if (state == _state)
        return;
    // Stored before the dispatch, so a listener that asks for the state reads the new one.
    _state = state;
    _stateChanged.dispatch(std::static_pointer_cast<IScene>(keepAlive()), state);
}

void SceneManagerScene::setReadyState()
{
    // The flag changes before the event goes out, so listeners to EV_READY already see
    // isTransitionReady as true.
    _isReady = true;
    platform::Event ready(EV_READY);
    dispatchEvent(ready);
}

void SceneManagerScene::unsetReadyState()
{
    _isReady = false;
    platform::Event unready(EV_UNREADY);
    dispatchEvent(unready);
}

void SceneManagerScene::initView()
{
    _mainView = std::make_shared<platform::Sprite>();
    sceneContainer = _mainView->addChild(std::make_shared<platform::Sprite>());
    transitionContainer = _mainView->addChild(std::make_shared<platform::Sprite>());
}

void SceneManagerScene::initSceneManager()
{
    _sceneManager = std::make_shared<SceneManager>();
    // Needs the sceneContainer made by initView, so an initView override has to provide it too.
    _sceneManager->setSurface(std::make_shared<SpriteSurfaceController>(sceneContainer));
}

void SceneManagerScene::initEnablableManager()
{
    enablableManager = std::make_shared<EnablableManager>();
}

void SceneManagerScene::initUpdateManager()
{
    updateManager = std::make_shared<UpdateManager>();
}

void SceneManagerScene::build()
{
    sceneView = factorySceneView();
    if (!sceneView)
        return;
    registerObject(sceneView, IENABLABLE_FLAG | IUPDATEABLE_FLAG | ISCENE_FLAG);
    // A view that is not a display object is still registered, just not shown.
    if (auto display = std::dynamic_pointer_cast<platform::DisplayObject>(sceneView); display && _mainView)
        _mainView->addChild(display);
}

void SceneManagerScene::unbuild()
{
    if (auto view = sceneView) {
        // Same flags as in build, so each registration is undone, and before destroy, so the
        // managers let go of the view first.
        unregisterObject(view, IENABLABLE_FLAG | IUPDATEABLE_FLAG | ISCENE_FLAG);
        if (auto display = std::dynamic_pointer_cast<platform::DisplayObject>(view);
            display && _mainView && display->parent() == _mainView.get())
            _mainView->removeChild(*display);
        view->destroy();
        sceneView.reset();
    }
    // Memory goes with the last reference; there is no collector to ask.
}

std::shared_ptr<ISceneView> SceneManagerScene::factorySceneView()
{
    // An override should make a new view on each call, since unbuild destroys the one before.
    return nullptr;
}

void SceneManagerScene::onSceneStateChanged(std::shared_ptr<IScene> scene, unsigned state)
{
    platform::trace("SceneManagerScene.onSceneStateChanged " + _sceneID + ": " + (scene ? scene->sceneID() : "") +
                    " state " + std::to_string(state));
}

} // namespace hive
