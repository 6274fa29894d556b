/*
 * Moves the held piece with the pointer for as long as the pointer lies inside the rectangle. Each
 * update converts the pointer to the space of the piece's parent, then either moves the piece or
 * passes to constraintDropObject. With no rectangle set, the base manager's own update runs
 * instead.
 */
#include "app/scene/game/freeplay/collect_items/RectConstraintDragDropManager.h"

#include "app/scene/game/freeplay/collect_items/RectConstrainedDraggable.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

namespace app {

bool RectConstraintDragDropManager::updateDragTargetPosition()
{
    if (!_rect)
        return hive::DragDropManager::updateDragTargetPosition();
    auto piece = dragObject();
    if (!piece)
        return false;
    const platform::Point pointer = readPointer();
    auto* parent = piece->parent();
    const platform::Point at = parent ? parent->globalToLocal(pointer) : pointer;
    if (_rect->contains(at.x, at.y)) {
        // Back inside: it follows again, though it no longer counts as dragged.
        _atEdge = false;
        moveDragObjectTo(at);
    } else {
        constraintDropObject();
    }
    return true;
}

void RectConstraintDragDropManager::pickUpDraggable(const std::shared_ptr<hive::Draggable>& piece)
{
    // Cleared only when nothing is held yet: a call made during a hold must not let the same stay
    // at the edge be told twice.
    if (!dragObject())
        _atEdge = false;
    hive::DragDropManager::pickUpDraggable(piece);
}

void RectConstraintDragDropManager::constraintDropObject()
{
    auto piece = dragObject();
    if (!piece)
        return;
    if (auto constrained = std::dynamic_pointer_cast<RectConstrainedDraggable>(piece)) {
        // With the pointer outside for 30 updates in a row, onConstraintDrop runs on the first one
        // only; coming back inside arms it again.
        if (!_atEdge) {
            _atEdge = true;
            constrained->onConstraintDrop();
        }
        return;
    }
    forceDropCurrentObjectOverNull();
}

void RectConstraintDragDropManager::destroy()
{
    _rect.reset();
    hive::DragDropManager::destroy();
}

} // namespace app
