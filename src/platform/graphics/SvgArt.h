#pragma once

#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"

#include "platform/graphics/CairoHandles.h"

#include <memory>
#include <string>

typedef struct _RsvgHandle RsvgHandle;

namespace platform {

// An SVG file parsed once (librsvg) and drawn as often as needed. Its box is (0, 0, width, height)
// in its own pixels: the document's intrinsic size, or its view box when it gives no size.
class SvgArt {
public:
    // The same path gives the same art while someone still holds it. Throws std::runtime_error
    // naming the file when it cannot be read or parsed.
    static std::shared_ptr<SvgArt> load(const std::string& path);

    ~SvgArt();
    SvgArt(const SvgArt&) = delete;
    SvgArt& operator=(const SvgArt&) = delete;

    const std::string& path() const { return _path; }
    double width() const { return _width; }
    double height() const { return _height; }
    Rectangle bounds() const { return {0, 0, _width, _height}; }

    void draw(cairo_t* cr) const;
    // True where the art paints something at the point.
    bool hitTest(const Point& local) const;

private:
    SvgArt(std::string path, RsvgHandle* handle, double width, double height);

    std::string _path;
    RsvgHandle* _handle;
    double _width;
    double _height;
};

} // namespace platform
