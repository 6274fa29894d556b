/*
 * Holds the assets folder and the stream factory as process-wide settings; create() prefers an
 * installed factory to the FFmpeg stream.
 */
#include "platform/video/VideoStream.h"

#include "platform/video/FFmpegVideoStream.h"

namespace platform {

namespace {
// The local static is built at first use, so static initializers elsewhere can call this in any
// order.
std::string& assetsDirRef()
{
    static std::string dir;
    return dir;
}
std::function<std::shared_ptr<VideoStream>()>& factoryRef()
{
    static std::function<std::shared_ptr<VideoStream>()> f;
    return f;
}
} // namespace

void VideoStream::setAssetsDir(std::string dir)
{
    assetsDirRef() = std::move(dir);
}

const std::string& VideoStream::assetsDir()
{
    return assetsDirRef();
}

std::shared_ptr<VideoStream> VideoStream::create()
{
    if (factoryRef())
        return factoryRef()();
    return std::make_shared<FFmpegVideoStream>();
}

void VideoStream::setFactory(std::function<std::shared_ptr<VideoStream>()> factory)
{
    factoryRef() = std::move(factory);
}

} // namespace platform
