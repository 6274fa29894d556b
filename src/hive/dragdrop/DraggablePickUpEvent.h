#pragma once

#include "platform/events/Event.h"

#include <memory>

namespace hive {

class Draggable;
class DropTarget;

// A piece was picked up, from the target it occupied or from nowhere. Neither bubbles nor can be
// cancelled.
class DraggablePickUpEvent : public platform::Event {
public:
    static constexpr const char* PICK_UP = "DraggablePickUpEvent.PICK_UP";

    DraggablePickUpEvent(std::string type, std::shared_ptr<Draggable> draggable,
                         std::shared_ptr<DropTarget> fromDropTarget = nullptr)
        : Event(std::move(type), false, false), _draggable(std::move(draggable)),
          _fromDropTarget(std::move(fromDropTarget))
    {
    }

    const std::shared_ptr<Draggable>& draggable() const { return _draggable; }
    const std::shared_ptr<DropTarget>& fromDropTarget() const { return _fromDropTarget; }

private:
    std::shared_ptr<Draggable> _draggable;
    std::shared_ptr<DropTarget> _fromDropTarget;
};

} // namespace hive
