#pragma once

#include "platform/display/Sprite.h"
#include "platform/geom/Point.h"

#include <memory>

namespace platform {
class MovieClip;
}

namespace app {

class DirectedPlayDraggable;

// One slot of a group: a silhouette ("show") while it waits for a creature, nothing ("hide")
// otherwise; it holds at most one creature.
class DropTargetMarker : public platform::Sprite {
public:
    static constexpr const char* SHOW_LABEL = "show";
    static constexpr const char* HIDE_LABEL = "hide";

    DropTargetMarker(std::shared_ptr<platform::MovieClip> skin, platform::Point location);

    // Adds the skin on its "hide" frame.
    void init();
    void show();
    void hide();
    const std::shared_ptr<DirectedPlayDraggable>& draggable() const { return _draggable; }
    // A creature put here can be picked up again.
    void setDraggable(std::shared_ptr<DirectedPlayDraggable> piece);
    const platform::Point& location() const { return _location; }
    const std::shared_ptr<platform::MovieClip>& skin() const { return _skin; }
    void destroy();

    static std::shared_ptr<DropTargetMarker> create(std::shared_ptr<platform::MovieClip> skin, platform::Point location)
    {
        auto marker = std::make_shared<DropTargetMarker>(std::move(skin), location);
        marker->init();
        return marker;
    }

private:
    std::shared_ptr<platform::MovieClip> _skin;
    platform::Point _location;
    std::shared_ptr<DirectedPlayDraggable> _draggable;
};

} // namespace app
