#pragma once

#include "platform/events/Connection.h"
#include "platform/geom/Rectangle.h"
#include "platform/signals/Signal.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class DisplayObjectContainer;
class Event;
class Stage;
class Timer;
class Video;
class VideoStream;
} // namespace platform

namespace app {

class StageVideoBackend;
class StageVideoPlane;

// Plays one local video file at a time for the video views, on the accelerated plane when the stage
// offers one and otherwise on a software video object in the container (behind its other children).
// The mode is chosen at the stage's first availability report; a play asked for before it waits.
//
// The end is the stream's own report that the last picture has shown and the sound has played out;
// a position standing still is never an end. A file that is missing or cannot be decoded stops the
// player and is reported on onErrorSignal, which the views treat as an end.
class SimpleStageVideo : public std::enable_shared_from_this<SimpleStageVideo> {
public:
    static constexpr unsigned MODE_UNSET = 0;
    static constexpr unsigned MODE_ACCELERATED = 1;
    static constexpr unsigned MODE_FALLBACK = 2;
    static constexpr double POLL_MS = 250;
    static constexpr const char* NOT_AVAILABLE_TEXT = "Video file passed, not available!";
    static constexpr const char* NO_SOURCE_ERROR = "src is not set";

    static std::shared_ptr<SimpleStageVideo> create(std::shared_ptr<platform::DisplayObjectContainer> container,
                                                    std::optional<platform::Rectangle> displayRect = std::nullopt);
    SimpleStageVideo(std::shared_ptr<platform::DisplayObjectContainer> container,
                     std::optional<platform::Rectangle> displayRect);
    ~SimpleStageVideo();
    SimpleStageVideo(const SimpleStageVideo&) = delete;
    SimpleStageVideo& operator=(const SimpleStageVideo&) = delete;

    // The accelerated viewport of a rectangle in design units: each field scaled, plus the offset.
    static platform::Rectangle viewportFor(const platform::Rectangle& displayRect, const platform::Rectangle& offset,
                                           double scaleFactor);

    // Throws std::runtime_error(NO_SOURCE_ERROR) without a source.
    void play();
    void stop(bool blackoutscreen = false);
    void pause();
    void unpause();
    void setSource(const std::string& src);
    void killStream();
    void setDisplayRect(const platform::Rectangle& rect);
    void resize();
    void forceHide();
    // The sound's volume (0 to 1), for this and later videos.
    void setVolume(double volume);
    void updateProgress();
    void destroy();

    const std::string& source() const { return _src; }
    bool playing() const { return _playing; }
    bool paused() const { return _paused; }
    unsigned videoMode() const { return _videoMode; }
    bool playWhenReady() const { return _playWhenReady; }
    const platform::Rectangle& displayRect() const { return _displayRect; }
    platform::Rectangle offsetRect;
    double totalTime() const { return _totalTime; }
    std::optional<double> progress() const { return _progress; }
    const std::deque<double>& trailProgress() const { return _trailProgress; }
    bool stageVideoHidden() const { return _stageVideoHidden; }
    int renderStateChangeCtr() const { return _renderStateChangeCtr; }
    bool polling() const;
    const std::shared_ptr<platform::Video>& video() const { return _video; }
    const std::shared_ptr<StageVideoPlane>& plane() const { return _stageVideo; }
    const std::shared_ptr<platform::VideoStream>& stream() const { return _stream; }
    // The screen scale the accelerated viewport uses (the document class's unless set).
    std::optional<double> scaleFactorOverride;

    platform::Signal<> onAcceleratedModeDetectedSignal;
    platform::Signal<> onCompleteSignal;
    platform::Signal<> onPlayStatusSignal;
    platform::Signal<> onPlayStartedSignal;
    platform::Signal<bool> onChangeHiddenSignal;
    // A missing or undecodable file: the status code.
    platform::Signal<std::string> onErrorSignal;

    // Stream callbacks.
    void onMetaData(double duration);
    void onStatus(const std::string& code, const std::string& detail);

private:
    void onAddedToStage(platform::Event& event);
    void onAvailability(bool available);
    void onStageResize(platform::Event& event);
    void onRenderState();
    void onVideoRenderState(platform::Event& event);
    void startPoll();
    void stopPoll();
    void onPollTimer(platform::Event& event);
    void ended();
    double scaleFactor() const;
    void debug(const std::string& text) const;

    std::shared_ptr<StageVideoBackend> _backend;
    std::shared_ptr<platform::DisplayObjectContainer> _container;
    std::weak_ptr<platform::Stage> _stage;
    platform::Rectangle _displayRect;
    unsigned _videoMode = MODE_UNSET;
    bool _stageVideoHidden = false;
    int _renderStateChangeCtr = 0;
    bool _playWhenReady = false;
    bool _playing = false;
    bool _paused = false;
    bool _started = false;
    bool _destroyed = false;
    std::string _src;
    std::optional<double> _progress;
    std::deque<double> _trailProgress;
    double _totalTime = -1;
    double _volume = 1;
    std::shared_ptr<platform::Timer> _poll;
    std::shared_ptr<platform::VideoStream> _stream;
    std::shared_ptr<StageVideoPlane> _stageVideo;
    std::shared_ptr<platform::Video> _video;
    platform::Connection _addedConnection;
    platform::Connection _resizeConnection;
    platform::Connection _videoRenderConnection;
    platform::Connection _pollConnection;
};

} // namespace app
