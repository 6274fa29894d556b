/*
 * Turns strokes, pauses and voice collections into timed speech and lit controls on the colouring
 * page. The draw signals drive two repeating timers, one for praise and one for suggestions, while
 * a one-shot grace timer bridges short gaps between strokes. The voice manager's signals switch
 * highlights on and off, and _lit remembers which ones are on. Deactivation raises a flag that
 * makes the draw and pause handlers return early until the next activation.
 */
#include "app/scene/colouring/ColouringSceneVoxController.h"

#include "app/drawing/DrawManager.h"
#include "app/model/Config.h"
#include "app/model/PlayerModel.h"
#include "app/scene/colouring/ColouringSceneView.h"
#include "app/scene/game/GameRootUIManager.h"
#include "app/scene/game/NumberDropDownPanel.h"
#include "app/ui/MobileToggleButton.h"
#include "app/ui/ScrollWheel.h"
#include "app/vox/VOXTimeoutManager.h"
#include "app/vox/VoxFilter.h"
#include "app/vox/VoxManager.h"
#include "platform/time/Timer.h"

namespace app {

ColouringSceneVoxController::ColouringSceneVoxController(std::shared_ptr<IAssetProvider> assets,
                                                         std::shared_ptr<ColouringSceneView> sceneView, Xml data,
                                                         std::shared_ptr<Config> config_,
                                                         std::shared_ptr<DrawManager> drawManager)
    : SceneVoxController(std::move(assets), sceneView, std::move(data)), config(std::move(config_)), _view(sceneView),
      _drawManager(std::move(drawManager))
{
    // A repeat count of 0 keeps both timers ticking until they are stopped, so 45 s of steady
    // drawing gives three praise ticks. Neither starts here: praise waits for the first stroke,
    // and the idle timer for the end of a stroke or of a pause.
    _activityTimer = platform::Timer::create(PRAISE_MS, 0);
    _inactivityTimer = platform::Timer::create(IDLE_MS, 0);
    praiseConnection = _activityTimer->addEventListener(platform::TimerEvent::TIMER,
                                                        [this](platform::Event&) { onPraiseTick(); });
    idleConnection = _inactivityTimer->addEventListener(platform::TimerEvent::TIMER,
                                                        [this](platform::Event&) { onIdleTick(); });
    if (config)
        config->pausedStateChanged.add(this, &ColouringSceneVoxController::onPausedStateChanged);
    if (_voxManager) {
        _voxManager->collectionBegin.add(this, &ColouringSceneVoxController::onCollectionBegin);
        _voxManager->collectionComplete.add(this, &ColouringSceneVoxController::onCollectionComplete);
        _voxManager->soundInterrupted.add(this, &ColouringSceneVoxController::onSoundInterrupted);
    }
    if (_drawManager) {
        _drawManager->startDrawSignal.add(this, &ColouringSceneVoxController::onDrawStart);
        _drawManager->endDrawSignal.add(this, &ColouringSceneVoxController::onDrawEnd);
    }
}

// Builds a new filter at each call, so its values are a snapshot of the player's state at that
// moment. Without a model the number is 0 and both selection tests are false.
std::shared_ptr<VoxFilter> ColouringSceneVoxController::filter()
{
    const auto& model = config ? config->playerModel() : nullptr;
    VoxFilter::Tests tests;
    tests["currentNumber"] = {VoxFilter::Value(model ? double(model->currentFreePlayNumber()) : 0.0), std::nullopt};
    tests["colourSelected"] = {VoxFilter::Value(model && model->colourSelected()), std::nullopt};
    tests["pictureSelected"] = {VoxFilter::Value(model && model->pictureSelected()), std::nullopt};
    tests["userActiveForDuration"] = {VoxFilter::Value(double(_userActiveForDuration)), std::nullopt};
    _voxFilter = std::make_shared<VoxFilter>(std::move(tests));
    return _voxFilter;
}

void ColouringSceneVoxController::onSceneActivated()
{
    SceneVoxController::onSceneActivated();
    _deactivated = false;
    // The base drops every listener of the player's signals at deactivation; a revisit hears them again.
    if (_voxManager) {
        _voxManager->collectionBegin.add(this, &ColouringSceneVoxController::onCollectionBegin);
        _voxManager->collectionComplete.add(this, &ColouringSceneVoxController::onCollectionComplete);
        _voxManager->playInstructionVox(false, nullptr, filter());
    }
}

void ColouringSceneVoxController::onSceneDeactivated()
{
    SceneVoxController::onSceneDeactivated();
    _deactivated = true;
    // The player's listeners are gone by now, so a collection's end could no longer switch its
    // highlight off; it has to happen here.
    clearHighlights();
    stopTimers();
}

void ColouringSceneVoxController::onPausedStateChanged()
{
    if (_deactivated || !config)
        return;
    const bool paused = config->paused();
    if (paused) {
        // A pending grace stop must not fire during the pause. Stopping the praise timer also
        // means that the next stroke finds it idle and begins a full 15 s again.
        cancelGraceStop();
        _inactivityTimer->stop();
        _activityTimer->stop();
    }
    followPause(paused);
    if (!paused) {
        // Praise waits for a stroke: a child who has not drawn is not praised.
        _inactivityTimer->reset();
        _inactivityTimer->start();
    }
}

void ColouringSceneVoxController::onDrawStart()
{
    if (_deactivated)
        return;
    // A praise timer still running means the gap was shorter than the grace period, so its elapsed
    // time is kept. With strokes from 0 to 6 s and from 8 s on, praise still comes at 15 s. If the
    // second stroke starts at 10 s instead, the grace timer has fired at 9 s and praise comes at
    // 25 s.
    if (_activityTimer->running()) {
        cancelGraceStop();
    } else {
        _activityTimer->reset();
        _activityTimer->start();
    }
    // However long one stroke lasts, it must not count as idleness, so the idle timer rests until
    // onDrawEnd().
    _inactivityTimer->stop();
    if (_timeoutManager)
        _timeoutManager->pause();
}

void ColouringSceneVoxController::onDrawEnd()
{
    if (_deactivated)
        return;
    // Drops the grace timer of an earlier stroke, so that at most one is pending and the 3 s count
    // from the latest end.
    cancelGraceStop();
    // A stroke cut off by the pause: nothing runs until the pause is over.
    if (config && config->paused()) {
        _activityTimer->stop();
        return;
    }
    isActiveTimerID = platform::Timer::create(cancelActivityTimerDuration, 1);
    // Three seconds without a new stroke end the steady drawing: the praise timer goes back to
    // zero, and the next onDrawStart() starts it afresh.
    graceConnection = isActiveTimerID->addEventListener(platform::TimerEvent::TIMER, [this](platform::Event&) {
        cancelGraceStop();
        _activityTimer->reset();
    });
    isActiveTimerID->start();
    _inactivityTimer->reset();
    _inactivityTimer->start();
    if (_timeoutManager)
        _timeoutManager->restartTimer();
}

void ColouringSceneVoxController::onPraiseTick()
{
    // Counts ticks, not seconds: 2 stands for 30 s of steady drawing. Nothing in this class sets
    // it back, so it survives pauses and revisits. It feeds the filter and opens the way for
    // onIdleTick().
    ++_userActiveForDuration;
    if (_voxManager)
        _voxManager->playCorrectVox(false);
}

void ColouringSceneVoxController::onIdleTick()
{
    // Before the first praise an idle tick passes in silence.
    if (_userActiveForDuration >= 1 && _voxManager)
        _voxManager->playInteractionVox(false);
}

// Matches anywhere in the id, so prefixes and suffixes do not matter. The order of the tests
// decides when an id holds several markers: one with both "highlight_buttons" and
// "highlight_dropdown" lights the picture buttons.
ColouringSceneVoxController::Highlight ColouringSceneVoxController::highlightFor(const std::string& id)
{
    if (id.find("highlight_buttons") != std::string::npos)
        return Highlight::pictureButtons;
    if (id.find("highlight_activity") != std::string::npos)
        return Highlight::activityWheel;
    if (id.find("highlight_dropdown") != std::string::npos)
        return Highlight::dropDown;
    return Highlight::none;
}

void ColouringSceneVoxController::onCollectionBegin(VoxCollection::Ptr collection)
{
    if (collection)
        setHighlight(highlightFor(collection->id), true);
}

void ColouringSceneVoxController::onCollectionComplete(VoxCollection::Ptr collection)
{
    if (collection)
        setHighlight(highlightFor(collection->id), false);
}

void ColouringSceneVoxController::onSoundInterrupted(VoxCollection::Ptr)
{
    // A cut-off collection never ends, so nothing else would switch its highlight off.
    clearHighlights();
}

void ColouringSceneVoxController::setHighlight(Highlight which, bool on)
{
    if (which == Highlight::none)
        return;
    // Recorded before the target is looked up, so the flag tells what was asked for even if the
    // view, wheel or panel is absent. The enum value is the index, which is why _lit has four
    // places, including one for none.
    _lit[int(which)] = on;
    switch (which) {
    case Highlight::pictureButtons:
        // The view owns this controller through a shared pointer, so it is reached through a weak
        // one and may already be gone.
        if (auto view = _view.lock())
            on ? view->highlightButtons() : view->unhighlightButtons();
        break;
    case Highlight::activityWheel: {
        const auto& ui = config ? config->gameRootUIManager() : nullptr;
        if (const auto& wheel = ui ? ui->activitySelectorWheel() : nullptr)
            on ? wheel->highlightOn() : wheel->highlightOff();
        break;
    }
    case Highlight::dropDown: {
        const auto& ui = config ? config->gameRootUIManager() : nullptr;
        const auto& panel = ui ? ui->numberDropDownPanel() : nullptr;
        if (const auto& button = panel ? panel->dropDownButton() : nullptr)
            on ? button->highlightOn() : button->highlightOff();
        break;
    }
    case Highlight::none:
        break;
    }
}

void ColouringSceneVoxController::clearHighlights()
{
    // Touches only what this controller has lit; setHighlight() clears each flag as it goes.
    for (auto which : {Highlight::pictureButtons, Highlight::activityWheel, Highlight::dropDown})
        if (_lit[int(which)])
            setHighlight(which, false);
}

void ColouringSceneVoxController::cancelGraceStop()
{
    // Disconnecting comes first so that the callback cannot run any more. The pointer is then
    // emptied because graceStopPending() reads it as the sign of a pending stop.
    graceConnection.disconnect();
    if (isActiveTimerID)
        isActiveTimerID->stop();
    isActiveTimerID.reset();
}

void ColouringSceneVoxController::stopTimers()
{
    cancelGraceStop();
    // The checks allow for timers that destroy() has already released.
    if (_activityTimer)
        _activityTimer->reset();
    if (_inactivityTimer)
        _inactivityTimer->reset();
}

void ColouringSceneVoxController::destroy()
{
    // The timer callbacks and signal handlers hold a bare pointer to this object, so they are all
    // detached before anything is released. The base goes last because _voxManager comes from it
    // and is still needed to remove the listeners.
    stopTimers();
    praiseConnection.disconnect();
    idleConnection.disconnect();
    _activityTimer.reset();
    _inactivityTimer.reset();
    if (config)
        config->pausedStateChanged.remove(this, &ColouringSceneVoxController::onPausedStateChanged);
    if (_voxManager) {
        _voxManager->collectionBegin.remove(this, &ColouringSceneVoxController::onCollectionBegin);
        _voxManager->collectionComplete.remove(this, &ColouringSceneVoxController::onCollectionComplete);
        _voxManager->soundInterrupted.remove(this, &ColouringSceneVoxController::onSoundInterrupted);
    }
    if (_drawManager) {
        _drawManager->startDrawSignal.remove(this, &ColouringSceneVoxController::onDrawStart);
        _drawManager->endDrawSignal.remove(this, &ColouringSceneVoxController::onDrawEnd);
        _drawManager.reset();
    }
    config.reset();
    SceneVoxController::destroy();
}

} // namespace app
