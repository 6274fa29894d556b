/*
 * Keeps one process-wide backend slot and falls back to a platform backend that reports no
 * accelerated plane. Callers take a backend from current() and use it to ask for availability and
 * to make streams and video objects; setCurrent() changes what later calls to current() return.
 */
#include "app/scene/video/StageVideoBackend.h"

#include "platform/core/MainQueue.h"
#include "platform/video/Video.h"
#include "platform/video/VideoStream.h"

namespace app {

namespace {

class PlatformBackend : public StageVideoBackend {
public:
    void requestAvailability(platform::Stage&, std::function<void(bool)> report) override
    {
        // Posted instead of called directly, so the report never runs inside the caller's own
        // requestAvailability() call.
        platform::postToMain([report = std::move(report)] { report(false); });
    }
    std::shared_ptr<platform::VideoStream> createStream() override { return platform::VideoStream::create(); }
    std::shared_ptr<StageVideoPlane> stageVideo() override { return nullptr; }
    std::shared_ptr<platform::Video> createVideo() override { return std::make_shared<platform::Video>(); }
};

std::shared_ptr<StageVideoBackend>& installed()
{
    static std::shared_ptr<StageVideoBackend> b;
    return b;
}

} // namespace

std::shared_ptr<StageVideoBackend> StageVideoBackend::platformBackend()
{
    static const auto b = std::make_shared<PlatformBackend>();
    return b;
}

std::shared_ptr<StageVideoBackend> StageVideoBackend::current()
{
    return installed() ? installed() : platformBackend();
}

void StageVideoBackend::setCurrent(std::shared_ptr<StageVideoBackend> backend)
{
    installed() = std::move(backend);
}

} // namespace app
