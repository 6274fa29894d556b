#pragma once

#include "platform/geom/Rectangle.h"

#include <functional>
#include <memory>

namespace platform {
class Stage;
class Video;
class VideoStream;
} // namespace platform

namespace app {

// The accelerated video plane: behind the whole display list, placed in screen pixels.
class StageVideoPlane {
public:
    virtual ~StageVideoPlane() = default;
    virtual void setViewport(const platform::Rectangle& viewport) = 0;
    virtual platform::Rectangle viewport() const = 0;
    virtual void attachStream(std::shared_ptr<platform::VideoStream> stream) = 0;
    // Render-state reports.
    std::function<void()> onRenderState;
};

// What the video player needs of the platform: the stage's video-availability report, streams,
// the accelerated plane and the software video object. Tests script their own.
class StageVideoBackend {
public:
    virtual ~StageVideoBackend() = default;
    // Answers once, on a later loop turn, whether the accelerated plane is available.
    virtual void requestAvailability(platform::Stage& stage, std::function<void(bool available)> report) = 0;
    virtual std::shared_ptr<platform::VideoStream> createStream() = 0;
    // The stage's first plane; only asked after an "available" report.
    virtual std::shared_ptr<StageVideoPlane> stageVideo() = 0;
    virtual std::shared_ptr<platform::Video> createVideo() = 0;

    // This platform's: the plane is never available, so players run on the software video object.
    static std::shared_ptr<StageVideoBackend> platformBackend();
    // The backend new players use; null goes back to the platform's.
    static std::shared_ptr<StageVideoBackend> current();
    static void setCurrent(std::shared_ptr<StageVideoBackend> backend);
};

} // namespace app
