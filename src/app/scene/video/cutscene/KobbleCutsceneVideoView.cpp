/*
 * Plays one randomly drawn video and sends "complete" when it ends, when there is nothing to play,
 * or when the stage is released outside the hub panel. init() hooks up the player and the stage,
 * activate() draws and starts the video, and all ways out meet in onVideoComplete(), where
 * _leaving lets only the first through. The skin stays hidden until the video shows.
 */
#include "app/scene/video/cutscene/KobbleCutsceneVideoView.h"

#include "app/model/Config.h"
#include "app/scene/game/DropDownPanel.h"
#include "app/scene/game/GameRootUIManager.h"
#include "app/scene/game/NumberDropDownPanel.h"
#include "app/scene/video/SimpleStageVideo.h"
#include "app/utils/DocumentStatics.h"
#include "app/utils/ScreenPositioningHelper.h"
#include "platform/core/Random.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/timeline/MovieClip.h"
#include "utils/BlankScreenFix.h"

#include <cmath>

namespace app {

KobbleCutsceneVideoView::KobbleCutsceneVideoView(Args args, pugi::xml_node videos)
    : KobbleVideoSceneView(std::move(args), videos)
{
}

KobbleCutsceneVideoView::~KobbleCutsceneVideoView() = default;

// An SDK level from 17 to 19 is enough by itself, even when no manufacturer is known. Outside that
// range the maker decides: level 21 from "HTC" gives true, level 21 with no maker gives false.
bool KobbleCutsceneVideoView::needsBlankScreenFix(const std::optional<DeviceInfo>& device)
{
    if (!device)
        return false;
    const double sdk = device->sdkLevel();
    if (sdk >= 17 && sdk <= 19)
        return true;
    if (!device->MANUFACTURER)
        return false;
    for (const char* maker : {"Samsung", "Alcatel", "HTC", "BlackBerry", "Motorola"})
        if (*device->MANUFACTURER == maker)
            return true;
    return false;
}

void KobbleCutsceneVideoView::init()
{
    KobbleVideoSceneView::init();
    if (DocumentStatics::isKindleFirePhone)
        _videoPlayer->offsetRect.x = 6;
    else if (DocumentStatics::isKindleFire2ndGen)
        _videoPlayer->offsetRect.x = 12;
    // The callback holds a bare this, so the connection has to be dropped before the view goes;
    // destroy() does that.
    _hiddenConnection = _videoPlayer->onChangeHiddenSignal.add([this](bool hidden) { onChangeHidden(hidden); });
    // A view already on the stage gets no further ADDED_TO_STAGE event for it, so the handler is
    // called by hand.
    if (stage()) {
        platform::Event e(platform::Event::ADDED_TO_STAGE);
        handleAddedToStage(e);
    } else {
        _addedConnection =
            addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event& e) { handleAddedToStage(e); });
    }
}

void KobbleCutsceneVideoView::handleAddedToStage(platform::Event&)
{
    if (!stage())
        return;
    _addedConnection = {};
    auto s = std::static_pointer_cast<platform::Stage>(stage()->sharedDisplay());
    // Held weakly, so the view does not keep the stage alive; onVideoStart() locks it before use.
    targetStage = s;
    _releaseConnection =
        s->addEventListener(platform::MouseEvent::MOUSE_UP, [this](platform::Event& e) { handleStageMouseUp(e); });
    if (sceneSkin)
        sceneSkin->setVisible(false);
}

bool KobbleCutsceneVideoView::onHubPanel(const platform::Event& event) const
{
    // Any missing link in this chain means there is no panel to hit, and the release then counts
    // as a skip. A hit on a child of the panel's skin counts as the panel too.
    auto manager = config ? config->gameRootUIManager() : nullptr;
    auto panel = manager ? manager->numberDropDownPanel() : nullptr;
    const auto& skin = panel ? panel->panelSkin() : nullptr;
    const auto* target = dynamic_cast<const platform::DisplayObject*>(event.target());
    return skin && target && (target == skin.get() || skin->contains(*target));
}

void KobbleCutsceneVideoView::handleStageMouseUp(platform::Event& event)
{
    // The hub's panel toggle is a control of its own, not a skip.
    if (onHubPanel(event))
        return;
    _releaseConnection = {};
    onVideoComplete();
}

void KobbleCutsceneVideoView::onAcceleratedModeDetected()
{
    // The pillar box is divided by the scale factor before it is added to half the width. For
    // example, a width of 1440, a pillar box of 100 and a scale of 2 give 720 + 50 - 720 = 50.
    videoRect.x = ScreenPositioningHelper::appWidth / 2 +
                  ScreenPositioningHelper::pillarBoxWidth / ScreenPositioningHelper::scaleFactor - 720;
    if (_videoPlayer)
        _videoPlayer->setDisplayRect(videoRect);
}

void KobbleCutsceneVideoView::activate()
{
    KobbleVideoSceneView::activate();
    if (!_videoPlayer || _leaving)
        return;
    int count = 0;
    for ([[maybe_unused]] auto v : videos.children("video"))
        ++count;
    // With three videos a draw of 0.7 gives 2.1, so index 2. The index serves directly as a video
    // id, which holds because validation requires ids from 0 to the count minus 1. Validation asks
    // for only one non-empty path, so the path drawn may still be empty.
    const int index = static_cast<int>(std::floor(platform::random() * count));
    const std::string path = getVideoPathForID(std::to_string(index));
    if (path.empty()) {
        // Nothing to play: lead on rather than show an empty frame.
        onVideoComplete();
        return;
    }
    _videoPlayer->setSource(path);
    _videoPlayer->play();
}

void KobbleCutsceneVideoView::deactivate()
{
    if (_videoPlayer)
        _videoPlayer->stop();
    KobbleVideoSceneView::deactivate();
}

void KobbleCutsceneVideoView::onVideoComplete()
{
    // Once, whether the video ended or was tapped away.
    if (_leaving)
        return;
    // Set before pause() and dispatch(), so a call that leads back here returns at once.
    _leaving = true;
    _releaseConnection = {};
    if (_videoPlayer)
        _videoPlayer->pause();
    if (navigationSignal)
        navigationSignal->dispatch(COMPLETE);
}

void KobbleCutsceneVideoView::onVideoStart()
{
    // In accelerated mode the skin is not shown here; it then follows onChangeHidden() alone.
    if (_videoPlayer && _videoPlayer->videoMode() != SimpleStageVideo::MODE_ACCELERATED && sceneSkin)
        sceneSkin->setVisible(true);
    if (needsBlankScreenFix(DocumentStatics::deviceInfo))
        if (auto s = targetStage.lock())
            utils::BlankScreenFix::run(*s, DocumentStatics::document.lock());
}

void KobbleCutsceneVideoView::onChangeHidden(bool hidden)
{
    if (sceneSkin)
        sceneSkin->setVisible(!hidden);
}

void KobbleCutsceneVideoView::destroy()
{
    // The callbacks are cut off first, so nothing in the base teardown can call back into this
    // view through them.
    _hiddenConnection = {};
    _addedConnection = {};
    _releaseConnection = {};
    targetStage.reset();
    KobbleVideoSceneView::destroy();
}

} // namespace app
