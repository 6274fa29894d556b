#pragma once

#include "platform/video/VideoStream.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

class AudioStream;

// The video stream over FFmpeg's libraries. A worker thread reads the file, decodes its pictures
// into a small bounded queue (each scaled once by swscale to the size it is shown at) and its sound,
// resampled by swresample, into a streaming voice of the mixer. The sound the mixer has consumed is
// the clock (on the null device's virtual clock in headless runs); a video without sound runs on
// the process clock. Each loop turn the picture due at the clock becomes the current one.
//
// The end is reported once the decoder has reached the end of the file, the last picture has been
// current for a turn and the sound has played out, never for a stall. A file that cannot be opened
// is "not found"; one that holds no decodable video, or ends before its stated duration, "failed".
class FFmpegVideoStream : public VideoStream {
public:
    // Pictures decoded ahead of the clock.
    static constexpr int QUEUE_FRAMES = 4;
    // The most pictures held while the sound runs behind.
    static constexpr int QUEUE_LIMIT = 8;
    // Sound decoded ahead, in mixer frames.
    static constexpr int AUDIO_BUFFER_FRAMES = 44100;

    FFmpegVideoStream();
    ~FFmpegVideoStream() override;

    void play(const std::string& path) override;
    void pause() override;
    void resume() override;
    void close() override;
    double time() const override;
    std::shared_ptr<const VideoFrame> currentFrame() const override { return _current; }
    void setTargetSize(int width, int height) override;
    void setVolume(double volume) override;

    bool hasAudio() const;
    // Decoded pictures waiting for the clock, or the decoder is done: the next turn has what it needs.
    bool decodedAhead() const;
    // Pictures that became current since the last play.
    std::int64_t framesShown() const { return _framesShown; }
    // The last current picture's time minus the clock when it became current, in seconds.
    double lastDrift() const { return _lastDrift; }
    double maxDrift() const { return _maxDrift; }
    const std::shared_ptr<AudioStream>& audioStream() const;

    // What the main thread and the decoding thread share.
    struct Shared;

private:
    void onTick(Event& event);
    double clockSeconds() const;
    void stopWorker();
    void deliverMetaData(std::uint64_t session, double duration);
    void deliverStatus(std::uint64_t session, const std::string& code, const std::string& detail);

    std::shared_ptr<Shared> _shared;
    std::thread _worker;
    std::uint64_t _session = 0;
    std::shared_ptr<const VideoFrame> _current;
    bool _playing = false;
    bool _paused = false;
    bool _ended = false;
    bool _failed = false;
    bool _lastFrameCurrent = false;
    // The process clock's part: where it started and what passed before the last pause.
    bool _wallStarted = false;
    double _wallStartMs = 0;
    double _wallBeforeMs = 0;
    double _pausedClock = 0;
    std::int64_t _framesShown = 0;
    double _lastDrift = 0;
    double _maxDrift = 0;
    int _targetWidth = 0, _targetHeight = 0;
    double _volume = 1;
};

} // namespace platform
