/*
 * Takes the stream's current picture at each frame event, keeps a shared hold on it and paints it
 * stretched to the box. Pictures are compared by pointer, so a repaint is asked for when the
 * picture object changes, not on every frame. Painting also feeds back: drawContent measures the
 * box in device pixels and passes that to the stream for the pictures still to come.
 */
#include "platform/video/Video.h"

#include "platform/graphics/QualitySettings.h"
#include "platform/video/VideoFrame.h"
#include "platform/video/VideoStream.h"

#include <cairo.h>

#include <cmath>

namespace platform {

Video::Video(double width, double height) : _boxWidth(width), _boxHeight(height)
{
    addEventListener(Event::ENTER_FRAME, this, &Video::onEnterFrame);
}

Video::~Video() = default;

void Video::attachStream(std::shared_ptr<VideoStream> stream)
{
    // Attaching the same stream again keeps its picture and its count.
    if (stream == _stream)
        return;
    _stream = std::move(stream);
    _frame = nullptr;
    _framesShown = 0;
    invalidateContent();
}

void Video::clear()
{
    if (!_frame)
        return;
    _frame = nullptr;
    invalidateContent();
}

void Video::setWidth(double v)
{
    // NaN and infinity leave the box as it was. A negative width is stored as 0, and drawContent
    // then paints nothing.
    if (!std::isfinite(v) || v == _boxWidth)
        return;
    _boxWidth = std::max(0.0, v);
    invalidateContent();
}

void Video::setHeight(double v)
{
    if (!std::isfinite(v) || v == _boxHeight)
        return;
    _boxHeight = std::max(0.0, v);
    invalidateContent();
}

double Video::videoWidth() const
{
    return _frame ? _frame->width() : 0;
}

double Video::videoHeight() const
{
    return _frame ? _frame->height() : 0;
}

void Video::onEnterFrame(Event&)
{
    if (!_stream)
        return;
    auto frame = _stream->currentFrame();
    if (!frame || frame == _frame)
        return;
    _frame = std::move(frame);
    ++_framesShown;
    invalidateContent();
    if (_frame->width() != _lastWidth || _frame->height() != _lastHeight) {
        _lastWidth = _frame->width();
        _lastHeight = _frame->height();
        Event e(RENDER_STATE);
        dispatchEvent(e);
    }
}

Rectangle Video::contentBounds(bool) const
{
    return {0, 0, _boxWidth, _boxHeight};
}

bool Video::hitContent(const Point& local) const
{
    return contentBounds(false).containsPoint(local);
}

void Video::drawContent(cairo_t* cr, const RenderOptions& options) const
{
    if (_boxWidth <= 0 || _boxHeight <= 0)
        return;
    // The device size of the box, for the decoder's next pictures.
    double dw = _boxWidth, dh = 0, ew = 0, eh = _boxHeight;
    // The two sides are transformed as vectors, so position drops out and rotation does no harm:
    // 320 units at scale 1.5, turned a quarter, give (0, 480) and a length of 480.
    cairo_user_to_device_distance(cr, &dw, &dh);
    cairo_user_to_device_distance(cr, &ew, &eh);
    const int deviceW = static_cast<int>(std::lround(std::hypot(dw, dh)));
    const int deviceH = static_cast<int>(std::lround(std::hypot(ew, eh)));
    if (_stream && deviceW > 0 && deviceH > 0)
        _stream->setTargetSize(deviceW, deviceH);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, _boxWidth, _boxHeight);
    // The target size has been passed on by now, so the stream learns it even before its first
    // picture.
    if (!_frame) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_fill(cr);
        cairo_restore(cr);
        return;
    }
    cairo_clip(cr);
    cairo_scale(cr, _boxWidth / _frame->width(), _boxHeight / _frame->height());
    cairo_set_source_surface(cr, _frame->surface(), 0, 0);
    // A picture already at device size needs no interpolation, which could only soften it.
    const bool exact = _frame->width() == deviceW && _frame->height() == deviceH;
    cairo_pattern_set_filter(cairo_get_source(cr), exact || !_smoothing ? CAIRO_FILTER_NEAREST
                                                                         : qualitySettings(options.quality).filter);
    cairo_paint(cr);
    cairo_restore(cr);
}

} // namespace platform
