/*
 * Times the host's prompts around the videos and lights the controls those prompts talk about. The
 * view's start signal pauses the timeout timer and its complete signal restarts it, while the
 * voice manager's collection signals, matched by id, move the prompt counter and the highlights.
 * filter() hands that counter and the current number to the voice manager, which closes the loop
 * between what was said and what may follow. _lit remembers the highlights switched on here, so
 * the end of a line, an interruption, leaving the scene or destroy() can switch them off again.
 */
#include "app/scene/video/freeplay/VideoVoxController.h"

#include "app/model/Config.h"
#include "app/scene/game/GameRootUIManager.h"
#include "app/scene/game/NumberDropDownPanel.h"
#include "app/scene/video/SimpleStageVideo.h"
#include "app/scene/video/freeplay/FreeplayVideoSceneView.h"
#include "app/ui/MobileToggleButton.h"
#include "app/ui/ScrollWheel.h"
#include "app/vox/VOXTimeoutManager.h"
#include "app/vox/VoxFilter.h"
#include "app/vox/VoxManager.h"

namespace app {

// The view is copied into the base, not moved like the other arguments, because the body still
// connects to its two signals.
VideoVoxController::VideoVoxController(std::shared_ptr<IAssetProvider> assets,
                                       std::shared_ptr<FreeplayVideoSceneView> view, Xml data,
                                       std::shared_ptr<Config> config_)
    : SceneVoxController(std::move(assets), view, std::move(data)), config(std::move(config_))
{
    if (config)
        config->pausedStateChanged.add(this, &VideoVoxController::onPausedStateChanged);
    listen();
    view->onCompleteSignal.add(this, &VideoVoxController::handleCompleteSignal);
    view->onStartSignal.add(this, &VideoVoxController::handleStartSignal);
}

FreeplayVideoSceneView* VideoVoxController::view() const
{
    // Null when the base holds no view or one of another type, so callers test the result before
    // using it.
    return dynamic_cast<FreeplayVideoSceneView*>(_sceneView.get());
}

void VideoVoxController::listen()
{
    if (!_voxManager)
        return;
    _voxManager->collectionBegin.add(this, &VideoVoxController::handleCollectionBegin);
    _voxManager->collectionComplete.add(this, &VideoVoxController::handleCollectionEnd);
    _voxManager->soundInterrupted.add(this, &VideoVoxController::onSoundInterrupted);
}

bool VideoVoxController::playerIdle() const
{
    auto* v = view();
    const auto& player = v ? v->videoPlayer() : nullptr;
    // A paused video counts as busy, and so does a missing view or player; prompts therefore stay
    // back in all these cases.
    return player && !player->paused() && !player->playing();
}

void VideoVoxController::enable()
{
    // The prompt timer waits for the end of a video.
    _isEnabled = true;
    // Enabling during a video only sets the flag; the instruction line is requested here just when
    // the player is idle.
    if (playerIdle() && _voxManager)
        _voxManager->playInstructionVox(true, nullptr, filter());
}

std::shared_ptr<VoxFilter> VideoVoxController::filter()
{
    // Built anew on each call, because the tests hold values copied at this moment and would not
    // follow the counter or the number. Without a config or player model the number is 0.
    VoxFilter::Tests tests;
    const unsigned n = config && config->playerModel() ? config->playerModel()->currentFreePlayNumber() : 0;
    tests["currentNumber"] = {VoxFilter::Value(static_cast<double>(n)), std::nullopt};
    // With a limit of 5, counts 0 to 4 give true; once the fifth video prompt has begun, 5 < 5
    // gives false.
    tests["vidTimeout"] = {VoxFilter::Value(_vidTimeoutsCounter < totalNumberVidTimeouts), std::nullopt};
    _voxFilter = std::make_shared<VoxFilter>(std::move(tests));
    return _voxFilter;
}

void VideoVoxController::onSceneActivated()
{
    listen();
    SceneVoxController::onSceneActivated();
}

void VideoVoxController::onSceneDeactivated()
{
    SceneVoxController::onSceneDeactivated();
    // The fade-out ends lines without an end for their collections.
    clearHighlights();
}

void VideoVoxController::onPausedStateChanged()
{
    // Over a video, playing or paused, the timer stays held.
    if (config && _timeoutManager)
        followPause(config->paused(), playerIdle());
}

void VideoVoxController::playResumeVox()
{
    // The file has no "complete": the request only cuts a line that is playing.
    if (_voxManager)
        _voxManager->playCompleteVox(true, nullptr, filter());
}

void VideoVoxController::handleStartSignal()
{
    if (_timeoutManager)
        _timeoutManager->pause();
}

void VideoVoxController::handleCompleteSignal()
{
    if (_timeoutManager)
        _timeoutManager->restartTimer();
    // Each finished video allows the full run of video prompts again, however many were used
    // before.
    _vidTimeoutsCounter = 0;
}

void VideoVoxController::handleCollectionBegin(VoxCollection::Ptr collection)
{
    if (!collection)
        return;
    const std::string& id = collection->id;
    // Such a prompt is counted when it begins, so one that is cut off is used up too. It sets no
    // highlight here, even if its id also names one.
    if (id.find(VIDEO_TIMEOUT) != std::string::npos)
        ++_vidTimeoutsCounter;
    else
        setHighlight(id, true);
}

void VideoVoxController::handleCollectionEnd(VoxCollection::Ptr collection)
{
    if (!collection || collection->id.find(VIDEO_TIMEOUT) != std::string::npos)
        return;
    setHighlight(collection->id, false);
}

void VideoVoxController::onSoundInterrupted(VoxCollection::Ptr)
{
    // A cut-off collection never ends, so nothing else would turn its highlight off.
    clearHighlights();
}

void VideoVoxController::setHighlight(const std::string& id, bool on)
{
    const char* kind = nullptr;
    // Reduces the id to the first listed kind it contains, so "highlight_play_2" becomes
    // "highlight_play" and ids that differ only in their endings share one entry in _lit. An id
    // with none of the four kinds changes nothing.
    for (const char* k : {HIGHLIGHT_BUTTONS, HIGHLIGHT_PLAY, HIGHLIGHT_ACTIVITY, HIGHLIGHT_DROPDOWN})
        if (id.find(k) != std::string::npos) {
            kind = k;
            break;
        }
    if (!kind)
        return;
    const std::string k = kind;
    // Switching off is limited to what was lit here, so a highlight set by other code is left
    // alone.
    if (!on && !_lit.count(k))
        return;
    if (on)
        _lit.insert(k);
    else
        _lit.erase(k);
    auto* v = view();
    if (k == HIGHLIGHT_BUTTONS) {
        if (v)
            on ? v->highlightButtons() : v->unhighlightButtons();
        return;
    }
    if (k == HIGHLIGHT_PLAY) {
        if (v)
            on ? v->highlightPlayButton() : v->unhighlightPlayButton();
        return;
    }
    auto manager = config ? config->gameRootUIManager() : nullptr;
    if (!manager)
        return;
    if (k == HIGHLIGHT_ACTIVITY) {
        // Kinds for the view have returned by now, so the else branch can only be the dropdown.
        // The wheel, the panel and its button may each be absent.
        if (auto& wheel = manager->activitySelectorWheel())
            on ? wheel->highlightOn() : wheel->highlightOff();
    } else if (auto& panel = manager->numberDropDownPanel()) {
        if (auto& button = panel->dropDownButton())
            on ? button->highlightOn() : button->highlightOff();
    }
}

void VideoVoxController::clearHighlights()
{
    // A copy is walked because setHighlight() erases from _lit, which would invalidate the
    // iterator of a loop over the set itself.
    const auto lit = _lit;
    for (const auto& k : lit)
        setHighlight(k, false);
}

void VideoVoxController::destroy()
{
    // Must come before config is reset and the base is destroyed: the wheel and the panel button
    // are reached through config, the video buttons through the base's view.
    clearHighlights();
    if (config)
        config->pausedStateChanged.remove(this, &VideoVoxController::onPausedStateChanged);
    if (auto* v = view()) {
        v->onCompleteSignal.remove(this, &VideoVoxController::handleCompleteSignal);
        v->onStartSignal.remove(this, &VideoVoxController::handleStartSignal);
    }
    if (_voxManager)
        _voxManager->soundInterrupted.remove(this, &VideoVoxController::onSoundInterrupted);
    config.reset();
    SceneVoxController::destroy();
}

} // namespace app
