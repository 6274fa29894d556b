#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/graphics/BitmapData.h"

#include <memory>
#include <optional>
#include <string_view>

namespace platform {

// "never", "auto" (snap to whole pixels when only translated), "always".
enum class PixelSnapping { Never, Auto, Always };
std::string_view toString(PixelSnapping p);
std::optional<PixelSnapping> parsePixelSnapping(std::string_view name);

// Shows bitmap data, shared with whoever else holds it. Not interactive: a hit on its box belongs to
// its parent, transparent pixels included.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, PixelSnapping snapping = PixelSnapping::Auto,
                    bool smoothing = false);

    const std::shared_ptr<BitmapData>& bitmapData() const { return _data; }
    void setBitmapData(std::shared_ptr<BitmapData> data);
    bool smoothing() const { return _smoothing; }
    void setSmoothing(bool v);
    PixelSnapping pixelSnapping() const { return _snapping; }
    void setPixelSnapping(PixelSnapping p);

    Rectangle contentBounds(bool includeStrokes) const override;
    bool hitContent(const Point& local) const override;
    // Paints the pixels at the origin, filtered by the quality when smoothing, else nearest.
    void drawContent(cairo_t* cr, const RenderOptions& options) const override;
    std::uint64_t contentRevision() const override;
    // The revision of the display object alone, without its pixels'.
    std::uint64_t displayRevision() const { return DisplayObject::contentRevision(); }

private:
    std::shared_ptr<BitmapData> _data;
    PixelSnapping _snapping;
    bool _smoothing;
};

} // namespace platform
