/*
 * Requests, streams and videos are kept in vectors as the code under test asks for them, so a test
 * can answer, drive and inspect them later. ScopedBackend makes one ScriptedBackend the current
 * back-end. From there report() answers the stored availability requests, while a stream's
 * metaData(), status() and complete() call the client's handlers directly. No clock is involved: a
 * stream's position moves when play() resets it or the test assigns it.
 */
#pragma once

// A video back-end a test scripts: the availability report comes when the test says, streams keep
// their position and status as the test sets them, and the accelerated plane records its viewport.

#include "app/scene/video/StageVideoBackend.h"
#include "platform/video/Video.h"
#include "platform/video/VideoStream.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace videotest {

class ScriptedStream : public platform::VideoStream {
public:
    void play(const std::string& path) override
    {
        // The list is not cleared by close() or resume(), so its size tells a fresh start from a
        // resume.
        played.push_back(path);
        playing = true;
        paused = false;
        position = 0;
    }
    void pause() override { paused = true; }
    void resume() override { paused = false; }
    void close() override
    {
        ++closes;
        playing = false;
    }
    double time() const override { return position; }
    std::shared_ptr<const platform::VideoFrame> currentFrame() const override { return nullptr; }
    void setTargetSize(int, int) override {}
    void setVolume(double v) override { volume = v; }

    void metaData(double duration)
    {
        // The handlers may be unset, and calling an empty std::function would throw.
        if (_client.onMetaData)
            _client.onMetaData(duration);
    }
    void status(const std::string& code)
    {
        if (_client.onStatus)
            _client.onStatus(code, "scripted");
    }
    // Sends the code alone and leaves playing and position as they are, so a test can call it
    // twice to imitate a repeated end report.
    void complete() { status(PLAY_COMPLETE); }

    std::vector<std::string> played;
    bool playing = false;
    bool paused = false;
    int closes = 0;
    double position = 0;
    double volume = 1;
};

class ScriptedPlane : public app::StageVideoPlane {
public:
    void setViewport(const platform::Rectangle& v) override { _viewport = v; }
    platform::Rectangle viewport() const override { return _viewport; }
    void attachStream(std::shared_ptr<platform::VideoStream> s) override { stream = std::move(s); }
    void render()
    {
        // One call is one render report, so a test counts reports by counting calls.
        if (onRenderState)
            onRenderState();
    }
    std::shared_ptr<platform::VideoStream> stream;

private:
    platform::Rectangle _viewport;
};

class ScriptedBackend : public app::StageVideoBackend {
public:
    void requestAvailability(platform::Stage&, std::function<void(bool)> report) override
    {
        reports.push_back(std::move(report));
    }
    std::shared_ptr<platform::VideoStream> createStream() override
    {
        streams.push_back(std::make_shared<ScriptedStream>());
        return streams.back();
    }
    std::shared_ptr<app::StageVideoPlane> stageVideo() override { return plane; }
    std::shared_ptr<platform::Video> createVideo() override
    {
        videos.push_back(std::make_shared<platform::Video>());
        return videos.back();
    }
    // Answers every waiting availability request.
    void report(bool available)
    {
        // The requests are moved out before any is called. A request made from inside a callback
        // then lands in the emptied member and waits for the next report(), and the loop's vector
        // does not change under it.
        auto waiting = std::move(reports);
        reports.clear();
        for (auto& r : waiting)
            r(available);
    }
    // Null until the first createStream(), so a caller that dereferences it needs a stream to
    // exist.
    std::shared_ptr<ScriptedStream> lastStream() const { return streams.empty() ? nullptr : streams.back(); }

    std::vector<std::function<void(bool)>> reports;
    std::vector<std::shared_ptr<ScriptedStream>> streams;
    std::vector<std::shared_ptr<platform::Video>> videos;
    std::shared_ptr<ScriptedPlane> plane = std::make_shared<ScriptedPlane>();
};

// Installs a scripted back-end for the life of the object.
struct ScopedBackend {
    // Members are initialised before the constructor's body runs, so backend is already set here
    // although it is declared below.
    ScopedBackend() { app::StageVideoBackend::setCurrent(backend); }
    // Sets null and not an earlier back-end, so two of these objects must not overlap.
    ~ScopedBackend() { app::StageVideoBackend::setCurrent(nullptr); }
    std::shared_ptr<ScriptedBackend> backend = std::make_shared<ScriptedBackend>();
};

} // namespace videotest
