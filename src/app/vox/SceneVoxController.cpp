/*
 * Builds a scene's voice-over trees from XML and ties their playback to the scene view's
 * activation and to an inactivity timer. Construction subscribes to the view, creates the helpers
 * and then reads the XML, which registers sounds and collections. Activation starts the timer,
 * whose ticks ask the player for a timeout line; deactivation stops both. destroy undoes all of
 * this and must run if the sound registrations are to be given back, as the destructor only leaves
 * the view's signals.
 */
#include "app/vox/SceneVoxController.h"

#include "app/loading/IAssetProvider.h"
#include "app/utils/DebugHelper.h"
#include "app/utils/TouchscreenInfo.h"
#include "app/vox/VOXTimeoutManager.h"
#include "app/vox/VoxCollection.h"
#include "app/vox/VoxFilter.h"
#include "app/vox/VoxHighlightManager.h"
#include "app/vox/VoxManager.h"
#include "hive/scene/AbstractSceneView.h"
#include "hive/sound/SoundManager.h"
#include "platform/audio/Sound.h"
#include "platform/time/Clock.h"

#include <stdexcept>

namespace app {

namespace {

// An attribute that is present but empty counts as absent.
const char* attributeText(const pugi::xml_node& element, const char* name)
{
    // A missing attribute yields an empty handle in pugixml, which tests false. The returned text
    // belongs to the document and lasts no longer than it does.
    auto a = element.attribute(name);
    return a && *a.value() ? a.value() : nullptr;
}

} // namespace

SceneVoxController::SceneVoxController(std::shared_ptr<IAssetProvider> assets_,
                                       std::shared_ptr<hive::AbstractSceneView> sceneView, Xml data_)
    : assets(std::move(assets_)), data(std::move(data_)), _sceneView(std::move(sceneView)),
      _voxManager(std::make_shared<VoxManager>())
{
    if (!_sceneView)
        throw std::invalid_argument("SceneVoxController needs a scene view");
    _sceneView->activatedSignal().add(this, &SceneVoxController::onSceneActivated);
    _sceneView->deactivatedSignal().add(this, &SceneVoxController::onSceneDeactivated);
    // Must come before the XML is read and after the view check, because it takes the view's root
    // container.
    init();
    if (data)
        initFromXML(data->document_element());
}

SceneVoxController::~SceneVoxController()
{
    stopFollowingView();
}

void SceneVoxController::init()
{
    _timeoutManager = std::make_shared<VOXTimeoutManager>(TIMEOUT_DELAY_MS);
    _timeoutManager->addEventListener(VOXTimeoutManager::EV_TIMER, this, &SceneVoxController::onTimeout);
    _voxHighlightManager = std::make_shared<VoxHighlightManager>(_voxManager, _sceneView->rootContainer());
    _voxFilter = std::make_shared<VoxFilter>();
}

void SceneVoxController::stopFollowingView()
{
    if (!_sceneView)
        return;
    _sceneView->activatedSignal().remove(this, &SceneVoxController::onSceneActivated);
    _sceneView->deactivatedSignal().remove(this, &SceneVoxController::onSceneDeactivated);
}

void SceneVoxController::onSceneActivated()
{
    enable();
    DebugHelper::log("SceneVoxController onSceneActivated");
    if (_voxHighlightManager)
        _voxHighlightManager->activate();
    // secondsSinceStart counts from the latest activation, so returning to a scene starts again at
    // zero.
    resetSecondsSinceStart();
}

void SceneVoxController::resetSecondsSinceStart()
{
    sceneStartTime = static_cast<std::int32_t>(platform::getTimer());
}

void SceneVoxController::onSceneDeactivated()
{
    disable();
    if (_voxHighlightManager)
        _voxHighlightManager->deactivate();
    if (!_voxManager)
        return;
    // soundInterrupted keeps its listeners.
    _voxManager->collectionBegin.removeAll();
    _voxManager->collectionComplete.removeAll();
    _voxManager->soundBegin.removeAll();
    _voxManager->soundComplete.removeAll();
    _voxManager->stopAllSounds();
}

void SceneVoxController::destroy()
{
    // Leaving the view's signals first keeps an activation from reaching a half-dismantled
    // controller.
    stopFollowingView();
    if (_timeoutManager) {
        _timeoutManager->removeEventListener(VOXTimeoutManager::EV_TIMER, this, &SceneVoxController::onTimeout);
        // Has to precede the timer's destroy, after which stop would throw.
        _timeoutManager->stop();
        _timeoutManager->destroy();
        _timeoutManager.reset();
    }
    // The highlight manager was built on the player, so it is taken down while the player still
    // exists.
    if (_voxHighlightManager) {
        _voxHighlightManager->destroy();
        _voxHighlightManager.reset();
    }
    if (_voxManager) {
        _voxManager->destroy();
        _voxManager.reset();
    }
    if (_voxFilter) {
        _voxFilter->destroy();
        _voxFilter.reset();
    }
    // An id used by two line elements is listed twice and released twice, matching its two
    // registrations.
    for (const auto& id : registeredSounds)
        hive::SoundManager::releaseSound(id);
    registeredSounds.clear();
    _isEnabled = false;
    _sceneView.reset();
    assets.reset();
    data.reset();
}

void SceneVoxController::enable()
{
    _isEnabled = true;
    if (_timeoutManager)
        _timeoutManager->start();
}

void SceneVoxController::disable()
{
    _isEnabled = false;
    if (_timeoutManager)
        _timeoutManager->stop();
}

std::shared_ptr<VoxFilter> SceneVoxController::filter()
{
    return nullptr;
}

void SceneVoxController::onTimeout(platform::Event&)
{
    if (_voxManager)
        _voxManager->playTimeoutVox(false, nullptr, filter());
}

void SceneVoxController::followPause(bool paused, bool resume)
{
    if (paused) {
        if (_timeoutManager)
            _timeoutManager->pause();
        return;
    }
    // Without resume, clearing the pause plays nothing and leaves the timer as it was.
    if (!resume)
        return;
    playResumeVox();
    if (_timeoutManager)
        _timeoutManager->restartTimer();
}

void SceneVoxController::playResumeVox()
{
    if (_voxManager)
        _voxManager->playInstructionVox(true, {}, filter());
}

void SceneVoxController::initFromXML(const pugi::xml_node& xml)
{
    for (auto element : xml.children("sound"))
        collectionFromXML(element);
}

// Builds one node and, by recursion, its subtree. An element without nested "sound" elements is a
// line and has its sound registered; one with them becomes a collection. For example, a parent "a"
// holding "b" and an element without an id registers sound "b", tries sound "autoID__0", and then
// registers collection "a".
std::shared_ptr<VoxCollection> SceneVoxController::collectionFromXML(const pugi::xml_node& element)
{
    std::string id;
    if (const char* given = attributeText(element, "id"))
        id = given;
    else
        id = AUTO_ID + std::to_string(autoIDCounter++);
    auto node = std::make_shared<VoxCollection>(id);
    if (const char* v = attributeText(element, "selectionMode"))
        node->selectionMode = v;
    if (const char* v = attributeText(element, "sequenceMode"))
        node->sequenceMode = v;
    if (const char* v = attributeText(element, "filter"))
        node->filter = v;
    if (const char* v = attributeText(element, "pauseOn"))
        node->pauseOn = v;
    if (const char* v = attributeText(element, "highlight"))
        node->highlight = v;
    if (const char* v = attributeText(element, "loops"))
        node->loops = VoxCollection::parseLoops(v);

    bool hasChildSounds = false;
    for (auto child : element.children("sound")) {
        hasChildSounds = true;
        node->addItem(collectionFromXML(child));
    }
    if (!hasChildSounds)
        registerLineSound(id);
    // After its children: a later-ending node of the same id wins the registry.
    if (node->hasChildren() && _voxManager)
        _voxManager->registerCollection(id, node);
    return node;
}

void SceneVoxController::registerLineSound(const std::string& id)
{
    // A sound that cannot be had costs only its own line: the id is logged and left out of
    // registeredSounds, the node stays in the tree, and the rest of the XML is still read.
    std::shared_ptr<platform::Sound> sound;
    try {
        if (assets)
            sound = assets->getSound(id);
    } catch (const std::exception&) {
        sound = nullptr;
    }
    if (!sound) {
        DebugHelper::log("WARNING : SceneVoxLogic : collectionFromXML : unable to register sound with id :" + id);
        return;
    }
    hive::SoundManager::quickRegisterSound(id, sound);
    registeredSounds.push_back(id);
}

std::string SceneVoxController::mode() const
{
    // The first call may also set the system's input mode, as isTouchScreen does when it decides.
    return TouchscreenInfo::isTouchScreen() ? "touch" : "desktop";
}

int SceneVoxController::secondsSinceStart() const
{
    // Whole seconds, rounded down: 2999 ms after activation gives 2.
    return static_cast<int>((static_cast<std::int32_t>(platform::getTimer()) - sceneStartTime) / 1000);
}

} // namespace app
