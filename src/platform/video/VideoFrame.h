#pragma once

#include "platform/graphics/CairoHandles.h"

#include <cstdint>

namespace platform {

// One decoded picture as a cairo image (premultiplied ARGB, opaque), with its time in the video.
class VideoFrame {
public:
    VideoFrame(int width, int height, double pts);
    ~VideoFrame();
    VideoFrame(const VideoFrame&) = delete;
    VideoFrame& operator=(const VideoFrame&) = delete;

    int width() const { return _width; }
    int height() const { return _height; }
    double pts() const { return _pts; }
    std::uint64_t serial() const { return _serial; }
    // The same pixels' memory for a new picture at another time.
    void reuse(double pts);
    cairo_surface_t* surface() const { return _surface; }
    unsigned char* data() const;
    int stride() const;

private:
    int _width, _height;
    double _pts;
    std::uint64_t _serial;
    cairo_surface_t* _surface;
};

} // namespace platform
