/*
 * Wraps one cairo image surface per picture and numbers the pictures from an atomic counter shared
 * by all frames.
 */
#include "platform/video/VideoFrame.h"

#include <cairo.h>

#include <atomic>

namespace platform {

namespace {
std::atomic<std::uint64_t> nextSerial{1};
}

VideoFrame::VideoFrame(int width, int height, double pts)
    : _width(width), _height(height), _pts(pts), _serial(nextSerial.fetch_add(1)),
      _surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height))
{
}

void VideoFrame::reuse(double pts)
{
    _pts = pts;
    // A fresh serial tells the new picture from the one that used this memory before.
    _serial = nextSerial.fetch_add(1);
}

VideoFrame::~VideoFrame()
{
    cairo_surface_destroy(_surface);
}

unsigned char* VideoFrame::data() const
{
    // Cairo requires a flush before its pixels are touched directly.
    cairo_surface_flush(_surface);
    return cairo_image_surface_get_data(_surface);
}

int VideoFrame::stride() const
{
    return cairo_image_surface_get_stride(_surface);
}

} // namespace platform
