#pragma once

#include "platform/events/EventDispatcher.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

class VideoFrame;

// A stream that plays one local video file: its pictures go to whatever video object shows it, its
// sound to the mixer. Every report (metadata, status) reaches the client on the main thread, on a
// later loop turn than the call that caused it.
class VideoStream : public EventDispatcher {
public:
    // Status codes.
    static constexpr const char* PLAY_START = "NetStream.Play.Start";
    // The file does not exist or cannot be opened.
    static constexpr const char* STREAM_NOT_FOUND = "NetStream.Play.StreamNotFound";
    // The file opened but holds no video we can decode (or broke off while decoding).
    static constexpr const char* PLAY_FAILED = "NetStream.Play.Failed";
    // The last picture has been shown and the sound has played out.
    static constexpr const char* PLAY_COMPLETE = "NetStream.Play.Complete";

    struct Client {
        // The duration in seconds, from the container.
        std::function<void(double duration)> onMetaData;
        // A status code above, with a detail for the log.
        std::function<void(const std::string& code, const std::string& detail)> onStatus;
    };

    ~VideoStream() override = default;

    void setClient(Client client) { _client = std::move(client); }

    // Plays the file from its start (a relative path is taken from the assets folder), replacing what played.
    virtual void play(const std::string& path) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    // Stops decoding and releases the file; the last picture stays available.
    virtual void close() = 0;
    // Seconds into the video of what is shown and heard now.
    virtual double time() const = 0;
    // The picture to show now; null before the first. Its revision changes with every new picture.
    virtual std::shared_ptr<const VideoFrame> currentFrame() const = 0;
    // The size in device pixels the picture is shown at, so later pictures come scaled to it.
    virtual void setTargetSize(int width, int height) = 0;
    // The sound's volume, 0 to 1.
    virtual void setVolume(double volume) { (void)volume; }

    // Where relative paths are found (the built assets).
    static void setAssetsDir(std::string dir);
    static const std::string& assetsDir();
    // The factory's stream: FFmpeg's decoder unless a test installed another.
    static std::shared_ptr<VideoStream> create();
    static void setFactory(std::function<std::shared_ptr<VideoStream>()> factory);

protected:
    Client _client;
};

} // namespace platform
