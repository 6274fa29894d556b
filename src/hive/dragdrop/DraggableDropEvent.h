#pragma once

#include "platform/events/Event.h"

#include <memory>

namespace hive {

class Draggable;
class DropTarget;

// A piece was dropped: on a target (DROP_OVER) or over nothing (DROP, no target). Sent by the manager
// and by the piece itself; it neither bubbles nor can be cancelled. A copy keeps the type and both
// references.
class DraggableDropEvent : public platform::Event {
public:
    static constexpr const char* DROP = "DraggableDropEvent.DROP";
    static constexpr const char* DROP_OVER = "DraggableDropEvent.DROP_OVER";

    DraggableDropEvent(std::string type, std::shared_ptr<Draggable> draggable,
                       std::shared_ptr<DropTarget> dropTarget = nullptr)
        : Event(std::move(type), false, false), _draggable(std::move(draggable)), _dropTarget(std::move(dropTarget))
    {
    }

    const std::shared_ptr<Draggable>& draggable() const { return _draggable; }
    const std::shared_ptr<DropTarget>& dropTarget() const { return _dropTarget; }

private:
    std::shared_ptr<Draggable> _draggable;
    std::shared_ptr<DropTarget> _dropTarget;
};

} // namespace hive
