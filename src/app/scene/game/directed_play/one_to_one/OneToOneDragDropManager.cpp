#include "app/scene/game/directed_play/one_to_one/OneToOneDragDropManager.h"

#include "app/scene/game/directed_play/one_to_one/OneToOneGameObjectTarget.h"
#include "hive/dragdrop/Draggable.h"

namespace app {

void OneToOneDragDropManager::destroy()
{
    dropOverOccupied.removeAll();
    hive::DragDropManager::destroy();
}

bool OneToOneDragDropManager::isDraggableNearTarget(const std::shared_ptr<OneToOneGameObjectTarget>& target)
{
    if (!_dragObject || !target || !_dragObject->parent() || !target->parent())
        return false;
    // Both origins in the dragged item's parent's space.
    const auto item = platform::Point{_dragObject->x(), _dragObject->y()};
    const auto creature =
        _dragObject->parent()->globalToLocal(target->parent()->localToGlobal({target->x(), target->y()}));
    dX = creature.x - item.x;
    dY = creature.y - item.y;
    distanceSquared = dX * dX + dY * dY;
    return distanceSquared <= static_cast<double>(MIN_DISTANCE) * MIN_DISTANCE;
}

void OneToOneDragDropManager::updateMouseMode()
{
    activeDropTarget.reset();
    if (!updateDragTargetPosition())
        return;
    for (auto target : std::vector(dropTargets)) {
        if (!target->enabled())
            continue;
        auto creature = std::dynamic_pointer_cast<OneToOneGameObjectTarget>(target);
        if (!creature)
            continue;
        if (isDraggableNearTarget(creature)) {
            if (!creature->occupant())
                creature->setOverState(true);
            activeDropTarget = creature;
        } else {
            creature->setOverState(false);
        }
    }
}

void OneToOneDragDropManager::dropDraggable()
{
    auto piece = _dragObject;
    if (!piece || !piece->canDrop())
        return;
    if (auto target = activeDropTarget) {
        if (target->occupant()) {
            dropOverOccupied.dispatch();
            manageDropOverNull();
        } else {
            manageDropOverActiveTarget(target);
        }
    } else {
        manageDropOverNull();
    }
    if (_dragObject == piece)
        _dragObject.reset();
    for (auto target : std::vector(dropTargets))
        target->setOverState(false);
}

} // namespace app
