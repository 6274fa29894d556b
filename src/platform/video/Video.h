#pragma once

#include "platform/display/DisplayObject.h"

#include <cstdint>
#include <memory>

namespace platform {

class VideoFrame;
class VideoStream;

// The software video object: shows the current picture of the stream attached to it, stretched to
// its box, inside the display list. Only its own rectangle is repainted when a new picture comes.
// It tells the stream the device size it is drawn at, so the decoder scales each picture once.
// Sends "renderState" when the first picture shows and whenever the picture's size changes.
class Video : public DisplayObject {
public:
    static constexpr const char* RENDER_STATE = "renderState";

    explicit Video(double width = 320, double height = 240);
    ~Video() override;

    // Null detaches (the last picture goes with it).
    void attachStream(std::shared_ptr<VideoStream> stream);
    const std::shared_ptr<VideoStream>& stream() const { return _stream; }
    // Removes the picture shown (the stream stays attached).
    void clear();
    bool smoothing() const { return _smoothing; }
    void setSmoothing(bool v) { _smoothing = v; }

    // The box, in own units, that the picture fills.
    void setWidth(double v) override;
    void setHeight(double v) override;
    double videoWidth() const;
    double videoHeight() const;
    // Pictures shown since the stream was attached.
    std::int64_t framesShown() const { return _framesShown; }

    Rectangle contentBounds(bool includeStrokes) const override;
    bool hitContent(const Point& local) const override;
    void drawContent(cairo_t* cr, const RenderOptions& options) const override;
    bool rasterCacheable() const override { return false; }

private:
    void onEnterFrame(Event& event);

    std::shared_ptr<VideoStream> _stream;
    std::shared_ptr<const VideoFrame> _frame;
    double _boxWidth, _boxHeight;
    bool _smoothing = true;
    std::int64_t _framesShown = 0;
    int _lastWidth = 0, _lastHeight = 0;
};

} // namespace platform
