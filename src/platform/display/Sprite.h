#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/graphics/Graphics.h"

#include <optional>

namespace platform {

// An interactive container with vector content of its own, drawn beneath its children. App classes
// (managers, pieces, buttons, canvases) and timeline clips subclass it.
class Sprite : public DisplayObjectContainer {
public:
    Sprite();
    ~Sprite() override;

    Graphics& graphics() { return _graphics; }
    const Graphics& graphics() const { return _graphics; }

    // Stored only: there are no cursors.
    bool buttonMode() const { return _buttonMode; }
    void setButtonMode(bool v) { _buttonMode = v; }

    // Follows the pointer while it is down, keeping the offset at which it was grabbed (or with its
    // origin under the pointer for lockCenter), clamped to bounds given in the parent's space. One
    // drag runs at a time: starting one stops the other. Off stage this does nothing.
    void startDrag(bool lockCenter = false, std::optional<Rectangle> bounds = std::nullopt);
    void stopDrag();

    Rectangle contentBounds(bool includeStrokes) const override;
    bool hitContent(const Point& local) const override;
    void drawContent(cairo_t* cr, const RenderOptions& options) const override;

private:
    Graphics _graphics;
    bool _buttonMode = false;
};

} // namespace platform
