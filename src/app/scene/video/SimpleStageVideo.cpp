/*
 * Plays a source through a stream that feeds either the accelerated plane or a software video
 * object. Nothing is set up until the container is on a stage: then the stream is made and
 * availability is asked for, and the answer fixes the mode and starts a waiting play. While
 * playing, a timer samples the position, and the stream's status reports bring the end or an
 * error. One hidden flag keeps resize from showing the plane before its new picture is ready. The
 * callbacks hold weak pointers, so a player has to be owned by a shared_ptr, as create arranges.
 */
#include "app/scene/video/SimpleStageVideo.h"

#include "app/scene/video/StageVideoBackend.h"
#include "app/utils/DebugHelper.h"
#include "app/utils/DocumentStatics.h"
#include "platform/core/Debug.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/time/Timer.h"
#include "platform/video/Video.h"
#include "platform/video/VideoStream.h"

#include <stdexcept>

namespace app {

std::shared_ptr<SimpleStageVideo> SimpleStageVideo::create(std::shared_ptr<platform::DisplayObjectContainer> container,
                                                           std::optional<platform::Rectangle> displayRect)
{
    auto player = std::make_shared<SimpleStageVideo>(std::move(container), displayRect);
    std::weak_ptr<SimpleStageVideo> weak = player;
    if (player->_container) {
        // A container already on the stage will not send the event for this arrival, so the
        // start-up is called directly. This cannot move into the constructor, where no weak
        // pointer to the player exists yet.
        if (player->_container->stage()) {
            platform::Event e(platform::Event::ADDED_TO_STAGE);
            player->onAddedToStage(e);
        } else {
            player->_addedConnection =
                player->_container->addEventListener(platform::Event::ADDED_TO_STAGE, [weak](platform::Event& e) {
                    if (auto p = weak.lock())
                        p->onAddedToStage(e);
                });
        }
    }
    return player;
}

SimpleStageVideo::SimpleStageVideo(std::shared_ptr<platform::DisplayObjectContainer> container,
                                   std::optional<platform::Rectangle> displayRect)
    : _backend(StageVideoBackend::current()), _container(std::move(container)),
      _displayRect(displayRect.value_or(platform::Rectangle{0, 0, 400, 300}))
{
}

SimpleStageVideo::~SimpleStageVideo()
{
    // Does nothing if destroy() was already called, thanks to its _destroyed check.
    destroy();
}

platform::Rectangle SimpleStageVideo::viewportFor(const platform::Rectangle& r, const platform::Rectangle& o, double s)
{
    // The offset is added after scaling and to the size as well. With r {10, 20, 100, 50}, o {5,
    // 0, 0, 0} and s 2 the result is {25, 40, 200, 100}.
    return {r.x * s + o.x, r.y * s + o.y, r.width * s + o.width, r.height * s + o.height};
}

double SimpleStageVideo::scaleFactor() const
{
    return scaleFactorOverride.value_or(DocumentStatics::scaleFactor);
}

void SimpleStageVideo::debug(const std::string& text) const
{
    DebugHelper::log("SimpleStageVideo", text);
}

bool SimpleStageVideo::polling() const
{
    return _poll && _poll->running();
}

// ---------------------------------------------------------------- start-up and mode

void SimpleStageVideo::onAddedToStage(platform::Event&)
{
    // Start-up happens once; taking the container off the stage and adding it again does not
    // repeat it.
    if (_started || _destroyed || !_container || !_container->stage())
        return;
    _started = true;
    _addedConnection = {};
    platform::Stage* stage = _container->stage();
    _stage = std::static_pointer_cast<platform::Stage>(stage->sharedDisplay());
    std::weak_ptr<SimpleStageVideo> weak = weak_from_this();
    _stream = _backend->createStream();
    _stream->setClient({[weak](double d) {
                            if (auto p = weak.lock())
                                p->onMetaData(d);
                        },
                        [weak](const std::string& code, const std::string& detail) {
                            if (auto p = weak.lock())
                                p->onStatus(code, detail);
                        }});
    _resizeConnection = stage->addEventListener(platform::Event::RESIZE, [weak](platform::Event& e) {
        if (auto p = weak.lock())
            p->onStageResize(e);
    });
    _backend->requestAvailability(*stage, [weak](bool available) {
        if (auto p = weak.lock())
            p->onAvailability(available);
    });
}

void SimpleStageVideo::onAvailability(bool available)
{
    // Only the first report counts, so a later change of availability cannot switch the mode under
    // a running video.
    if (_destroyed || _videoMode != MODE_UNSET)
        return;
    std::weak_ptr<SimpleStageVideo> weak = weak_from_this();
    if (available) {
        _videoMode = MODE_ACCELERATED;
        // Listeners already see the accelerated mode here, but plane() is still null.
        onAcceleratedModeDetectedSignal.dispatch();
        _stageVideo = _backend->stageVideo();
        // The mode stays accelerated even when the backend gives no plane, so uses of _stageVideo
        // elsewhere check for null.
        if (_stageVideo)
            _stageVideo->onRenderState = [weak] {
                if (auto p = weak.lock())
                    p->onRenderState();
            };
    } else {
        _videoMode = MODE_FALLBACK;
        _video = _backend->createVideo();
        _videoRenderConnection = _video->addEventListener(platform::Video::RENDER_STATE, [weak](platform::Event& e) {
            if (auto p = weak.lock())
                p->onVideoRenderState(e);
        });
        if (_container)
            _container->addChildAt(_video, 0);
    }
    resize();
    // Set by a play() that came before the mode was known. A stop() in between clears it, and
    // nothing starts.
    if (_playWhenReady)
        play();
}

void SimpleStageVideo::onStageResize(platform::Event&)
{
    resize();
}

void SimpleStageVideo::onVideoRenderState(platform::Event&)
{
    resize();
}

void SimpleStageVideo::onRenderState()
{
    if (!_stageVideoHidden)
        return;
    // After play() sets the counter to 0, the first report only raises it to 1 and the plane stays
    // hidden; the second one shows it.
    if (_renderStateChangeCtr == 0) {
        _renderStateChangeCtr = 1;
        return;
    }
    // Must be cleared before resize(), which returns early while the flag is set.
    _stageVideoHidden = false;
    resize();
    onChangeHiddenSignal.dispatch(false);
}

// ---------------------------------------------------------------- playback

void SimpleStageVideo::play()
{
    if (_src.empty())
        throw std::runtime_error(NO_SOURCE_ERROR);
    if (_videoMode == MODE_UNSET) {
        _playWhenReady = true;
        return;
    }
    // play() also serves as resume: a paused video continues where it was, and a running one is
    // left alone.
    if (_playing) {
        if (_paused)
            unpause();
        return;
    }
    _playing = true;
    _playWhenReady = false;
    if (_videoMode == MODE_FALLBACK) {
        if (_video)
            _video->attachStream(_stream);
    } else {
        _renderStateChangeCtr = 0;
        if (_stageVideo)
            _stageVideo->attachStream(_stream);
        // Raised before the stream plays, so a stage resize in the meantime cannot bring the plane
        // back into view early.
        _stageVideoHidden = true;
        forceHide();
    }
    if (_stream) {
        // A volume set before the stream existed was only stored, so it is applied at each start.
        _stream->setVolume(_volume);
        _stream->play(_src);
    }
    onPlayStartedSignal.dispatch();
    startPoll();
    onPlayStatusSignal.dispatch();
}

void SimpleStageVideo::stop(bool blackoutscreen)
{
    // Cleared before the playing check, so stop() also cancels a play that is still waiting for
    // the mode.
    _playWhenReady = false;
    if (!_playing)
        return;
    _playing = false;
    // A stopped video is not paused: the next start must not read as one.
    _paused = false;
    if (_stream)
        _stream->pause();
    stopPoll();
    // From here resize() leaves the plane alone. Without blackoutscreen its viewport is not moved.
    if (_videoMode == MODE_ACCELERATED)
        _stageVideoHidden = true;
    if (blackoutscreen) {
        if (_video)
            _video->clear();
        forceHide();
    }
    onPlayStatusSignal.dispatch();
}

void SimpleStageVideo::pause()
{
    // _playing stays true while paused; that is how play() tells a resume from a new start.
    _paused = true;
    if (_stream)
        _stream->pause();
    stopPoll();
    onPlayStatusSignal.dispatch();
}

void SimpleStageVideo::unpause()
{
    _paused = false;
    if (_stream)
        _stream->resume();
    startPoll();
    onPlayStatusSignal.dispatch();
}

void SimpleStageVideo::setSource(const std::string& src)
{
    // Runs first, so the old video is stopped before its source and progress are replaced. -1 then
    // marks the length as unknown until new metadata arrives.
    killStream();
    _src = src;
    _paused = false;
    _totalTime = -1;
    _progress.reset();
    _trailProgress.clear();
}

void SimpleStageVideo::killStream()
{
    // Before the mode is known nothing has been attached. The early return also keeps a waiting
    // play, so play() followed by setSource("b") starts "b" once the mode is chosen, whereas later
    // a new source needs its own play().
    if (_videoMode == MODE_UNSET)
        return;
    stop(true);
    if (_stream)
        _stream->close();
    if (_video)
        _video->attachStream(nullptr);
}

void SimpleStageVideo::setDisplayRect(const platform::Rectangle& rect)
{
    // While the plane is hidden the rectangle is only stored; the resize() that reveals the plane
    // applies it.
    _displayRect = rect;
    resize();
}

void SimpleStageVideo::resize()
{
    if (_stageVideoHidden)
        return;
    if (_videoMode == MODE_ACCELERATED) {
        if (_stageVideo)
            _stageVideo->setViewport(viewportFor(_displayRect, offsetRect, scaleFactor()));
    } else if (_videoMode == MODE_FALLBACK && _video) {
        // The software video sits inside the container, so it takes design units unscaled, unlike
        // the plane's viewport above.
        _video->setX(_displayRect.x);
        _video->setY(_displayRect.y);
        _video->setWidth(_displayRect.width);
        _video->setHeight(_displayRect.height);
    }
}

void SimpleStageVideo::forceHide()
{
    // Shrinks the plane to 1 x 1 and moves it aside: at scale 2 its x is 2560. The hidden flag is
    // not touched, so during playback the next resize() brings the picture back. In fallback mode
    // only the signal goes out.
    if (_videoMode == MODE_ACCELERATED && _stageVideo)
        _stageVideo->setViewport({1280 * scaleFactor(), 0, 1, 1});
    onChangeHiddenSignal.dispatch(true);
}

void SimpleStageVideo::setVolume(double volume)
{
    _volume = volume;
    if (_stream)
        _stream->setVolume(volume);
}

// ---------------------------------------------------------------- progress and end

void SimpleStageVideo::startPoll()
{
    // The timer is made once and then reused by each pause, resume and new video.
    if (!_poll) {
        _poll = platform::Timer::create(POLL_MS);
        std::weak_ptr<SimpleStageVideo> weak = weak_from_this();
        _pollConnection = _poll->addEventListener(platform::TimerEvent::TIMER, [weak](platform::Event& e) {
            if (auto p = weak.lock())
                p->onPollTimer(e);
        });
    }
    _poll->start();
}

void SimpleStageVideo::stopPoll()
{
    if (_poll)
        _poll->stop();
}

void SimpleStageVideo::onPollTimer(platform::Event&)
{
    updateProgress();
}

void SimpleStageVideo::updateProgress()
{
    // The position only tracks progress; the end comes from the stream, so a stall never ends a video.
    if (_progress) {
        // Keeps the last three earlier values. With samples 0.1, 0.2, 0.3, 0.4 and 0.5 the trail
        // ends as 0.2, 0.3, 0.4 and _progress is 0.5.
        _trailProgress.push_back(*_progress);
        while (_trailProgress.size() > 3)
            _trailProgress.pop_front();
    }
    // A time of 2.5 in a total of 10 gives 0.25. Until a positive length is known it is 0, which
    // also avoids dividing by zero or by the -1 marker.
    _progress = (_totalTime > 0 && _stream) ? _stream->time() / _totalTime : 0.0;
}

void SimpleStageVideo::ended()
{
    _trailProgress.clear();
    // Stopped before the signal, so a listener can set and play the next video at once; with
    // _playing still true, play() would return without starting it.
    stop(false);
    onCompleteSignal.dispatch();
}

void SimpleStageVideo::onMetaData(double duration)
{
    _totalTime = duration;
}

void SimpleStageVideo::onStatus(const std::string& code, const std::string& detail)
{
    if (_destroyed)
        return;
    if (code == platform::VideoStream::PLAY_COMPLETE) {
        // A completion that arrives after a stop or during a pause is dropped.
        if (_playing && !_paused)
            ended();
        return;
    }
    if (code == platform::VideoStream::STREAM_NOT_FOUND || code == platform::VideoStream::PLAY_FAILED) {
        if (code == platform::VideoStream::STREAM_NOT_FOUND)
            debug(NOT_AVAILABLE_TEXT);
        platform::trace("video " + _src + ": " + code + (detail.empty() ? "" : " (" + detail + ")"));
        // The failure is traced in any case, but only a playing video signals it, so one that was
        // stopped cannot cause a second end.
        if (!_playing)
            return;
        stop(false);
        onErrorSignal.dispatch(code);
    }
}

void SimpleStageVideo::destroy()
{
    if (_destroyed)
        return;
    // Set first, so a late availability answer or stream status finds the player closed and
    // returns.
    _destroyed = true;
    if (_poll) {
        _poll->stop();
        _pollConnection = {};
        _poll = nullptr;
    }
    _addedConnection = {};
    _resizeConnection = {};
    _videoRenderConnection = {};
    if (_stageVideo) {
        // The plane comes from the backend and may outlive the player, so its callback and stream
        // are taken off it.
        _stageVideo->onRenderState = nullptr;
        _stageVideo->attachStream(nullptr);
        _stageVideo = nullptr;
    }
    if (_video) {
        _video->attachStream(nullptr);
        if (auto* parent = _video->parent())
            parent->removeChild(*_video);
        _video = nullptr;
    }
    if (_stream) {
        // The client goes before close(), so nothing the closing reports comes back here.
        _stream->setClient({});
        _stream->close();
        _stream = nullptr;
    }
    _playing = false;
    _playWhenReady = false;
    // stop() is not used in this method, so listeners hear neither a status change nor a
    // completion from the teardown.
    onAcceleratedModeDetectedSignal.removeAll();
    onCompleteSignal.removeAll();
    onPlayStatusSignal.removeAll();
    onPlayStartedSignal.removeAll();
    onChangeHiddenSignal.removeAll();
    onErrorSignal.removeAll();
}

} // namespace app
