#pragma once

#include "hive/core/IEnablable.h"

#include <memory>

namespace platform {
class DisplayObject;
}

namespace app {

// A hidden rectangle along a number's strokes: the clip's place (its top left) and size in its
// parent's coordinates, taken once; the clip itself leaves the display.
class HotSpot : public hive::IEnablable {
public:
    explicit HotSpot(std::shared_ptr<platform::DisplayObject> clip);

    double x() const { return _x; }
    double y() const { return _y; }
    double width() const { return _width; }
    double height() const { return _height; }
    bool touched() const { return _touched; }
    void setTouched(bool v) { _touched = v; }
    void setVisible(bool v);
    void enable() override { _isEnabled = true; }
    void disable() override { _isEnabled = false; }
    bool isEnabled() const override { return _isEnabled; }
    void destroy() { _clip.reset(); }

private:
    std::shared_ptr<platform::DisplayObject> _clip;
    double _x = 0, _y = 0, _width = 0, _height = 0;
    bool _touched = false;
    bool _isEnabled = true;
};

} // namespace app
