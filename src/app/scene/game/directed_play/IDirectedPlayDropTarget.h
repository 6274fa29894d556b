#pragma once

#include <memory>

namespace hive {
class Draggable;
class DropTarget;
} // namespace hive

namespace app {

// What the game managers keep of a zone or a creature: the drop target it is, and its game steps.
class IDirectedPlayDropTarget {
public:
    virtual ~IDirectedPlayDropTarget() = default;
    virtual void reset() = 0;
    virtual void enable() = 0;
    virtual void disable() = 0;
    virtual void update() = 0;
    virtual void destroy() = 0;
    virtual std::shared_ptr<hive::Draggable> occupant() const = 0;
    virtual void setOccupant(const std::shared_ptr<hive::Draggable>& piece) = 0;
    virtual void setTargetVisible(bool visible) = 0;
    // The target itself, for the drag-and-drop manager and the display list.
    virtual std::shared_ptr<hive::DropTarget> asDropTarget() = 0;
};

} // namespace app
