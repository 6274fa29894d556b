/*
 * Creates a video player for the scene, gives it the video with id "0" and passes the view's life
 * cycle on to it. Disabling, pausing and the app's deactivation hold a running video, deactivating
 * the view stops it, and the opposite calls resume only what is paused. The player's signals
 * arrive in virtual hooks that here just log, with an error also running the completion hook.
 * destroy cuts the outside connections before it ends the player.
 */
#include "app/scene/video/KobbleVideoSceneView.h"

#include "app/model/Config.h"
#include "app/scene/video/SimpleStageVideo.h"
#include "app/utils/DebugHelper.h"
#include "platform/application/NativeApplication.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/timeline/MovieClip.h"

namespace app {

// A pugi::xml_node is only a handle into its document, so that document must outlive this view.
KobbleVideoSceneView::KobbleVideoSceneView(Args args, pugi::xml_node videos)
    : KobbleSceneView(std::move(args)), videos(videos)
{
}

KobbleVideoSceneView::~KobbleVideoSceneView() = default;

void KobbleVideoSceneView::init()
{
    KobbleSceneView::init();
    // The three callbacks hold a plain this, so their connections are kept in fields for destroy
    // to drop.
    if (config)
        _summonConnection = config->onPanelSummonSignal.add([this] { onDropDownSummoned(); });
    auto& app = platform::NativeApplication::instance();
    _appDeactivate = app.addEventListener(platform::Event::DEACTIVATE, [this](platform::Event& e) { onAppDeactivate(e); });
    _appActivate = app.addEventListener(platform::Event::ACTIVATE, [this](platform::Event& e) { onAppActivate(e); });
    initView();
}

void KobbleVideoSceneView::initView()
{
    std::shared_ptr<platform::DisplayObjectContainer> container;
    if (sceneSkin)
        container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(sceneSkin->getChildByName("videoContainer"));
    // The container may be null, with no skin or no such child. The player is still made, but it
    // then never starts up and a play only waits.
    initVideoPlayer(container);
}

void KobbleVideoSceneView::initVideoPlayer(const std::shared_ptr<platform::DisplayObjectContainer>& videoContainer)
{
    // Measured in the skin's coordinates while the container still has its children; once they are
    // removed below, their extent is lost. The player is not placed by this rectangle but by the
    // config's, or by 1422 x 800 without a config.
    if (videoContainer && sceneSkin)
        videoRect = videoContainer->getRect(*sceneSkin);
    _videoPlayer = SimpleStageVideo::create(videoContainer, config ? config->cutsceneVideoRect
                                                                   : platform::Rectangle{0, 0, 1422, 800});
    connectPlayer();
    _videoPlayer->setSource(getVideoPathForID("0"));
    if (videoContainer)
        videoContainer->removeChildren();
}

void KobbleVideoSceneView::connectPlayer()
{
    if (!_videoPlayer)
        return;
    _videoPlayer->onAcceleratedModeDetectedSignal.add(this, &KobbleVideoSceneView::onAcceleratedModeDetected);
    _videoPlayer->onCompleteSignal.add(this, &KobbleVideoSceneView::onVideoComplete);
    _videoPlayer->onPlayStartedSignal.add(this, &KobbleVideoSceneView::onVideoStart);
    _videoPlayer->onErrorSignal.add(this, &KobbleVideoSceneView::onVideoError);
    // Muted music gives volume 0, otherwise 1. Without a player model the player keeps its own
    // default of 1.
    if (config && config->playerModel())
        _videoPlayer->setVolume(config->playerModel()->getMusicMute() ? 0 : 1);
}

void KobbleVideoSceneView::disconnectPlayer()
{
    if (!_videoPlayer)
        return;
    _videoPlayer->onCompleteSignal.remove(this, &KobbleVideoSceneView::onVideoComplete);
    _videoPlayer->onPlayStartedSignal.remove(this, &KobbleVideoSceneView::onVideoStart);
    _videoPlayer->onErrorSignal.remove(this, &KobbleVideoSceneView::onVideoError);
}

void KobbleVideoSceneView::destroyPlayer()
{
    if (!_videoPlayer)
        return;
    disconnectPlayer();
    // The field is emptied before the player is destroyed, so the other methods already see no
    // player.
    auto player = std::move(_videoPlayer);
    _videoPlayer.reset();
    player->destroy();
}

std::string KobbleVideoSceneView::getVideoPathForID(const std::string& id) const
{
    if (!videos)
        return {};
    // Looks only at direct children named "video". A missing src attribute reads as an empty
    // string in pugixml, so it ends like an unknown id. An empty path set as the source makes
    // SimpleStageVideo::play throw.
    auto video = videos.find_child_by_attribute("video", "id", id.c_str());
    if (!video)
        return {};
    std::string src = video.attribute("src").value();
    if (src.empty())
        return {};
    return config ? config->parseVideoSource(src) : src;
}

void KobbleVideoSceneView::onDropDownSummoned()
{
    // Hides the picture at once and leaves playback running; the pause is a separate call.
    if (_videoPlayer)
        _videoPlayer->forceHide();
}

void KobbleVideoSceneView::enable()
{
    KobbleSceneView::enable();
    if (!_videoPlayer)
        return;
    // Puts the accelerated picture back after a forced hide, which also matters when the video was
    // not paused.
    _videoPlayer->resize();
    if (_videoPlayer->paused())
        _videoPlayer->play();
}

void KobbleVideoSceneView::disable()
{
    KobbleSceneView::disable();
    // Only a running video is paused. Pausing an idle one would set its paused flag, and the next
    // enable would start it.
    if (_videoPlayer && _videoPlayer->playing() && !_videoPlayer->paused())
        _videoPlayer->pause();
}

void KobbleVideoSceneView::activate()
{
    KobbleSceneView::activate();
}

void KobbleVideoSceneView::deactivate()
{
    KobbleSceneView::deactivate();
    // A paused video still counts as playing, so it is stopped too. That clears its paused flag,
    // and a later enable does not resume it.
    if (_videoPlayer && _videoPlayer->playing())
        _videoPlayer->stop();
}

void KobbleVideoSceneView::pause()
{
    KobbleSceneView::pause();
    if (_videoPlayer && _videoPlayer->playing() && !_videoPlayer->paused())
        _videoPlayer->pause();
}

void KobbleVideoSceneView::unpause()
{
    KobbleSceneView::unpause();
    if (_videoPlayer && _videoPlayer->paused())
        _videoPlayer->play();
}

void KobbleVideoSceneView::onAppDeactivate(platform::Event&)
{
    if (_videoPlayer && _videoPlayer->playing() && !_videoPlayer->paused()) {
        _videoPlayer->pause();
        // Set only when this handler did the pausing, so a video already held by something else
        // stays held when the app returns.
        _pausedInBackground = true;
    }
}

void KobbleVideoSceneView::onAppActivate(platform::Event&)
{
    if (!_pausedInBackground)
        return;
    _pausedInBackground = false;
    // If the config's pause flag went up while the app was away and this view is active and
    // pausable, the video stays paused and unpause resumes it. A video stopped meanwhile is no
    // longer paused and is left alone.
    if (_videoPlayer && _videoPlayer->paused() && !(config && config->paused() && isPausable() && _activated))
        _videoPlayer->play();
}

void KobbleVideoSceneView::onAcceleratedModeDetected()
{
    DebugHelper::log("KobbleVideoSceneView", "accelerated mode");
}

void KobbleVideoSceneView::onVideoComplete()
{
    DebugHelper::log("KobbleVideoSceneView", "video complete");
}

void KobbleVideoSceneView::onVideoStart()
{
    DebugHelper::log("KobbleVideoSceneView", "video start");
}

void KobbleVideoSceneView::onVideoError(std::string code)
{
    DebugHelper::log("KobbleVideoSceneView", "video error", code);
    // A virtual call, so a subclass's handling of the end also covers failures.
    onVideoComplete();
}

void KobbleVideoSceneView::destroy()
{
    _summonConnection = {};
    _appDeactivate = {};
    _appActivate = {};
    destroyPlayer();
    KobbleSceneView::destroy();
}

} // namespace app
