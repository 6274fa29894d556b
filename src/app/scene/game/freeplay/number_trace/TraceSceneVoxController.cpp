/*
 * Connects the host's voice lines to the tracing view. Activation plays the instruction and starts
 * listening for strokes; a stroke holds the prompt timer and its end restarts it. A change of the
 * pause state is passed on while the scene is active, and completion plays the closing lines and
 * hands them the view's game-over callback. Stroke listeners are removed on deactivation, and
 * destroy removes them along with the rest.
 */
#include "app/scene/game/freeplay/number_trace/TraceSceneVoxController.h"

#include "app/model/Config.h"
#include "app/model/PlayerModel.h"
#include "app/scene/game/GameRootUIManager.h"
#include "app/scene/game/NumberDropDownPanel.h"
#include "app/scene/game/freeplay/number_trace/TraceGameDrawManager.h"
#include "app/scene/game/freeplay/number_trace/TraceSceneView.h"
#include "app/ui/MobileToggleButton.h"
#include "app/utils/DebugHelper.h"
#include "app/vox/VOXTimeoutManager.h"
#include "app/vox/VoxFilter.h"
#include "app/vox/VoxManager.h"

namespace app {

// The view owns this controller, so _view is weak and adds no ownership back.
TraceSceneVoxController::TraceSceneVoxController(std::shared_ptr<IAssetProvider> assets,
                                                 std::shared_ptr<TraceSceneView> sceneView, Xml data,
                                                 std::shared_ptr<Config> config_)
    : SceneVoxController(std::move(assets), sceneView, std::move(data)), config(std::move(config_)), _view(sceneView)
{
    DebugHelper::log("TraceSceneVoxController constructed");
    if (sceneView)
        sceneView->onCompleteSignal.add(this, &TraceSceneVoxController::onComplete);
    if (config)
        config->pausedStateChanged.add(this, &TraceSceneVoxController::onPausedStateChanged);
}

std::shared_ptr<VoxFilter> TraceSceneVoxController::filter()
{
    // Built anew on each call, so the lines are chosen by the pause state and number of that
    // moment; the number is 0 without a config or player model.
    VoxFilter::Tests tests;
    tests["paused"] = {VoxFilter::Value(config ? config->paused() : false), std::nullopt};
    const int number = config && config->playerModel() ? int(config->playerModel()->currentFreePlayNumber()) : 0;
    tests["number"] = {VoxFilter::Value(static_cast<double>(number)), std::nullopt};
    _voxFilter = std::make_shared<VoxFilter>(std::move(tests));
    return _voxFilter;
}

void TraceSceneVoxController::onSceneActivated()
{
    DebugHelper::log("Trace scene vox controller: onSceneActivated");
    SceneVoxController::onSceneActivated();
    // Set before followStrokes, which returns at once while this is false.
    _activated = true;
    if (_voxManager)
        _voxManager->playInstructionVox(false, nullptr, filter());
    followStrokes();
}

void TraceSceneVoxController::followStrokes()
{
    if (!_activated)
        return;
    // The draw manager is null until the view has reached the stage. If activation comes first,
    // this does nothing and the view's later call subscribes; if the stage comes first, that call
    // stops at _activated and activation subscribes. Either way the handlers are added once.
    if (auto view = _view.lock(); view && view->drawManager()) {
        view->drawManager()->startDrawSignal.add(this, &TraceSceneVoxController::onDrawStart);
        view->drawManager()->endDrawSignal.add(this, &TraceSceneVoxController::onDrawStop);
    }
}

void TraceSceneVoxController::onSceneDeactivated()
{
    _activated = false;
    if (auto view = _view.lock(); view && view->drawManager()) {
        view->drawManager()->startDrawSignal.remove(this, &TraceSceneVoxController::onDrawStart);
        view->drawManager()->endDrawSignal.remove(this, &TraceSceneVoxController::onDrawStop);
    }
    // Undoes the switching off in onComplete, so the hub's panel can be opened again after this
    // scene.
    setDropDownToggleEnabled(true);
    SceneVoxController::onSceneDeactivated();
}

void TraceSceneVoxController::onPausedStateChanged()
{
    // A view prepared but not yet shown stays silent.
    if (_activated && config)
        followPause(config->paused());
}

void TraceSceneVoxController::onComplete(std::function<void()> gameOver)
{
    setDropDownToggleEnabled(false);
    // Without a voice manager the callback is dropped, and the view's 15 s safety timer ends the
    // game instead.
    if (_voxManager)
        _voxManager->playCompleteVox(true, std::move(gameOver), filter());
}

void TraceSceneVoxController::onDrawStart()
{
    DebugHelper::log("handle draw start ");
    if (_timeoutManager)
        _timeoutManager->pause();
}

void TraceSceneVoxController::onDrawStop()
{
    DebugHelper::log("handle draw stop ");
    if (_timeoutManager)
        _timeoutManager->restartTimer();
}

void TraceSceneVoxController::setDropDownToggleEnabled(bool on)
{
    const auto& ui = config ? config->gameRootUIManager() : nullptr;
    const auto& panel = ui ? ui->numberDropDownPanel() : nullptr;
    const auto& toggle = panel ? panel->dropDownButton() : nullptr;
    if (!toggle)
        return;
    if (on)
        toggle->enable();
    else
        toggle->disable();
}

void TraceSceneVoxController::destroy()
{
    if (auto view = _view.lock()) {
        view->onCompleteSignal.remove(this, &TraceSceneVoxController::onComplete);
        if (view->drawManager()) {
            view->drawManager()->startDrawSignal.remove(this, &TraceSceneVoxController::onDrawStart);
            view->drawManager()->endDrawSignal.remove(this, &TraceSceneVoxController::onDrawStop);
        }
    }
    // Removed while the config is still held; the config is shared and may live on with its
    // signal.
    if (config)
        config->pausedStateChanged.remove(this, &TraceSceneVoxController::onPausedStateChanged);
    config.reset();
    SceneVoxController::destroy();
}

} // namespace app
