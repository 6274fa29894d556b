/*
 * Shows a BitmapData as a display object and converts pixel-snapping modes to and from text. The
 * data is shared, so it can be redrawn or disposed elsewhere: bounds and drawing check for that
 * each time, and contentRevision mixes in the data's own revision to make such changes visible.
 * The setters do nothing when the value stays the same.
 */
#include "platform/display/Bitmap.h"
#include "platform/graphics/QualitySettings.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace platform {

std::string_view toString(PixelSnapping p)
{
    switch (p) {
    case PixelSnapping::Never:
        return "never";
    case PixelSnapping::Auto:
        return "auto";
    case PixelSnapping::Always:
        return "always";
    }
    // Reached only for a value outside the enumerators, which reads as the default "auto".
    return "auto";
}

std::optional<PixelSnapping> parsePixelSnapping(std::string_view name)
{
    std::string s(name);
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    if (s == "never")
        return PixelSnapping::Never;
    if (s == "auto")
        return PixelSnapping::Auto;
    if (s == "always")
        return PixelSnapping::Always;
    return std::nullopt;
}

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, PixelSnapping snapping, bool smoothing)
    : _data(std::move(data)), _snapping(snapping), _smoothing(smoothing)
{
}

void Bitmap::setBitmapData(std::shared_ptr<BitmapData> data)
{
    // Compares pointers, not pixels.
    if (data == _data)
        return;
    _data = std::move(data);
    invalidateContent();
}

void Bitmap::setSmoothing(bool v)
{
    if (v == _smoothing)
        return;
    _smoothing = v;
    invalidateContent();
}

void Bitmap::setPixelSnapping(PixelSnapping p)
{
    if (p == _snapping)
        return;
    _snapping = p;
    // Snapping plays no part in drawContent, so the content itself isn't marked as changed.
    invalidate();
}

Rectangle Bitmap::contentBounds(bool) const
{
    if (!_data || _data->disposed())
        return {};
    return _data->rect();
}

bool Bitmap::hitContent(const Point& local) const
{
    // Tests the rectangle only, so transparent pixels count as hits; without usable data the
    // bounds are empty.
    return contentBounds(false).containsPoint(local);
}

void Bitmap::drawContent(cairo_t* cr, const RenderOptions& options) const
{
    if (!_data || _data->disposed())
        return;
    cairo_save(cr);
    cairo_set_source_surface(cr, _data->surface(), 0, 0);
    // The filter belongs to the source pattern, so it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr),
                             _smoothing ? qualitySettings(options.quality).filter : CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, 0, 0, _data->width(), _data->height());
    cairo_fill(cr);
    cairo_restore(cr);
}

std::uint64_t Bitmap::contentRevision() const
{
    // Pixels drawn into the data change what we show without us hearing of it.
    std::uint64_t own = DisplayObject::contentRevision();
    // The object's own revision fills the bits from 40 up and the data's the ones below. Own 2 and
    // data 5 give (2 << 40) + 5, and the two stay apart while the data's revision is under 2^40.
    return _data ? (own << 40) ^ _data->revision() : own << 40;
}

} // namespace platform
